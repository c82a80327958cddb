// The fields, options and lists of the cards "Dane" and "Obliczenia": shown from the project
// the module holds and handed back to it key by key, click by click.
import { $, all } from "./dom";
import { clearMessages, showError } from "./messages";
import { app, changed, readProject } from "./state";
import { bindTyping } from "./typing";

// Shows the project as the module holds it; the field being typed into keeps its caret.
export function showFields(): void {
  const view = app.view;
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
}

function showPile(): void {
  const view = app.view;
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
  const group = app.view.choices.PILE_GROUP === 1;
  for (const element of all<HTMLInputElement>(".group-field")) element.disabled = !group;
  $<HTMLElement>("#required-nt-caption").textContent = group
    ? "Wymagana nośność pala w grupie na wciskanie Ntgr"
    : "Wymagana nośność pala pojedynczego na wciskanie Nt";
  $<HTMLElement>("#required-nw-caption").textContent = group
    ? "Wymagana nośność pala w grupie na wyciąganie Nwgr"
    : "Wymagana nośność pala pojedynczego na wyciąganie Nw";
}

function refresh(): void {
  readProject();
  showFields();
  changed("input");
}

// A field left with a text that is no number says so at once, naming the field; the text
// stays for the user to mend.
function checkField(input: HTMLInputElement): void {
  const refusal = app.tv.fieldRefusal(input.dataset.field!);
  input.setAttribute("aria-invalid", String(!!refusal));
  if (refusal) showError(refusal);
}

export function bindFields(): void {
  const tv = () => app.tv;
  for (const input of all<HTMLInputElement>("input[data-field]")) {
    const field = input.dataset.field!;
    bindTyping(input, {
      key: (key, beside) => tv().fieldKey(field, key, beside),
      paste: (pasted, before, after) => tv().pasteField(field, pasted, before, after),
    });
    input.addEventListener("input", () => {
      tv().setField(field, input.value);
      if (input.getAttribute("aria-invalid") === "true" && !tv().fieldRefusal(field)) {
        input.setAttribute("aria-invalid", "false");
        clearMessages();
      }
      refresh();
    });
    // Typed text comes through the key rule, which a browser's change event misses.
    let atFocus = "";
    input.addEventListener("focus", () => (atFocus = input.value));
    input.addEventListener("blur", () => {
      if (input.value !== atFocus) checkField(input);
    });
  }
  for (const input of all<HTMLInputElement>("input[data-choice]")) {
    input.addEventListener("change", () => {
      tv().choose(input.dataset.choice!, Number(input.value));
      refresh();
    });
  }
  for (const input of all<HTMLInputElement>("input[data-check]")) {
    input.addEventListener("change", () => {
      tv().choose(input.dataset.check!, input.checked ? 1 : 0);
      refresh();
    });
  }
  for (const input of all<HTMLInputElement>("input[name=section]")) {
    input.addEventListener("change", () => {
      tv().choose("SECTION", Number(input.value));
      refresh();
    });
  }
  $<HTMLSelectElement>("#pile-type").addEventListener("change", (e) => {
    tv().choose("PILE_TYPE", Number((e.target as HTMLSelectElement).value));
    refresh();
  });
  $<HTMLSelectElement>("#pile-technology").addEventListener("change", (e) => {
    tv().choose("PILE_TECHNOLOGY", Number((e.target as HTMLSelectElement).value));
    refresh();
  });
  const base = $<HTMLInputElement>("#expanded-base");
  bindTyping(base, {
    key: (key, beside) => tv().fieldKey("Edit15", key, beside),
    paste: (pasted, before, after) =>
      tv().pasteField("Edit15", pasted, before, after, $<HTMLElement>("#base-caption").textContent ?? ""),
  });
  base.addEventListener("input", () => {
    tv().setExpandedBase(base.value);
    changed("input");
  });
}
