// The desktop's printed pages as the module paints them (SVG sheets in A4), one element a page,
// each turned its own way; the report and the calculation sheet show and print them alike.
import { el } from "./dom";
import { PrintedPage } from "./module";

export function pageElements(pages: PrintedPage[]): HTMLElement[] {
  return pages.map((p, i) => {
    const page = el("div", { className: "printed-page" + (p.landscape ? " landscape" : ""), title: "Strona " + (i + 1) });
    page.innerHTML = p.svg;
    return page;
  });
}
