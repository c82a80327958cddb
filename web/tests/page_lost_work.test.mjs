// Work is never lost in a state of the browser the page cannot prevent: a save cancelled or a
// download whose fate is unknown, a full storage, a duplicated tab, the whole browser killed.
// Each keeps the changed mark and the draft and says so; and a blank page, with the default
// settings or the user's own, is no change at all.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { answer, changeTitle, newPage, openExample, openPage, pageUrl } from "./page_helpers.mjs";
import { examplesDir } from "./paths.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
});

// The drafts in the page's storage: the file each belongs to and the title it holds.
const storedDrafts = (page) =>
  page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("tervana", 1);
      request.onupgradeneeded = () => request.result.createObjectStore("drafts");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const all = await new Promise((resolve) => {
      const request = db.transaction("drafts").objectStore("drafts").getAll();
      request.onsuccess = () => resolve(request.result);
    });
    db.close();
    const title = (bytes) => /FILE_TITLE=([^\r\n]*)/.exec(new TextDecoder("latin1").decode(bytes))?.[1] ?? "";
    return all.map((d) => `${d.name || "nowy projekt"}: ${title(d.draft)}`).sort();
  });

async function waitForDrafts(page, expected) {
  let found;
  for (let i = 0; i < 50; ++i) {
    found = await storedDrafts(page);
    if (expected.every((e) => found.includes(e))) return found;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`drafts ${JSON.stringify(found)}, expected ${JSON.stringify(expected)}`);
}

const markShown = (page) => page.$eval("#modified-mark", (e) => !e.hidden);
const notice = (page) => page.$eval("#messages", (e) => (e.hidden ? "" : e.querySelector("#messages-list").textContent));

// A new visit that offers drafts: what it lists, and the first of them taken back.
async function takeBack(page) {
  await page.goto(pageUrl());
  await page.waitForSelector("#drafts[open]");
  const offered = await page.$eval("#drafts-list", (e) => e.textContent);
  await page.click("#drafts-list button");
  await page.waitForFunction(() => !document.querySelector("#drafts").open);
  return offered;
}

// Storage at its quota, switched on by the test: both stores refuse every write as a full one does.
const fillableStorage = () => {
  window.tervanaFull = false;
  const full = () => new DOMException("The quota has been exceeded.", "QuotaExceededError");
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.tervanaFull) throw full();
    return put.apply(this, args);
  };
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (...args) {
    if (window.tervanaFull && this === localStorage) throw full();
    return setItem.apply(this, args);
  };
};

const EXAMPLE = "grupa-cfa-torf.pal";

// Each state ends on a page showing the project (`page`), and what was said about it.
const states = [
  {
    state: "the save picker cancelled, by \"Zapisz\" and by \"Tak\" before \"Nowy\"",
    async run() {
      const { page, pickers, downloads } = await newPage(browser);
      await openPage(page);
      await openExample(page, EXAMPLE);
      await changeTitle(page, "Zmiana A");
      pickers.answer = () => null;
      await page.click("#save-project");
      await page.waitForFunction(() => !document.querySelector("#messages").hidden);
      await page.click("#new-project");
      await answer(page, "yes");
      await new Promise((r) => setTimeout(r, 300));
      assert.equal(await page.$eval("#file-name", (e) => e.textContent), EXAMPLE);
      assert.deepEqual(pickers.asked, [EXAMPLE, EXAMPLE]);
      assert.deepEqual(readdirSync(downloads), []);
      return { page, said: await notice(page), drafts: [`${EXAMPLE}: Zmiana A`] };
    },
    said: /^Projektu nie zapisano: zapis anulowano\./,
  },
  {
    state: "a download in a browser without the save picker",
    async run() {
      const { page, downloads } = await newPage(browser, { pickers: false });
      await openPage(page);
      await openExample(page, EXAMPLE);
      await changeTitle(page, "Zmiana B");
      await page.click("#save-project");
      await page.waitForFunction(() => !document.querySelector("#messages").hidden);
      for (let i = 0; i < 50 && !existsSync(join(downloads, EXAMPLE)); ++i) await new Promise((r) => setTimeout(r, 100));
      assert.ok(existsSync(join(downloads, EXAMPLE)));
      return { page, said: await notice(page), drafts: [`${EXAMPLE}: Zmiana B`] };
    },
    said: /^Przeglądarka pobiera plik projektu; strona nie widzi, czy plik zapisano/,
  },
  {
    state: "the storage full: the page's month-old drafts freed, the tab's last draft kept",
    async run() {
      const { page } = await newPage(browser);
      await page.evaluateOnNewDocument(fillableStorage);
      await openPage(page);
      await openExample(page, EXAMPLE);
      await changeTitle(page, "Zmiana C");
      await waitForDrafts(page, [`${EXAMPLE}: Zmiana C`]);
      // A draft of a tab gone 40 days ago.
      await page.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open("tervana", 1);
        request.onsuccess = () => {
          const t = request.result.transaction("drafts", "readwrite");
          t.objectStore("drafts").put({ name: "stary.pal", imported: false, time: Date.now() - 40 * 86400000,
            draft: new Uint8Array([70]), baseline: new Uint8Array() }, "tervana-draft-stary");
          t.oncomplete = resolve;
        };
      }));
      await page.evaluate(() => (window.tervanaFull = true));
      await changeTitle(page, "Zmiana C i dalsza");
      await page.waitForFunction(() => !document.querySelector("#messages").hidden);
      await new Promise((r) => setTimeout(r, 600));
      assert.deepEqual(await storedDrafts(page), [`${EXAMPLE}: Zmiana C`]);
      return { page, said: await notice(page), drafts: [`${EXAMPLE}: Zmiana C`] };
    },
    said: /^Pamięć przeglądarki na dane stron jest pełna/,
  },
  {
    state: "a duplicated tab: two drafts, both offered",
    async run() {
      const { page: first, context } = await newPage(browser);
      await openPage(first);
      await openExample(first, EXAMPLE);
      await changeTitle(first, "Zmiana D w pierwszej");
      const id = await first.evaluate(() => sessionStorage.getItem("tervana-tab"));
      // A duplicate starts with a copy of the original's session storage.
      const copy = await context.newPage();
      await copy.evaluateOnNewDocument((tab) => sessionStorage.setItem("tervana-tab", tab), id);
      await openPage(copy);
      await openExample(copy, "pal-wiercony-namul.pal");
      await changeTitle(copy, "Zmiana D w kopii");
      assert.notEqual(await copy.evaluate(() => sessionStorage.getItem("tervana-tab")), id);
      const both = [`${EXAMPLE}: Zmiana D w pierwszej`, "pal-wiercony-namul.pal: Zmiana D w kopii"];
      await waitForDrafts(copy, both);
      await first.close();
      await copy.close();
      const page = await context.newPage();
      const said = await takeBack(page);
      return { page, said, drafts: [] };
    },
    said: /^(?=.*„pal-wiercony-namul\.pal”, tytuł „Zmiana D w kopii”)(?=.*„grupa-cfa-torf\.pal”, tytuł „Zmiana D w pierwszej”)/,
  },
  {
    state: "the whole browser killed a moment after the last edit",
    async run() {
      const profile = mkdtempSync(join(tmpdir(), "tervana-killed-"));
      const first = await launchBrowser({ profile });
      const page = (await first.browser.pages())[0] ?? (await first.browser.newPage());
      await openPage(page);
      await openExample(page, EXAMPLE);
      await changeTitle(page, "Zmiana E");
      await waitForDrafts(page, [`${EXAMPLE}: Zmiana E`]);
      first.browser.process().kill("SIGKILL");
      await new Promise((r) => setTimeout(r, 300));
      const again = await launchBrowser({ profile });
      const next = (await again.browser.pages())[0] ?? (await again.browser.newPage());
      const said = await takeBack(next);
      assert.equal(await next.$eval("#title", (e) => e.value), "Zmiana E");
      const mark = await markShown(next);
      await again.close();
      rmSync(profile, { recursive: true, force: true });
      return { page: null, mark, said, drafts: [] };
    },
    said: /„grupa-cfa-torf\.pal”, tytuł „Zmiana E”, 5 warstw, ostatnia zmiana: Tytuł obliczeń; zmieniony /,
  },
];

for (const { state, run, said } of states) {
  test(`work is kept and said: ${state}`, async () => {
    const outcome = await run();
    assert.match(outcome.said, said);
    if (outcome.page) {
      assert.equal(await markShown(outcome.page), true);
      if (outcome.drafts.length) await waitForDrafts(outcome.page, outcome.drafts);
    } else {
      assert.equal(outcome.mark, true);
    }
  });
}

// The stored settings are in effect before the first project: its layer has the default γm,
// and an untouched page is no change (no mark, no question, no draft).
test("a blank start is unchanged, with the default settings and with the user's own", async () => {
  for (const [factor, analysis] of [[null, null], ["0,85", false]]) {
    const { page, context } = await newPage(browser);
    await openPage(page);
    if (factor) {
      await page.click("#show-settings");
      await page.click("#setting-factor", { clickCount: 3 });
      await page.keyboard.type(factor);
      if (!analysis) await page.$eval("#setting-analysis", (b) => (b.checked = false));
      await page.click("#settings-save");
      await page.reload();
      await page.waitForSelector("body.ready");
    }
    const expected = factor ?? "0,90";
    assert.deepEqual(await page.$$eval("#layers tbody input[data-cell=Gm]", (l) => l.map((i) => i.value)), [expected]);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await markShown(page), false, expected);
    assert.equal(await page.evaluate(() => document.title.includes("niezapisane")), false);
    assert.deepEqual(await storedDrafts(page), []);
    // "Nowy" replaces an untouched page without a question; a layer appended takes the factor.
    await page.click("#new-project");
    await new Promise((r) => setTimeout(r, 200));
    assert.equal(await page.$eval("#question", (d) => d.open), false);
    const later = await context.newPage();
    await later.goto(pageUrl());
    await later.waitForSelector("body.ready");
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await later.$eval("#drafts", (d) => d.open), false, expected);
  }
});

// A refusal of the settings by the browser is not followed by the word that they were saved.
test("settings the browser refuses to keep are said to be refused", async () => {
  const { page } = await newPage(browser);
  await page.evaluateOnNewDocument(fillableStorage);
  await openPage(page);
  await page.evaluate(() => (window.tervanaFull = true));
  await page.click("#show-settings");
  await page.click("#settings-save");
  await page.waitForFunction(() => !document.querySelector("#messages").hidden);
  await new Promise((r) => setTimeout(r, 200));
  assert.equal(await notice(page), "Przeglądarka nie pozwoliła zachować ustawień; obowiązują do zamknięcia strony.");
});

// With the save picker, "Zapisz" writes back into the file that was opened, "Zapisz jako…"
// asks for a new one, and a written file clears the mark and the draft.
test("\"Zapisz\" writes into the opened file, \"Zapisz jako…\" asks", async () => {
  const { page, pickers, downloads } = await newPage(browser);
  await openPage(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-project")]);
  await chooser.accept([join(examplesDir, EXAMPLE)]);
  await page.waitForFunction((n) => document.querySelector("#file-name").textContent === n, {}, EXAMPLE);
  await changeTitle(page, "Zmiana F");
  await waitForDrafts(page, [`${EXAMPLE}: Zmiana F`]);
  await page.click("#save-project");
  await page.waitForFunction(() => document.querySelector("#modified-mark").hidden);
  assert.deepEqual(pickers.asked, []);
  assert.ok(readdirSync(downloads).includes(EXAMPLE));
  await waitForDrafts(page, []);
  assert.deepEqual(await storedDrafts(page), []);

  pickers.answer = () => "kopia.pal";
  await changeTitle(page, "Zmiana G");
  await page.click("#save-project-as");
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "kopia.pal");
  assert.deepEqual(pickers.asked, [EXAMPLE]);
  assert.equal(await markShown(page), false);
  assert.ok(readdirSync(downloads).includes("kopia.pal"));
});

// A file dropped while a window is open over the project leaves the project to that window.
test("a file dropped while a window is open is refused", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await openExample(page, EXAMPLE);
  const drop = (name) => page.evaluate((bytes, n) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], n));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [...readFileSync(join(examplesDir, name))], name);
  await page.click("#show-ec7");
  await page.waitForSelector("#ec7[open]");
  await drop("pal-wiercony-namul.pal");
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page.$eval("#file-name", (e) => e.textContent), EXAMPLE);
  assert.match(await notice(page), /^Pliku nie otwarto: najpierw zamknij okno „.+”\.$/);
  assert.equal(await page.$eval("#ec7", (d) => d.open), true);
});

// A refusal inside a dialog is shown in it, on top, with its OK within reach at 800×600; Esc
// closes the refusal and keeps the dialog with what was typed; a later save takes it away.
test("a refusal inside a dialog is visible and goes with the dialog", async () => {
  const { page } = await newPage(browser, { width: 800, height: 600 });
  await openPage(page);
  await page.click("#show-settings");
  await page.click("#setting-factor", { clickCount: 3 });
  await page.keyboard.type("abc");
  await page.click("#settings-save");
  await page.waitForFunction(() => !document.querySelector("#messages").hidden);
  const onTop = () => page.$eval("#messages-close", (b) => {
    const r = b.getBoundingClientRect();
    return r.bottom <= innerHeight && r.right <= innerWidth &&
      document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === b;
  });
  assert.equal(await onTop(), true);
  await page.focus("#messages-list");
  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#messages", (e) => e.hidden), true);
  assert.equal(await page.$eval("#settings", (d) => d.open), true);
  assert.equal(await page.$eval("#setting-factor", (i) => i.value), "abc");
  await page.click("#settings-save");
  await page.waitForFunction(() => !document.querySelector("#messages").hidden);
  await page.click("#setting-factor", { clickCount: 3 });
  await page.keyboard.type("0,95");
  await page.click("#settings-save");
  assert.equal(await page.$eval("#settings", (d) => d.open), false);
  assert.equal(await notice(page), "Zapisano domyślne ustawienia.");
});
