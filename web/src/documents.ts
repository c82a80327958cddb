// The document commands: "Nowy", "Otwórz plik .pal…", a file dropped on the page, "Otwórz
// przykład", "Zapisz" and "Zapisz jako…". A changed project is never replaced without the
// desktop's question "Zapis danych" ("Tak" saves it first), nor left with the page without the
// browser's own question; its draft is kept in the browser's storage meanwhile, until the page
// knows its file was written.
import { ask } from "./dialogs";
import { $, el, openWindow } from "./dom";
import {
  Draft, DraftProblem, draftsUnavailable, keepDraft, offerDrafts, orphanDrafts, privateWindow, writeDraft, writeDraftNow,
} from "./drafts";
import { showHistory } from "./edit_commands";
import { EXAMPLES } from "./examples";
import { clearMessages, showError, showMessages } from "./messages";
import { Outcome } from "./module";
import { Recent, forgetFile, readRecent, recentFiles, rememberFile } from "./recent";
import { Handle, droppedHandle, pickProject, projectHandle, setProjectHandle, writeProject } from "./save_file";
import { app, changed, onChange, readProject } from "./state";

// Posts the cell being edited before the project is used; false when a cell refuses its text.
let postPending: () => boolean = () => true;
// Shows a new or opened project on every card.
let showProject: (focus: "title" | "layers") => void = () => {};

export function setDocumentHooks(hooks: { postPending: () => boolean; showProject: (focus: "title" | "layers") => void }): void {
  ({ postPending, showProject } = hooks);
}

let draftsReady = false;
// The control of the last edit, by what the page calls it, for the offer of the draft.
let lastChange = "";

// What the page calls a control: its own label, the label around it, or its text.
function controlName(element: Element | null): string {
  if (!(element instanceof HTMLElement) || element === document.body) return "";
  const own = element.getAttribute("aria-label") ?? (element instanceof HTMLInputElement ? element.labels?.[0]?.textContent : null);
  const text = own ?? (element instanceof HTMLButtonElement ? element.textContent : null) ?? element.closest("label")?.textContent ?? "";
  const name = text.replace(/\s+/g, " ").trim();
  return name.length > 70 ? name.slice(0, 69) + "…" : name;
}

let noteScheduled = false;

// The project's name, the mark of a changed project and the window's caption.
function showDocument(): void {
  const doc = app.tv.document();
  $<HTMLElement>("#file-name").textContent = doc.name || "nowy projekt";
  $<HTMLElement>("#modified-mark").hidden = !doc.modified;
  document.title = doc.caption + (doc.modified ? " (niezapisane zmiany)" : "");
  showHistory();
}

// The draft of the inputs as they stand: null when they equal their file; undefined while a
// field's text is no number (the last draft stays).
function currentDraft(): Omit<Draft, "time"> | null | undefined {
  const { view, draft, baseline } = app.tv.draft();
  if (!view.ok) return undefined;
  if (!view.worth) return null;
  return { name: view.name ?? "", imported: !!view.imported, draft, baseline, title: view.title, layers: view.layers, last: lastChange };
}

// The document as it stands, and the draft of the inputs.
function noteChange(): void {
  noteScheduled = false;
  showDocument();
  if (!draftsReady) return;
  const draft = currentDraft();
  if (draft !== undefined) void writeDraft(draft);
}

// Every change is written at the browser's next idle moment: a burst of keys is written once.
function scheduleNote(): void {
  if (noteScheduled) return;
  noteScheduled = true;
  if (typeof requestIdleCallback === "function") requestIdleCallback(noteChange, { timeout: 500 });
  else queueMicrotask(noteChange);
}

const DRAFT_PROBLEMS: Record<Exclude<DraftProblem, "">, string> = {
  full:
    "Pamięć przeglądarki na dane stron jest pełna: ostatnich zmian nie zapisano w kopii " +
    "roboczej projektu, choć usunięto już kopie robocze starsze niż miesiąc. Zmiany przepadną " +
    "z zamknięciem karty albo przeglądarki: zapisz projekt do pliku albo zwolnij miejsce " +
    "(dane witryn w ustawieniach przeglądarki).",
  refused:
    "Przeglądarka nie pozwala tej stronie przechowywać kopii roboczej projektu: niezapisane " +
    "zmiany przepadną z zamknięciem karty.",
};

const CANCELLED = "Projektu nie zapisano: zapis anulowano. Projekt zostaje otwarty ze zmianami i ich kopią roboczą.";

const UNCONFIRMED =
  "Przeglądarka pobiera plik projektu; strona nie widzi, czy plik zapisano (okno zapisu mogło " +
  "zostać anulowane), więc projekt pozostaje oznaczony jako zmieniony, a jego kopia robocza " +
  "zostaje w przeglądarce. Znak zmian zniknie po otwarciu zapisanego pliku.";

// A message of the module, one line an item.
const lines = (text?: string): string[] => (text ?? "").split("\n").filter((line) => line);

// "Zapisz" (`ask`: "Zapisz jako…"): "written" once the browser wrote the file, "downloaded"
// when it was handed over as a download of unknown fate, "no" when nothing was written.
export async function saveProject(ask = false): Promise<"written" | "downloaded" | "no"> {
  if (!postPending()) return "no";
  const { outcome, bytes } = app.tv.saveBytes();
  if (!outcome.ok) {
    showError(outcome.message ?? "");
    return "no";
  }
  const name = app.tv.document().saveName;
  let result;
  try {
    result = await writeProject(bytes, name, ask);
  } catch (e) {
    showError(`Nie zapisano pliku ${name}: ${e instanceof Error ? e.message : String(e)}`);
    return "no";
  }
  if (!result.written && !result.downloaded) {
    showMessages("Informacja", [CANCELLED], { notice: true });
    return "no";
  }
  if (result.written) {
    app.tv.saved(bytes, result.name);
    const handle = projectHandle();
    if (handle) void rememberFile(handle).then(showRecent);
  }
  const warning = lines(outcome.warning);
  if (!result.written) showMessages("Informacja", [UNCONFIRMED, ...warning], { notice: true });
  else if (warning.length) showMessages("Uwaga", warning);
  else clearMessages();
  noteChange();
  return result.written ? "written" : "downloaded";
}

// Asks before the project is replaced, when it differs from its file; true when the command
// may go on. After "Tak" it goes on once the file was written, or handed over as a download:
// the draft of the project then stays for the next visit.
async function mayReplace(): Promise<boolean> {
  if (!postPending()) return false;
  const doc = app.tv.document();
  if (!doc.modified) return true;
  const answer = await ask(doc.questionTitle, doc.question);
  if (answer === "anuluj") return false;
  if (answer === "nie") return true;
  const saved = await saveProject();
  if (saved === "downloaded") {
    const draft = currentDraft();
    if (draft) await keepDraft(draft);
  }
  return saved !== "no";
}

function opened(outcome: Outcome): void {
  if (!outcome.ok) {
    // The file layer's words, and what the program saw in the file behind "Szczegóły".
    showMessages("Pliku nie otwarto", lines(outcome.message), { focus: true, detail: lines(outcome.detail) });
    return;
  }
  app.currentRow = -1;
  readProject();
  showProject("layers");
  showDocument();
  changed("project");
  // An incomplete file names the keys it lacked behind "Szczegóły".
  if (outcome.warning) showMessages("Uwaga", lines(outcome.warning), { detail: lines(outcome.detail) });
  else clearMessages();
}

async function openFile(file: File, handle: Handle | null = null): Promise<void> {
  const outcome = app.tv.open(new Uint8Array(await file.arrayBuffer()), file.name);
  // A companion program's file is saved as a project file of its own name, never over itself.
  if (outcome.ok) setProjectHandle(outcome.imported ? null : handle);
  opened(outcome);
  if (outcome.ok && handle) await rememberFile(handle);
  if (handle) await showRecent();
}

// The list of the files opened or saved last, where the browser gives the page their handles.
async function showRecent(): Promise<void> {
  const files = await recentFiles();
  $<HTMLElement>("#recent").hidden = !files.length;
  $<HTMLElement>("#recent-list").replaceChildren(
    ...files.map((r, i) => {
      const button = el("button", { type: "button", textContent: `${i + 1} ${r.name}` });
      button.addEventListener("click", () => void openRecent(r));
      return el("li", {}, button);
    }),
  );
}

async function openRecent(r: Recent): Promise<void> {
  $<HTMLDetailsElement>("#recent").open = false;
  if (!(await mayReplace())) return;
  const file = await readRecent(r);
  if (file === null) return;  // the browser's leave to read it refused
  if (!file) {
    await forgetFile(r.handle);
    await showRecent();
    showMessages("Pliku nie otwarto", [`Nie można otworzyć pliku ${r.name}: plik przeniesiono, usunięto albo zmieniono jego nazwę.`], { focus: true });
    return;
  }
  await openFile(file, r.handle);
}

async function newProject(): Promise<void> {
  if (!(await mayReplace())) return;
  app.tv.newProject();
  setProjectHandle(null);
  app.currentRow = -1;
  readProject();
  clearMessages();
  showProject("title");
  showDocument();
  changed("project");
}

function bindExamples(): void {
  const examples = $<HTMLSelectElement>("#examples");
  examples.append(new Option("— wybierz —", ""));
  for (const name of Object.keys(EXAMPLES)) examples.append(new Option(name, name));
  // Choosing in the list loads nothing: the button does, after the question.
  $<HTMLButtonElement>("#open-example").addEventListener("click", async () => {
    const name = examples.value;
    if (!name || !(await mayReplace())) return;
    const outcome = app.tv.open(EXAMPLES[name], name);
    if (outcome.ok) setProjectHandle(null);
    opened(outcome);
  });
}

function bindDrop(): void {
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    if (openWindow()) {
      if (e.dataTransfer) e.dataTransfer.dropEffect = "none";
      return;
    }
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", async (e) => {
    e.preventDefault();
    document.body.classList.remove("dropping");
    const over = openWindow();
    if (over) {
      const name = over.getAttribute("aria-label") ?? over.querySelector("h2")?.textContent ?? "";
      showMessages("Informacja", [`Pliku nie otwarto: najpierw zamknij okno „${name}”.`], { notice: true });
      return;
    }
    const file = e.dataTransfer?.files?.[0];
    const handle = droppedHandle(e.dataTransfer?.items?.[0]);
    if (file && (await mayReplace())) await openFile(file, await handle);
  });
}

export function bindDocuments(): void {
  $<HTMLButtonElement>("#new-project").addEventListener("click", () => void newProject());
  const picker = $<HTMLInputElement>("#open-file");
  $<HTMLButtonElement>("#open-project").addEventListener("click", async () => {
    if (!(await mayReplace())) return;
    let chosen;
    try {
      chosen = await pickProject();
    } catch {
      chosen = undefined;  // a picker the browser refuses: its file input asks instead
    }
    if (chosen === undefined) picker.click();
    else if (chosen) await openFile(chosen.file, chosen.handle);
  });
  picker.addEventListener("change", () => {
    if (picker.files?.[0]) void openFile(picker.files[0]);
    picker.value = "";
  });
  $<HTMLButtonElement>("#save-project").addEventListener("click", () => void saveProject());
  $<HTMLButtonElement>("#save-project-as").addEventListener("click", () => void saveProject(true));
  bindExamples();
  bindDrop();
  void showRecent();
  onChange((kind) => {
    // A new or opened project has no step to undo: no edit of its own.
    if (kind === "project" && !app.tv.history().canUndo) lastChange = "";
    else if (kind === "undone" || kind === "redone") lastChange = kind === "undone" ? "Cofnij" : "Ponów";
    else if (kind !== "results") lastChange = controlName(document.activeElement) || lastChange;
    scheduleNote();
  });
  window.addEventListener("beforeunload", (e) => {
    postPending();
    if (app.tv.modified()) {
      e.preventDefault();
      e.returnValue = "";
    }
  });
  // The draft is brought up to date as the tab goes away or out of sight.
  const now = (): void => {
    postPending();
    showDocument();
    const draft = draftsReady ? currentDraft() : undefined;
    if (draft !== undefined) writeDraftNow(draft);
  };
  window.addEventListener("pagehide", now);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") now();
  });
  noteChange();
}

function restore(d: Draft): boolean {
  const outcome = app.tv.restore(d.draft, d.baseline, d.name, d.imported);
  if (!outcome.ok) {
    showError(outcome.message ?? "");
    return false;
  }
  setProjectHandle(null);
  opened(outcome);
  return true;
}

// The drafts of tabs that are gone are offered first; drafts are written only afterwards, so
// that the new page does not drop its own draft of before a reload.
export async function offerDraftsOnce(): Promise<void> {
  const drafts = await orphanDrafts();
  if (drafts.length) await offerDrafts(drafts, restore);
  draftsReady = true;
  noteChange();
  if (draftsUnavailable()) showDraftProblem("refused");
  else if (await privateWindow())
    showMessages("Informacja", [
      "To okno przeglądarki jest prywatne: kopie robocze projektu znikną razem z nim, więc po " +
        "jego zamknięciu nie będzie czego przywrócić. Zapisuj projekt do pliku.",
    ], { notice: true });
}

// Said as soon as a draft cannot be written.
export function showDraftProblem(problem: DraftProblem): void {
  if (problem) showMessages("Uwaga", [DRAFT_PROBLEMS[problem]], { notice: true });
}
