// "Dobór pala": the pile kinds, sizes, base and required capacities as the desktop's window
// takes them, the variants calculated and listed least concrete first by the module (the
// desktop's rules and table), and a variant taken into the project with "Przyjmij" (or Enter
// on its row), which then calculates it and shows its length.
import { $, all, el } from "./dom";
import { saveCsv } from "./download";
import { calculate } from "./calculation";
import { postPendingCell, showLayers } from "./layer_grid";
import { showFields } from "./fields";
import { showError, showMessages, showNotice } from "./messages";
import { postPendingNormativeCell } from "./normative_grid";
import { currentResults, selectRow } from "./results";
import { app, changed, readProject } from "./state";

let returnFocus: HTMLElement | null = null;

interface VariantsPage {
  group: boolean;
  kinds: { type: number; technology: number; typeName: string; technologyName: string; ticked: boolean }[];
  sizes: string;
  standardSizes: string;
  baseRatio: string;
  nt: boolean;
  nw: boolean;
  ntText: string;
  nwText: string;
}

function coverPage(covered: boolean): void {
  for (const part of all<HTMLElement>("body>header,body>main,body>footer")) part.inert = covered;
}

function fillForm(view: VariantsPage): void {
  const holder = $<HTMLElement>("#variant-kinds");
  const groups: HTMLElement[] = [];
  let current: HTMLElement | null = null;
  let type = -1;
  for (const k of view.kinds) {
    const box = el("input", { type: "checkbox", checked: k.ticked, dataset: { kind: `${k.type}:${k.technology}` } });
    if (k.technology === 0) {
      groups.push(el("p", {}, el("label", {}, box, " " + k.typeName)));
      type = -1;
      continue;
    }
    if (k.type !== type) {
      current = el("fieldset", {}, el("legend", { textContent: k.typeName }));
      groups.push(current);
      type = k.type;
    }
    current?.append(el("label", {}, box, " " + k.technologyName));
  }
  holder.replaceChildren(...groups);
  $<HTMLInputElement>("#variant-sizes").value = view.sizes;
  $<HTMLElement>("#variant-standard").textContent =
    "Pal żelbetowy prefabrykowany: tylko przekroje typowe o boku " + view.standardSizes + " m.";
  $<HTMLInputElement>("#variant-ratio").value = view.baseRatio;
  $<HTMLInputElement>("#variant-nt").checked = view.nt;
  $<HTMLInputElement>("#variant-nw").checked = view.nw;
  $<HTMLInputElement>("#variant-nt-text").value = view.ntText;
  $<HTMLInputElement>("#variant-nw-text").value = view.nwText;
  $<HTMLElement>("#variant-nt-caption").textContent = view.group ? "Ntgr ≥" : "Nt ≥";
  $<HTMLElement>("#variant-nw-caption").textContent = view.group ? "Nwgr ≥" : "Nw ≥";
  $<HTMLElement>("#variant-group-note").hidden = !view.group;
}

export function openVariants(): void {
  if (!postPendingCell() || !postPendingNormativeCell()) return;
  fillForm(app.tv.variantsPage() as VariantsPage);
  $<HTMLElement>("#variants-table").replaceChildren();
  $<HTMLElement>("#variant-notes").textContent = "";
  returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  $<HTMLElement>("#variants").hidden = false;
  coverPage(true);
  $<HTMLButtonElement>("#calculate-variants").focus();
}

export function closeVariants(): void {
  $<HTMLElement>("#variants").hidden = true;
  coverPage(false);
  if (returnFocus?.isConnected) returnFocus.focus();
}

function take(index: number): void {
  const answer = app.tv.takeVariant(index);
  if (!answer.ok) return;
  closeVariants();
  readProject();
  showFields();
  showLayers();
  changed("project");
  calculate();
  const rows = currentResults().rows ?? [];
  const at = rows.findIndex((r) => answer.lc !== undefined && r.Lc !== null && Number(r.Lc.replace(",", ".")) === Number(answer.lc.replace(",", ".")));
  if (at >= 0) selectRow(at, true);
  showNotice(answer.message ?? "");
}

function calculateVariants(): void {
  const kinds = all<HTMLInputElement>("input:checked", $<HTMLElement>("#variant-kinds")).map((b) => b.dataset.kind).join(";");
  const flags =
    ($<HTMLInputElement>("#variant-plain").checked ? 1 : 0) |
    ($<HTMLInputElement>("#variant-expanded").checked ? 2 : 0) |
    ($<HTMLInputElement>("#variant-nt").checked ? 4 : 0) |
    ($<HTMLInputElement>("#variant-nw").checked ? 8 : 0);
  const answer = app.tv.variants(
    kinds,
    $<HTMLInputElement>("#variant-sizes").value,
    flags,
    $<HTMLInputElement>("#variant-ratio").value,
    $<HTMLInputElement>("#variant-nt-text").value,
    $<HTMLInputElement>("#variant-nw-text").value,
  );
  if (!answer.ok) return showError(answer.message ?? "");
  $<HTMLElement>("#variant-notes").textContent = (answer.notes ?? []).join("\n");
  const head = el("tr", {}, el("th", { textContent: "" }), ...(answer.columns ?? []).map((c) => el("th", { textContent: c })));
  const rows = (answer.rows ?? []).map((row, i) => {
    const button = el("button", { type: "button", textContent: "Przyjmij", title: "Przenosi pal do projektu" });
    button.addEventListener("click", () => take(i));
    return el("tr", { className: row.failing ? "failing" : "" }, el("td", {}, button), ...row.cells.map((c) => el("td", { textContent: c })));
  });
  $<HTMLElement>("#variants-table").replaceChildren(el("thead", {}, head), el("tbody", {}, ...rows));
  $<HTMLButtonElement>("#variants-csv").disabled = !rows.length;
  if (!rows.length && answer.notes?.length) showMessages("Dobór pala", answer.notes);
}

export function bindVariants(): void {
  $<HTMLButtonElement>("#show-variants").addEventListener("click", openVariants);
  $<HTMLButtonElement>("#calculate-variants").addEventListener("click", calculateVariants);
  $<HTMLButtonElement>("#close-variants").addEventListener("click", closeVariants);
  $<HTMLButtonElement>("#variants-csv").addEventListener("click", () => saveCsv("variants"));
  $<HTMLElement>("#variants").addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.preventDefault();
      closeVariants();
    }
  });
}
