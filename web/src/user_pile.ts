// "Parametry pala użytkownika": the desktop's dialog for the pile of the user's own
// definition. Every entry belongs to the project's user pile at once (closing the dialog keeps
// them); its buttons are the module's, the desktop's functions.
import { ask } from "./dialogs";
import { $, all, el } from "./dom";
import { showFields } from "./fields";
import { showError, showNotice } from "./messages";
import { storeSettings } from "./settings";
import { app, changed } from "./state";

interface UserPileView {
  name: string;
  crossSection: number | null;
  caption: string;
  diameter: string;
  circumference: string;
  baseArea: string;
  shaftVariable: number | null;
  frictionReduction: boolean;
  frictionReductionLength: string;
  coefficients: string[];
  coefficientsNotUsed: string;
}

function show(view: UserPileView): void {
  for (const input of all<HTMLInputElement>("#user-pile [data-user]")) {
    const field = input.dataset.user ?? "";
    if (input.type === "radio") input.checked = String((view as unknown as Record<string, unknown>)[field]) === input.value;
    else if (input.type === "checkbox") input.checked = view.frictionReduction;
    else if (field.startsWith("c") && /^c\d+$/.test(field)) input.value = view.coefficients[Number(field.slice(1))] ?? "";
    else input.value = String((view as unknown as Record<string, unknown>)[field] ?? "");
  }
  $<HTMLElement>("#user-pile-caption").textContent = view.caption;
  $<HTMLButtonElement>("#user-pile-compute").hidden = view.crossSection === 4;
  $<HTMLElement>("#user-pile-reduction").hidden = view.shaftVariable !== 1;
  // A bored technology takes the table's coefficients: the user's stay as typed, not editable,
  // with the reason below them.
  for (let i = 0; i < 18; ++i) $<HTMLInputElement>(`[data-user=c${i}]`).disabled = view.coefficientsNotUsed !== "";
  const note = $<HTMLElement>("#user-pile-coefficients-note");
  note.textContent = view.coefficientsNotUsed;
  note.hidden = view.coefficientsNotUsed === "";
}

function refresh(): void {
  show(app.tv.userPile() as UserPileView);
}

function command(name: string): { ok: boolean; message?: string; question?: boolean; text?: string; length?: string; information?: string } {
  const answer = app.tv.userPileCommand(name);
  if (!answer.ok) showError(answer.message ?? "");
  return answer;
}

export function openUserPile(): void {
  refresh();
  $<HTMLDialogElement>("#user-pile").showModal();
  $<HTMLInputElement>("#user-pile [data-user=name]").focus();
}

export function bindUserPile(): void {
  const kinds = $<HTMLElement>("#user-pile-kinds");
  const cells = $<HTMLElement>("#user-pile-coefficients");
  for (let i = 0; i < 18; ++i) {
    kinds.append(el("th", { textContent: ["Sp", "Ss", "Sw"][i % 3] }));
    cells.append(el("td", {}, el("input", { className: "num", dataset: { user: "c" + i }, ariaLabel: "współczynnik " + (i + 1) })));
  }
  for (const input of all<HTMLInputElement>("#user-pile [data-user]")) {
    input.addEventListener(input.type === "radio" || input.type === "checkbox" ? "change" : "input", () => {
      const field = input.dataset.user ?? "";
      app.tv.setUserPile(field, input.type === "checkbox" ? (input.checked ? "1" : "0") : input.value);
      changed("input");
      if (input.type === "radio" || input.type === "checkbox") refresh();
    });
  }
  $<HTMLButtonElement>("#show-user-pile").addEventListener("click", openUserPile);
  $<HTMLButtonElement>("#user-pile-compute").addEventListener("click", () => {
    if (command("compute").ok) refresh();
    changed("input");
  });
  $<HTMLButtonElement>("#user-pile-reduction-help").addEventListener("click", async () => {
    const answer = command("reduction");
    if (!answer.ok) return;
    if (!answer.question) return showNotice(answer.text ?? "");
    if ((await ask("Parametry pala użytkownika", answer.text ?? "", false)) === "tak") {
      app.tv.setUserPile("frictionReductionLength", answer.length ?? "");
      changed("input");
      refresh();
    }
  });
  $<HTMLButtonElement>("#user-pile-save-defaults").addEventListener("click", () => {
    const answer = app.tv.userPileCommand("saveDefaults");
    if (!answer.ok) return showError(answer.message ?? "");
    storeSettings(app.tv.lastBytes());
  });
  $<HTMLButtonElement>("#user-pile-load-defaults").addEventListener("click", () => {
    const answer = command("loadDefaults");
    if (!answer.ok) return;
    refresh();
    changed("input");
    if (answer.information) showNotice(answer.information);
  });
  $<HTMLButtonElement>("#user-pile-save").addEventListener("click", () => {
    command("save");
    $<HTMLDialogElement>("#user-pile").close();
    showFields();
    changed("input");
  });
}
