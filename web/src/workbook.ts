// The desktop's two workbooks, "Plik XLSX (wartości nośności pala)" over the lengths "od" …
// "do" and "Zapisz do pliku XLSX" of "Wyniki szczegółowe": the module lays out the desktop's
// cells, the workbook library (workbook.js beside the page, loaded at the first workbook)
// writes them, and the browser downloads the file under the desktop's name.
import { $ } from "./dom";
import { resultsReady } from "./calculation";
import { download } from "./download";
import { clearMessages, showError, showMessages, showNotice } from "./messages";
import type { WorkbookSheet } from "./module";
import { app } from "./state";

type Writer = (sheets: WorkbookSheet[]) => Promise<Uint8Array>;
const XLSX_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

let writer: Promise<Writer> | null = null;

// A classic script, as the page's own: a page opened from disk may load it, not fetch it.
function loadWriter(): Promise<Writer> {
  const loaded = (): Writer | undefined => (window as unknown as { tervanaWorkbook?: Writer }).tervanaWorkbook;
  writer ??= new Promise<Writer>((resolve, reject) => {
    const script = Object.assign(document.createElement("script"), { src: "workbook.js" });
    script.addEventListener("load", () => {
      const w = loaded();
      if (w) resolve(w);
      else reject(new Error("workbook.js"));
    });
    script.addEventListener("error", () => reject(new Error("workbook.js")));
    document.head.append(script);
  }).catch((e: unknown) => {
    writer = null;  // a later command tries again
    throw e;
  });
  return writer;
}

const WRITER_MISSING =
  "Nie można zapisać arkusza: brak pliku workbook.js w folderze strony. Pobierz program dla " +
  "przeglądarki ponownie i otwórz stronę z jego folderu.";

export async function saveWorkbook(detailed: boolean): Promise<void> {
  if (!(await resultsReady())) return;
  const view = app.tv.workbook(
    detailed,
    $<HTMLInputElement>("#text-from").value,
    $<HTMLInputElement>("#text-to").value,
  );
  if (!view.ok) return showMessages("Arkusza nie zapisano:", view.messages ?? []);
  let bytes: Uint8Array;
  try {
    bytes = await (await loadWriter())(view.sheets ?? []);
  } catch {
    return showError(WRITER_MISSING);
  }
  clearMessages();
  const name = view.name ?? "wyniki.xlsx";
  download(bytes, name, XLSX_TYPE);
  showNotice(`Przeglądarka pobiera plik ${name}.`);
}

export function bindWorkbooks(): void {
  $<HTMLButtonElement>("#save-xlsx").addEventListener("click", () => void saveWorkbook(false));
  $<HTMLButtonElement>("#save-detailed-xlsx").addEventListener("click", () => void saveWorkbook(true));
}
