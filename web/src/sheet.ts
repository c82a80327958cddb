// The calculation sheet of the current length in a window of its own: the desktop's pages of the
// sheet, laid out and painted as SVG by the module, printed through the browser (a PDF too) and
// downloaded as the text the desktop writes.
import { $, all } from "./dom";
import { resultsReady } from "./calculation";
import { download } from "./download";
import { showError } from "./messages";
import { SheetView } from "./module";
import { pageElements } from "./printed_pages";
import { app } from "./state";

let sheet: SheetView | null = null;
let returnFocus: HTMLElement | null = null;

// While the sheet is open, printing prints its pages (which carry their own margins).
function printsSheet(sheetPages: boolean): void {
  document.body.classList.toggle("printing-sheet", sheetPages);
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
  $<HTMLElement>("#sheet-pages").replaceChildren(...pageElements(view.pages));
  $<HTMLButtonElement>("#print-sheet").focus();
}

export function closeSheet(): void {
  $<HTMLElement>("#sheet").hidden = true;
  $<HTMLElement>("#sheet-pages").replaceChildren();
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
