// The WebAssembly module (tervana.js, a classic script loaded before this one) behind typed
// calls. Every rule lives in the module; this file only moves texts and bytes across.

interface EmscriptenModule {
  HEAPU8: Uint8Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  ccall(name: string, returns: string | null, types: string[], args: unknown[]): unknown;
  [name: string]: unknown;
}

declare global {
  interface Window {
    createTervana?: () => Promise<EmscriptenModule>;
  }
}

export interface Cell {
  shown: string;
  edit: string;
}
export interface Layer {
  [field: string]: Cell;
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

export interface DocumentView {
  caption: string;
  program: string;
  // "O programie": the program's name, its version and the desktop's text.
  programTitle: string;
  version: string;
  about: string;
  name: string;
  saveName: string;
  modified: boolean;
  // The inputs changed since the last calculation: its results are not theirs.
  outOfDate: boolean;
  question: string;
  questionTitle: string;
}

// How the desktop's normative grid draws a cell: colours "#rrggbb", null for the grid's own.
export interface CellLook {
  bold: boolean;
  text: string | null;
  background: string | null;
  hint: string;
}
export interface NormativeLayer {
  cells: Layer;
  // user[c]: the value of column c is the user's, not the table's.
  user: boolean[];
  looks: CellLook[];
  tnTypeable: boolean;
}
export interface CalculationPageView {
  messages: string[];
  caption: string;
  grid: boolean;
  restore: boolean;
  layers?: NormativeLayer[];
}

export interface ResultRow {
  [field: string]: string | null;
  text: string;
  background: string | null;
  grade: "correct" | "notRecommended" | "incorrect" | "notGraded";
}

export interface ResultsView {
  results: boolean;
  group?: boolean;
  analysis?: boolean;
  noLength?: string;
  // With a required capacity: the shortest correct length that reaches it, or that none does.
  requiredAnswer?: string;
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
  // The firm's drawing of the pile at the current length ("PL30x30.pdf"), when it has one.
  drawing?: string;
  normative?: Layer[];
  ec7?: { method: string; lines: { text: string; warning: boolean; bold: boolean }[]; length: string };
}

// The form of "Weryfikacja wg PN-EN 1997-1" as the module writes and reads it.
export interface Ec7Form {
  enabled: boolean;
  gammaB: string;
  gammaS: string;
  gammaT: string;
  gammaST: string;
  gammaRd: string;
  gammaG: string;
  gammaQ: string;
  note: string;
  profiles: number;
  stiff: boolean;
  // Typed ξ3 and ξ4; empty takes table A.10's value for n.
  xi3: string;
  xi4: string;
  characteristicLoads: boolean;
  fcd: string;
  ftd: string;
  gk: string;
  qk: string;
  gtk: string;
  qtk: string;
  dragInResistance: boolean;
  // The national annex or project note the values rely on.
  annex: string;
}
export interface Ec7FormView {
  form: Ec7Form;
  recommended: Ec7Form;
  method: string;
}
// The order of the texts tv_eurocode_save takes, joined by U+001F.
export const EC7_TEXTS = ["gammaB", "gammaS", "gammaT", "gammaST", "gammaRd", "gammaG", "gammaQ", "note", "fcd", "ftd", "gk", "qk", "gtk", "qtk", "xi3", "xi4", "annex"] as const;

export interface SettingsView {
  precision: number;
  factor: string;
  analysis: boolean;
  print: boolean[];
  utf8: boolean;
}

export interface FoundationView {
  ok: boolean;
  message?: string;
  rows?: string[][];
  figures?: Record<string, string>;
  current?: number;
  uwaga4?: string;
  uwaga5?: string;
  failing4?: boolean;
  failing5?: boolean;
}

export interface VariantsView {
  ok: boolean;
  message?: string;
  notes?: string[];
  columns?: string[];
  rows?: { failing: boolean; cells: string[] }[];
}

// "Zestawienie projektów": the list, and in the mode "Jeden pal w kilku otworach" the
// verification of the files as one pile (not run: `lines` say why, the table is empty).
export interface SummaryView extends VariantsView {
  heading: string;
  boreholes?: { heading: string; ran: boolean; lines: string[]; columns: string[]; rows: { failing: boolean; cells: string[] }[]; shortest: string[] };
}

// A document of the desktop's menu "Pale prefabrykowane": its caption and its file in "Rysunki".
export interface FirmDocument {
  caption: string;
  file: string;
}
export interface PrintedPage {
  landscape: boolean;
  svg: string;
}
export interface ReportView {
  ok: boolean;
  message?: string;
  messages?: string[];
  pages?: PrintedPage[];
}

export interface SheetView {
  ok: boolean;
  message?: string;
  pages: PrintedPage[];
  text: string;
  fileName: string;
}

export interface Outcome {
  ok: boolean;
  message?: string;
  // What the program saw in a refused file (a key and its value), when the file layer says it.
  detail?: string;
  warning?: string;
  messages?: string[];
  title?: string;
  ran?: boolean;
  utf8?: boolean;
  imported?: boolean;
  name?: string;
}
export interface Pasted {
  ok: boolean;
  text?: string;
  message?: string;
}
export interface DraftView {
  ok: boolean;
  worth?: boolean;
  name?: string;
  imported?: boolean;
  title?: string;
  layers?: number;
}

// A workbook as the desktop writes it: its sheets, each with its cells, rows and columns
// counted from 1; a number cell carries its number format ("0.00").
export type WorkbookCell = [number, number, string] | [number, number, number, string];
export interface WorkbookSheet {
  name: string;
  cells: WorkbookCell[];
}
export interface WorkbookView {
  ok: boolean;
  name?: string;
  sheets?: WorkbookSheet[];
  messages?: string[];
}

export class Tervana {
  private constructor(private readonly m: EmscriptenModule) {}

  static async load(): Promise<Tervana> {
    if (!window.createTervana) throw new Error("missing");
    return new Tervana(await window.createTervana());
  }

  private text(name: string, types: string[] = [], args: unknown[] = []): string {
    return this.m.ccall(name, "string", types, args) as string;
  }
  private json<T>(name: string, types: string[] = [], args: unknown[] = []): T {
    return JSON.parse(this.text(name, types, args)) as T;
  }
  private number(name: string, types: string[] = [], args: unknown[] = []): number {
    return this.m.ccall(name, "number", types, args) as number;
  }
  private call(name: string, types: string[] = [], args: unknown[] = []): void {
    this.m.ccall(name, null, types, args);
  }
  private bytesOf(data: string, length: string): Uint8Array {
    const pointer = this.number(data);
    return this.m.HEAPU8.slice(pointer, pointer + this.number(length));
  }
  // Calls `f` with the bytes copied into the module's memory.
  private withBytes<T>(chunks: Uint8Array[], f: (pointers: number[]) => T): T {
    const pointers = chunks.map((bytes) => {
      const pointer = this.m._malloc(Math.max(bytes.length, 1));
      this.m.HEAPU8.set(bytes, pointer);
      return pointer;
    });
    try {
      return f(pointers);
    } finally {
      pointers.forEach((p) => this.m._free(p));
    }
  }
  private key(name: string, types: string[], args: unknown[]): string {
    const code = this.number(name, types, args);
    return code ? String.fromCodePoint(code) : "";
  }

  // ---- the document

  // The normative analysis as the settings say (on a fresh install: checked).
  newProject(): void {
    this.call("tv_new", ["number"], [-1]);
  }

  // ---- the user pile

  userPile(): unknown {
    return this.json("tv_user_pile");
  }
  setUserPile(field: string, text: string): void {
    this.call("tv_set_user_pile", ["string", "string"], [field, text]);
  }
  userPileCommand(command: string): { ok: boolean; message?: string; question?: boolean; text?: string; length?: string; information?: string } {
    return this.json("tv_user_pile_command", ["string"], [command]);
  }
  // The bytes a command left for download or storage.
  lastBytes(): Uint8Array {
    return this.bytesOf("tv_bytes", "tv_bytes_length");
  }

  // ---- the settings

  loadSettings(bytes: Uint8Array): void {
    this.withBytes([bytes], ([p]) => this.call("tv_load_settings", ["number", "number"], [p, bytes.length]));
  }
  settings(): SettingsView {
    return this.json<SettingsView>("tv_settings");
  }
  saveSettings(precision: number, factor: string, print: boolean[], analysis: boolean, utf8: boolean): { outcome: Outcome; bytes: Uint8Array } {
    const bits = print.reduce((b, on, i) => b | (on ? 1 << i : 0), 0);
    const outcome = this.json<Outcome>("tv_save_settings", ["number", "string", "number", "number", "number"], [precision, factor, bits, analysis ? 1 : 0, utf8 ? 1 : 0]);
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  open(bytes: Uint8Array, name: string): Outcome {
    return this.withBytes([bytes], ([p]) =>
      this.json<Outcome>("tv_open", ["number", "number", "string", "number", "number"], [p, bytes.length, name, 0, 1]),
    );
  }
  save(): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>("tv_save");
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  // The bytes "Zapisz" writes; the project keeps its file until `saved` says they were written.
  saveBytes(): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>("tv_save_bytes");
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  saved(bytes: Uint8Array, name: string): void {
    this.withBytes([bytes], ([p]) => this.call("tv_saved", ["number", "number", "string"], [p, bytes.length, name]));
  }
  document(): DocumentView {
    return this.json<DocumentView>("tv_document");
  }
  modified(): boolean {
    return this.number("tv_modified") !== 0;
  }
  draft(): { view: DraftView; draft: Uint8Array; baseline: Uint8Array } {
    const view = this.json<DraftView>("tv_draft");
    if (!view.ok) return { view, draft: new Uint8Array(), baseline: new Uint8Array() };
    return {
      view,
      draft: this.bytesOf("tv_bytes", "tv_bytes_length"),
      baseline: this.bytesOf("tv_baseline", "tv_baseline_length"),
    };
  }
  restore(draft: Uint8Array, baseline: Uint8Array, name: string, imported: boolean): Outcome {
    return this.withBytes([draft, baseline], ([d, b]) =>
      this.json<Outcome>(
        "tv_restore",
        ["number", "number", "number", "number", "string", "number"],
        [d, draft.length, b, baseline.length, name, imported ? 1 : 0],
      ),
    );
  }
  project(): ProjectView {
    return this.json<ProjectView>("tv_project");
  }

  // ---- typing

  // The character a key gives in a field of the window that holds `beside` around the
  // selection, "" when the field drops it.
  fieldKey(field: string, key: string, beside: string): string {
    return this.key("tv_field_key", ["string", "number", "string"], [field, key.codePointAt(0) ?? 0, beside]);
  }
  setField(field: string, text: string): void {
    this.call("tv_set_field", ["string", "string"], [field, text]);
  }
  // Why the field's text is no number, naming the field; "" when it is one (or empty).
  fieldRefusal(field: string): string {
    return this.text("tv_field_refusal", ["string"], [field]);
  }
  // `caption` names the field in a refusal when it is not the field's own ("" for its own).
  pasteField(field: string, pasted: string, before: string, after: string, caption = ""): Pasted {
    return this.json<Pasted>(
      "tv_paste_field",
      ["string", "string", "string", "string", "string"],
      [field, pasted, before, after, caption],
    );
  }
  layerKey(column: number, key: string): string {
    return this.key("tv_layer_key", ["number", "number"], [column, key.codePointAt(0) ?? 0]);
  }
  // Left or right arrow in the soil-layer grid: the cell it moves to.
  layerArrow(row: number, column: number, left: boolean, rowCount: number): { row: number; column: number } {
    const to = this.number("tv_layer_arrow", ["number", "number", "number", "number"], [row, column, left ? 1 : 0, rowCount]);
    return { row: Math.floor(to / 10), column: to % 10 };
  }
  pasteCell(normative: boolean, row: number, column: number, pasted: string): Pasted {
    return this.json<Pasted>("tv_paste_cell", ["number", "number", "number", "string"], [normative ? 1 : 0, row, column, pasted]);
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
  metresKey(key: string): string {
    return this.key("tv_metres_key", ["number"], [key.codePointAt(0) ?? 0]);
  }
  pasteMetres(caption: string, pasted: string): Pasted {
    return this.json<Pasted>("tv_paste_metres", ["string", "string"], [caption, pasted]);
  }

  // ---- the page "Obliczenia"

  calculationPage(): CalculationPageView {
    return this.json<CalculationPageView>("tv_calculation_page");
  }
  normativeKey(row: number, column: number, key: string): string {
    return this.key("tv_normative_key", ["number", "number", "number"], [row, column, key.codePointAt(0) ?? 0]);
  }
  setNormativeCell(row: number, field: string, text: string): string {
    return this.text("tv_set_normative_cell", ["number", "string", "string"], [row, field, text]);
  }
  restoreNormative(): void {
    this.call("tv_restore_normative");
  }

  // "Cofnij" and "Ponów": true when the project changed.
  undo(): boolean {
    return this.number("tv_undo") !== 0;
  }
  redo(): boolean {
    return this.number("tv_redo") !== 0;
  }
  history(): { canUndo: boolean; canRedo: boolean } {
    const bits = this.number("tv_history");
    return { canUndo: (bits & 1) !== 0, canRedo: (bits & 2) !== 0 };
  }

  // ---- the calculation and its products

  calculate(): Outcome {
    return this.json<Outcome>("tv_calculate");
  }
  crossSection(): string {
    return this.text("tv_cross_section");
  }
  results(row: number): ResultsView {
    return this.json<ResultsView>("tv_results", ["number"], [row]);
  }
  sheet(row: number): SheetView {
    return this.json<SheetView>("tv_sheet", ["number"], [row]);
  }
  detailed(): { ok: boolean; message?: string; rows?: string[][]; ec7?: VariantsView & { method: string } } {
    return this.json("tv_detailed");
  }
  summary(files: { name: string; bytes: Uint8Array }[], boreholes: boolean): SummaryView {
    for (const f of files)
      this.withBytes([f.bytes], ([p]) => this.call("tv_summary_add", ["number", "number", "string"], [p, f.bytes.length, f.name]));
    return this.json<SummaryView>("tv_summary", ["number"], [boreholes ? 1 : 0]);
  }
  foundation(row: number): FoundationView {
    return this.json<FoundationView>("tv_foundation", ["number"], [row]);
  }
  pickRow(pictureY: number): number {
    return this.number("tv_pick_row", ["number"], [pictureY]);
  }
  firmDrawings(): { drawings: FirmDocument[]; documents: FirmDocument[] } {
    return this.json("tv_firm_drawings");
  }
  // The CSV of "Zestawienie projektów" or "Dobór pala" as the desktop saves it.
  csv(window: "summary" | "variants"): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>(window === "summary" ? "tv_summary_csv" : "tv_variants_csv");
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  summaryPages(date: string): ReportView {
    return this.json<ReportView>("tv_summary_pages", ["string"], [date]);
  }
  cad(): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>("tv_cad");
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  ec7(): Ec7FormView {
    return this.json<Ec7FormView>("tv_eurocode");
  }
  ec7Restore(form: Ec7Form): Ec7FormView {
    return this.json<Ec7FormView>("tv_eurocode_restore", ...Tervana.ec7Args(form));
  }
  ec7Save(form: Ec7Form): { ok: boolean; changed?: boolean; messages?: string[] } {
    return this.json("tv_eurocode_save", ...Tervana.ec7Args(form));
  }
  private static ec7Args(form: Ec7Form): [string[], unknown[]] {
    const texts = EC7_TEXTS.map((k) => form[k].replace(/\x1f/g, "")).join("\x1f");
    const flags = (form.enabled ? 1 : 0) | (form.stiff ? 2 : 0) | (form.characteristicLoads ? 4 : 0) | (form.dragInResistance ? 8 : 0);
    return [["string", "number", "number"], [texts, flags, form.profiles]];
  }
  variantsPage(): unknown {
    return this.json("tv_variants_page");
  }
  variants(kinds: string, sizes: string, flags: number, ratio: string, nt: string, nw: string): VariantsView {
    return this.json<VariantsView>("tv_variants", ["string", "string", "number", "string", "string", "string"], [kinds, sizes, flags, ratio, nt, nw]);
  }
  takeVariant(index: number): { ok: boolean; message?: string; lc?: string } {
    return this.json("tv_take_variant", ["number"], [index]);
  }
  report(parts: number, from: string, to: string, chartLength: string, date: string): ReportView {
    return this.json<ReportView>("tv_report", ["number", "string", "string", "string", "string"], [parts, from, to, chartLength, date]);
  }
  resultsText(from: string, to: string, foundation: boolean): { outcome: Outcome; bytes: Uint8Array } {
    const outcome = this.json<Outcome>("tv_results_text", ["string", "string", "number"], [from, to, foundation ? 1 : 0]);
    return { outcome, bytes: outcome.ok ? this.bytesOf("tv_bytes", "tv_bytes_length") : new Uint8Array() };
  }
  // The results workbook over the lengths from..to, or the detailed one.
  workbook(detailed: boolean, from: string, to: string): WorkbookView {
    return this.json<WorkbookView>("tv_workbook", ["number", "string", "string"], [detailed ? 1 : 0, from, to]);
  }
  // A first result's path gone through on a project of its own; the open one is not touched.
  warmUp(bytes: Uint8Array): void {
    this.withBytes([bytes], ([p]) => this.call("tv_warm_up", ["number", "number"], [p, bytes.length]));
  }
}
