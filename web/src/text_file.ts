// "Zapisz wyniki": the text results file over the lengths "od" … "do", which every new result
// fills with its first and last listed length, as the desktop fills its dialog; the two
// fields take digits only, typed or pasted.
import { $ } from "./dom";
import { resultsReady } from "./calculation";
import { download } from "./download";
import { clearMessages, showError, showMessages } from "./messages";
import { ResultsView } from "./module";
import { app } from "./state";
import { bindTyping } from "./typing";

export function fillLengthRange(r: ResultsView): void {
  const listed = r.results && !r.noLength;
  $<HTMLInputElement>("#text-from").value = listed ? String(r.from ?? "") : "";
  $<HTMLInputElement>("#text-to").value = listed ? String(r.to ?? "") : "";
}

export function bindTextFile(): void {
  for (const [id, caption] of [["#text-from", "od"], ["#text-to", "do"]]) {
    bindTyping($<HTMLInputElement>(id), {
      key: (key) => app.tv.metresKey(key),
      paste: (pasted) => app.tv.pasteMetres(caption, pasted),
    });
  }
  $<HTMLButtonElement>("#save-text").addEventListener("click", async () => {
    if (!(await resultsReady())) return;
    const { outcome, bytes } = app.tv.resultsText(
      $<HTMLInputElement>("#text-from").value,
      $<HTMLInputElement>("#text-to").value,
      $<HTMLInputElement>("#text-foundation").checked,
    );
    if (!outcome.ok) {
      if (outcome.message) return showError(outcome.message);
      return showMessages("Pliku wyników nie zapisano:", outcome.messages ?? []);
    }
    clearMessages();
    download(bytes, outcome.name ?? "wyniki.txt", outcome.utf8 ? "text/plain;charset=utf-8" : "text/plain;charset=windows-1250");
  });
}
