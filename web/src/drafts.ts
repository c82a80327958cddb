// The draft of the open project in the browser's storage: written at the first idle moment
// after every change while the inputs differ from their file, dropped once they do not, and
// offered back on the next visit when the tab that wrote it is gone (closed, crashed, killed
// with the whole browser, or reloaded). Each tab keeps its own draft; a tab still open holds a
// lock under its name, so its draft is not offered. The drafts live in IndexedDB, which is on
// disk once a write ends (the browser writes localStorage out seconds later, so a killed
// browser lost the last edits); localStorage holds a copy written as the tab goes away, and
// everything where IndexedDB is refused.
import { $, el } from "./dom";

const PREFIX = "tervana-draft-";
const TAB_KEY = "tervana-tab";
// Drafts of tabs gone this long are the first to go when the storage is full.
const OLD_DRAFT_MS = 30 * 24 * 3600 * 1000;

export interface Draft {
  name: string;
  imported: boolean;
  time: number;
  draft: Uint8Array;
  baseline: Uint8Array;
  // What the offer of the draft names it by: the title of the calculation, the number of soil
  // layers and the control of the last change (absent in drafts of older pages).
  title?: string;
  layers?: number;
  last?: string;
}

// What the last write of a draft met: nothing, a full storage, or a storage refused outright.
export type DraftProblem = "" | "full" | "refused";

interface Stored {
  name: string;
  imported: boolean;
  time: number;
  draft: string;
  baseline: string;
  title?: string;
  layers?: number;
  last?: string;
}

// Bytes kept as a string of the same character codes, which localStorage holds as text.
const asText = (bytes: Uint8Array): string => {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
};
const asBytes = (text: string): Uint8Array => Uint8Array.from(text, (c) => c.charCodeAt(0));

const isFull = (e: unknown): boolean =>
  e instanceof DOMException && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED");

// ---- IndexedDB

let database: Promise<IDBDatabase | null> | null = null;

function openDatabase(): Promise<IDBDatabase | null> {
  database ??= new Promise((resolve) => {
    try {
      const request = indexedDB.open("tervana", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("drafts");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    } catch {
      resolve(null);
    }
  });
  return database;
}

// One transaction over the drafts; resolves with the request's result once it is on disk.
function inStore<T>(db: IDBDatabase, mode: IDBTransactionMode, f: (s: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    const t = db.transaction("drafts", mode);
    const request = f(t.objectStore("drafts"));
    t.oncomplete = () => resolve(request.result);
    t.onerror = t.onabort = () => reject(t.error ?? request.error ?? new DOMException("", "AbortError"));
  });
}

// ---- this tab's id

let id = "";
let refused = false;
let problem: DraftProblem = "";
let onProblem: (p: DraftProblem) => void = () => {};

const freshId = (): string => Date.now().toString(36) + "-" + Math.random().toString(36).slice(2, 10);

// The lock of `name` taken and held until the tab is gone; false when another tab holds it.
function takeLock(name: string): Promise<boolean> {
  return new Promise((resolve) => {
    navigator.locks
      .request(name, { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? new Promise<void>(() => {}) : undefined;
      })
      .catch(() => resolve(true));
  });
}

// A duplicated tab brings the original's id along, whose lock the original holds: it takes a
// new one, so that the two tabs write two drafts.
async function claimId(): Promise<void> {
  try {
    let tab = sessionStorage.getItem(TAB_KEY) || freshId();
    if (navigator.locks) while (!(await takeLock(PREFIX + tab))) tab = freshId();
    sessionStorage.setItem(TAB_KEY, tab);
    id = tab;
  } catch {
    refused = true;
  }
}

let started: Promise<void> = Promise.resolve();
let writing: Promise<void> = Promise.resolve();

export function startDrafts(problems: (p: DraftProblem) => void): void {
  onProblem = problems;
  started = claimId();
  writing = started;
}

function setProblem(p: DraftProblem): void {
  if (p === problem) return;
  problem = p;
  if (p) onProblem(p);
}

// Whether the browser refused the storage at all: the page says so once.
export function draftsUnavailable(): boolean {
  return refused;
}

// ---- reading and writing

async function put(key: string, draft: Draft): Promise<void> {
  const db = await openDatabase();
  if (db) {
    await inStore(db, "readwrite", (s) => s.put(draft, key));
    try {
      localStorage.removeItem(key);  // the copy of a tab that went away is older now
    } catch {
      // nothing to remove where localStorage is refused
    }
    return;
  }
  const stored: Stored = { ...draft, draft: asText(draft.draft), baseline: asText(draft.baseline) };
  localStorage.setItem(key, JSON.stringify(stored));
}

async function remove(key: string): Promise<void> {
  const db = await openDatabase();
  if (db) await inStore(db, "readwrite", (s) => s.delete(key));
  try {
    localStorage.removeItem(key);
  } catch {
    // nothing to remove where localStorage is refused
  }
}

// Every draft in the storage by its key, the newer of the two copies where both are.
async function allDrafts(): Promise<Map<string, Draft>> {
  const found = new Map<string, Draft>();
  const db = await openDatabase();
  if (db) {
    const keys = await inStore(db, "readonly", (s) => s.getAllKeys());
    const values = await inStore(db, "readonly", (s) => s.getAll());
    keys.forEach((k, i) => {
      const d = values[i] as Draft | undefined;
      if (typeof k === "string" && k.startsWith(PREFIX) && d?.draft instanceof Uint8Array) found.set(k, d);
    });
  }
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key?.startsWith(PREFIX)) continue;
      const s = JSON.parse(localStorage.getItem(key) ?? "null") as Stored | null;
      if (!s || typeof s.draft !== "string") continue;
      if ((found.get(key)?.time ?? -1) >= s.time) continue;
      found.set(key, { ...s, draft: asBytes(s.draft), baseline: asBytes(s.baseline ?? "") });
    }
  } catch {
    // localStorage refused: the drafts of IndexedDB alone
  }
  return found;
}

async function heldLocks(): Promise<Set<string>> {
  try {
    const state = await navigator.locks?.query();
    return new Set((state?.held ?? []).map((l) => l.name ?? ""));
  } catch {
    return new Set();  // without locks every other tab's draft is offered
  }
}

// Room for this tab's draft: the page's drafts of tabs gone for a month, the oldest first. The
// tab's own last draft stays, older than its inputs but better than none.
async function freeSpace(): Promise<void> {
  const held = await heldLocks();
  const old = [...(await allDrafts()).entries()]
    .filter(([k, d]) => !held.has(k) && Date.now() - d.time > OLD_DRAFT_MS)
    .sort((a, b) => a[1].time - b[1].time);
  for (const [k] of old) await remove(k);
}

async function store(draft: Omit<Draft, "time"> | null): Promise<void> {
  if (refused || !id) return;
  const key = PREFIX + id;
  try {
    if (!draft) {
      await remove(key);
    } else {
      const stored: Draft = { ...draft, time: Date.now() };
      try {
        await put(key, stored);
      } catch (e) {
        if (!isFull(e)) throw e;
        await freeSpace();
        await put(key, stored);
      }
    }
    setProblem("");
  } catch (e) {
    setProblem(isFull(e) ? "full" : "refused");
  }
}

// Writes (or, with null, drops) this tab's draft after the writes before it.
export function writeDraft(draft: Omit<Draft, "time"> | null): Promise<void> {
  writing = writing.then(() => store(draft));
  return writing;
}

// As the tab goes away: a copy in localStorage as well, written before the page is gone.
export function writeDraftNow(draft: Omit<Draft, "time"> | null): void {
  if (!refused && id && draft) {
    try {
      const stored: Stored = { ...draft, time: Date.now(), draft: asText(draft.draft), baseline: asText(draft.baseline) };
      localStorage.setItem(PREFIX + id, JSON.stringify(stored));
    } catch {
      // IndexedDB still has the draft of the last change
    }
  }
  void writeDraft(draft);
}

// A draft of a project about to be replaced whose file the page does not know to be written:
// kept under a key of its own, which no tab holds, so that the next visit offers it.
export function keepDraft(draft: Omit<Draft, "time">): Promise<void> {
  writing = writing.then(async () => {
    if (refused || !id) return;
    try {
      await put(`${PREFIX}${id}-${Date.now().toString(36)}`, { ...draft, time: Date.now() });
    } catch (e) {
      setProblem(isFull(e) ? "full" : "refused");
    }
  });
  return writing;
}

// The drafts of tabs that are gone, newest first; this tab's own after a reload among them.
export async function orphanDrafts(): Promise<{ key: string; draft: Draft }[]> {
  await started;
  const held = await heldLocks();
  const found: { key: string; draft: Draft }[] = [];
  try {
    for (const [key, draft] of await allDrafts()) if (key === PREFIX + id || !held.has(key)) found.push({ key, draft });
  } catch {
    refused = true;
  }
  return found.sort((a, b) => b.draft.time - a.draft.time);
}

export function dropDraft(key: string): void {
  writing = writing.then(() => remove(key).catch(() => {}));
}

// A private window keeps nothing after it closes, drafts included. Chromium gives such a window
// a storage quota below twice the script heap's limit, where an ordinary profile has a share of
// the disk.
export async function privateWindow(): Promise<boolean> {
  try {
    const heap = (performance as unknown as { memory?: { jsHeapSizeLimit?: number } }).memory?.jsHeapSizeLimit;
    const quota = (await navigator.storage?.estimate())?.quota;
    return !!heap && !!quota && quota < 2 * heap;
  } catch {
    return false;
  }
}

// "1 warstwa", "3 warstwy", "12 warstw", "22 warstwy".
export function layerCount(n: number): string {
  const few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
  return `${n} ${n === 1 ? "warstwa" : few ? "warstwy" : "warstw"}`;
}

// A draft as the offer names it: its file, the title, the layers, the last change and when.
export function describeDraft(d: Draft, when: string): string {
  const parts = ["„" + (d.name || "nowy projekt") + "”"];
  if (d.title) parts.push("tytuł „" + d.title + "”");
  if (d.layers !== undefined) parts.push(layerCount(d.layers));
  if (d.last) parts.push("ostatnia zmiana: " + d.last);
  return parts.join(", ") + "; zmieniony " + when;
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
          return el("li", {}, describeDraft(d.draft, when) + " ", restoreButton, " ", dropButton);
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
