// What the page tests share: a page of its own (fresh storage) opened from disk as a designer
// opens it, the commands as a designer gives them, downloads and the tables of tervana-cli.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { tervanaCli, webOut } from "./paths.mjs";

export const pageUrl = () => pathToFileURL(join(webOut, "index.html")).href;

// The browser's file dialogs as Chromium on Windows has them, which a headless browser cannot
// show: the save picker writes into `folder` under the name `pickers.answer` gives for the one
// suggested (null: the user cancelled), the open picker asks through a file input, so that the
// test chooses the file as for any other input.
export async function installPickers(page, folder) {
  const pickers = { answer: (suggested) => suggested, asked: [] };
  await page.exposeFunction("tervanaPickSave", (suggested) => {
    pickers.asked.push(suggested);
    return pickers.answer(suggested);
  });
  await page.exposeFunction("tervanaWriteFile", (name, bytes) => writeFileSync(join(folder, name), Buffer.from(bytes)));
  await page.evaluateOnNewDocument(() => {
    const handle = (name, file) => ({
      kind: "file", name,
      getFile: async () => file,
      queryPermission: async () => "granted",
      createWritable: async () => {
        const parts = [];
        return {
          write: async (data) => parts.push(...new Uint8Array(await new Blob([data]).arrayBuffer())),
          close: () => window.tervanaWriteFile(name, parts),
        };
      },
    });
    window.showSaveFilePicker = async ({ suggestedName }) => {
      const name = await window.tervanaPickSave(suggestedName);
      if (!name) throw new DOMException("The user aborted a request.", "AbortError");
      return handle(name);
    };
    window.showOpenFilePicker = () => new Promise((resolve, reject) => {
      const input = Object.assign(document.createElement("input"), { type: "file", hidden: true });
      input.addEventListener("change", () => resolve([handle(input.files[0].name, input.files[0])]));
      input.addEventListener("cancel", () => reject(new DOMException("The user aborted a request.", "AbortError")));
      document.body.append(input);
      input.click();
    });
  });
  return pickers;
}

// A page in a context of its own, so that no draft of another test is offered to it. The
// browser's own questions (leaving a changed page) are answered "leave" and recorded. Files are
// saved through the save picker into `downloads`; `pickers: false` leaves a browser without it,
// which downloads them there.
export async function newPage(browser, { width = 1400, height = 1000, pickers: withPickers = true } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height });
  const downloads = mkdtempSync(join(tmpdir(), "tervana-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: downloads, browserContextId: context.id,
  });
  const pickers = withPickers ? await installPickers(page, downloads) : null;
  if (!withPickers)
    await page.evaluateOnNewDocument(() => {
      for (const o of [window, Window.prototype]) {
        delete o.showSaveFilePicker;
        delete o.showOpenFilePicker;
      }
    });
  const dialogs = [];
  page.on("dialog", async (d) => {
    dialogs.push(d.type());
    await d.accept();
  });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  return { context, page, downloads, dialogs, errors, pickers };
}

export async function openPage(page) {
  await page.goto(pageUrl());
  await page.waitForSelector("body.ready");
}

// An example opened with its button; a question about the project it replaces is answered
// "Nie".
export async function openExample(page, name) {
  await page.select("#examples", name);
  await page.click("#open-example");
  await page.waitForFunction((n) => document.querySelector("#file-name").textContent === n ||
    document.querySelector("#question").open, {}, name);
  if (await page.$eval("#question", (d) => d.open)) await page.click("#question-no");
  await page.waitForFunction((n) => document.querySelector("#file-name").textContent === n, {}, name);
}

// "Otwórz plik .pal…" and the file chosen in the browser's dialog.
export async function openFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-project")]);
  await chooser.accept([path]);
  await page.waitForFunction((name) => document.querySelector("#file-name").textContent === name, {},
    path.split("/").pop());
}

export async function calculate(page) {
  await page.click("#calculate");
  await page.waitForSelector("#panel-wyniki:not([hidden]) #results:not([hidden]), #no-length:not([hidden])");
}

export const tableTexts = (page) =>
  page.$$eval("#results-table tbody tr", (rows) =>
    rows.map((tr) => Array.from(tr.cells).slice(0, 10).filter((td) => getComputedStyle(td).display !== "none")
      .map((td) => td.textContent)));

// The results table tervana-cli prints with the decimal comma: rows of cells.
export function cliTable(file) {
  const cli = spawnSync(tervanaCli, ["calc", file, "--decimal-separator", ","], { encoding: "utf8" });
  return cli.stdout.split("\n").slice(1).filter((l) => /^\s+-?\d/.test(l)).map((l) => l.trim().split(/\s+/));
}

// The page's table equals tervana-cli's: Z, Lc, Lg as numbers (the page writes them in the
// general form), the capacities as the same texts.
export function assertSameTable(assert, shown, printed) {
  assert.equal(shown.length, printed.length);
  const number = (t) => Number(t.replace(",", "."));
  shown.forEach((row, r) => {
    for (let c = 0; c < 3; ++c) assert.equal(number(row[c]), number(printed[r][c]), `row ${r} column ${c}`);
    assert.deepEqual(row.slice(3), printed[r].slice(3), `row ${r}`);
  });
}

export async function waitForDownload(folder, name) {
  for (let i = 0; i < 100; ++i) {
    if (existsSync(join(folder, name)) && !readdirSync(folder).some((f) => f.endsWith(".crdownload")))
      return join(folder, name);
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no download ${name} in ${readdirSync(folder).join(", ")}`);
}

// The question "Zapis danych" as it stands: its text, or null when none is asked.
export const question = (page) =>
  page.$eval("#question", (d) => (d.open ? d.querySelector("#question-text").textContent : null));

export async function answer(page, button) {
  await page.waitForSelector("#question[open]");
  await page.click(`#question-${button}`);
  await page.waitForFunction(() => !document.querySelector("#question").open);
}

// Types into the title field, replacing it: a change every command must ask about.
export async function changeTitle(page, text) {
  const title = await page.$("#title");
  await title.click({ clickCount: 3 });
  await title.type(text);
  await page.waitForFunction(() => !document.querySelector("#modified-mark").hidden);
}
