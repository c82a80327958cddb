// Tab lists: the cards "Dane", "Obliczenia", "Wyniki" and the pictures beside them. One Tab
// stop per list; the arrows, Home and End choose a tab, as in any tab list.
import { $, all } from "./dom";

type Entered = (tabId: string) => void;
const entered = new Map<HTMLElement, Entered>();

function tabsOf(list: HTMLElement): HTMLButtonElement[] {
  return all<HTMLButtonElement>("[role=tab]", list);
}

// Shows the tab's panel; `focus` moves the focus onto the tab itself.
export function selectTab(id: string, focus = false): void {
  const tab = $<HTMLButtonElement>(`#${id}`);
  const list = tab.closest<HTMLElement>("[role=tablist]")!;
  for (const t of tabsOf(list)) {
    const chosen = t === tab;
    t.setAttribute("aria-selected", String(chosen));
    t.tabIndex = chosen ? 0 : -1;
    $<HTMLElement>(`#${t.getAttribute("aria-controls")}`).hidden = !chosen;
  }
  entered.get(list)?.(id);
  if (focus) tab.focus();
}

export function selectedTab(listSelector: string): string {
  return $<HTMLElement>("[role=tab][aria-selected=true]", $<HTMLElement>(listSelector)).id;
}

export function bindTabs(listSelector: string, onEnter: Entered = () => {}): void {
  const list = $<HTMLElement>(listSelector);
  entered.set(list, onEnter);
  const tabs = tabsOf(list);
  tabs.forEach((tab, i) => {
    tab.addEventListener("click", () => selectTab(tab.id));
    tab.addEventListener("keydown", (e) => {
      const to = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: tabs.length - 1 }[e.key];
      if (to === undefined) return;
      e.preventDefault();
      selectTab(tabs[(to + tabs.length) % tabs.length].id, true);
    });
  });
}
