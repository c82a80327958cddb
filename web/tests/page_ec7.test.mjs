// "Weryfikacja wg PN-EN 1997-1" in headless Chromium: the dialog with the desktop's values, a
// refused field that keeps it open, the saved settings marking the project changed and going
// into its file, and the box on "Wyniki" after a run.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { calculate, newPage, openExample, openPage, waitForDownload } from "./page_helpers.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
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
  await page.click("#ec7-save");
  assert.equal(await page.$eval("#ec7", (d) => d.open), false);
  await page.waitForFunction(() => !document.querySelector("#modified-mark").hidden);

  await calculate(page);
  assert.equal(await page.$eval("#ec7-box", (e) => e.hidden), false);
  const lines = await page.$$eval("#ec7-lines p", (l) => l.map((e) => [e.textContent, e.className]));
  assert.match(lines[0][0], /γm = 1,0/);
  // γRd = 1,00 without a reason is warned of.
  assert.ok(lines.some(([text, cls]) => /^Uwaga: .*γRd/.test(text) && cls === "warning"));
  assert.match(await page.$eval("#ec7-length", (e) => e.textContent), /^Lc = .*Fc,d = 900,00 kN/);

  await page.click("#save-project");
  const saved = readFileSync(await waitForDownload(downloads, "pal-wiercony-namul.pal"), "latin1");
  assert.match(saved, /\r\n\[EC7\]\r\nEC7_VERIFICATION=1\r\n/);
  assert.match(saved, /\r\nEC7_FCD=900\r\n/);
  assert.deepEqual(errors, []);
});
