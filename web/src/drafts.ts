// The draft of the open project in the browser's storage: written a moment after every change
// while the inputs differ from their file, dropped once they do not, and offered back on the
// next visit when the tab that wrote it is gone (closed, crashed or reloaded). Each tab keeps
// its own draft; a tab still open holds a lock under its name, so its draft is not offered.
import { $, el } from "./dom";

const PREFIX = "tervana-draft-";

export interface Draft {
  name: string;
  imported: boolean;
  time: number;
  draft: Uint8Array;
  baseline: Uint8Array;
}

interface Stored {
  name: string;
  imported: boolean;
  time: number;
  draft: string;
  baseline: string;
}

// Bytes kept as a string of the same character codes, which the storage holds as text.
const asText = (bytes: Uint8Array): string => {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
};
const asBytes = (text: string): Uint8Array => Uint8Array.from(text, (c) => c.charCodeAt(0));

function tabId(): string {
  let id = sessionStorage.getItem("tervana-tab");
  if (!id) {
    id = Date.now().toString(36) + "-" + Math.random().toString(36).slice(2, 10);
    sessionStorage.setItem("tervana-tab", id);
  }
  return id;
}

let id = "";
let unavailable = false;

// Takes this tab's lock, held until the tab is gone.
export function startDrafts(): void {
  try {
    id = tabId();
    navigator.locks?.request(`${PREFIX}${id}`, () => new Promise<void>(() => {}));
  } catch {
    unavailable = true;
  }
}

// Whether the browser refused the storage (a private window may): the page says so once.
export function draftsUnavailable(): boolean {
  return unavailable;
}

export function writeDraft(draft: Omit<Draft, "time"> | null): void {
  if (unavailable || !id) return;
  try {
    if (!draft) {
      localStorage.removeItem(PREFIX + id);
      return;
    }
    const stored: Stored = { ...draft, time: Date.now(), draft: asText(draft.draft), baseline: asText(draft.baseline) };
    localStorage.setItem(PREFIX + id, JSON.stringify(stored));
  } catch {
    unavailable = true;
  }
}

// The drafts of tabs that are gone, newest first; this tab's own after a reload among them.
export async function orphanDrafts(): Promise<{ key: string; draft: Draft }[]> {
  const found: { key: string; draft: Draft }[] = [];
  let held = new Set<string>();
  try {
    const state = await navigator.locks?.query();
    held = new Set((state?.held ?? []).map((l) => l.name ?? ""));
  } catch {
    // Without locks every other tab's draft is offered.
  }
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key?.startsWith(PREFIX)) continue;
      if (key !== PREFIX + id && held.has(key)) continue;
      const s = JSON.parse(localStorage.getItem(key) ?? "null") as Stored | null;
      if (!s || typeof s.draft !== "string") continue;
      found.push({ key, draft: { ...s, draft: asBytes(s.draft), baseline: asBytes(s.baseline ?? "") } });
    }
  } catch {
    unavailable = true;
  }
  return found.sort((a, b) => b.draft.time - a.draft.time);
}

export function dropDraft(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch {
    unavailable = true;
  }
}

// Offers the drafts: "Przywróć" restores one (and the dialog closes), "Odrzuć" drops one,
// "Później" keeps them for the next visit.
export function offerDrafts(drafts: { key: string; draft: Draft }[], restore: (d: Draft) => boolean): Promise<void> {
  const dialog = $<HTMLDialogElement>("#drafts");
  const list = $<HTMLUListElement>("#drafts-list");
  return new Promise((resolve) => {
    const close = (): void => {
      if (dialog.open) dialog.close();
      resolve();
    };
    const show = (): void => {
      if (!drafts.length) return close();
      list.replaceChildren(
        ...drafts.map((d, i) => {
          const when = new Date(d.draft.time).toLocaleString("pl-PL");
          const restoreButton = el("button", { type: "button", textContent: "Przywróć" });
          const dropButton = el("button", { type: "button", textContent: "Odrzuć" });
          restoreButton.onclick = () => {
            if (!restore(d.draft)) return;
            dropDraft(d.key);
            close();
          };
          dropButton.onclick = () => {
            dropDraft(d.key);
            drafts.splice(i, 1);
            show();
          };
          const name = d.draft.name || "nowy projekt";
          return el("li", {}, "„" + name + "”, zmieniony " + when + " ", restoreButton, " ", dropButton);
        }),
      );
      list.querySelector("button")?.focus();
    };
    $<HTMLButtonElement>("#drafts-later").onclick = close;
    dialog.oncancel = (e) => {
      e.preventDefault();
      close();
    };
    dialog.showModal();
    show();
  });
}
