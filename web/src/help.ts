// The desktop's menu "Pomoc": "Instrukcja użytkowania" (also F1) and "Historia wprowadzanych
// zmian", the same PDF documents as the desktop's, in the folder "Pomoc" beside the page and
// opened in the browser's own viewer, without a network; and "O programie".
import { $ } from "./dom";
import { app } from "./state";

export const MANUAL = "Pomoc/Instrukcja.pdf";

function openHelp(): void {
  const doc = app.tv.document();
  $<HTMLElement>("#about-name").textContent = doc.programTitle;
  $<HTMLElement>("#about-version").textContent = "wersja " + doc.version;
  $<HTMLElement>("#about-text").textContent = doc.about;
  $<HTMLDialogElement>("#help").showModal();
  $<HTMLElement>("#help-manual").focus();
}

export function bindHelp(): void {
  $<HTMLButtonElement>("#show-help").addEventListener("click", openHelp);
  $<HTMLButtonElement>("#close-help").addEventListener("click", () => $<HTMLDialogElement>("#help").close());
  document.addEventListener("keydown", (e) => {
    if (e.key !== "F1" || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return;
    // The browser's own help stays closed: F1 is the manual's, as on the desktop.
    e.preventDefault();
    window.open(MANUAL, "_blank", "noopener");
  });
}
