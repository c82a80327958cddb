// The desktop's "Ostatnio otwierane" of the menu "Plik": the project files opened or saved last,
// newest first, at most eight, kept as the browser's handles of the files (IndexedDB keeps them
// from visit to visit). Opening one asks the browser for leave to read the file again. Only a
// browser with file pickers gives handles; elsewhere the list stays hidden.
import type { Handle } from "./save_file";

const MAX = 8;

interface Recent {
  name: string;
  handle: Handle;
}

interface SameEntry {
  isSameEntry?(other: Handle): Promise<boolean>;
}

// The list of this visit, and the store it is kept in (null where the browser refuses one).
let list: Recent[] = [];
let loaded: Promise<void> | null = null;

function database(): Promise<IDBDatabase | null> {
  return new Promise((resolve) => {
    try {
      const request = indexedDB.open("tervana-recent", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("files");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
    } catch {
      resolve(null);
    }
  });
}

function load(): Promise<void> {
  loaded ??= (async () => {
    const db = await database();
    if (!db) return;
    await new Promise<void>((resolve) => {
      const request = db.transaction("files").objectStore("files").get("list");
      request.onsuccess = () => {
        if (Array.isArray(request.result)) list = request.result as Recent[];
        resolve();
      };
      request.onerror = () => resolve();
    });
    db.close();
  })();
  return loaded;
}

// Kept for the next visit where the browser can keep handles; otherwise for this visit only.
async function store(): Promise<void> {
  const db = await database();
  if (!db) return;
  try {
    await new Promise<void>((resolve, reject) => {
      const t = db.transaction("files", "readwrite");
      t.objectStore("files").put(list, "list");
      t.oncomplete = () => resolve();
      t.onerror = t.onabort = () => reject(t.error);
    });
  } catch {
    // a handle the storage cannot keep: the list lasts as long as the page
  } finally {
    db.close();
  }
}

async function same(a: Handle, b: Handle): Promise<boolean> {
  if (a === b) return true;
  const compare = (a as unknown as SameEntry).isSameEntry;
  if (!compare) return a.name === b.name;
  try {
    return await compare.call(a, b);
  } catch {
    return false;
  }
}

async function without(handle: Handle): Promise<Recent[]> {
  const kept: Recent[] = [];
  for (const r of list) if (!(await same(r.handle, handle))) kept.push(r);
  return kept;
}

export async function recentFiles(): Promise<Recent[]> {
  await load();
  return list;
}

// A file opened or saved: first in the list, its older place dropped.
export async function rememberFile(handle: Handle): Promise<void> {
  await load();
  list = [{ name: handle.name, handle }, ...(await without(handle))].slice(0, MAX);
  await store();
}

// A file that can no longer be read leaves the list, as on the desktop.
export async function forgetFile(handle: Handle): Promise<void> {
  await load();
  list = await without(handle);
  await store();
}

// The file of an entry, after the browser's leave to read it; null when refused, undefined
// when the file is gone.
export async function readRecent(r: Recent): Promise<File | null | undefined> {
  const h = r.handle as Handle & {
    queryPermission?(o: { mode: "read" }): Promise<PermissionState>;
    requestPermission?(o: { mode: "read" }): Promise<PermissionState>;
  };
  try {
    const mode = { mode: "read" as const };
    if (h.queryPermission && (await h.queryPermission(mode)) !== "granted" && (await h.requestPermission?.(mode)) !== "granted")
      return null;
    return await h.getFile();
  } catch {
    return undefined;
  }
}

export type { Recent };
