// The page by keyboard alone, and its layout: a file opened, a layer edited, the project
// calculated, a result read and the sheet printed without the mouse; no sideways scroll down
// to an 800 px window, where the pictures move below the cards; the whole page printed.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { calculate, cliTable, newPage, openExample, openPage } from "./page_helpers.mjs";
import { examplesDir } from "./paths.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
});

const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.dataset.cell || document.activeElement?.tagName);

// Presses a key, with Shift or Control held for "Shift+Tab", "Control+End".
async function press(page, chord) {
  const keys = chord.split("+");
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys.at(-1));
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
}

// Presses `chord` until the element `id` has the focus (a bounded number of times).
async function pressUntil(page, chord, id) {
  for (let i = 0; i < 40; ++i) {
    if ((await focused(page)) === id) return;
    await press(page, chord);
  }
  throw new Error(`${id} not reached with ${chord}; the focus is on ${await focused(page)}`);
}

test("by keyboard alone: open a file, edit a layer, calculate, read a result, print", async () => {
  const { page } = await newPage(browser, { width: 1366, height: 768 });
  await openPage(page);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => ++window.printed;
  });
  const file = join(examplesDir, "pal-prefabrykowany-40.pal");
  // (The browser's file dialog is caught from before the keys that open it.)
  const chooser = page.waitForFileChooser();
  await pressUntil(page, "Tab", "open-project");
  await page.keyboard.press("Enter");
  await (await chooser).accept([file]);
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "pal-prefabrykowany-40.pal");
  // The work goes on in the layers: the first layer's name has the focus, its row is current.
  assert.equal(await focused(page), "Nazwa");
  assert.equal(await page.$eval("#layers tbody tr:first-child", (tr) => tr.getAttribute("aria-selected")), "true");
  // One Tab stop: Tab leaves the grid for the next field.
  const stops = await page.$$eval("#layers [tabindex='0']", (e) => e.length);
  assert.equal(stops, 1);
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await focused(page), "IDIL");
  assert.equal(await page.$eval("#layers tbody tr:nth-child(2)", (tr) => tr.getAttribute("aria-selected")), "true");
  const before = await page.$eval("#layers tbody tr:nth-child(2) input[data-cell=IDIL]", (i) => i.value);
  await page.keyboard.type("0.5");
  await page.keyboard.press("Enter");
  assert.equal(await focused(page), "IDIL");
  assert.notEqual(before, "0,5");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await page.$eval("#layers tbody tr:nth-child(2) input[data-cell=IDIL]", (i) => i.value), "0,50");
  // ArrowDown below the last layer adds one; back up, untouched, it goes again.
  const count = await page.$$eval("#layers tbody tr", (r) => r.length);
  await press(page, "Control+End");
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.$$eval("#layers tbody tr", (r) => r.length), count + 1);
  await page.keyboard.press("ArrowUp");
  assert.equal(await page.$$eval("#layers tbody tr", (r) => r.length), count);

  await pressUntil(page, "Shift+Tab", "calculate");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#panel-wyniki:not([hidden]) #results:not([hidden])");
  // The focus is on the current length, the last listed one, as the desktop's grid takes it.
  const row = () => page.evaluate(() => {
    const tr = document.activeElement;
    return tr.tagName === "TR" ? [tr.getAttribute("aria-selected"), Array.from(tr.cells).slice(0, 8).map((c) => c.textContent)] : null;
  });
  const printed = cliTable(file);
  const [selected, cells] = await row();
  assert.equal(selected, "true");
  assert.equal(cells[1], String(Number(printed.at(-1)[1].replace(",", "."))));
  await page.keyboard.press("ArrowUp");
  assert.equal((await row())[0], "true");
  assert.match(await page.$eval("#verdict", (e) => e.textContent), /L=13,00 m$/);
  assert.equal(await page.$$eval("#results-table tbody [tabindex='0']", (e) => e.length), 1);

  await pressUntil(page, "Tab", "show-sheet");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#sheet:not([hidden]) .printed-page svg");
  assert.equal(await focused(page), "print-sheet");
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => window.printed), 1);
  assert.equal(await page.evaluate(() => document.body.classList.contains("printing-sheet")), true);
  await page.keyboard.press("Escape");
  assert.equal(await focused(page), "show-sheet");
  assert.equal(await page.evaluate(() => document.body.classList.contains("printing-sheet")), false);
  await pressUntil(page, "Shift+Tab", "print-page");
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => window.printed), 2);
});

test("no sideways scroll down to an 800 px window, the pictures below the cards there and beside them wider", async () => {
  for (const [width, beside] of [[800, false], [1366, true]]) {
    const { page } = await newPage(browser, { width, height: 700 });
    await openPage(page);
    await openExample(page, "grupa-cfa-torf.pal");
    await calculate(page);
    for (const tab of ["#tab-dane", "#tab-obliczenia", "#tab-wyniki"]) {
      await page.click(tab);
      const scroll = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(scroll <= width, `${width} px, ${tab}: ${scroll} px wide`);
    }
    const [work, pictures] = await page.$$eval(".work, .pictures", (e) => e.map((x) => x.getBoundingClientRect().toJSON()));
    assert.equal(pictures.left >= work.right, beside, `${width} px`);
    // The commands stay in view below the first screen.
    await page.evaluate(() => window.scrollTo(0, 2000));
    const top = await page.$eval("#calculate", (b) => b.getBoundingClientRect().top);
    assert.ok(top >= 0 && top < 100, `${width} px: "Oblicz" at ${top}`);
  }
});

test("the substitute foundation's box shows for a pile group only", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  assert.equal(await page.$eval("#group-box", (e) => getComputedStyle(e).display !== "none"), true);
  await openExample(page, "pal-prefabrykowany-40.pal");
  await calculate(page);
  assert.equal(await page.$eval("#group-box", (e) => getComputedStyle(e).display), "none");
  assert.equal(await page.$eval("#text-foundation-row", (e) => e.hidden), true);
});

test("the whole page printed keeps each chart on the page of its caption", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true }));
  const printed = spawnSync("pdftotext", ["-layout", "-", "-"], { input: pdf, encoding: "utf8" });
  if (printed.status !== 0) return;  // no pdftotext: the PDF itself is all there is to see
  const pages = printed.stdout.split("\f");
  // Each caption with its chart's own axis label, and every card printed.
  for (const [caption, axis] of [["Przyrost nośności na wciskanie", "Nt [kN]"], ["Przyrost nośności na wyciąganie", "Nw [kN]"]]) {
    const on = pages.findIndex((p) => p.includes(caption));
    assert.ok(on >= 0, caption);
    assert.ok(pages[on].includes(axis), `${caption} and ${axis} on page ${on + 1}`);
  }
  for (const text of ["Parametry podłoża gruntowego", "Zakres obliczeń", "Tabela wyników", "Przekrój geotechniczny"])
    assert.ok(printed.stdout.includes(text), text);
  assert.doesNotMatch(printed.stdout, /Otwórz przykład/);
});
