// The desktop's commands on the page: "Cofnij" and "Ponów" over every kind of edit back to the
// opened file and forward again, the program's keys in place of the browser's own, and the
// windows laid out for a laptop's 1366 × 768: "Wyniki szczegółowe", the focused field and the
// chart clear of the command bar, the whole page printed, the offer of drafts, the user pile;
// the files opened last, the windows' CSV and prints, and the help.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import {
  calculate, changeTitle, newPage, openExample, openFile, openPage, pageUrl, waitForDownload,
} from "./page_helpers.mjs";
import { examplesDir } from "./paths.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
});

const EXAMPLE = "pal-prefabrykowany-40.pal";

// Everything the cards "Dane" show: each field, option, list and layer cell.
const inputs = (page) =>
  page.evaluate(() =>
    Array.from(document.querySelectorAll("#panel-dane input, #panel-dane select")).map((e) =>
      e.type === "radio" || e.type === "checkbox" ? `${e.name || e.dataset.check}=${e.checked}` : e.value,
    ),
  );

const markShown = (page) => page.$eval("#modified-mark", (e) => !e.hidden);

async function press(page, chord) {
  const keys = chord.split("+");
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys.at(-1));
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
}

async function typeIntoCell(page, row, cell, text) {
  const input = await page.$(`#layers tbody tr:nth-child(${row}) input[data-cell=${cell}]`);
  await input.click();
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await input.type(text);
  await page.keyboard.press("Enter");
}

test("Cofnij and Ponów take every kind of edit back to the opened file and forward again", async () => {
  const { page, errors } = await newPage(browser, { width: 1366, height: 768 });
  await openPage(page);
  await openExample(page, EXAMPLE);
  assert.equal(await page.$eval("#undo", (b) => b.disabled), true);
  const states = [await inputs(page)];
  const step = async (what, edit) => {
    await edit();
    // A cell with the focus shows the text as typed; elsewhere it shows the value.
    await page.focus("#title");
    const now = await inputs(page);
    assert.notDeepEqual(now, states.at(-1), what);
    states.push(now);
  };
  await step("the title typed, one step for all its keys", () => changeTitle(page, "Inny tytuł"));
  await step("a layer cell typed", () => typeIntoCell(page, 2, "IDIL", "0,45"));
  await step("an option clicked", () => page.click("input[name=water][value='1'], input[data-choice=GROUND_WATER]:not(:checked)"));
  await step("a layer appended", () => page.click("#layer-append"));
  await step("its soil named", async () => {
    await page.select("#layers tbody tr:last-child select", await page.$eval("#layers tbody tr:last-child select option:nth-child(3)", (o) => o.value));
  });
  await step("a layer deleted", async () => {
    await page.click("#layers tbody tr:nth-child(1) input[data-cell=H]");
    await page.click("#layer-delete");
  });
  // "Przyjmij" in "Dobór pala", which the desktop's undo takes back too.
  await step("a variant taken", async () => {
    await page.click("#show-variants");
    await page.waitForSelector("#variants:not([hidden])");
    await page.click("#calculate-variants");
    await page.waitForSelector("#variants-table button");
    await page.click("#variants-table button");
    await page.waitForSelector("#variants[hidden]");
  });
  assert.equal(await markShown(page), true);

  // Back, by the button and by Ctrl+Z alike (from a field: the project's undo, not the field's).
  await page.focus("#title");
  for (let i = states.length - 1; i > 0; --i) {
    if (i % 2) await press(page, "Control+KeyZ");
    else await page.click("#undo");
    assert.deepEqual(await inputs(page), states[i - 1], `undone to state ${i - 1}`);
  }
  assert.equal(await page.$eval("#undo", (b) => b.disabled), true);
  await page.waitForFunction(() => document.querySelector("#modified-mark").hidden);
  // And forward, by Ctrl+Y and Ctrl+Shift+Z.
  for (let i = 1; i < states.length; ++i) {
    await press(page, i % 2 ? "Control+KeyY" : "Control+Shift+KeyZ");
    assert.deepEqual(await inputs(page), states[i], `redone to state ${i}`);
  }
  assert.equal(await page.$eval("#redo", (b) => b.disabled), true);
  await page.waitForFunction(() => !document.querySelector("#modified-mark").hidden);
  // A new edit after an undo leaves nothing to redo; a new project, nothing to undo.
  await page.click("#undo");
  await changeTitle(page, "Po cofnięciu");
  assert.equal(await page.$eval("#redo", (b) => b.disabled), true);
  await openExample(page, "grupa-cfa-torf.pal");
  assert.equal(await page.$eval("#undo", (b) => b.disabled), true);
  assert.deepEqual(errors, []);
});

test("the program's keys give the page's commands, never the browser's", async () => {
  const { page, pickers, dialogs } = await newPage(browser);
  await openPage(page);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => ++window.printed;
    // What reached the page's own listeners after its key handling: the browser acts on a
    // key only when no listener prevented it.
    window.prevented = [];
    window.addEventListener("keydown", (e) => {
      if (e.ctrlKey) window.prevented.push(`${e.code}:${e.defaultPrevented}`);
    });
  });
  await openExample(page, EXAMPLE);
  await changeTitle(page, "Klawisze");
  // Ctrl+S writes the project through the save picker, as "Zapisz" does.
  await press(page, "Control+KeyS");
  await page.waitForFunction(() => document.querySelector("#modified-mark").hidden);
  assert.deepEqual(pickers.asked, [EXAMPLE]);
  // Ctrl+P prints the page; over the sheet, the sheet.
  await press(page, "Control+KeyP");
  assert.equal(await page.evaluate(() => window.printed), 1);
  await calculate(page);
  await page.click("#show-sheet");
  await page.waitForSelector("#sheet:not([hidden]) .printed-page svg");
  await press(page, "Control+KeyP");
  assert.equal(await page.evaluate(() => document.body.classList.contains("printing-sheet")), true);
  // With a window open, the project's commands wait: Ctrl+N asks nothing of the changed project.
  assert.equal(await markShown(page), true);
  await press(page, "Control+KeyN");
  assert.equal(await page.$eval("#question", (d) => d.open), false);
  await page.click("#close-sheet");
  // Ctrl+O and Ctrl+N ask about the changed project first, as the buttons do.
  await page.click("#tab-dane");
  await changeTitle(page, "Zmiana");
  await press(page, "Control+KeyN");
  await page.waitForSelector("#question[open]");
  await page.click("#question-cancel");
  await press(page, "Control+KeyO");
  await page.waitForSelector("#question[open]");
  await page.click("#question-cancel");
  // Ctrl+Z in the title takes the project's step back, not the field's own undo.
  await press(page, "Control+KeyZ");
  assert.equal(await page.$eval("#title", (i) => i.value), "Klawisze");
  const prevented = await page.evaluate(() => window.prevented);
  for (const key of ["KeyS", "KeyP", "KeyN", "KeyO", "KeyZ"])
    assert.ok(prevented.includes(`${key}:true`) && !prevented.includes(`${key}:false`), `${key}: ${prevented}`);
  assert.deepEqual(dialogs, []);
});

test("Wyniki szczegółowe at 1366 px: each table under its title, the legend outside, the columns as wide as their numbers", async () => {
  const { page } = await newPage(browser, { width: 1366, height: 768 });
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  await page.click("#show-detailed");
  await page.waitForSelector("#detailed:not([hidden]) table");
  const view = await page.$eval("#detailed-levels", (levels) => ({
    titles: Array.from(levels.querySelectorAll("h3"), (h) => h.textContent),
    legends: Array.from(levels.querySelectorAll("dl.legend"), (dl) => dl.querySelectorAll("dt").length),
    tables: Array.from(levels.querySelectorAll("table"), (t) => ({
      widths: Array.from(t.querySelectorAll("tbody tr:first-child td"), (td) => td.getBoundingClientRect().width),
      heads: Array.from(t.querySelectorAll("thead tr:first-child th"), (th) => th.textContent),
      rows: t.querySelectorAll("tbody tr").length,
      right: t.getBoundingClientRect().right,
    })),
    texts: Array.from(levels.querySelectorAll("table"), (t) => t.textContent).join(" "),
  }));
  // The pile and, for a group, the substitute foundation: a title, a grid and a legend each.
  assert.deepEqual(view.titles, [
    "NOŚNOŚĆ PALA - TABLICA WYNIKÓW SZCZEGÓŁOWYCH",
    "NOŚNOŚĆ FUNDAMENTU ZASTĘPCZEGO - TABLICA WYNIKÓW SZCZEGÓŁOWYCH",
  ]);
  assert.equal(view.tables.length, 2);
  assert.equal(view.legends.length, 2);
  assert.ok(view.legends.every((n) => n > 3), `${view.legends}`);
  assert.doesNotMatch(view.texts, /Oznaczenia|TABLICA/);
  for (const t of view.tables) {
    assert.ok(t.heads.includes("Z") && t.heads.includes("Lc"), `${t.heads}`);
    assert.ok(t.rows > 10);
    assert.ok(Math.max(...t.widths) < 130, `columns ${t.widths.map(Math.round)}`);
  }
  // The pile's columns all in view at 1366 px.
  assert.ok(view.tables[0].right <= 1366, `${view.tables[0].right}`);
});

test("Shift+Tab at 1366 × 768 keeps each field clear of the command bar, and the chart in view", async () => {
  const { page } = await newPage(browser, { width: 1366, height: 768 });
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  await page.click("#tab-dane");
  // From the end of the card upwards, field by field.
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  const fields = await page.$$("#panel-dane input:not([type=radio]):not([type=checkbox]):not([disabled]), #panel-dane select");
  await fields.at(-1).focus();
  const covered = [];
  for (let i = 0; i < 25; ++i) {
    await press(page, "Shift+Tab");
    await new Promise((r) => setTimeout(r, 30));
    const where = await page.evaluate(() => {
      const e = document.activeElement;
      const bar = document.querySelector("body > header").getBoundingClientRect().bottom;
      const box = e.getBoundingClientRect();
      const pictures = document.querySelector(".pictures").getBoundingClientRect();
      const chart = document.querySelector(".pictures figure:not([hidden]) svg").getBoundingClientRect();
      return {
        name: e.getAttribute("aria-label") || e.closest("label")?.textContent.trim().slice(0, 30) || e.id || e.tagName,
        inBar: document.querySelector("body > header").contains(e),
        hidden: box.top < bar || box.bottom > innerHeight,
        chartHidden: pictures.top < bar - 1 || chart.bottom > innerHeight + 1 || chart.top < bar - 1,
      };
    });
    if (where.inBar) break;
    if (where.hidden || where.chartHidden) covered.push(where);
  }
  assert.deepEqual(covered, []);
});

test("the whole page printed has the normative parameters never opened and the group table's grades whole", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await page.evaluate(() => {
    window.print = () => {};
  });
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  await page.click("#print-page");
  // The card never entered is filled for the print.
  const values = await page.$$eval("#normative tbody td", (cells) => cells.map((c) => c.textContent || c.querySelector("input")?.value).filter(Boolean));
  assert.ok(values.length > 20, `${values.length} values`);
  // The grid laid out on the A4 sheet: within the printed width (210 mm less the margins).
  await page.emulateMediaType("print");
  await page.setViewport({ width: Math.floor(((210 - 30) / 25.4) * 96), height: 1000 });
  const [table, sheet] = await page.evaluate(() => [
    document.querySelector("#results-table th.grade").getBoundingClientRect().right,
    document.documentElement.clientWidth,
  ]);
  assert.ok(table <= sheet, `"Ocena" ends at ${table} px of ${sheet}`);
  await page.emulateMediaType(null);
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true }));
  const printed = spawnSync("pdftotext", ["-layout", "-", "-"], { input: pdf, encoding: "utf8" });
  if (printed.status !== 0) return;
  assert.match(printed.stdout, /Ocena/);
  assert.match(printed.stdout, /poprawna/);
  assert.ok(values.slice(0, 4).every((v) => printed.stdout.includes(v)), values.slice(0, 4).join(" "));
});

test("the offer of drafts names the title, the layers and the last change; the user pile's coefficients stay in their frame", async () => {
  const { page, context } = await newPage(browser, { width: 1366, height: 768 });
  await openPage(page);
  await openExample(page, EXAMPLE);
  await changeTitle(page, "Hala B");
  const ground = await page.$("input[data-field=Edit17]");
  await ground.click({ clickCount: 3 });
  await ground.type("101,5");
  await new Promise((r) => setTimeout(r, 800));  // the draft of the last change written
  const later = await context.newPage();
  await page.close({ runBeforeUnload: false });
  await later.goto(pageUrl());
  await later.waitForSelector("#drafts[open]");
  const offered = await later.$eval("#drafts-list li", (li) => li.textContent);
  assert.match(offered, /„pal-prefabrykowany-40\.pal”, tytuł „Hala B”, 5 warstw, ostatnia zmiana: Rzędna terenu m npm; zmieniony /);
  await later.click("#drafts-later");

  await later.select("#pile-type", await later.$$eval("#pile-type option", (o) => o.find((x) => /użytkownika/.test(x.textContent)).value));
  await later.click("#show-user-pile");
  await later.waitForSelector("#user-pile[open]");
  const [table, frame] = await later.$eval("#user-pile table.coefficients", (t) => [
    t.getBoundingClientRect().right,
    t.closest("fieldset").getBoundingClientRect().right,
  ]);
  assert.ok(table <= frame, `the table ends at ${table} px, its frame at ${frame}`);
});

test("Ostatnie pliki: the files opened last, newest first and each once, opened again from the list", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  assert.equal(await page.$eval("#recent", (d) => d.hidden), true);
  for (const name of [EXAMPLE, "grupa-cfa-torf.pal", EXAMPLE]) await openFile(page, join(examplesDir, name));
  await page.click("#recent summary");
  assert.deepEqual(await page.$$eval("#recent-list button", (b) => b.map((x) => x.textContent)), [`1 ${EXAMPLE}`, "2 grupa-cfa-torf.pal"]);
  await page.click("#recent-list li:nth-child(2) button");
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "grupa-cfa-torf.pal");
  assert.equal(await page.$eval("#recent", (d) => d.open), false);
});

test("the windows' CSV and prints: Dobór pala and Zestawienie projektów as CSV, the summary's PDF pages, Wyniki szczegółowe to the print window", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  await openExample(page, EXAMPLE);
  await page.click("#show-variants");
  await page.waitForSelector("#variants:not([hidden])");
  assert.equal(await page.$eval("#variants-csv", (b) => b.disabled), true);
  await page.click("#calculate-variants");
  await page.waitForSelector("#variants-table button");
  await page.click("#variants-csv");
  const variants = readFileSync(await waitForDownload(downloads, `${EXAMPLE.replace(".pal", "")} - dobór pala.csv`), "utf8");
  const listed = await page.$$eval("#variants-table tbody tr", (rows) => rows.length);
  assert.equal(variants.trimEnd().split("\r\n").length, listed + 1);
  await page.click("#close-variants");

  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#show-summary")]);
  await chooser.accept([join(examplesDir, EXAMPLE), join(examplesDir, "grupa-cfa-torf.pal")]);
  await page.waitForSelector("#summary:not([hidden])");
  await page.click("#summary-csv");
  const summary = readFileSync(await waitForDownload(downloads, "zestawienie projektów.csv"), "utf8");
  assert.equal(summary.trimEnd().split("\r\n").length, 3);
  // The desktop's PDF pages of the table, over the window, which stays open under them.
  await page.click("#print-summary");
  await page.waitForSelector("#report:not([hidden]) .printed-page svg");
  assert.match(await page.$eval("#report-pages", (e) => e.textContent), /ZESTAWIENIE PROJEKTÓW/);
  await page.click("#close-report");
  assert.equal(await page.$eval("#summary", (e) => e.hidden), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "print-summary");
  await page.keyboard.press("Escape");

  // "Drukuj…" of "Wyniki szczegółowe": the print window with the intermediate values only.
  await calculate(page);
  await page.click("#show-detailed");
  await page.waitForSelector("#detailed:not([hidden]) table");
  await page.click("#print-detailed");
  await page.waitForSelector("#report-choice[open]");
  const ticked = await page.$$eval("#report-choice input[type=checkbox]", (b) => b.filter((x) => x.checked).map((x) => x.id));
  assert.deepEqual(ticked.filter((id) => !/foundation/.test(id)), ["report-pile-values"]);
});

test("Pomoc: the desktop's manual and change history from the folder beside the page, F1, and O programie", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await page.click("#show-help");
  await page.waitForSelector("#help[open]");
  assert.equal(await page.$eval("#about-name", (e) => e.textContent), "Tervana Molvik");
  assert.equal(await page.$eval("#about-version", (e) => e.textContent), "wersja 3.0");
  assert.match(await page.$eval("#about-text", (e) => e.textContent), /^Program służy do obliczania nośności pali/);
  const links = await page.$$eval("#help a", (a) => a.map((x) => [x.textContent, x.getAttribute("href")]));
  assert.deepEqual(links, [["Instrukcja użytkowania", "Pomoc/Instrukcja.pdf"], ["Historia wprowadzanych zmian", "Pomoc/Zmiany.pdf"]]);
  await page.click("#close-help");
  const opened = page.browserContext().waitForTarget((t) => t.url().endsWith("/Pomoc/Instrukcja.pdf"));
  await page.keyboard.press("F1");
  await opened;
});
