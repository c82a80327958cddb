// The card "Obliczenia": its caption line (or what is missing), the normative grid in which
// the user may type q, t, tn, γ, γ', Sp, Ss, Sw over the table values, and the command
// "Przywróć wartości normowe parametrów". Entering the card refreshes the values as the
// desktop's page does; a typed value keeps its flag and is saved with the project.
import { $, el } from "./dom";
import { CellGrid, Position } from "./grid_cells";
import { clearMessages, showError } from "./messages";
import { CalculationPageView } from "./module";
import { app, changed, readProject } from "./state";
import { selectTab } from "./tabs";
import { bindTyping } from "./typing";

const FIELDS = ["Nr", "Nazwa", "Gamma", "Gamma_p", "Q", "T", "Tn", "Sp", "Ss", "Sw"];
const CAPTIONS = ["Nr", "Nazwa gruntu", "γ", "γ'", "q", "t", "tn", "Sp", "Ss", "Sw"];

const body = (): HTMLTableSectionElement => $<HTMLTableSectionElement>("#normative tbody");
let page: CalculationPageView = { messages: [], caption: "", grid: false, restore: false };
let grid: CellGrid;

function cellElement(at: Position): HTMLElement | null {
  const cell = body().rows[at.row]?.cells[at.column];
  return cell ? (cell.querySelector<HTMLElement>("input") ?? cell) : null;
}

function stored(at: Position): string {
  return page.layers?.[at.row]?.cells[FIELDS[at.column]].edit ?? "";
}

function post(at: Position): boolean {
  const cell = cellElement(at);
  if (!(cell instanceof HTMLInputElement) || cell.value === stored(at)) return true;
  const refusal = app.tv.setNormativeCell(at.row, FIELDS[at.column], cell.value);
  if (refusal) {
    cell.setAttribute("aria-invalid", "true");
    showError(refusal);
    return false;
  }
  cell.setAttribute("aria-invalid", "false");
  clearMessages();
  showCalculationPage();
  changed("input");
  return true;
}

function revert(at: Position): void {
  const cell = cellElement(at);
  if (!(cell instanceof HTMLInputElement)) return;
  cell.value = stored(at);
  cell.setAttribute("aria-invalid", "false");
  cell.select();
  clearMessages();
}

function valueCell(r: number, column: number, editable: boolean): HTMLTableCellElement {
  if (!editable) return el("td", { className: "fixed", tabIndex: -1 });
  const field = FIELDS[column];
  const cell = el("input", { inputMode: "decimal", tabIndex: -1, dataset: { cell: field } });
  bindTyping(cell, {
    key: (key) => app.tv.normativeKey(r, column, key),
    paste: (pasted) => app.tv.pasteCell(true, r, column, pasted),
  });
  cell.addEventListener("focus", () => {
    if (cell.getAttribute("aria-invalid") !== "true") cell.value = stored({ row: r, column });
    cell.select();
  });
  cell.addEventListener("blur", () => {
    post({ row: r, column });
    if (cell.getAttribute("aria-invalid") !== "true") cell.value = page.layers?.[r]?.cells[field].shown ?? "";
  });
  return el("td", {}, cell);
}

function showValues(): void {
  (page.layers ?? []).forEach((layer, r) => {
    const row = body().rows[r];
    FIELDS.forEach((field, c) => {
      const td = row.cells[c];
      const user = layer.user[c];
      // A typed value is marked as the desktop's grid marks it, colours and hint from the module.
      const look = layer.looks[c];
      td.style.color = look.text ?? "";
      td.style.backgroundColor = look.background ?? "";
      td.style.fontWeight = look.bold ? "bold" : "";
      td.title = look.hint;
      const cell = td.querySelector("input");
      const label = "warstwa " + (r + 1) + ", " + CAPTIONS[c] + (user ? " (wartość użytkownika)" : "");
      if (!cell) {
        td.textContent = layer.cells[field].shown;
        td.setAttribute("aria-label", label);
        return;
      }
      cell.setAttribute("aria-label", label);
      if (cell === document.activeElement || cell.getAttribute("aria-invalid") === "true") return;
      cell.value = layer.cells[field].shown;
    });
  });
}

// Enters the card: the completeness check and the normative refresh of the module, then the
// caption line, the grid and the restore command as they stand.
export function showCalculationPage(): void {
  page = app.tv.calculationPage();
  readProject();
  const caption = $<HTMLElement>("#normative-caption");
  caption.textContent = page.grid ? page.caption : page.messages.join("\n");
  caption.classList.toggle("incomplete", !page.grid);
  $<HTMLElement>("#normative").hidden = !page.grid;
  $<HTMLElement>("#restore-normative").hidden = !page.restore;
  const layers = page.layers ?? [];
  const shape = layers.map((l) => (l.tnTypeable ? "t" : "-")).join("");
  if (body().rows.length !== layers.length || body().dataset.shape !== shape) {
    body().dataset.shape = shape;
    body().replaceChildren(
      ...layers.map((layer, r) =>
        el(
          "tr",
          {},
          el("td", { className: "nr", tabIndex: -1 }),
          el("td", { tabIndex: -1 }),
          ...FIELDS.slice(2).map((_, i) => valueCell(r, i + 2, i + 2 !== 6 || layer.tnTypeable)),
        ),
      ),
    );
  }
  showValues();
  if (layers.length) grid.mark(grid.current);
}

// As the soil-layer grid's: the cell being edited, or a refused text left in a cell.
export function postPendingNormativeCell(): boolean {
  if (grid.holdsFocus() && !post(grid.current)) return false;
  const refused = body().querySelector<HTMLInputElement>("input[aria-invalid=true]");
  if (!refused) return true;
  selectTab("tab-obliczenia");
  const td = refused.closest("td")!;
  grid.focus({ row: (td.parentElement as HTMLTableRowElement).sectionRowIndex, column: td.cellIndex });
  return post(grid.current);
}

export function bindNormativeGrid(): void {
  grid = new CellGrid($<HTMLTableElement>("#normative"), {
    rows: () => page.layers?.length ?? 0,
    columns: FIELDS.length,
    element: cellElement,
    post,
    revert,
  });
  $<HTMLButtonElement>("#restore-normative").addEventListener("click", () => {
    if (!postPendingNormativeCell()) return;
    app.tv.restoreNormative();
    showCalculationPage();
    changed("input");
    grid.focus({ row: grid.current.row, column: Math.max(grid.current.column, 2) });
  });
}
