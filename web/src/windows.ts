// The desktop's result windows and exports on the page: "Wyniki szczegółowe" (every
// computation level with its intermediate quantities), a length picked with the mouse on a
// chart, and the CAD script of the soil profile as a download. The module gives every number.
import { $, all, el } from "./dom";
import { resultsReady } from "./calculation";
import { download, saveCsv } from "./download";
import { clearMessages, showError } from "./messages";
import { selectRow } from "./results";
import { app } from "./state";
import { kPictureHeight } from "./picture_size";
import { openReportChoice, showPrintedPages, today } from "./report";

let returnFocus: HTMLElement | null = null;

function coverPage(covered: boolean): void {
  for (const part of all<HTMLElement>("body>header,body>main,body>footer")) part.inert = covered;
}

// A table of the module (its captions, its rows of written cells), a failing row marked.
function gridRows(table: { columns?: string[]; rows?: { failing: boolean; cells: string[] }[] }): HTMLElement[] {
  const head = el("tr", {}, ...(table.columns ?? []).map((c) => el("th", { textContent: c })));
  const rows = (table.rows ?? []).map((r) => el("tr", { className: r.failing ? "failing" : "" }, ...r.cells.map((c) => el("td", { textContent: c }))));
  return [el("thead", {}, head), el("tbody", {}, ...rows)];
}

const isNumber = (text: string): boolean => /^-?\d/.test(text);

// The module's rows as the spreadsheet lays them out: a title (one text), the symbols and the
// units over the rows of the levels, then "Oznaczenia" and its entries (a symbol, what it
// means), an empty row between the parts. On the page each table is a grid of its own with
// its title above it and its legend below it, outside the grid, so that no long text sizes a
// column: every column is as wide as its numbers.
function detailedParts(rows: string[][]): HTMLElement[] {
  const parts: HTMLElement[] = [];
  let head: HTMLElement | null = null;
  let body: HTMLTableSectionElement | null = null;
  let legend: HTMLElement | null = null;
  for (const cells of rows) {
    const filled = cells.filter((text) => text !== "");
    if (!filled.length) {
      head = body = legend = null;
    } else if (cells[0] === "Oznaczenia" && filled.length === 1) {
      head = body = null;
      legend = el("dl", { className: "legend" });
      parts.push(el("p", { className: "legend-title", textContent: cells[0] }), legend);
    } else if (legend) {
      legend.append(el("dt", { textContent: cells[0] ?? "" }), el("dd", { textContent: cells.slice(1).join(" ") }));
    } else if (!head && filled.length === 1 && !isNumber(filled[0])) {
      parts.push(el("h3", { textContent: filled[0] }));
    } else {
      if (!head || !body) {
        head = el("thead");
        body = el("tbody");
        parts.push(el("div", { className: "detailed-scroll" }, el("table", { className: "grid detailed" }, head, body)));
      }
      // The symbols and the units head the grid until the first row of numbers.
      const numbers = cells.some(isNumber);
      (numbers || body.rows.length ? body : head).append(
        el("tr", {}, ...cells.map((text) => el(numbers ? "td" : "th", { textContent: text }))),
      );
    }
  }
  return parts;
}

export async function openDetailed(): Promise<void> {
  if (!(await resultsReady())) return;
  const view = app.tv.detailed();
  if (!view.ok) return showError(view.message ?? "");
  $<HTMLElement>("#detailed-levels").replaceChildren(...detailedParts(view.rows ?? []));
  // The verification per length under the level table, when the run has it.
  $<HTMLElement>("#detailed-ec7").hidden = !view.ec7;
  $<HTMLElement>("#detailed-ec7-method").textContent = view.ec7?.method ?? "";
  $<HTMLElement>("#detailed-ec7-table").replaceChildren(...(view.ec7 ? gridRows(view.ec7) : []));
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  $<HTMLElement>("#detailed").hidden = false;
  coverPage(true);
  $<HTMLButtonElement>("#close-detailed").focus();
}

export function closeDetailed(): void {
  $<HTMLElement>("#detailed").hidden = true;
  $<HTMLElement>("#detailed-levels").replaceChildren();
  $<HTMLElement>("#detailed-ec7-table").replaceChildren();
  coverPage(false);
  if (returnFocus?.isConnected) returnFocus.focus();
}

// The group's "Szczegóły": the substitute foundation against the group, length by length,
// the group's figures and the verdicts of the current length.
export async function openFoundation(): Promise<void> {
  if (!(await resultsReady())) return;
  const view = app.tv.foundation(app.currentRow);
  if (!view.ok) return showError(view.message ?? "");
  $<HTMLElement>("#foundation-table tbody").replaceChildren(
    ...(view.rows ?? []).map((cells, i) =>
      el("tr", { className: i === view.current ? "current" : "" }, ...cells.map((c) => el("td", { textContent: c }))),
    ),
  );
  for (const [symbol, value] of Object.entries(view.figures ?? {})) $<HTMLElement>("#figure-" + symbol).textContent = value;
  $<HTMLElement>("#uwaga4").textContent = view.uwaga4 ?? "";
  $<HTMLElement>("#uwaga5").textContent = view.uwaga5 ?? "";
  $<HTMLElement>("#uwaga4").classList.toggle("failing", !!view.failing4);
  $<HTMLElement>("#uwaga5").classList.toggle("failing", !!view.failing5);
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  $<HTMLElement>("#foundation").hidden = false;
  coverPage(true);
  $<HTMLButtonElement>("#close-foundation").focus();
}

function closeWindow(id: string): void {
  $<HTMLElement>(id).hidden = true;
  coverPage(false);
  if (returnFocus?.isConnected) returnFocus.focus();
}

// "Zestawienie projektów" over the files chosen: each read and calculated by the module as the
// desktop's window does it; a file that cannot be read or calculated is a red row saying why.
// The files are kept while the window is open, so that the mode "Jeden pal w kilku otworach"
// lists them again with the verification under them, or why there is none.
let summaryChosen: { name: string; bytes: Uint8Array }[] = [];

function showSummaryTables(): void {
  const view = app.tv.summary(summaryChosen, $<HTMLInputElement>("#summary-boreholes").checked);
  $<HTMLElement>("#summary-heading").textContent = view.heading;
  $<HTMLElement>("#summary-table").replaceChildren(...gridRows(view));
  const b = view.boreholes;
  $<HTMLElement>("#summary-ec7").hidden = !b;
  $<HTMLElement>("#summary-ec7-lines").replaceChildren(
    ...(b ? [el("p", {}, el("b", { textContent: b.heading }))] : []),
    ...(b?.lines ?? []).map((line) => el("p", { className: b?.ran ? "" : "warning", textContent: line })),
  );
  $<HTMLElement>("#summary-ec7-table").replaceChildren(...(b?.ran ? gridRows(b) : []));
  $<HTMLButtonElement>("#summary-csv").disabled = !(view.rows ?? []).length;
  $<HTMLButtonElement>("#print-summary").disabled = !(view.rows ?? []).length;
  $<HTMLElement>("#summary-ec7-shortest").replaceChildren(...(b?.shortest ?? []).map((line) => el("p", { textContent: line })));
}

async function showSummary(files: FileList): Promise<void> {
  const chosen = await Promise.all(
    Array.from(files).map(async (f) => ({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) })),
  );
  if (!chosen.length) return;
  summaryChosen = chosen;
  showSummaryTables();
  returnFocus = $<HTMLElement>("#show-summary");
  $<HTMLElement>("#summary").hidden = false;
  coverPage(true);
  $<HTMLButtonElement>("#close-summary").focus();
}

// A press on a chart selects the length at its depth, as on the desktop: only the depth of
// the press counts.
function bindChartPick(id: string): void {
  $<HTMLElement>(id).addEventListener("click", (e) => {
    const svg = $<HTMLElement>(id).querySelector("svg");
    if (!svg) return;
    const box = svg.getBoundingClientRect();
    if (box.height <= 0) return;
    const row = app.tv.pickRow(Math.round(((e.clientY - box.top) * kPictureHeight) / box.height));
    if (row >= 0) selectRow(row, false);
  });
}

export function bindWindows(): void {
  $<HTMLButtonElement>("#show-detailed").addEventListener("click", openDetailed);
  $<HTMLButtonElement>("#close-detailed").addEventListener("click", closeDetailed);
  $<HTMLButtonElement>("#print-detailed").addEventListener("click", () => {
    closeDetailed();
    void openReportChoice(true);
  });
  $<HTMLElement>("#detailed").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeDetailed();
    }
  });
  $<HTMLButtonElement>("#show-foundation").addEventListener("click", openFoundation);
  $<HTMLButtonElement>("#close-foundation").addEventListener("click", () => closeWindow("#foundation"));
  $<HTMLElement>("#foundation").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeWindow("#foundation");
    }
  });
  const summaryFiles = $<HTMLInputElement>("#summary-files");
  $<HTMLButtonElement>("#show-summary").addEventListener("click", () => summaryFiles.click());
  summaryFiles.addEventListener("change", async () => {
    if (summaryFiles.files) await showSummary(summaryFiles.files);
    summaryFiles.value = "";
  });
  $<HTMLInputElement>("#summary-boreholes").addEventListener("change", () => {
    if (summaryChosen.length) showSummaryTables();
  });
  const closeSummary = (): void => {
    summaryChosen = [];
    closeWindow("#summary");
  };
  $<HTMLButtonElement>("#close-summary").addEventListener("click", closeSummary);
  $<HTMLButtonElement>("#summary-csv").addEventListener("click", () => saveCsv("summary"));
  // "Zapisz do pliku PDF ...": the desktop's pages of the table, printed by the browser.
  $<HTMLButtonElement>("#print-summary").addEventListener("click", () => {
    const answer = app.tv.summaryPages(today());
    if (!answer.ok) return showError(answer.message ?? "");
    showPrintedPages(answer.pages ?? [], $<HTMLButtonElement>("#print-summary"));
  });
  $<HTMLElement>("#summary").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeSummary();
    }
  });
  // The firm's drawings are added on site, as beside the desktop program: here in the folder
  // "Rysunki" beside the page, opened in the browser's own viewer.
  $<HTMLButtonElement>("#show-drawing").addEventListener("click", (e) => {
    const file = (e.currentTarget as HTMLButtonElement).dataset.file;
    if (file) window.open(`Rysunki/${file}`, "_blank", "noopener");
  });
  bindChartPick("#picture-compression");
  bindChartPick("#picture-tension");
  $<HTMLButtonElement>("#save-cad").addEventListener("click", async () => {
    if (!(await resultsReady())) return;
    const { outcome, bytes } = app.tv.cad();
    if (!outcome.ok) return showError(outcome.message ?? "");
    clearMessages();
    download(bytes, outcome.name ?? "profil.scr", "text/plain;charset=windows-1250");
  });
}
