// "Cofnij" and "Ponów" (the desktop's menu "Edycja", over the same steps, kept by the module)
// and the program's keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z give
// the page's commands, never the browser's own (its "Zapisz stronę jako…", its text undo).
import { $, openWindow } from "./dom";
import { showFields } from "./fields";
import { showEditedLayers } from "./layer_grid";
import { clearMessages } from "./messages";
import { showCalculationPage } from "./normative_grid";
import { showOutOfDate } from "./results";
import { app, changed, onChange, readProject } from "./state";
import { selectedTab } from "./tabs";

let postPending: () => boolean = () => true;

// The buttons follow the steps there are to take.
export function showHistory(): void {
  const history = app.tv.history();
  $<HTMLButtonElement>("#undo").disabled = !history.canUndo;
  $<HTMLButtonElement>("#redo").disabled = !history.canRedo;
}

function step(redo: boolean): void {
  if (openWindow()) return;
  // A value still in a cell's editor is an edit of its own, undone first.
  if (!postPending()) return;
  if (!(redo ? app.tv.redo() : app.tv.undo())) return;
  readProject();
  clearMessages();
  showFields();
  showEditedLayers();
  if (selectedTab("#cards") === "tab-obliczenia") showCalculationPage();
  // Undoing the edits that followed a calculation brings its results back into date.
  showOutOfDate();
  changed(redo ? "redone" : "undone");
}

// The page's command of each key with Ctrl (Cmd on a Mac), by the key's place on the keyboard
// so that a layout of other letters gives the same commands.
const KEYS: Record<string, string> = {
  KeyN: "#new-project",
  KeyO: "#open-project",
  KeyS: "#save-project",
  KeyP: "#print-page",
  KeyZ: "#undo",
  KeyY: "#redo",
};

function command(e: KeyboardEvent): string | undefined {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return undefined;
  if (e.code === "KeyZ" && e.shiftKey) return "#redo";
  if (e.code === "KeyS" && e.shiftKey) return "#save-project-as";
  return e.shiftKey ? undefined : KEYS[e.code];
}

// Ctrl+P over a window that prints prints what it shows, as the desktop's windows do.
const WINDOW_PRINT: Record<string, string> = {
  sheet: "#print-sheet",
  report: "#print-report",
  detailed: "#print-detailed",
  summary: "#print-summary",
};

export function bindEditCommands(hooks: { postPending: () => boolean }): void {
  postPending = hooks.postPending;
  $<HTMLButtonElement>("#undo").addEventListener("click", () => step(false));
  $<HTMLButtonElement>("#redo").addEventListener("click", () => step(true));
  document.addEventListener(
    "keydown",
    (e) => {
      const target = command(e);
      if (!target) return;
      const over = openWindow();
      // In a window's own field Ctrl+Z is that field's, as in the desktop's dialogs.
      if (over && (target === "#undo" || target === "#redo")) return;
      e.preventDefault();
      if (over) {
        const print = WINDOW_PRINT[over.id];
        if (target === "#print-page" && print) document.querySelector<HTMLButtonElement>(print)?.click();
        return;
      }
      if (e.repeat && target !== "#undo" && target !== "#redo") return;
      const button = $<HTMLButtonElement>(target);
      if (!button.disabled) button.click();
    },
    true,
  );
  onChange(showHistory);
  showHistory();
}
