// What the parts of the page share: the module, the project as it was last read, and the
// notice every change of the project gives (the document follows it for the modified mark and
// the draft, the pictures for the cross-section).
import { ProjectView, Tervana } from "./module";

export const app = {
  tv: undefined as unknown as Tervana,
  view: undefined as unknown as ProjectView,
  // The listed result row on view; -1 for the last, as after a calculation on the desktop.
  currentRow: -1,
};

// "input": a field or a cell; "layers": the soil layers (the cross-section follows);
// "project": a new or opened project; "results": a calculation; "undone", "redone": the
// project of "Cofnij" or "Ponów".
export type Change = "input" | "layers" | "project" | "results" | "undone" | "redone";
type Listener = (kind: Change) => void;
const listeners: Listener[] = [];

export function onChange(listener: Listener): void {
  listeners.push(listener);
}

export function changed(kind: Change): void {
  for (const listener of listeners) listener(kind);
}

export function readProject(): void {
  app.view = app.tv.project();
}
