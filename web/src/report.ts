// "Drukuj raport": the desktop's print window ("Wydruk wyników") and its pages. The module lays
// the pages out with the desktop's own layout and hands them over as SVG sheets in A4; they
// are shown in a window of their own and printed through the browser (a PDF too).
import { $, all, el, openWindow } from "./dom";
import { resultsReady } from "./calculation";
import { currentResults } from "./results";
import { clearMessages, showError } from "./messages";
import { PrintedPage } from "./module";
import { pageElements } from "./printed_pages";
import { app } from "./state";
import { bindTyping } from "./typing";

let returnFocus: HTMLElement | null = null;

const BOXES: [string, number][] = [
  ["#report-text", 1],
  ["#report-foundation", 2],
  ["#report-pile-values", 4],
  ["#report-foundation-values", 8],
  ["#report-charts", 16],
];

function checkbox(id: string): HTMLInputElement {
  return $<HTMLInputElement>(id);
}

// Today as the feet of the desktop's pages print it: "14.12.2026".
export function today(): string {
  const d = new Date();
  const two = (n: number): string => String(n).padStart(2, "0");
  return two(d.getDate()) + "." + two(d.getMonth() + 1) + "." + d.getFullYear();
}

function coverPage(covered: boolean): void {
  for (const part of all<HTMLElement>("body>header,body>main,body>footer")) part.inert = covered;
}

// The window filled as the desktop fills it for a new result: the text part over the listed
// range, the charts at the current length, the group's boxes only for a group. From "Wyniki
// szczegółowe" (`intermediate`) only the intermediate values are ticked, as the desktop's
// "Drukuj" of that window ticks them.
export async function openReportChoice(intermediate = false): Promise<void> {
  if (!(await resultsReady())) return;
  const r = currentResults();
  if (!r.results || r.noLength) return showError(r.noLength ?? "Brak wyników obliczeń.");
  const group = document.body.classList.contains("group");
  $<HTMLElement>("#report-foundation-row").hidden = !group;
  $<HTMLElement>("#report-foundation-values-row").hidden = !group;
  $<HTMLInputElement>("#report-from").value = String(r.from ?? "");
  $<HTMLInputElement>("#report-to").value = String(r.to ?? "");
  const current = r.rows?.[r.current ?? -1];
  $<HTMLInputElement>("#report-chart-length").value = current?.Lc ?? String(r.to ?? "");
  if (intermediate)
    for (const [id, on] of [["#report-text", false], ["#report-foundation", false], ["#report-charts", false],
      ["#report-pile-values", true], ["#report-foundation-values", true]] as const)
      checkbox(id).checked = on;
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  $<HTMLElement>("#report-refusal").hidden = true;
  $<HTMLDialogElement>("#report-choice").showModal();
  checkbox("#report-text").focus();
}

// Pages of another window (the table of "Zestawienie projektów") shown and printed over it.
export function showPrintedPages(pages: PrintedPage[], from: HTMLElement): void {
  returnFocus = from;
  showPages(pages);
}

function showPages(pages: PrintedPage[]): void {
  $<HTMLElement>("#report-pages").replaceChildren(...pageElements(pages));
  $<HTMLElement>("#report").hidden = false;
  coverPage(true);
  document.body.classList.add("printing-report");
  $<HTMLButtonElement>("#print-report").focus();
}

function layOut(): void {
  let parts = 0;
  for (const [id, bit] of BOXES) if (checkbox(id).checked && !$<HTMLElement>(id).closest("[hidden]")) parts |= bit;
  const answer = app.tv.report(
    parts,
    $<HTMLInputElement>("#report-from").value,
    $<HTMLInputElement>("#report-to").value,
    $<HTMLInputElement>("#report-chart-length").value,
    today(),
  );
  // The refusal is listed in the window, which stays open for the correction.
  const refusal = $<HTMLElement>("#report-refusal");
  refusal.replaceChildren(...(answer.ok ? [] : answer.message ? [answer.message] : (answer.messages ?? [])).map((m) => el("li", { textContent: m })));
  refusal.hidden = answer.ok;
  if (!answer.ok) return;
  clearMessages();
  $<HTMLDialogElement>("#report-choice").close();
  showPages(answer.pages ?? []);
}

export function closeReport(): void {
  $<HTMLElement>("#report").hidden = true;
  $<HTMLElement>("#report-pages").replaceChildren();
  // A window the pages were printed from stays open over the page.
  coverPage(!!openWindow());
  document.body.classList.remove("printing-report");
  if (returnFocus?.isConnected) returnFocus.focus();
}

export function bindReport(): void {
  $<HTMLButtonElement>("#show-report").addEventListener("click", () => openReportChoice());
  $<HTMLButtonElement>("#report-show").addEventListener("click", layOut);
  $<HTMLButtonElement>("#report-cancel").addEventListener("click", () => $<HTMLDialogElement>("#report-choice").close());
  $<HTMLButtonElement>("#print-report").addEventListener("click", () => window.print());
  $<HTMLButtonElement>("#close-report").addEventListener("click", closeReport);
  $<HTMLElement>("#report").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeReport();
    }
  });
  // The substitute foundation's sections belong to the text part; typing a length ticks the
  // part it belongs to, as on the desktop.
  checkbox("#report-text").addEventListener("change", () => {
    if (!checkbox("#report-text").checked) checkbox("#report-foundation").checked = false;
  });
  checkbox("#report-foundation").addEventListener("change", () => {
    if (checkbox("#report-foundation").checked) checkbox("#report-text").checked = true;
  });
  for (const [id, box, caption] of [
    ["#report-from", "#report-text", "od"],
    ["#report-to", "#report-text", "do"],
    ["#report-chart-length", "#report-charts", "długość pala"],
  ]) {
    const input = $<HTMLInputElement>(id);
    bindTyping(input, { key: (key) => app.tv.metresKey(key), paste: (pasted) => app.tv.pasteMetres(caption, pasted) });
    input.addEventListener("input", () => (checkbox(box).checked = true));
    input.addEventListener("pointerdown", () => (checkbox(box).checked = true));
  }
}
