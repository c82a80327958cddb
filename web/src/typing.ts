// What reaches a number field or cell: each typed character passes the module's key rule for
// it (the desktop's own), which may drop it or turn a point into the separator; a pasted or
// dropped text is taken whole or refused whole with a message, never merged.
import { Pasted } from "./module";
import { showError } from "./messages";

export interface TypingRules {
  // The character a typed key gives where the field holds `beside` around the selection.
  key(key: string, beside: string): string;
  // A pasted text between `before` and `after`.
  paste(pasted: string, before: string, after: string): Pasted;
}

export function bindTyping(input: HTMLInputElement, rules: TypingRules): void {
  input.addEventListener("beforeinput", (e) => {
    const start = input.selectionStart ?? input.value.length;
    const end = input.selectionEnd ?? input.value.length;
    const before = input.value.slice(0, start);
    const after = input.value.slice(end);
    let accepted: string;
    if (e.inputType === "insertText" || e.inputType === "insertReplacementText") {
      e.preventDefault();
      accepted = "";
      for (const ch of e.data ?? e.dataTransfer?.getData("text/plain") ?? "") accepted += rules.key(ch, before + accepted + after);
    } else if (e.inputType === "insertFromPaste" || e.inputType === "insertFromDrop") {
      e.preventDefault();
      const outcome = rules.paste(e.dataTransfer?.getData("text/plain") ?? e.data ?? "", before, after);
      if (!outcome.ok) {
        showError(outcome.message ?? "");
        return;
      }
      accepted = outcome.text ?? "";
    } else {
      return;
    }
    if (!accepted) return;
    input.setRangeText(accepted, start, end, "end");
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
