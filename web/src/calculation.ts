// "Oblicz" ("Wykonaj obliczenia nośności") and "Drukuj": the run with its refusal listed as
// the desktop's window "Niepełne dane" lists it, or the results on the card "Wyniki" with the
// focus on the current length and the range of "Zapisz wyniki" filled from them.
import { ask } from "./dialogs";
import { clearMessages, showError, showMessages } from "./messages";
import { postPendingNormativeCell, showCalculationPage } from "./normative_grid";
import { currentResults, focusResults, showResults } from "./results";
import { app, changed, readProject } from "./state";
import { selectedTab, selectTab } from "./tabs";
import { fillLengthRange } from "./text_file";
import { $ } from "./dom";

let postPendingLayer: () => boolean = () => true;

export function setCalculationHooks(hooks: { postPendingLayer: () => boolean }): void {
  postPendingLayer = hooks.postPendingLayer;
}

export function calculate(): void {
  if (!postPendingLayer() || !postPendingNormativeCell()) return;
  const outcome = app.tv.calculate();
  readProject();
  if (!outcome.ok && outcome.message) return showError(outcome.message);
  if (selectedTab("#cards") === "tab-obliczenia") showCalculationPage();
  if (!outcome.ran) {
    // Titled as the desktop titles its window: "Niepełne dane", "Błędne dane" or both.
    showMessages(outcome.title ?? "Niepełne dane — należy uzupełnić następujące dane:", outcome.messages ?? [], { focus: true });
    return;
  }
  clearMessages();
  app.currentRow = -1; // the last listed length, as after a run on the desktop
  showResults();
  fillLengthRange(currentResults());
  selectTab("tab-wyniki");
  selectTab("tab-compression");
  changed("results");
  if (currentResults().noLength) $<HTMLElement>("#no-length").focus();
  else focusResults();
}

// Before a download or a print of results: true when the results belong to the inputs, or
// after the calculation offered here went through; otherwise nothing is written, so that no
// file pairs the inputs of now with the results of another run.
export async function resultsReady(): Promise<boolean> {
  if (!app.tv.document().outOfDate) return true;
  const answer = await ask(
    "Wyniki nieaktualne",
    $<HTMLElement>("#out-of-date").textContent + " Czy wykonać obliczenia teraz?",
    false,
  );
  if (answer !== "tak") return false;
  calculate();
  return currentResults().results === true && !app.tv.document().outOfDate;
}

export function bindCalculation(): void {
  $<HTMLButtonElement>("#calculate").addEventListener("click", calculate);
  $<HTMLButtonElement>("#calculate-page").addEventListener("click", calculate);
  $<HTMLButtonElement>("#print-page").addEventListener("click", async () => {
    if (!postPendingLayer() || !postPendingNormativeCell()) return;
    if (currentResults().results && !(await resultsReady())) return;
    // The normative parameters are printed as the card "Obliczenia" shows them, entered or
    // not: the page's refresh of them, as entering the card makes it.
    showCalculationPage();
    changed("input");
    window.print();
  });
}
