// "Weryfikacja wg PN-EN 1997-1": the settings of the project's verification by Eurocode 7 in
// a dialog of the desktop's fields, and its box on the card "Wyniki". The module reads the
// form by the desktop dialog's own rule and writes the box's lines from the last run; the page
// only moves the texts.
import { $, all, el } from "./dom";
import { showMessages } from "./messages";
import { EC7_TEXTS, Ec7Form, Ec7FormView, ResultsView } from "./module";
import { app, changed } from "./state";

const TITLE = "Weryfikacja wg PN-EN 1997-1";

function inputs(): HTMLInputElement[] {
  return all<HTMLInputElement>("[data-ec7]");
}

// Fc,d and Ft,d with design loads, the characteristic ones otherwise, as the desktop enables them.
function loadsChosen(): void {
  const characteristic = $<HTMLInputElement>('[data-ec7=characteristicLoads][value="1"]').checked;
  for (const k of ["fcd", "ftd"]) $<HTMLInputElement>(`[data-ec7=${k}]`).disabled = characteristic;
  for (const k of ["gk", "qk", "gtk", "qtk"]) $<HTMLInputElement>(`[data-ec7=${k}]`).disabled = !characteristic;
}

function show(view: Ec7FormView): void {
  const form = view.form as unknown as Record<string, string | number | boolean>;
  for (const input of inputs()) {
    const value = form[input.dataset.ec7 ?? ""];
    if (input.type === "radio") input.checked = String(Number(value)) === input.value;
    else if (input.type === "checkbox") input.checked = !!value;
    else input.value = String(value);
  }
  for (const span of all<HTMLElement>("[data-recommended]"))
    span.textContent = "zalecane " + view.recommended[span.dataset.recommended as (typeof EC7_TEXTS)[number]];
  $<HTMLElement>("#ec7-method").textContent = view.method;
  loadsChosen();
}

function typed(): Ec7Form {
  const field = (k: string): HTMLInputElement => $<HTMLInputElement>(`[data-ec7=${k}]`);
  const form = {} as Record<string, string | number | boolean>;
  for (const k of EC7_TEXTS) form[k] = field(k).value;
  form.enabled = field("enabled").checked;
  form.stiff = field("stiff").checked;
  for (const k of ["characteristicLoads", "dragInResistance"]) form[k] = $<HTMLInputElement>(`[data-ec7=${k}][value="1"]`).checked;
  // A whole number or nothing: anything else is n = 0, which the rule refuses by name.
  const n = Number(field("profiles").value);
  form.profiles = Number.isInteger(n) ? n : 0;
  return form as unknown as Ec7Form;
}

export function openEc7(): void {
  show(app.tv.ec7());
  $<HTMLDialogElement>("#ec7").showModal();
  $<HTMLInputElement>("[data-ec7=enabled]").focus();
}

function save(): void {
  const answer = app.tv.ec7Save(typed());
  // A refused form stays open with the desktop's words, every problem a line.
  if (!answer.ok) return showMessages(TITLE, answer.messages ?? [], { focus: true });
  $<HTMLDialogElement>("#ec7").close();
  if (answer.changed) changed("input");
}

// The box beside the standard's verdict: the desktop box's lines, its warnings marked, the two
// shortest lengths in bold, and the check of the chosen length.
export function showEc7Box(r: ResultsView): void {
  const box = $<HTMLElement>("#ec7-box");
  box.hidden = !r.ec7;
  $<HTMLElement>("#ec7-lines").replaceChildren(
    ...(r.ec7?.lines ?? []).map((line) =>
      el("p", { className: line.warning ? "warning" : "" }, line.bold ? el("b", { textContent: line.text }) : line.text),
    ),
  );
  $<HTMLElement>("#ec7-length").textContent = r.ec7?.length ?? "";
}

export function bindEc7(): void {
  $<HTMLButtonElement>("#show-ec7").addEventListener("click", openEc7);
  $<HTMLButtonElement>("#ec7-save").addEventListener("click", save);
  $<HTMLButtonElement>("#ec7-cancel").addEventListener("click", () => $<HTMLDialogElement>("#ec7").close());
  $<HTMLButtonElement>("#ec7-restore").addEventListener("click", () => show(app.tv.ec7Restore(typed())));
  for (const radio of all<HTMLInputElement>("[data-ec7=characteristicLoads]")) radio.addEventListener("change", loadsChosen);
}
