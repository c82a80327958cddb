// The question before a project is replaced, as the desktop's window "Zapis danych" asks it:
// "Tak" (the focus starts there, Enter), "Nie" or "Anuluj" (Esc).
import { $ } from "./dom";

export type Answer = "tak" | "nie" | "anuluj";

// `projectNote`: whether the line under the question says that "Tak" downloads the project
// (the save prompt's questions); other questions go without it.
export function ask(title: string, question: string, projectNote = true): Promise<Answer> {
  const dialog = $<HTMLDialogElement>("#question");
  $<HTMLElement>("#question-note").hidden = !projectNote;
  $<HTMLElement>("#question-title").textContent = title;
  $<HTMLElement>("#question-text").textContent = question;
  const returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  return new Promise((resolve) => {
    const buttons = ["#question-yes", "#question-no", "#question-cancel"].map((s) => $<HTMLButtonElement>(s));
    const finish = (answer: Answer): void => {
      for (const b of buttons) b.onclick = null;
      dialog.onclose = null;
      dialog.oncancel = null;
      if (dialog.open) dialog.close();
      if (answer === "anuluj" && returnFocus?.isConnected) returnFocus.focus({ preventScroll: true });
      resolve(answer);
    };
    for (const b of buttons) b.onclick = () => finish(b.value as Answer);
    dialog.oncancel = (e) => {
      e.preventDefault();
      finish("anuluj");
    };
    dialog.showModal();
    buttons[0].focus();
  });
}
