// The WebAssembly module (tervana.js, a classic script loaded before this one) behind typed
// calls. Every rule lives in the module; this file only moves texts and bytes across.

interface EmscriptenModule {
  HEAPU8: Uint8Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  ccall(name: string, returns: string | null, types: string[], args: unknown[]): unknown;
  UTF8ToString(pointer: number): string;
  [name: string]: unknown;
}

declare global {
  interface Window {
    createTervana?: () => Promise<EmscriptenModule>;
  }
}

export interface Layer {
  [field: string]: { shown: string; edit: string };
}

export interface ProjectView {
  fields: Record<string, string>;
  choices: Record<string, number | boolean | null>;
  expandedBaseText: string;
  pileTypes: string[];
  pile: {
    listed: boolean;
    technologyVisible: boolean;
    diameterVisible: boolean;
    userPile: boolean;
    diameterCaption: string;
    baseCaption: string;
    technologies: { code: number; name: string }[];
  };
  soilNames: string[];
  layers: Layer[];
  hasResults: boolean;
}

export interface ResultRow {
  [field: string]: string | null;
  text: string;
  background: string | null;
}

export interface ResultsView {
  crossSection: string;
  results: boolean;
  group?: boolean;
  analysis?: boolean;
  from?: number;
  to?: number;
  rows?: ResultRow[];
  current?: number;
  verdict?: string;
  verdictColour?: string;
  uwaga?: string;
  uwaga2?: string;
  unexplored?: string;
  negative?: string;
  uwaga3?: string;
  uwaga3Colour?: string;
  compression?: string;
  tension?: string;
  normative?: Layer[];
}

export interface SheetView {
  lines: { kind: string; text: string; reference: string }[];
  text: string;
}

export interface Outcome {
  ok: boolean;
  message?: string;
  warning?: string;
  messages?: string[];
  ran?: boolean;
}

export class Tervana {
  private constructor(private readonly m: EmscriptenModule) {}

  static async load(): Promise<Tervana> {
    if (!window.createTervana) throw new Error("Brak modułu obliczeniowego (tervana.js).");
    return new Tervana(await window.createTervana());
  }

  private text(name: string, types: string[] = [], args: unknown[] = []): string {
    return this.m.ccall(name, "string", types, args) as string;
  }
  private json<T>(name: string, types: string[] = [], args: unknown[] = []): T {
    return JSON.parse(this.text(name, types, args)) as T;
  }
  private number(name: string, types: string[], args: unknown[]): number {
    return this.m.ccall(name, "number", types, args) as number;
  }
  private call(name: string, types: string[], args: unknown[]): void {
    this.m.ccall(name, null, types, args);
  }
  private bytes(): Uint8Array {
    const pointer = this.number("tv_bytes", [], []);
    const length = this.number("tv_bytes_length", [], []);
    return this.m.HEAPU8.slice(pointer, pointer + length);
  }

  // As on a fresh desktop install: the standard's conditions are checked.
  newProject(): void {
    this.call("tv_new", ["number"], [1]);
  }
  open(bytes: Uint8Array, name: string): Outcome {
    const pointer = this.m._malloc(Math.max(bytes.length, 1));
    try {
      this.m.HEAPU8.set(bytes, pointer);
      return this.json<Outcome>(
        "tv_open",
        ["number", "number", "string", "number", "number"],
        [pointer, bytes.length, name, 0, 1],
      );
    } finally {
      this.m._free(pointer);
    }
  }
  save(): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>("tv_save");
    return { outcome, bytes: outcome.ok ? this.bytes() : new Uint8Array() };
  }
  project(): ProjectView {
    return this.json<ProjectView>("tv_project");
  }
  // The character a key gives in a field of the window, "" when the field drops it.
  fieldKey(field: string, key: string): string {
    const code = this.number("tv_field_key", ["string", "number"], [field, key.codePointAt(0) ?? 0]);
    return code ? String.fromCodePoint(code) : "";
  }
  setField(field: string, text: string): void {
    this.call("tv_set_field", ["string", "string"], [field, text]);
  }
  layerKey(column: number, key: string): string {
    const code = this.number("tv_layer_key", ["number", "number"], [column, key.codePointAt(0) ?? 0]);
    return code ? String.fromCodePoint(code) : "";
  }
  // "" when the cell took the text, else the message.
  setLayerCell(row: number, field: string, text: string): string {
    return this.text("tv_set_layer_cell", ["number", "string", "string"], [row, field, text]);
  }
  layerCommand(command: "append" | "insert" | "delete", row: number): void {
    this.call("tv_layer_command", ["string", "number"], [command, row]);
  }
  choose(what: string, value: number): void {
    this.call("tv_choose", ["string", "number"], [what, value]);
  }
  setExpandedBase(text: string): void {
    this.call("tv_set_expanded_base", ["string"], [text]);
  }
  calculate(): Outcome {
    return this.json<Outcome>("tv_calculate");
  }
  results(row: number): ResultsView {
    return this.json<ResultsView>("tv_results", ["number"], [row]);
  }
  sheet(row: number): SheetView | null {
    return this.json<SheetView | null>("tv_sheet", ["number"], [row]);
  }
  resultsText(from: string, to: string, foundation: boolean): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>(
      "tv_results_text",
      ["string", "string", "number"],
      [from, to, foundation ? 1 : 0],
    );
    return { outcome, bytes: outcome.ok ? this.bytes() : new Uint8Array() };
  }
}
