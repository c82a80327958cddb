// The calculation sheet of the current length in a window of its own, laid out on A4 pages as
// the desktop prints it: on every page the sheet's band, the running line (project file and
// length) with "Strona X z Y", the lines with their clauses in the margin, a heading kept with
// the line after it, and at the end the block to sign. Printed through the browser (a PDF
// too) and downloaded as the text the desktop writes.
import { $, all, el } from "./dom";
import { resultsReady } from "./calculation";
import { download } from "./download";
import { showError } from "./messages";
import { SheetLine, SheetView } from "./module";
import { app } from "./state";

let sheet: SheetView | null = null;
let returnFocus: HTMLElement | null = null;

// While the sheet is open, printing prints its pages (which carry their own margins).
function printsSheet(sheetPages: boolean): void {
  document.body.classList.toggle("printing-sheet", sheetPages);
}

function lineElement(line: SheetLine, signatureCaption: string): HTMLElement {
  if (line.kind === "signatures") {
    return el(
      "div",
      { className: "sheet-signatures" },
      ...(line.labels ?? []).map((label) => el("div", {}, el("b", { textContent: label }), el("div", { className: "sign", textContent: signatureCaption }))),
    );
  }
  return el(
    "div",
    { className: "sheet-line " + line.kind },
    el("span", { className: "text", textContent: line.text }),
    el("span", { className: "ref", textContent: line.reference }),
  );
}

// The lines in blocks that go onto a page whole: a title, heading or subheading with the
// line after it.
function blocks(view: SheetView): HTMLElement[] {
  const out: HTMLElement[] = [];
  let open: HTMLElement | null = null;
  for (const line of view.lines) {
    if (line.kind === "pageHeader") continue;
    const element = lineElement(line, view.signatureCaption);
    if (!open) out.push((open = el("div", { className: "sheet-block" })));
    open.append(element);
    if (!["title", "heading", "subheading"].includes(line.kind)) open = null;
  }
  return out;
}

function newPage(view: SheetView, running: string): HTMLElement {
  return el(
    "section",
    { className: "sheet-page" },
    el("div", { className: "sheet-band", textContent: view.title }),
    el("div", { className: "sheet-running" }, el("span", { textContent: running }), el("span", { className: "page-number" })),
    el("div", { className: "sheet-body" }),
  );
}

// Lays the blocks out page by page, measured as the browser sets them.
function layOut(view: SheetView): void {
  const header = view.lines.find((l) => l.kind === "pageHeader");
  const running = header ? view.title + ": " + header.text : view.title;
  const pages = $<HTMLElement>("#sheet-pages");
  pages.replaceChildren();
  let page = newPage(view, running);
  pages.append(page);
  for (const block of blocks(view)) {
    const body = $<HTMLElement>(".sheet-body", page);
    body.append(block);
    if (body.scrollHeight > body.clientHeight + 1 && body.childElementCount > 1) {
      block.remove();
      page = newPage(view, running);
      pages.append(page);
      $<HTMLElement>(".sheet-body", page).append(block);
    }
  }
  const numbers = pages.querySelectorAll(".page-number");
  numbers.forEach((n, i) => (n.textContent = "Strona " + (i + 1) + " z " + numbers.length));
}

// While the sheet's window is open, the page under it takes no focus.
function coverPage(covered: boolean): void {
  for (const part of all<HTMLElement>("body>header,body>main,body>footer")) part.inert = covered;
}

// "Arkusz obliczeniowy": the sheet of the current length, or why there is none.
export async function openSheet(): Promise<void> {
  if (!(await resultsReady())) return;
  const view = app.tv.sheet(app.currentRow);
  if (!view.ok) return showError(view.message ?? "");
  sheet = view;
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  $<HTMLElement>("#sheet").hidden = false;
  coverPage(true);
  printsSheet(true);
  layOut(view);
  $<HTMLButtonElement>("#print-sheet").focus();
}

export function closeSheet(): void {
  $<HTMLElement>("#sheet").hidden = true;
  coverPage(false);
  printsSheet(false);
  if (returnFocus?.isConnected) returnFocus.focus();
}

export function bindSheet(): void {
  printsSheet(false);
  $<HTMLButtonElement>("#show-sheet").addEventListener("click", openSheet);
  $<HTMLButtonElement>("#print-sheet").addEventListener("click", () => window.print());
  $<HTMLButtonElement>("#download-sheet").addEventListener("click", () => {
    if (sheet) download(new TextEncoder().encode(sheet.text), sheet.fileName, "text/plain;charset=utf-8");
  });
  $<HTMLButtonElement>("#close-sheet").addEventListener("click", closeSheet);
  $<HTMLElement>("#sheet").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeSheet();
    }
  });
}
