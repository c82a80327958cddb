// The document commands: "Nowy", "Otwórz plik .pal…", a file dropped on the page, "Otwórz
// przykład" and "Zapisz" (a download). A changed project is never replaced without the
// desktop's question "Zapis danych" ("Tak" downloads it first), nor left with the page
// without the browser's own question; its draft is kept in the browser's storage meanwhile.
import { ask } from "./dialogs";
import { $ } from "./dom";
import { Draft, draftsUnavailable, offerDrafts, orphanDrafts, writeDraft } from "./drafts";
import { download } from "./download";
import { EXAMPLES } from "./examples";
import { clearMessages, showError, showMessages } from "./messages";
import { Outcome } from "./module";
import { app, changed, onChange, readProject } from "./state";

// Posts the cell being edited before the project is used; false when a cell refuses its text.
let postPending: () => boolean = () => true;
// Shows a new or opened project on every card.
let showProject: (focus: "title" | "layers") => void = () => {};

export function setDocumentHooks(hooks: { postPending: () => boolean; showProject: (focus: "title" | "layers") => void }): void {
  ({ postPending, showProject } = hooks);
}

let draftsReady = false;
let draftTimer = 0;

// The project's name, the mark of a changed project and the window's caption.
function showDocument(): void {
  const doc = app.tv.document();
  $<HTMLElement>("#file-name").textContent = doc.name || "nowy projekt";
  $<HTMLElement>("#modified-mark").hidden = !doc.modified;
  document.title = doc.caption + (doc.modified ? " (niezapisane zmiany)" : "");
}

// The document as it stands, and the draft of the inputs.
function noteChange(): void {
  showDocument();
  if (!draftsReady) return;
  const { view, draft, baseline } = app.tv.draft();
  if (!view.ok) return;  // a field's text that is no number: the last draft stays
  writeDraft(view.worth ? { name: view.name ?? "", imported: !!view.imported, draft, baseline } : null);
}

function scheduleNote(): void {
  clearTimeout(draftTimer);
  draftTimer = window.setTimeout(noteChange, 250);
}

// A message of the module, one line an item.
const lines = (text?: string): string[] => (text ?? "").split("\n").filter((line) => line);

// "Zapisz": the project file downloaded under its name; true when it was written.
export function saveProject(): boolean {
  if (!postPending()) return false;
  const { outcome, bytes } = app.tv.save();
  if (!outcome.ok) {
    showError(outcome.message ?? "");
    return false;
  }
  if (outcome.warning) showMessages("Uwaga", lines(outcome.warning));
  else clearMessages();
  download(bytes, app.tv.document().name, "application/octet-stream");
  noteChange();
  return true;
}

// Asks before the project is replaced, when it differs from its file; true when the command
// may go on.
async function mayReplace(): Promise<boolean> {
  if (!postPending()) return false;
  const doc = app.tv.document();
  if (!doc.modified) return true;
  const answer = await ask(doc.questionTitle, doc.question);
  if (answer === "anuluj") return false;
  return answer === "nie" || saveProject();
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

async function openFile(file: File): Promise<void> {
  opened(app.tv.open(new Uint8Array(await file.arrayBuffer()), file.name));
}

async function newProject(): Promise<void> {
  if (!(await mayReplace())) return;
  app.tv.newProject();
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
    opened(app.tv.open(EXAMPLES[name], name));
  });
}

function bindDrop(): void {
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", async (e) => {
    e.preventDefault();
    document.body.classList.remove("dropping");
    const file = e.dataTransfer?.files?.[0];
    if (file && (await mayReplace())) await openFile(file);
  });
}

export function bindDocuments(): void {
  $<HTMLButtonElement>("#new-project").addEventListener("click", () => void newProject());
  const picker = $<HTMLInputElement>("#open-file");
  $<HTMLButtonElement>("#open-project").addEventListener("click", async () => {
    if (await mayReplace()) picker.click();
  });
  picker.addEventListener("change", () => {
    if (picker.files?.[0]) void openFile(picker.files[0]);
    picker.value = "";
  });
  $<HTMLButtonElement>("#save-project").addEventListener("click", () => saveProject());
  bindExamples();
  bindDrop();
  onChange(scheduleNote);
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
    clearTimeout(draftTimer);
    noteChange();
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
  if (draftsUnavailable())
    showMessages("Informacja", ["Przeglądarka nie pozwala tej stronie przechowywać kopii roboczej projektu: niezapisane zmiany przepadną z zamknięciem karty."], { notice: true });
}
