// The messages of the page: one panel over the lower corner of the window, so that showing a
// message never scrolls the page away from the field it is about. "OK" or Esc closes it and
// gives the focus back to where the user was.
import { $, el } from "./dom";

let returnFocus: HTMLElement | null = null;

// `focus`: the panel takes the focus (a list the user must read, as the desktop's window
// "Niepełne dane"); otherwise the focus stays where the user types. `detail`: what the
// program saw, behind "Szczegóły" for whoever wants it.
export function showMessages(
  title: string,
  lines: string[],
  options: { focus?: boolean; notice?: boolean; detail?: string[] } = {},
): void {
  const box = $<HTMLElement>("#messages");
  // Over a window of inputs the panel goes inside it: the rest of the page lies under the
  // dialog. The question and the drafts' offer say what follows them on the page.
  const host = document.querySelector<HTMLDialogElement>("dialog[open]:not(#question):not(#drafts)") ?? document.body;
  if (box.parentElement !== host) {
    if (host === document.body) host.append(box);
    else host.prepend(box);
  }
  $<HTMLElement>("#messages-title").textContent = title;
  const items = lines.map((line) => el("li", { textContent: line }));
  if (options.detail?.length) {
    items.push(el("li", { className: "detail" },
      el("details", {}, el("summary", { textContent: "Szczegóły" }), ...options.detail.map((d) => el("p", { textContent: d })))));
  }
  $<HTMLUListElement>("#messages-list").replaceChildren(...items);
  box.classList.toggle("notice", !!options.notice);
  box.hidden = lines.length === 0;
  if (host !== document.body && lines.length) box.scrollIntoView({ block: "nearest" });
  if (lines.length && options.focus) {
    returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    $<HTMLElement>("#messages-list").focus({ preventScroll: true });
  }
}

export function clearMessages(): void {
  const box = $<HTMLElement>("#messages");
  const hadFocus = box.contains(document.activeElement);
  box.hidden = true;
  if (hadFocus && returnFocus?.isConnected) returnFocus.focus({ preventScroll: true });
  returnFocus = null;
}

// One message, perhaps of several lines; the first names what went wrong.
export function showError(text: string, focus = false): void {
  showMessages("Komunikat", text.split("\n").filter((line) => line), { focus });
}

export function showNotice(text: string): void {
  showMessages("Informacja", [text], { notice: true });
}

export function bindMessages(): void {
  const box = $<HTMLElement>("#messages");
  $<HTMLButtonElement>("#messages-close").addEventListener("click", clearMessages);
  box.addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      // Only the panel closes, not the dialog it is in with what was typed there.
      e.preventDefault();
      e.stopPropagation();
      clearMessages();
    }
  });
  // A dialog's words go with it: once it closes they no longer hold.
  document.addEventListener("close", (e) => {
    if (!(e.target instanceof HTMLDialogElement) || !e.target.contains(box)) return;
    box.hidden = true;
    returnFocus = null;
    document.body.append(box);
  }, true);
}
