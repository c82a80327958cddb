import { showError, showNotice } from "./messages";
import { app } from "./state";

// A file handed to the browser as a download: the page's only way to save.
export function download(bytes: Uint8Array, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const a = Object.assign(document.createElement("a"), { href: url, download: name });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// "Zapisz do pliku CSV ..." of "Zestawienie projektów" and "Dobór pala": the desktop's table
// and name, as a download.
export function saveCsv(window: "summary" | "variants"): void {
  const { outcome, bytes } = app.tv.csv(window);
  if (!outcome.ok) return showError(outcome.message ?? "Brak tabeli do zapisania.");
  const name = outcome.name ?? "tabela.csv";
  download(bytes, name, "text/csv;charset=utf-8");
  showNotice(`Przeglądarka pobiera plik ${name}.`);
}
