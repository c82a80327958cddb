// The card "Wyniki": the results table (one Tab stop; the arrows, Home and End choose the
// length), the formulas, the verdict and the boxes of the current length, the charts of the
// pictures beside, or, when no length is listed, why. The module decides every colour and
// grade; the page only gives a failing row a red of AA contrast and the grade in words.
import { $, el } from "./dom";
import { showEc7Box } from "./ec7";
import { ResultsView } from "./module";
import { showCharts } from "./pictures";
import { app, onChange } from "./state";

const COLUMNS = ["Z", "Lc", "L", "Np", "Ns", "Tn", "Nt", "Nw", "Ntgr", "Nwgr"];
const GRADES = { correct: "poprawna", notRecommended: "niezalecana", incorrect: "niepoprawna", notGraded: "bez oceny" };

let results: ResultsView = { results: false };
const body = (): HTMLTableSectionElement => $<HTMLTableSectionElement>("#results-table tbody");

export function currentResults(): ResultsView {
  return results;
}

function rowClass(text: string, background: string | null): string {
  if (text.toLowerCase() !== "#000000") return "failing";
  return background?.toLowerCase() === "#c8c8c8" ? "grey" : background ? "lighter" : "";
}

function showTable(r: ResultsView): void {
  const rows = r.rows ?? [];
  body().replaceChildren(
    ...rows.map((row, i) => {
      const tr = el("tr", { className: rowClass(row.text, row.background), tabIndex: i === r.current ? 0 : -1 });
      tr.setAttribute("aria-selected", String(i === r.current));
      for (const c of COLUMNS) tr.append(el("td", { className: c === "Ntgr" || c === "Nwgr" ? "group-only" : "", textContent: row[c] ?? "" }));
      tr.append(el("td", { className: "grade", textContent: GRADES[row.grade] }));
      tr.addEventListener("click", () => selectRow(i, true));
      return tr;
    }),
  );
}

function showBoxes(r: ResultsView): void {
  $<HTMLElement>("#analysis-box").hidden = !r.analysis;
  const verdict = $<HTMLElement>("#verdict");
  verdict.textContent = r.verdict ?? "";
  verdict.style.color = r.verdictColour === "#ff0000" ? "#b00000" : "";
  $<HTMLElement>("#uwaga").textContent = r.uwaga ?? "";
  $<HTMLElement>("#uwaga2").textContent = r.uwaga2 ?? "";
  // The notes of the current length, each shown only when it has one.
  for (const [id, note] of [["#unexplored", r.unexplored], ["#negative-capacity", r.negative], ["#required-answer", r.requiredAnswer]] as const) {
    const p = $<HTMLElement>(id);
    p.textContent = note ?? "";
    p.hidden = !note;
  }
  const uwaga3 = $<HTMLElement>("#uwaga3");
  uwaga3.textContent = r.uwaga3 ?? "";
  uwaga3.style.color = r.uwaga3Colour === "#ff0000" ? "#b00000" : "";
}

// Shows the results of the last calculation for the current row (the last listed one after
// a calculation); nothing but the note before the first one.
export function showResults(): void {
  const r = (results = app.tv.results(app.currentRow));
  const listed = !!r.results && !r.noLength;
  $<HTMLElement>("#no-results").hidden = !!r.results;
  const noLength = $<HTMLElement>("#no-length");
  noLength.hidden = !r.noLength;
  noLength.textContent = r.noLength ?? "";
  $<HTMLElement>("#results").hidden = !listed;
  $<HTMLElement>("#result-commands").hidden = !r.results;
  $<HTMLElement>("#normative-of-run").hidden = !r.results;
  document.body.classList.toggle("group", !!r.results && !!r.group);
  $<HTMLElement>("#text-foundation-row").hidden = !r.group;
  if (r.results) app.currentRow = r.current ?? -1;
  showTable(r);
  showBoxes(r);
  showEc7Box(r);
  showNormativeOfRun(r);
  showCharts(r);
  showDrawingCommand(r);
}

// "Pokaż rysunek pala" follows the current length, and only for a pile the firm draws.
function showDrawingCommand(r: ResultsView): void {
  const button = $<HTMLButtonElement>("#show-drawing");
  button.hidden = !r.drawing;
  button.dataset.file = r.drawing ?? "";
}

function showNormativeOfRun(r: ResultsView): void {
  const fields = ["Nr", "Nazwa", "Gamma", "Gamma_p", "Q", "T", "Tn", "Sp", "Ss", "Sw"];
  $<HTMLTableSectionElement>("#normative-run tbody").replaceChildren(
    ...(r.normative ?? []).map((layer) => el("tr", {}, ...fields.map((f) => el("td", { textContent: layer[f].shown })))),
  );
}

export function selectRow(i: number, focus: boolean): void {
  const count = results.rows?.length ?? 0;
  if (!count) return;
  app.currentRow = Math.max(0, Math.min(i, count - 1));
  showResults();
  if (focus) focusResults();
}

// The focus on the current length of the table, as the desktop's grid takes it after a run.
export function focusResults(): void {
  const row = body().rows[app.currentRow];
  if (row) row.focus();
}

// The line over the results and the marks on their tabs while the inputs differ from those
// of the last calculation; an edit taken back clears them.
export function showOutOfDate(): void {
  const stale = app.tv.document().outOfDate;
  const line = $<HTMLElement>("#out-of-date");
  line.hidden = !stale;
  for (const id of ["#tab-wyniki", "#tab-compression", "#tab-tension"]) {
    const tab = $<HTMLElement>(id);
    tab.classList.toggle("stale", stale);
    if (stale) tab.title = line.textContent ?? "";
    else tab.removeAttribute("title");
  }
}

export function bindResults(): void {
  onChange(showOutOfDate);
  $<HTMLTableElement>("#results-table").addEventListener("keydown", (e) => {
    const count = results.rows?.length ?? 0;
    const to = {
      ArrowDown: app.currentRow + 1,
      ArrowUp: app.currentRow - 1,
      Home: 0,
      End: count - 1,
      PageDown: app.currentRow + 10,
      PageUp: app.currentRow - 10,
    }[e.key];
    if (to === undefined) return;
    e.preventDefault();
    selectRow(to, true);
  });
}
