// Where the project file goes. Where the browser has a save picker, the page writes the file
// itself and knows that it was written or that the user cancelled; "Zapisz" then writes back
// into the file the project was opened from or last saved into, "Zapisz jako" asks for another.
// Elsewhere the file is handed over as a download, whose fate the page never learns.
import { download } from "./download";

interface Writable {
  write(data: BufferSource | Blob): Promise<void>;
  close(): Promise<void>;
}
interface Handle {
  readonly name: string;
  getFile(): Promise<File>;
  createWritable(): Promise<Writable>;
  queryPermission?(options: { mode: "readwrite" }): Promise<PermissionState>;
  requestPermission?(options: { mode: "readwrite" }): Promise<PermissionState>;
}
interface PickerType {
  description: string;
  accept: Record<string, string[]>;
}
interface Pickers {
  showSaveFilePicker?(options: { suggestedName: string; types: PickerType[] }): Promise<Handle>;
  showOpenFilePicker?(options: { types: PickerType[] }): Promise<Handle[]>;
}
interface DroppedItem {
  getAsFileSystemHandle?(): Promise<Handle | null>;
}

const pickers = (): Pickers => window as unknown as Pickers;
const PROJECT = { description: "Pliki programu Tervana Molvik", accept: { "application/octet-stream": [".pal"] } };
const OPENED = { description: "Pliki programu Tervana Molvik i Rigmont Hestora", accept: { "application/octet-stream": [".pal", ".rgm"] } };

// The file the project was opened from or last saved into, where the browser gave one.
let current: Handle | null = null;

export type Written = { written: true; name: string } | { written: false; downloaded: boolean };

const cancelled = (e: unknown): boolean => e instanceof DOMException && e.name === "AbortError";

async function mayWrite(handle: Handle): Promise<boolean> {
  const mode = { mode: "readwrite" as const };
  if (!handle.queryPermission || (await handle.queryPermission(mode)) === "granted") return true;
  return (await handle.requestPermission?.(mode)) === "granted";
}

// `ask`: "Zapisz jako", or a project of no file of its own. Throws what the browser refused
// with, other than a cancel.
export async function writeProject(bytes: Uint8Array, name: string, ask: boolean): Promise<Written> {
  const { showSaveFilePicker } = pickers();
  if (!showSaveFilePicker) {
    download(bytes, name, "application/octet-stream");
    return { written: false, downloaded: true };
  }
  try {
    let target = ask ? null : current;
    if (target && !(await mayWrite(target))) return { written: false, downloaded: false };
    target ??= await showSaveFilePicker.call(window, { suggestedName: name, types: [PROJECT] });
    const stream = await target.createWritable();
    await stream.write(bytes as BufferSource);
    await stream.close();
    current = target;
    return { written: true, name: target.name };
  } catch (e) {
    if (cancelled(e)) return { written: false, downloaded: false };
    throw e;
  }
}

// The open picker, where the browser has one: the chosen file and its handle, null when the
// user cancelled; undefined where the page's file input must ask.
export async function pickProject(): Promise<{ file: File; handle: Handle } | null | undefined> {
  const { showOpenFilePicker } = pickers();
  if (!showOpenFilePicker) return undefined;
  try {
    const [handle] = await showOpenFilePicker.call(window, { types: [OPENED] });
    return { file: await handle.getFile(), handle };
  } catch (e) {
    if (cancelled(e)) return null;
    throw e;
  }
}

// The handle of a dropped file, asked for while the drop event lasts.
export function droppedHandle(item: DataTransferItem | undefined): Promise<Handle | null> {
  const get = (item as DroppedItem | undefined)?.getAsFileSystemHandle;
  if (!get || !item) return Promise.resolve(null);
  return get.call(item).catch(() => null);
}

// The file "Zapisz" writes into from now on: the one opened, or none (a new project, an
// example, a draft, a companion program's file, which is saved as a project file of its own).
export function setProjectHandle(handle: Handle | null): void {
  current = handle;
}

export function projectHandle(): Handle | null {
  return current;
}

export type { Handle };
