// The page: the main window's inputs, the results views, the pictures and the calculation
// sheet, each drawn from what the module answers. The page decides nothing about a number:
// key filters, couplings, validation, calculation, files and pictures are the module's.
import { Outcome, ProjectView, ResultsView, Tervana } from "./module";
import { EXAMPLES } from "./examples";

const $ = <T extends HTMLElement>(selector: string, root: ParentNode = document): T => {
  const found = root.querySelector<T>(selector);
  if (!found) throw new Error(`Brak elementu ${selector}`);
  return found;
};
const all = <T extends HTMLElement>(selector: string): T[] =>
  Array.from(document.querySelectorAll<T>(selector));

let tv: Tervana;
let view: ProjectView;
let fileName = "";
let currentLayer = 0;
let currentRow = -1;

// ---- messages

function showMessages(title: string, lines: string[]): void {
  const box = $<HTMLElement>("#messages");
  $<HTMLElement>("#messages-title").textContent = title;
  const list = $<HTMLUListElement>("#messages-list");
  list.replaceChildren(...lines.map((line) => Object.assign(document.createElement("li"), { textContent: line })));
  box.hidden = lines.length === 0;
  if (lines.length) box.scrollIntoView({ block: "nearest" });
}
const clearMessages = (): void => showMessages("", []);
function showError(text: string): void {
  showMessages("Komunikat", text.split("\n"));
}

// ---- downloads

function download(bytes: Uint8Array, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const a = Object.assign(document.createElement("a"), { href: url, download: name });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ---- inputs

// Shows the project as the module holds it; the field being typed into keeps its caret.
function showProject(): void {
  view = tv.project();
  for (const input of all<HTMLInputElement>("input[data-field]")) {
    const text = view.fields[input.dataset.field!] ?? "";
    if (input.value !== text) input.value = text;
  }
  for (const input of all<HTMLInputElement>("input[data-choice]")) {
    input.checked = view.choices[input.dataset.choice!] === Number(input.value);
  }
  for (const input of all<HTMLInputElement>("input[data-check]")) {
    input.checked = view.choices[input.dataset.check!] === true;
  }
  const base = $<HTMLInputElement>("#expanded-base");
  if (base.value !== view.expandedBaseText) base.value = view.expandedBaseText;
  showPile();
  showGroup();
  showLayers();
}

function showPile(): void {
  const type = $<HTMLSelectElement>("#pile-type");
  if (type.options.length === 0) {
    type.append(new Option("", "0"));
    view.pileTypes.forEach((entry, i) => type.append(new Option(entry, String(i + 1))));
  }
  type.value = String(view.choices.PILE_TYPE ?? 0);
  const technology = $<HTMLSelectElement>("#pile-technology");
  technology.replaceChildren(new Option("", "0"), ...view.pile.technologies.map((t) => new Option(t.name, String(t.code))));
  technology.value = String(view.choices.PILE_TECHNOLOGY ?? 0);
  if (technology.selectedIndex < 0) technology.value = "0";
  $<HTMLElement>("#technology-row").hidden = !view.pile.technologyVisible;
  $<HTMLElement>("#diameter-row").hidden = !view.pile.diameterVisible;
  $<HTMLElement>("#expanded-base-box").hidden = !view.pile.diameterVisible;
  if (view.pile.diameterCaption) $<HTMLElement>("#diameter-caption").textContent = view.pile.diameterCaption;
  if (view.pile.baseCaption) $<HTMLElement>("#base-caption").textContent = view.pile.baseCaption;
  $<HTMLElement>("#user-pile-note").hidden = !view.pile.userPile;
  for (const input of all<HTMLInputElement>("input[name=section]")) {
    input.checked = view.choices.SECTION === Number(input.value);
  }
  $<HTMLInputElement>("#expanded-base").disabled = view.choices.PILE_WITH_EXPANDED_BASE !== 1;
}

function showGroup(): void {
  const group = view.choices.PILE_GROUP === 1;
  for (const element of all<HTMLInputElement>(".group-field")) element.disabled = !group;
  $<HTMLElement>("#required-nt-caption").textContent = group
    ? "Wymagana nośność pala w grupie na wciskanie Ntgr"
    : "Wymagana nośność pala pojedynczego na wciskanie Nt";
  $<HTMLElement>("#required-nw-caption").textContent = group
    ? "Wymagana nośność pala w grupie na wyciąganie Nwgr"
    : "Wymagana nośność pala pojedynczego na wyciąganie Nw";
}

const LAYER_CELLS = ["H", "IDIL", "Gm"];

function showLayers(): void {
  const body = $<HTMLTableSectionElement>("#layers tbody");
  const editing = document.activeElement instanceof HTMLElement && body.contains(document.activeElement);
  if (editing && body.rows.length === view.layers.length) {
    // Only the cells nobody is typing into follow the module.
    view.layers.forEach((layer, r) => {
      for (const input of Array.from(body.rows[r].querySelectorAll<HTMLInputElement>("input"))) {
        if (input !== document.activeElement) input.value = layer[input.dataset.cell!].shown;
      }
    });
    return;
  }
  currentLayer = Math.min(currentLayer, view.layers.length - 1);
  body.replaceChildren(
    ...view.layers.map((layer, r) => {
      const tr = document.createElement("tr");
      tr.classList.toggle("current", r === currentLayer);
      tr.addEventListener("focusin", () => selectLayer(r));
      const nr = document.createElement("td");
      nr.textContent = layer.Nr.shown;
      nr.className = "nr";
      const nameCell = document.createElement("td");
      const name = document.createElement("select");
      name.dataset.cell = "Nazwa";
      name.setAttribute("aria-label", `Nazwa gruntu warstwy ${r + 1}`);
      name.append(new Option("", ""), ...view.soilNames.map((n) => new Option(n, n)));
      if (layer.Nazwa.edit && !view.soilNames.includes(layer.Nazwa.edit)) {
        name.append(new Option(layer.Nazwa.edit, layer.Nazwa.edit));
      }
      name.value = layer.Nazwa.edit;
      name.addEventListener("change", () => postCell(r, "Nazwa", name.value));
      nameCell.append(name);
      tr.append(nr, nameCell);
      LAYER_CELLS.forEach((field, i) => {
        const td = document.createElement("td");
        const input = document.createElement("input");
        input.dataset.cell = field;
        input.inputMode = "decimal";
        input.setAttribute("aria-label", `${field} warstwy ${r + 1}`);
        input.value = layer[field].shown;
        // The cell is edited in the general form and posted when it is left, as the grid does;
        // its text changes only through the key rule, which a browser's change event misses.
        let before = "";
        input.addEventListener("focus", () => {
          input.value = before = view.layers[r]?.[field].edit ?? "";
          input.select();
        });
        input.addEventListener("beforeinput", (e) => filterTyping(e, input, (key) => tv.layerKey(i + 2, key)));
        input.addEventListener("blur", () => {
          if (input.value !== before) postCell(r, field, input.value);
          else input.value = view.layers[r]?.[field].shown ?? "";
        });
        input.addEventListener("keydown", (e) => {
          if (e.key === "Enter") input.blur();
        });
        td.append(input);
        tr.append(td);
      });
      return tr;
    }),
  );
}

function selectLayer(r: number): void {
  currentLayer = r;
  const rows = $<HTMLTableSectionElement>("#layers tbody").rows;
  Array.from(rows).forEach((tr, i) => tr.classList.toggle("current", i === r));
}

function postCell(row: number, field: string, text: string): void {
  const refusal = tv.setLayerCell(row, field, text);
  if (refusal) showError(refusal);
  else clearMessages();
  view = tv.project();
  const body = $<HTMLTableSectionElement>("#layers tbody");
  const input = body.rows[row]?.querySelector<HTMLInputElement>(`[data-cell="${field}"]`);
  if (input && input !== document.activeElement) input.value = view.layers[row][field].shown;
  showCrossSection();
}

// Typed or pasted characters pass one by one through the module's key rule; what it gives
// back is inserted (a point may come back as the separator, a refused key as nothing).
function filterTyping(e: InputEvent, input: HTMLInputElement, rule: (key: string) => string): void {
  if (e.inputType !== "insertText" && e.inputType !== "insertFromPaste" && e.inputType !== "insertFromDrop") return;
  const typed = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
  e.preventDefault();
  let accepted = "";
  for (const ch of typed) accepted += rule(ch);
  if (!accepted) return;
  input.setRangeText(accepted, input.selectionStart ?? input.value.length, input.selectionEnd ?? input.value.length, "end");
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

function bindFields(): void {
  for (const input of all<HTMLInputElement>("input[data-field]")) {
    const field = input.dataset.field!;
    input.addEventListener("beforeinput", (e) => filterTyping(e, input, (key) => tv.fieldKey(field, key)));
    input.addEventListener("input", () => {
      tv.setField(field, input.value);
      showProject();
    });
  }
  for (const input of all<HTMLInputElement>("input[data-choice]")) {
    input.addEventListener("change", () => {
      tv.choose(input.dataset.choice!, Number(input.value));
      showProject();
    });
  }
  for (const input of all<HTMLInputElement>("input[data-check]")) {
    input.addEventListener("change", () => {
      tv.choose(input.dataset.check!, input.checked ? 1 : 0);
      showProject();
    });
  }
  for (const input of all<HTMLInputElement>("input[name=section]")) {
    input.addEventListener("change", () => {
      tv.choose("SECTION", Number(input.value));
      showProject();
    });
  }
  $<HTMLSelectElement>("#pile-type").addEventListener("change", (e) => {
    tv.choose("PILE_TYPE", Number((e.target as HTMLSelectElement).value));
    showProject();
  });
  $<HTMLSelectElement>("#pile-technology").addEventListener("change", (e) => {
    tv.choose("PILE_TECHNOLOGY", Number((e.target as HTMLSelectElement).value));
    showProject();
  });
  const base = $<HTMLInputElement>("#expanded-base");
  base.addEventListener("beforeinput", (e) => filterTyping(e, base, (key) => tv.fieldKey("Edit15", key)));
  base.addEventListener("input", () => tv.setExpandedBase(base.value));
  const layerCommand = (command: "append" | "insert" | "delete") => () => {
    tv.layerCommand(command, currentLayer);
    if (command === "append") currentLayer = view.layers.length;
    view = tv.project();
    $<HTMLTableSectionElement>("#layers tbody").replaceChildren();
    showLayers();
    showCrossSection();
  };
  $<HTMLButtonElement>("#layer-append").addEventListener("click", layerCommand("append"));
  $<HTMLButtonElement>("#layer-insert").addEventListener("click", layerCommand("insert"));
  $<HTMLButtonElement>("#layer-delete").addEventListener("click", layerCommand("delete"));
}

// ---- files

function opened(outcome: Outcome, name: string): void {
  if (!outcome.ok) {
    showError(outcome.message ?? "");
    return;
  }
  fileName = name;
  currentLayer = 0;
  currentRow = -1;
  $<HTMLElement>("#file-name").textContent = name;
  $<HTMLTableSectionElement>("#layers tbody").replaceChildren();
  showProject();
  showResults();
  if (outcome.warning) showMessages("Uwaga", [outcome.warning]);
  else clearMessages();
}

async function openFile(file: File): Promise<void> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  opened(tv.open(bytes, file.name), file.name);
}

function bindFiles(): void {
  $<HTMLButtonElement>("#new-project").addEventListener("click", () => {
    tv.newProject();
    fileName = "";
    $<HTMLElement>("#file-name").textContent = "nowy projekt";
    currentLayer = 0;
    currentRow = -1;
    $<HTMLTableSectionElement>("#layers tbody").replaceChildren();
    clearMessages();
    showProject();
    showResults();
  });
  const picker = $<HTMLInputElement>("#open-file");
  picker.addEventListener("change", () => {
    if (picker.files?.[0]) void openFile(picker.files[0]);
    picker.value = "";
  });
  const examples = $<HTMLSelectElement>("#examples");
  for (const name of Object.keys(EXAMPLES)) examples.append(new Option(name, name));
  examples.addEventListener("change", () => {
    const name = examples.value;
    if (name) opened(tv.open(EXAMPLES[name], name), name);
    examples.value = "";
  });
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dropping");
    const file = e.dataTransfer?.files?.[0];
    if (file) void openFile(file);
  });
  $<HTMLButtonElement>("#save-project").addEventListener("click", () => {
    try {
      const { outcome, bytes } = tv.save();
      if (!outcome.ok) return showError(outcome.message ?? "");
      if (outcome.warning) showMessages("Uwaga", [outcome.warning]);
      download(bytes, fileName || "projekt.pal", "application/octet-stream");
    } catch (e) {
      showError(String(e));
    }
  });
}

// ---- results

function showCrossSection(): void {
  $<HTMLElement>("#picture-profile").innerHTML = tv.results(currentRow).crossSection;
}

const COLUMNS = ["Z", "Lc", "L", "Np", "Ns", "Tn", "Nt", "Nw", "Ntgr", "Nwgr"];

function showResults(): void {
  const r: ResultsView = tv.results(currentRow);
  $<HTMLElement>("#picture-profile").innerHTML = r.crossSection;
  const section = $<HTMLElement>("#results");
  section.hidden = !r.results;
  if (!r.results || !r.rows) return;
  currentRow = r.current ?? -1;
  document.body.classList.toggle("group", !!r.group);
  const body = $<HTMLTableSectionElement>("#results-table tbody");
  body.replaceChildren(
    ...r.rows.map((row, i) => {
      const tr = document.createElement("tr");
      tr.style.color = row.text;
      if (row.background) tr.style.background = row.background;
      tr.classList.toggle("selected", i === currentRow);
      tr.tabIndex = 0;
      for (const c of COLUMNS) {
        const td = document.createElement("td");
        td.textContent = row[c] ?? "";
        if (c === "Ntgr" || c === "Nwgr") td.className = "group-only";
        tr.append(td);
      }
      tr.addEventListener("click", () => selectRow(i));
      tr.addEventListener("keydown", (e) => {
        if (e.key === "ArrowDown") selectRow(Math.min(i + 1, r.rows!.length - 1));
        if (e.key === "ArrowUp") selectRow(Math.max(i - 1, 0));
      });
      return tr;
    }),
  );
  $<HTMLElement>("#analysis-box").hidden = !r.analysis;
  const verdict = $<HTMLElement>("#verdict");
  verdict.textContent = r.verdict ?? "";
  verdict.style.color = r.verdictColour ?? "";
  $<HTMLElement>("#uwaga").textContent = r.uwaga ?? "";
  $<HTMLElement>("#uwaga2").textContent = r.uwaga2 ?? "";
  // The notes of the current length, each shown only when it has one.
  const notes: [string, string | undefined][] = [
    ["#unexplored", r.unexplored],
    ["#negative-capacity", r.negative],
  ];
  for (const [id, note] of notes) {
    const p = $<HTMLElement>(id);
    p.textContent = note ?? "";
    p.hidden = !note;
  }
  const uwaga3 = $<HTMLElement>("#uwaga3");
  uwaga3.textContent = r.uwaga3 ?? "";
  uwaga3.style.color = r.uwaga3Colour ?? "";
  $<HTMLElement>("#picture-compression").innerHTML = r.compression ?? "";
  $<HTMLElement>("#picture-tension").innerHTML = r.tension ?? "";
  const row = r.rows[currentRow];
  $<HTMLElement>("#readout-compression").textContent = row
    ? `Lc=${row.Lc} m  Np=${row.Np}  Ns=${row.Ns}  Tn=${row.Tn}  Nt=${row.Nt}` + (r.group ? `  Ntgr=${row.Ntgr}` : "")
    : "";
  $<HTMLElement>("#readout-tension").textContent = row
    ? `Lc=${row.Lc} m  Nw=${row.Nw}` + (r.group ? `  Nwgr=${row.Nwgr}` : "")
    : "";
  const from = $<HTMLInputElement>("#text-from");
  const to = $<HTMLInputElement>("#text-to");
  if (!from.value) from.value = String(r.from ?? "");
  if (!to.value) to.value = String(r.to ?? "");
  $<HTMLElement>("#text-foundation-row").hidden = !r.group;
  showNormative(r);
}

function showNormative(r: ResultsView): void {
  const fields = ["Nr", "Nazwa", "Gamma", "Gamma_p", "Q", "T", "Tn", "Sp", "Ss", "Sw"];
  $<HTMLTableSectionElement>("#normative tbody").replaceChildren(
    ...(r.normative ?? []).map((layer) => {
      const tr = document.createElement("tr");
      for (const f of fields) tr.append(Object.assign(document.createElement("td"), { textContent: layer[f].shown }));
      return tr;
    }),
  );
}

function selectRow(i: number): void {
  currentRow = i;
  showResults();
  $<HTMLTableSectionElement>("#results-table tbody").rows[i]?.focus();
  if (!$<HTMLElement>("#sheet").hidden) showSheet();
}

function calculate(): void {
  let outcome: Outcome;
  try {
    outcome = tv.calculate();
  } catch (e) {
    return showError(String(e));
  }
  if (!outcome.ok && outcome.message) return showError(outcome.message);
  if (!outcome.ran) {
    showMessages("Niepełne dane — należy uzupełnić następujące dane:", outcome.messages ?? []);
    return;
  }
  clearMessages();
  currentRow = -1;  // the last listed length, as after a run on the desktop
  view = tv.project();
  showResults();
  $<HTMLElement>("#results").scrollIntoView({ block: "start" });
}

// ---- the calculation sheet and the text results file

function showSheet(): void {
  const sheet = tv.sheet(currentRow);
  const page = $<HTMLElement>("#sheet");
  if (!sheet) return;
  const body = $<HTMLElement>("#sheet-lines");
  body.replaceChildren(
    ...sheet.lines.map((line) => {
      const div = document.createElement("div");
      div.className = `line ${line.kind}`;
      const text = Object.assign(document.createElement("span"), { className: "text", textContent: line.text });
      const reference = Object.assign(document.createElement("span"), { className: "ref", textContent: line.reference });
      div.append(text, reference);
      return div;
    }),
  );
  page.hidden = false;
  page.dataset.text = sheet.text;
}

function bindResults(): void {
  $<HTMLButtonElement>("#calculate").addEventListener("click", calculate);
  $<HTMLButtonElement>("#show-sheet").addEventListener("click", () => {
    showSheet();
    $<HTMLElement>("#sheet").scrollIntoView({ block: "start" });
  });
  $<HTMLButtonElement>("#print-sheet").addEventListener("click", () => {
    document.body.classList.add("printing-sheet");
    window.print();
    document.body.classList.remove("printing-sheet");
  });
  $<HTMLButtonElement>("#download-sheet").addEventListener("click", () => {
    const text = $<HTMLElement>("#sheet").dataset.text ?? "";
    download(new TextEncoder().encode(text), "arkusz.txt", "text/plain;charset=utf-8");
  });
  $<HTMLButtonElement>("#close-sheet").addEventListener("click", () => {
    $<HTMLElement>("#sheet").hidden = true;
  });
  $<HTMLButtonElement>("#save-text").addEventListener("click", () => {
    const { outcome, bytes } = tv.resultsText(
      $<HTMLInputElement>("#text-from").value,
      $<HTMLInputElement>("#text-to").value,
      $<HTMLInputElement>("#text-foundation").checked,
    );
    if (!outcome.ok) {
      if (outcome.message) return showError(outcome.message);
      return showMessages("Niepełne dane — należy uzupełnić następujące dane:", outcome.messages ?? []);
    }
    clearMessages();
    const base = fileName.replace(/\.pal$/i, "") || "wyniki";
    download(bytes, `${base}.txt`, "text/plain;charset=windows-1250");
  });
}

async function start(): Promise<void> {
  try {
    tv = await Tervana.load();
  } catch (e) {
    showError(String(e));
    return;
  }
  bindFields();
  bindFiles();
  bindResults();
  $<HTMLElement>("#file-name").textContent = "nowy projekt";
  showProject();
  showResults();
  document.body.classList.add("ready");
}

void start();
