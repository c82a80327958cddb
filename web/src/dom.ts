// Small helpers over the document.

export const $ = <T extends HTMLElement>(selector: string, root: ParentNode = document): T => {
  const found = root.querySelector<T>(selector);
  if (!found) throw new Error(`Brak elementu ${selector}`);
  return found;
};

export const all = <T extends HTMLElement>(selector: string, root: ParentNode = document): T[] =>
  Array.from(root.querySelectorAll<T>(selector));

// A new element with its properties and children.
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: Partial<HTMLElementTagNameMap[K]> & { dataset?: Record<string, string> } = {},
  ...children: (Node | string)[]
): HTMLElementTagNameMap[K] {
  const { dataset, ...rest } = props;
  const element = Object.assign(document.createElement(tag), rest);
  if (dataset) Object.assign(element.dataset, dataset);
  element.append(...children);
  return element;
}

// The window open over the project (a dialog, the sheet, a results window): its own keys and
// buttons act there; the project's commands, and a file dropped on the page, wait until it
// closes.
export function openWindow(): HTMLElement | null {
  return document.querySelector<HTMLElement>("dialog[open], section[role=dialog]:not([hidden])");
}
