// "Ustawienia programu" for what concerns a calculation and its reports: the decimals of the
// capacities, the default material factor of new layers, the normative analysis of a new
// project, the parts the report prints by default and the text file's encoding. The module
// reads and writes them as the desktop's settings file; its bytes are kept in the browser's
// storage, so that the next visit starts with them.
import { $, all } from "./dom";
import { showError, showNotice } from "./messages";
import { showResults } from "./results";
import { app } from "./state";

const STORAGE_KEY = "tervana-ustawienia";
const PRINT_BOXES = ["#report-text", "#report-foundation", "#report-pile-values", "#report-foundation-values", "#report-charts"];

export function storedSettings(): Uint8Array {
  try {
    const text = localStorage.getItem(STORAGE_KEY) ?? "";
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
  } catch {
    return new Uint8Array();
  }
}

const REFUSED = "Przeglądarka nie pozwoliła zachować ustawień; obowiązują do zamknięcia strony.";

// False, with the refusal said, when the browser would not keep them.
export function storeSettings(bytes: Uint8Array): boolean {
  try {
    localStorage.setItem(STORAGE_KEY, String.fromCharCode(...bytes));
    return true;
  } catch {
    showError(REFUSED);
    return false;
  }
}

// The report's boxes as the settings tick them, as the desktop's print window takes them.
function tickReportBoxes(print: boolean[]): void {
  PRINT_BOXES.forEach((id, i) => ($<HTMLInputElement>(id).checked = print[i]));
}

// The stored settings (storedSettings) into effect before anything is shown.
export function loadSettings(bytes: Uint8Array): void {
  app.tv.loadSettings(bytes);
  tickReportBoxes(app.tv.settings().print);
}

function openSettings(): void {
  const s = app.tv.settings();
  $<HTMLSelectElement>("#setting-precision").value = String(s.precision);
  $<HTMLInputElement>("#setting-factor").value = s.factor;
  all<HTMLInputElement>(".print-default").forEach((b, i) => (b.checked = s.print[i]));
  $<HTMLInputElement>("#setting-analysis").checked = s.analysis;
  $<HTMLSelectElement>("#setting-encoding").value = s.utf8 ? "utf-8" : "windows-1250";
  $<HTMLDialogElement>("#settings").showModal();
  $<HTMLSelectElement>("#setting-precision").focus();
}

function saveSettings(): void {
  const print = all<HTMLInputElement>(".print-default").map((b) => b.checked);
  const { outcome, bytes } = app.tv.saveSettings(
    Number($<HTMLSelectElement>("#setting-precision").value),
    $<HTMLInputElement>("#setting-factor").value,
    print,
    $<HTMLInputElement>("#setting-analysis").checked,
    $<HTMLSelectElement>("#setting-encoding").value === "utf-8",
  );
  // A factor that is no number keeps the dialog open, as on the desktop.
  if (!outcome.ok) return showError(outcome.message ?? "");
  tickReportBoxes(print);
  $<HTMLDialogElement>("#settings").close();
  showResults();
  // A refusal stays in view: the settings hold for this page only.
  if (storeSettings(bytes)) showNotice("Zapisano domyślne ustawienia.");
}

export function bindSettings(): void {
  $<HTMLButtonElement>("#show-settings").addEventListener("click", openSettings);
  $<HTMLButtonElement>("#settings-save").addEventListener("click", saveSettings);
  $<HTMLButtonElement>("#settings-cancel").addEventListener("click", () => $<HTMLDialogElement>("#settings").close());
  // The substitute foundation's sections belong to the text part.
  const [text, foundation] = all<HTMLInputElement>(".print-default");
  text.addEventListener("change", () => {
    if (!text.checked) foundation.checked = false;
  });
  foundation.addEventListener("change", () => {
    if (foundation.checked) text.checked = true;
  });
}
