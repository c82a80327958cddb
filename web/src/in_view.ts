// The command bar stays at the top of the window over the page: a field reached with the keys
// (Shift+Tab above all, which moves up) is brought out from under it, and the pictures stick
// below it and within the window's height, so that the focused field and the chart are both
// in view.
import { $ } from "./dom";

// The bar's height as the page lays it out now: it wraps onto more lines in a narrow window.
function followBar(bar: HTMLElement): void {
  const height = Math.ceil(bar.getBoundingClientRect().height);
  document.documentElement.style.setProperty("--bar-height", `${height}px`);
}

// The focused element's box clear of the bar, with a small margin; nothing moves when it is.
function uncover(target: EventTarget | null, bar: HTMLElement): void {
  if (!(target instanceof HTMLElement) || bar.contains(target)) return;
  // An element in a window over the page scrolls within that window.
  if (target.closest("dialog, section[role=dialog]")) return;
  if (getComputedStyle(bar).position !== "sticky" && getComputedStyle(bar).position !== "fixed") return;
  const box = target.getBoundingClientRect();
  const top = bar.getBoundingClientRect().bottom + 4;
  if (box.top < top) window.scrollBy(0, box.top - top);
  else if (box.bottom > window.innerHeight - 4 && box.height < window.innerHeight - top)
    window.scrollBy(0, box.bottom - window.innerHeight + 4);
}

export function bindInView(): void {
  const bar = $<HTMLElement>("body > header");
  followBar(bar);
  new ResizeObserver(() => followBar(bar)).observe(bar);
  // After the browser's own scrolling to the field, which knows nothing of the bar.
  document.addEventListener("focusin", (e) => requestAnimationFrame(() => uncover(e.target, bar)));
}
