// "Weryfikacja wg PN-EN 1997-1" in headless Chromium: the dialog with the desktop's values, a
// refused field that keeps it open, the saved settings marking the project changed and going
// into its file, and the box on "Wyniki" after a run.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { calculate, newPage, openExample, openPage, waitForDownload } from "./page_helpers.mjs";
import { examplesDir } from "./paths.mjs";

let browser, close;
const scratch = mkdtempSync(join(tmpdir(), "tervana-page-ec7-"));
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
  rmSync(scratch, { recursive: true, force: true });
});

async function retype(page, field, text) {
  const input = await page.$(`#ec7 [data-ec7=${field}]`);
  await input.click({ clickCount: 3 });
  await input.type(text);
}

test("the verification's dialog refuses, saves into the project and its box shows after a run", async () => {
  const { page, downloads, errors } = await newPage(browser);
  await openPage(page);
  await openExample(page, "pal-wiercony-namul.pal");
  await page.click("#show-ec7");
  assert.equal(await page.$eval("#ec7", (d) => d.open), true);
  assert.equal(await page.$eval("#ec7 [data-ec7=gammaST]", (e) => e.value), "1,15");
  assert.equal(await page.$eval("#ec7 [data-recommended=gammaST]", (e) => e.textContent), "zalecane 1,15");
  // Design loads: the characteristic ones cannot be typed.
  assert.equal(await page.$eval("#ec7 [data-ec7=gk]", (e) => e.disabled), true);

  await page.click("#ec7 [data-ec7=enabled]");
  await retype(page, "gammaB", "abc");
  await page.click("#ec7-save");
  assert.equal(await page.$eval("#ec7", (d) => d.open), true);
  assert.deepEqual(await page.$$eval("#messages-list li", (l) => l.map((e) => e.textContent)),
    ["Współczynnik γb musi być liczbą."]);
  assert.equal(await page.$eval("#modified-mark", (e) => e.hidden), true);

  await retype(page, "gammaB", "1,10");
  await retype(page, "fcd", "900");
  // ξ3 typed (a national annex's value): below 1 it is refused by name, as γ is.
  assert.equal(await page.$eval("#ec7 [data-ec7=xi3]", (e) => e.value), "");
  await retype(page, "xi3", "0,95");
  await page.click("#ec7-save");
  assert.deepEqual(await page.$$eval("#messages-list li", (l) => l.map((e) => e.textContent)),
    ["Współczynnik ξ3 nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który zmniejsza bezpieczeństwo)."]);
  await retype(page, "xi3", "1,45");
  await page.click("#ec7-save");
  assert.equal(await page.$eval("#ec7", (d) => d.open), false);
  await page.waitForFunction(() => !document.querySelector("#modified-mark").hidden);

  await calculate(page);
  assert.equal(await page.$eval("#ec7-box", (e) => e.hidden), false);
  const lines = await page.$$eval("#ec7-lines p", (l) => l.map((e) => [e.textContent, e.className]));
  assert.match(lines[0][0], /γm = 1,0/);
  assert.ok(lines.some(([text]) => text.startsWith("Współczynniki korelacyjne: ξ3 = 1,45 (wartość użytkownika), ξ4 = 1,40 (PN-EN 1997-1, tabl. A.10)")));
  // γRd = 1,00 without a reason is warned of.
  assert.ok(lines.some(([text, cls]) => /^Uwaga: .*γRd/.test(text) && cls === "warning"));
  assert.match(await page.$eval("#ec7-length", (e) => e.textContent), /^Lc = .*Fc,d,tot = 900,00 kN/);

  // "Wyniki szczegółowe": the verification per length under the level table.
  await page.click("#show-detailed");
  await page.waitForSelector("#detailed:not([hidden])");
  assert.equal(await page.$eval("#detailed-ec7", (e) => e.hidden), false);
  const cells = await page.$$eval("#detailed-ec7-table tbody tr", (l) => l.map((tr) => tr.cells[tr.cells.length - 1].textContent));
  assert.ok(cells.length > 0);
  for (const verdict of cells) assert.match(verdict, /^(spełnia|nie spełnia( – .+)?)$/);
  await page.click("#close-detailed");

  await page.click("#save-project");
  const saved = readFileSync(await waitForDownload(downloads, "pal-wiercony-namul.pal"), "latin1");
  assert.match(saved, /\r\n\[EC7\]\r\nEC7_VERIFICATION=1\r\n/);
  assert.match(saved, /\r\nEC7_FCD=900\r\n/);
  assert.match(saved, /\r\nEC7_XI3=1\.45\r\n/);
  assert.deepEqual(errors, []);
});

// A borehole of the example's pile: the layer's IL changed, the pile's D as given.
function borehole(name, idil, section = "", diameter = "0.80") {
  const text = readFileSync(join(examplesDir, "pal-wiercony-namul.pal"), "latin1")
    .replace("LAYER1_IDIL=0.50", `LAYER1_IDIL=${idil}`).replace("PILE_DIAMETER=0.80", `PILE_DIAMETER=${diameter}`);
  writeFileSync(join(scratch, name), text + section, "latin1");
  return join(scratch, name);
}

async function chooseSummaryFiles(page, paths) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#show-summary")]);
  await chooser.accept(paths);
  await page.waitForSelector("#summary:not([hidden])");
}

const summaryFiles = (page) => page.$$eval("#summary-table tbody tr", (rows) => rows.map((tr) => tr.cells[0].textContent));

test("\"Zestawienie projektów\" of one pile in several boreholes shows the verification's table under the list, or why not", async () => {
  const { page, errors } = await newPage(browser);
  await openPage(page);
  const section = "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_MODEL_FACTOR_NOTE=x\r\n";
  await chooseSummaryFiles(page, [borehole("otwor1.pal", "0.50", section), borehole("otwor2.pal", "0.20"), borehole("otwor3.pal", "0.70")]);
  assert.equal(await page.$eval("#summary-ec7", (e) => e.hidden), true, "the mode starts off");

  await page.click("#summary-boreholes");
  await page.waitForSelector("#summary-ec7:not([hidden])");
  assert.deepEqual(await summaryFiles(page), ["otwor1.pal", "otwor2.pal", "otwor3.pal"]);
  const lines = await page.$$eval("#summary-ec7-lines p", (l) => l.map((e) => e.textContent));
  assert.equal(lines[0], "Weryfikacja wg PN-EN 1997-1 - zestawienie projektów");
  assert.match(lines[1], /^Opory obliczone z 3 projektów tego samego pala/);
  const head = await page.$$eval("#summary-ec7-table thead th", (l) => l.map((e) => e.textContent));
  assert.deepEqual(head.slice(0, 3), ["Lc [m]", "Rc,cal,mean [kN]", "Rc,cal,min [kN]"]);
  const rows = await page.$$eval("#summary-ec7-table tbody tr", (l) => l.map((tr) => Array.from(tr.cells, (c) => c.textContent)));
  assert.ok(rows.length > 0);
  for (const row of rows) assert.match(row.at(-1), /^(spełnia|nie spełnia( – .+)?)$/);
  assert.match(await page.$eval("#summary-ec7-shortest", (e) => e.textContent), /PN-EN 1997-1: Lc = \d+,\d\d m\./);

  // The mode off: the list alone.
  await page.click("#summary-boreholes");
  assert.equal(await page.$eval("#summary-ec7", (e) => e.hidden), true);

  // Another pile among the files: why, in red, no table, every file still listed.
  await page.click("#summary-boreholes");
  await page.keyboard.press("Escape");
  await chooseSummaryFiles(page, [borehole("otwor1.pal", "0.50"), borehole("inny.pal", "0.20", "", "1.00")]);
  assert.deepEqual(await summaryFiles(page), ["otwor1.pal", "inny.pal"]);
  const refusal = await page.$$eval("#summary-ec7-lines p", (l) => l.map((e) => [e.textContent, e.className]));
  assert.match(refusal[1][0], /^Weryfikacji nie wykonano: Projekty nie dotyczą tego samego pala/);
  assert.equal(refusal[1][1], "warning");
  assert.equal(await page.$$eval("#summary-ec7-table tr", (l) => l.length), 0);
  assert.deepEqual(errors, []);
});
