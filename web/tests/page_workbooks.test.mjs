// The page's two workbooks, as a designer saves them in headless Chromium, against the
// desktop's (tervana-cli calc --xlsx and --xlsx-detailed): the same sheets under the same
// names, and in each the same cells with the same values and number formats. A single pile
// and a group, each with and without the verification to PN-EN 1997-1.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { calculate, newPage, openFile, openPage, waitForDownload } from "./page_helpers.mjs";
import { examplesDir, tervanaCli } from "./paths.mjs";
import { readWorkbook } from "./xlsx_cells.mjs";

let browser, close;
const scratch = mkdtempSync(join(tmpdir(), "tervana-page-workbooks-"));
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
  rmSync(scratch, { recursive: true, force: true });
});

// The example as it is, or with the verification on (with design loads, so that its table
// has the required capacities too), or with control characters in its title, which both
// workbooks must keep alike.
function project(example, ec7, title) {
  if (!ec7 && !title) return join(examplesDir, example);
  let bytes = readFileSync(join(examplesDir, example));
  if (title) bytes = Buffer.from(bytes.toString("latin1").replace(/FILE_TITLE=/, `FILE_TITLE=${title}`), "latin1");
  if (ec7) bytes = Buffer.concat([bytes, Buffer.from("[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\n", "latin1")]);
  const file = join(scratch, example.replace(".pal", `${ec7 ? "-ec7" : ""}${title ? "-tytul" : ""}.pal`));
  writeFileSync(file, bytes);
  return file;
}

// Every sheet's name and every cell: the same set of cells, each of the same value (numbers
// as numbers) and number format.
function assertSameWorkbook(page, desktop, what) {
  const ours = readWorkbook(page);
  const theirs = readWorkbook(desktop);
  assert.deepEqual(ours.map((s) => s.name), theirs.map((s) => s.name), `${what}: sheets`);
  ours.forEach((sheet, i) => {
    const other = theirs[i].cells;
    assert.deepEqual([...sheet.cells.keys()].sort(), [...other.keys()].sort(), `${what}: cells of ${sheet.name}`);
    for (const [ref, cell] of sheet.cells) assert.deepEqual(cell, other.get(ref), `${what}: ${sheet.name}!${ref}`);
  });
}

const cases = [
  ["pal-wiercony-namul.pal", false],
  ["pal-wiercony-namul.pal", true],
  ["grupa-cfa-torf.pal", false],
  ["grupa-cfa-torf.pal", true],
  ["pal-wiercony-namul.pal", false, "\x01Podpora\x0b4\x1f "],
];

for (const [example, ec7, title] of cases) {
  test(`${example}${ec7 ? " with the verification" : ""}${title ? " and control characters in its title" : ""}: both workbooks equal the desktop's cell by cell`, async () => {
    const file = project(example, ec7, title);
    const stem = basename(file, ".pal");
    const cli = join(scratch, stem);
    const native = spawnSync(tervanaCli, ["calc", file, "--decimal-separator", ",", ...(ec7 ? ["--ec7"] : []),
      "--xlsx", `${cli}.xlsx`, "--xlsx-detailed", `${cli}-detailed.xlsx`], { encoding: "utf8" });
    assert.equal(native.status, 0, native.stderr);

    const { page, downloads, errors } = await newPage(browser);
    await openPage(page);
    await openFile(page, file);
    await calculate(page);
    await page.click("#save-xlsx");
    const results = await waitForDownload(downloads, `${stem} - wyniki.xlsx`);
    assertSameWorkbook(readFileSync(results), readFileSync(`${cli}.xlsx`), "wyniki");
    await page.click("#show-detailed");
    await page.waitForSelector("#detailed:not([hidden])");
    await page.click("#save-detailed-xlsx");
    const detailed = await waitForDownload(downloads, `${stem} - wyniki szczegółowe.xlsx`);
    assertSameWorkbook(readFileSync(detailed), readFileSync(`${cli}-detailed.xlsx`), "wyniki szczegółowe");
    // The verification is in both exactly when the project has it on.
    for (const workbook of [results, detailed]) {
      const texts = [...readWorkbook(readFileSync(workbook))[0].cells.values()].map((c) => c.value);
      assert.equal(texts.some((t) => /PN-EN 1997-1/.test(t)), ec7, workbook);
    }
    assert.deepEqual(errors, []);
    await page.browserContext().close();
  });
}
