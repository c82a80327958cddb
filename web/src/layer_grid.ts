// The soil-layer grid of the card "Dane": Nr, Nazwa (a list of the catalogue's names), Z,
// ID / IL and γm, one Tab stop with the desktop grid's keys, and the three layer commands.
// A cell is posted when it is left; a refused text stays in its cell with the message.
import { $, el } from "./dom";
import { CellGrid, Position } from "./grid_cells";
import { clearMessages, showError } from "./messages";
import { app, changed, readProject } from "./state";
import { selectTab } from "./tabs";
import { bindTyping } from "./typing";

const FIELDS = ["Nr", "Nazwa", "H", "IDIL", "Gm"];
const CAPTIONS = ["Nr", "Nazwa gruntu", "Z", "ID / IL", "γm"];

const body = (): HTMLTableSectionElement => $<HTMLTableSectionElement>("#layers tbody");
let grid: CellGrid;
// The layer ArrowDown added below the last one, and its γm then: left untouched, it goes again
// when the user moves back up, as the desktop grid cancels a new empty row.
let appended: { row: number; gm: string } | null = null;

function cellElement(at: Position): HTMLElement | null {
  const cell = body().rows[at.row]?.cells[at.column];
  if (!cell) return null;
  return cell.querySelector<HTMLElement>("input,select") ?? cell;
}

function input(at: Position): HTMLInputElement | null {
  const element = cellElement(at);
  return element instanceof HTMLInputElement ? element : null;
}

// Posts the text of a number cell when it differs from the layer's; false when refused.
function post(at: Position): boolean {
  const cell = input(at);
  if (!cell) return true;
  const field = FIELDS[at.column];
  if (cell.value === (app.view.layers[at.row]?.[field].edit ?? "")) {
    cell.setAttribute("aria-invalid", "false");
    return true;
  }
  const refusal = app.tv.setLayerCell(at.row, field, cell.value);
  if (refusal) {
    cell.setAttribute("aria-invalid", "true");
    showError(refusal);
    return false;
  }
  cell.setAttribute("aria-invalid", "false");
  clearMessages();
  readProject();
  changed("layers");
  return true;
}

function revert(at: Position): void {
  const cell = input(at);
  if (!cell) return;
  cell.value = app.view.layers[at.row]?.[FIELDS[at.column]].edit ?? "";
  cell.setAttribute("aria-invalid", "false");
  cell.select();
  clearMessages();
}

function numberCell(r: number, column: number): HTMLTableCellElement {
  const field = FIELDS[column];
  const cell = el("input", { inputMode: "decimal", tabIndex: -1, dataset: { cell: field } });
  cell.setAttribute("aria-label", "warstwa " + (r + 1) + ", " + CAPTIONS[column]);
  bindTyping(cell, {
    key: (key) => app.tv.layerKey(column, key),
    paste: (pasted) => app.tv.pasteCell(false, r, column, pasted),
  });
  // The cell is edited in the general form and shown with its decimals.
  cell.addEventListener("focus", () => {
    if (cell.getAttribute("aria-invalid") !== "true") cell.value = app.view.layers[r]?.[field].edit ?? "";
    cell.select();
  });
  cell.addEventListener("blur", () => {
    post({ row: r, column });
    if (cell.getAttribute("aria-invalid") !== "true") cell.value = app.view.layers[r]?.[field].shown ?? "";
  });
  return el("td", {}, cell);
}

function nameCell(r: number): HTMLTableCellElement {
  const names = app.view.soilNames;
  const list = el("select", { tabIndex: -1, dataset: { cell: "Nazwa" } });
  list.setAttribute("aria-label", "warstwa " + (r + 1) + ", Nazwa gruntu");
  list.append(new Option("", ""), ...names.map((n) => new Option(n, n)));
  list.addEventListener("change", () => {
    app.tv.setLayerCell(r, "Nazwa", list.value);
    readProject();
    changed("layers");
  });
  // The arrows move between layers; Enter, F4 or Alt+ArrowDown open the list.
  list.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === "F4" || (e.altKey && e.key === "ArrowDown")) {
      e.preventDefault();
      list.showPicker?.();
    }
  });
  return el("td", {}, list);
}

function showValues(): void {
  app.view.layers.forEach((layer, r) => {
    const row = body().rows[r];
    row.cells[0].textContent = layer.Nr.shown;
    const list = row.querySelector<HTMLSelectElement>("select")!;
    const name = layer.Nazwa.edit;
    if (name && !Array.from(list.options).some((o) => o.value === name)) list.append(new Option(name, name));
    list.value = name;
    for (let c = 2; c < FIELDS.length; ++c) {
      const cell = row.cells[c].querySelector("input")!;
      if (cell === document.activeElement || cell.getAttribute("aria-invalid") === "true") continue;
      cell.value = layer[FIELDS[c]].shown;
    }
  });
}

// Shows the layers: rebuilt when their number changed, otherwise only their values.
export function showLayers(): void {
  const layers = app.view.layers;
  if (body().rows.length !== layers.length) {
    body().replaceChildren(
      ...layers.map((_, r) => {
        const nr = el("td", { className: "nr", tabIndex: -1 });
        return el("tr", {}, nr, nameCell(r), numberCell(r, 2), numberCell(r, 3), numberCell(r, 4));
      }),
    );
  }
  showValues();
  grid.mark(grid.current);
}

// An undone or redone project: a new layer taken back or brought back is a layer like the
// others; the current cell stays where it was, within the layers there are.
export function showEditedLayers(): void {
  appended = null;
  const rows = app.view.layers.length;
  grid.current = { row: Math.max(0, Math.min(grid.current.row, rows - 1)), column: grid.current.column };
  showLayers();
}

// A replaced project starts again at its first layer.
export function resetLayers(): void {
  body().replaceChildren();
  appended = null;
  grid.current = { row: 0, column: 1 };
  showLayers();
}

// Posts the cell being edited, as the desktop does before the project is used; false when
// the cell refuses its text. A refused text left in a cell is offered again: the project is
// not used while a cell shows what it does not hold.
export function postPendingCell(): boolean {
  if (grid.holdsFocus() && !post(grid.current)) return false;
  const refused = body().querySelector<HTMLInputElement>("input[aria-invalid=true]");
  if (!refused) return true;
  selectTab("tab-dane");
  grid.focus(gridPosition(refused));
  return post(grid.current);
}

function gridPosition(cell: HTMLElement): Position {
  const td = cell.closest("td")!;
  return { row: (td.parentElement as HTMLTableRowElement).sectionRowIndex, column: td.cellIndex };
}

function blank(row: number, gm: string): boolean {
  const layer = app.view.layers[row];
  return !!layer && !layer.Nazwa.edit && !layer.H.edit && !layer.IDIL.edit && layer.Gm.edit === gm;
}

function command(name: "append" | "insert" | "delete"): void {
  if (!postPendingCell()) return;
  const row = grid.current.row;
  app.tv.layerCommand(name, row);
  readProject();
  appended = null;
  showLayers();
  changed("layers");
  // The work goes on in the layer added (its name first), or where the deleted one stood.
  const to = name === "append" ? app.view.layers.length - 1 : row;
  grid.focus({ row: Math.min(to, app.view.layers.length - 1), column: name === "delete" ? grid.current.column : 1 });
}

export function bindLayerGrid(): void {
  grid = new CellGrid($<HTMLTableElement>("#layers"), {
    rows: () => app.view?.layers.length ?? 0,
    columns: FIELDS.length,
    element: cellElement,
    post,
    revert,
    sideways: (at, left) => app.tv.layerArrow(at.row, at.column, left, app.view.layers.length),
    below: (at) => {
      app.tv.layerCommand("append", at.row);
      readProject();
      showLayers();
      appended = { row: app.view.layers.length - 1, gm: app.view.layers[app.view.layers.length - 1].Gm.edit };
      changed("layers");
      return true;
    },
    leaving: (from, to) => {
      if (!appended || from.row !== appended.row || to.row >= from.row) return;
      const { row, gm } = appended;
      appended = null;
      if (!blank(row, gm)) return;
      app.tv.layerCommand("delete", row);
      readProject();
      showLayers();
      changed("layers");
    },
  });
  $<HTMLButtonElement>("#layer-append").addEventListener("click", () => command("append"));
  $<HTMLButtonElement>("#layer-insert").addEventListener("click", () => command("insert"));
  $<HTMLButtonElement>("#layer-delete").addEventListener("click", () => command("delete"));
}
