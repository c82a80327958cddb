// "Pale prefabrykowane": the desktop's menu of the firm's drawings (the submenu "Rysunki pali",
// then "Typowe zbrojenie pali" and "Specyfikacja techniczna"), the names and files from
// the module. The drawings are added on site, as beside the desktop program: here in the folder
// "Rysunki" beside the page, opened by the browser (a PDF in its own viewer).
import { $, el } from "./dom";
import { FirmDocument } from "./module";
import { app } from "./state";

function links(documents: FirmDocument[]): HTMLElement[] {
  return documents.map((d) =>
    el("li", {}, el("a", { href: "Rysunki/" + encodeURIComponent(d.file), target: "_blank", rel: "noopener", textContent: d.caption })),
  );
}

function openFirmDrawings(): void {
  const { drawings, documents } = app.tv.firmDrawings();
  $<HTMLElement>("#firm-pile-drawings").replaceChildren(...links(drawings));
  $<HTMLElement>("#firm-pile-documents").replaceChildren(...links(documents));
  $<HTMLDialogElement>("#firm-drawings").showModal();
  $<HTMLElement>("#firm-pile-drawings").querySelector("a")?.focus();
}

export function bindFirmDrawings(): void {
  $<HTMLButtonElement>("#show-firm-drawings").addEventListener("click", openFirmDrawings);
  $<HTMLButtonElement>("#close-firm-drawings").addEventListener("click", () => $<HTMLDialogElement>("#firm-drawings").close());
}
