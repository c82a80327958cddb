// The page end to end in headless Chromium, opened from disk as a designer opens it: an
// example calculated, the table against tervana-cli, a refused value, an edited layer saved
// and opened again, the sheet printed to PDF. With TERVANA_SCREENSHOTS=folder it also leaves
// the picture of the results the README and the manual show.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { examplesDir, tervanaCli, webOut } from "./paths.mjs";

let browser, close, page;
const downloads = mkdtempSync(join(tmpdir(), "tervana-downloads-"));

before(async () => {
  ({ browser, close } = await launchBrowser());
  page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
});
after(async () => {
  await close();
  rmSync(downloads, { recursive: true, force: true });
});

async function openPage() {
  await page.goto(pathToFileURL(join(webOut, "index.html")).href);
  await page.waitForSelector("body.ready");
}

async function openFile(path) {
  const picker = await page.$("#open-file");
  await picker.uploadFile(path);
  await page.waitForFunction((name) => document.querySelector("#file-name").textContent === name, {},
    path.split("/").pop());
}

const tableTexts = () =>
  page.$$eval("#results-table tbody tr", (rows) =>
    rows.map((tr) => Array.from(tr.cells).map((td) => td.textContent)));

// The values of every input of the page and of the layer grid, as a designer sees them.
const shownInputs = () =>
  page.$$eval("main input, main select", (inputs) =>
    inputs.map((i) => (i.type === "radio" || i.type === "checkbox" ? String(i.checked) : i.value)));

async function waitForDownload(name) {
  for (let i = 0; i < 100; ++i) {
    if (existsSync(join(downloads, name)) && !readdirSync(downloads).some((f) => f.endsWith(".crdownload")))
      return join(downloads, name);
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no download ${name}`);
}

test("an example calculated shows the table of tervana-cli, the verdict and the pictures", async () => {
  await openPage();
  const file = join(examplesDir, "grupa-cfa-torf.pal");
  await openFile(file);
  await page.click("#calculate");
  await page.waitForSelector("#results:not([hidden])");
  const shown = await tableTexts();
  // tervana-cli prints the same table with the decimal comma: Z, Lc, Lg with two decimals,
  // the capacities with the precision the page uses.
  const cli = spawnSync(tervanaCli, ["calc", file, "--decimal-separator", ","], { encoding: "utf8" });
  const printed = cli.stdout.split("\n").slice(1).filter((l) => /^\s+-?\d/.test(l)).map((l) => l.trim().split(/\s+/));
  assert.equal(shown.length, printed.length);
  const number = (t) => Number(t.replace(",", "."));
  shown.forEach((row, r) => {
    for (let c = 0; c < 3; ++c) assert.equal(number(row[c]), number(printed[r][c]), `row ${r} column ${c}`);
    assert.deepEqual(row.slice(3), printed[r].slice(3), `row ${r}`);
  });
  // The rows the normative conditions refuse are red, the last length's verdict is shown.
  const colours = await page.$$eval("#results-table tbody tr", (rows) => rows.map((tr) => tr.style.color));
  assert.ok(colours.includes("rgb(255, 0, 0)") && colours.includes("rgb(0, 0, 0)"));
  for (const id of ["#picture-profile", "#picture-compression", "#picture-tension"])
    assert.ok(await page.$(`${id} svg text`), id);
  if (process.env.TERVANA_SCREENSHOTS) {
    await page.setViewport({ width: 1400, height: 1000 });
    const results = await page.$("#results");
    await results.screenshot({ path: join(process.env.TERVANA_SCREENSHOTS, "przegladarka.png") });
  }
  // The longest pile stands less than 5·D' above the profile's end: not recommended, and why.
  assert.equal(await page.$eval("#verdict", (e) => e.textContent), "NIEZALECANA DŁUGOŚĆ PALA L=16,00 m");
  assert.match(
    await page.$eval("#unexplored", (e) => (e.hidden ? "" : e.textContent)),
    /nie rozpoznano podłoża na głębokość 5D \(do 20,40 m ppt\) - długość pala niezalecana\./,
  );
  assert.ok(await page.$eval("#negative-capacity", (e) => e.hidden));
  // The shortest pile carries less than the negative friction: the note under the formulas.
  await page.click("#results-table tbody tr:first-child");
  await page.waitForFunction(() => !document.querySelector("#negative-capacity").hidden);
  assert.equal(
    await page.$eval("#negative-capacity", (e) => e.textContent),
    "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0, Ntgr < 0).",
  );
});

test("a value that is no number and an incomplete project get their messages", async () => {
  await openPage();
  await page.click("#new-project");
  await page.click("#calculate");
  await page.waitForSelector("#messages:not([hidden])");
  const lines = await page.$$eval("#messages-list li", (li) => li.map((e) => e.textContent));
  assert.ok(lines.length > 0);
  assert.match(await page.$eval("#messages-title", (e) => e.textContent), /Niepełne dane/);
  // Two separators pass the key filter, but not the conversion; the cell keeps its value.
  const cell = await page.$("#layers tbody tr input[data-cell=H]");
  await cell.click();
  await cell.type("1.2.3x");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.querySelector("#messages-list").textContent.includes("nie jest"));
  assert.equal(await page.$eval("#messages-list", (e) => e.textContent), "'1,2,3' nie jest poprawną wartością liczbową.");
  assert.equal(await cell.evaluate((e) => e.value), "");
});

test("an edited layer is saved and opened again with nothing lost", async () => {
  await openPage();
  await openFile(join(examplesDir, "pal-prefabrykowany-40.pal"));
  const idil = await page.$("#layers tbody tr:nth-child(2) input[data-cell=IDIL]");
  await idil.click({ clickCount: 3 });
  await idil.type("0.57");
  await page.keyboard.press("Enter");
  await page.select("#layers tbody tr:nth-child(2) select", "Glina piaszczysta");
  await page.click("#layer-append");
  await page.select("#layers tbody tr:last-child select", "Żwir");
  const last = await page.$("#layers tbody tr:last-child input[data-cell=H]");
  await last.click();
  await last.type("25,5");
  await page.keyboard.press("Tab");
  const title = await page.$("#title");
  await title.click({ clickCount: 3 });
  await title.type("Hala — łożysko żółwia");
  const before = await shownInputs();
  await page.click("#save-project");
  const saved = await waitForDownload("pal-prefabrykowany-40.pal");
  await page.click("#new-project");
  await openFile(saved);
  assert.deepEqual(await shownInputs(), before);
  assert.equal(readFileSync(saved).includes(Buffer.from("LAYER2_IDIL=0.57")), true);
});

test("the calculation sheet prints to a PDF", async () => {
  await openPage();
  await openFile(join(examplesDir, "pal-prefabrykowany-40.pal"));
  await page.click("#calculate");
  await page.waitForSelector("#results:not([hidden])");
  await page.click("#show-sheet");
  await page.waitForSelector("#sheet:not([hidden]) .line.title");
  await page.evaluate(() => document.body.classList.add("printing-sheet"));
  const pdf = Buffer.from(await page.pdf({ format: "A4" }));
  assert.equal(pdf.subarray(0, 5).toString(), "%PDF-");
  const text = spawnSync("pdftotext", ["-", "-"], { input: pdf, encoding: "utf8" });
  if (text.status === 0) {
    assert.match(text.stdout, /Arkusz obliczeniowy nośności pala/);
    assert.doesNotMatch(text.stdout, /Wykonaj obliczenia nośności/);
  }
});

test("the page served by a static server calculates as opened from disk", async () => {
  // A plain file server on the loopback address, for this test only.
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
  const server = createServer((request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.slice(1) || "index.html";
    const path = join(webOut, name);
    if (!/^[a-z.]+$/.test(name) || !existsSync(path)) return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[name.slice(name.lastIndexOf("."))] ?? "application/octet-stream" });
    response.end(readFileSync(path));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  try {
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForSelector("body.ready");
    await page.select("#examples", "pal-wiercony-namul.pal");
    await page.click("#calculate");
    await page.waitForSelector("#results:not([hidden])");
    const served = await tableTexts();
    await openPage();
    await page.select("#examples", "pal-wiercony-namul.pal");
    await page.click("#calculate");
    await page.waitForSelector("#results:not([hidden])");
    assert.deepEqual(served, await tableTexts());
    assert.ok(served.length > 0);
  } finally {
    server.close();
  }
});
