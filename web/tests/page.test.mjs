// The page end to end in headless Chromium, opened from disk as a designer opens it: an
// example calculated against tervana-cli, refused values and their messages, an edited layer
// saved and opened again, the sheet printed to PDF, the page served by a static server. With
// TERVANA_SCREENSHOTS=folder it also leaves the picture of the results the README and the
// manual show.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import {
  assertSameTable, calculate, cliTable, newPage, openExample, openFile, openPage, pageUrl, tableTexts, waitForDownload,
} from "./page_helpers.mjs";
import { examplesDir, webOut } from "./paths.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
});

// The values of every input of the page and of the layer grid, as a designer sees them.
const shownInputs = (page) =>
  page.$$eval("main input, main select", (inputs) =>
    inputs.map((i) => (i.type === "radio" || i.type === "checkbox" ? String(i.checked) : i.value)));

test("an example calculated shows the table of tervana-cli, the grades, the verdict and the pictures", async () => {
  const { page, errors } = await newPage(browser);
  await openPage(page);
  const file = join(examplesDir, "grupa-cfa-torf.pal");
  await openFile(page, file);
  await calculate(page);
  assertSameTable(assert, await tableTexts(page), cliTable(file));
  // The rows the normative conditions refuse are in a red of AA contrast and say so in words;
  // a length not recommended is told apart from a correct one.
  const rows = await page.$$eval("#results-table tbody tr", (trs) =>
    trs.map((tr) => ({ grade: tr.lastElementChild.textContent, colour: getComputedStyle(tr).color, cls: tr.className })));
  const failing = rows.find((r) => r.grade === "niepoprawna");
  assert.ok(failing && failing.cls === "failing");
  assert.ok(rows.some((r) => r.grade === "poprawna") && rows.some((r) => r.grade === "niezalecana"));
  assert.notEqual(rows.find((r) => r.grade === "poprawna").cls, rows.find((r) => r.grade === "niezalecana").cls);
  // #b00000 on white is 7.6:1; the desktop's pure red would be 4.0:1, below AA.
  const red = await page.$eval("#results-table tbody tr.failing:not([aria-selected=true])", (tr) => getComputedStyle(tr).color);
  assert.equal(red, "rgb(176, 0, 0)");
  for (const id of ["#picture-profile", "#picture-compression", "#picture-tension"])
    assert.ok(await page.$(`${id} svg text`), id);
  if (process.env.TERVANA_SCREENSHOTS) {
    await page.screenshot({ path: join(process.env.TERVANA_SCREENSHOTS, "przegladarka.png") });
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
  assert.deepEqual(errors, []);
});

test("values that are no number, pastes that would lose characters and an incomplete project get their messages", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  await page.click("#calculate");
  await page.waitForSelector("#messages:not([hidden])");
  assert.match(await page.$eval("#messages-title", (e) => e.textContent), /Niepełne dane/);
  assert.ok((await page.$$("#messages-list li")).length > 0);
  await page.click("#messages-close");
  // Two separators pass the cell's keys, but not its conversion: the message names the layer
  // and the column, the page stays where it is and the text stays in the cell to be mended.
  await page.click("#layer-append");
  await page.click("#layer-append");
  const cell = await page.$("#layers tbody tr:nth-child(3) input[data-cell=H]");
  await cell.click();
  const scrolled = await page.evaluate(() => window.scrollY);
  await cell.type("5..8");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#messages:not([hidden])");
  assert.equal(await page.$eval("#messages-list", (e) => e.textContent),
    "warstwa 3, Z: „5,,8” nie jest poprawną wartością liczbową.");
  assert.equal(await page.evaluate(() => window.scrollY), scrolled);
  assert.equal(await cell.evaluate((e) => e === document.activeElement), true);
  assert.equal(await cell.evaluate((e) => e.value), "5,,8");
  // Left with the mouse, the refused text stays in its cell, and the project is not used
  // while the cell shows what the project does not hold.
  await page.click("#title");
  await page.click("#calculate");
  assert.equal(await page.$eval("#messages-list", (e) => e.textContent),
    "warstwa 3, Z: „5,,8” nie jest poprawną wartością liczbową.");
  assert.equal(await cell.evaluate((e) => e === document.activeElement), true);
  await page.keyboard.press("Escape");
  assert.equal(await cell.evaluate((e) => e.value), "");
  // A paste is taken whole or refused whole: "12,5<Tab>7" was once taken as 12,57.
  const paste = (selector, text) =>
    page.$eval(selector, (input, t) => {
      input.focus();
      input.select();
      const data = new DataTransfer();
      data.setData("text/plain", t);
      input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertFromPaste", dataTransfer: data, bubbles: true, cancelable: true }));
      return input.value;
    }, text);
  assert.equal(await paste("[data-field=Edit16]", "12,5\t7"), "");
  assert.match(await page.$eval("#messages-list", (e) => e.textContent),
    /^Wklejony tekst „12,5 7” nie jest liczbą, którą przyjmuje pole „Poziom ustabilizowanego zwierciadła wody gruntowej”/);
  assert.equal(await paste("[data-field=Edit16]", "-3,5"), "");
  assert.equal(await page.$eval("input[data-choice=GROUND_WATER][value='1']", (e) => e.checked), false);
  // A whole number is taken, and with it the option the field belongs to.
  assert.equal(await paste("[data-field=Edit16]", " 3.5 "), "3,5");
  assert.equal(await page.$eval("input[data-choice=GROUND_WATER][value='1']", (e) => e.checked), true);
  assert.equal(await paste("#layers tbody tr:nth-child(1) input[data-cell=IDIL]", "-0.25"), "-0,25");
  assert.equal(await paste("#layers tbody tr:nth-child(1) input[data-cell=IDIL]", "1e3"), "-0,25");
  assert.match(await page.$eval("#messages-list", (e) => e.textContent), /^warstwa 1, ID \/ IL: wklejony tekst „1e3”/);
  // A field left with a text that is no number says so, naming the field.
  const level = await page.$("[data-field=Edit4]");
  await level.type(",");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => document.querySelector("#messages-list").textContent.includes("zwieńczenia"));
  assert.equal(await page.$eval("#messages-list", (e) => e.textContent),
    "Rzędna spodu zwieńczenia pala: „,” nie jest poprawną wartością liczbową.");
});

test("an edited layer is saved and opened again with nothing lost", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  await openExample(page, "pal-prefabrykowany-40.pal");
  const idil = await page.$("#layers tbody tr:nth-child(2) input[data-cell=IDIL]");
  await idil.click();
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
  const before = await shownInputs(page);
  await page.click("#save-project");
  const saved = await waitForDownload(downloads, "pal-prefabrykowany-40.pal");
  await page.waitForFunction(() => document.querySelector("#modified-mark").hidden);
  await page.click("#new-project");
  await openFile(page, saved);
  assert.deepEqual(await shownInputs(page), before);
  assert.equal(readFileSync(saved).includes(Buffer.from("LAYER2_IDIL=0.57")), true);
});

test("the calculation sheet prints to a PDF with its header, page numbers and signature block on A4 pages", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  await openExample(page, "pal-prefabrykowany-40.pal");
  await calculate(page);
  await page.click("#show-sheet");
  await page.waitForSelector("#sheet:not([hidden]) .printed-page svg");
  // The desktop's pages of the sheet, each an A4 sheet with the running line and its number.
  const pages = await page.$$eval("#sheet-pages .printed-page", (ps) =>
    ps.map((p) => ({ text: p.textContent, width: p.getBoundingClientRect().width, height: p.getBoundingClientRect().height })));
  assert.ok(pages.length > 1);
  pages.forEach((p, i) => {
    assert.match(p.text, /pal-prefabrykowany-40\.pal, Lc = 14,00/);
    assert.match(p.text, new RegExp(`Strona ${i + 1} z ${pages.length}`));
    assert.ok(Math.abs(p.height / p.width - 297 / 210) < 0.01, `page ${i + 1} is A4 upright`);
  });
  await page.click("#download-sheet");
  const text = readFileSync(await waitForDownload(downloads, "pal-prefabrykowany-40-arkusz-Lc14.txt"), "utf8");
  assert.match(text, /^Arkusz obliczeniowy nośności pala Lc = 14,00 m/);
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true }));
  assert.equal(pdf.subarray(0, 5).toString(), "%PDF-");
  const printed = spawnSync("pdftotext", ["-layout", "-", "-"], { input: pdf, encoding: "utf8" });
  if (printed.status === 0) {
    const sheets = printed.stdout.split("\f").filter((p) => p.trim());
    assert.equal(sheets.length, pages.length);
    sheets.forEach((p, i) => assert.match(p, new RegExp(`Strona ${i + 1} z ${pages.length}`)));
    assert.match(printed.stdout, /Opracował:\s+Sprawdził:/);
    assert.match(printed.stdout, /imię i nazwisko, data, podpis\s+imię i nazwisko, data, podpis/);
    assert.doesNotMatch(printed.stdout, /Opracował:\|Sprawdził:|Wykonaj obliczenia nośności/);
  }
});

test("\"Drukuj raport\" prints the desktop's report pages, each A4 sheet turned its own way", async () => {
  const { page, errors } = await newPage(browser);
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  await page.click("#show-report");
  await page.waitForSelector("#report-choice[open]");
  // Filled as the desktop fills its print window: the listed range, the group's boxes shown.
  assert.deepEqual(await page.$$eval("#report-from, #report-to", (i) => i.map((e) => e.value)), ["1", "16"]);
  assert.equal(await page.$eval("#report-foundation-row", (r) => r.hidden), false);
  // The boxes start as the settings tick them (on a first visit: the text part with the
  // substitute foundation, and the charts); the pile's intermediate values are added.
  assert.deepEqual(await page.$$eval("#report-choice input[type=checkbox]", (b) => b.map((e) => e.checked)),
    [true, true, false, false, true]);
  await page.click("#report-pile-values");
  // A length outside the listed ones is refused in the window, which stays open.
  await page.$eval("#report-chart-length", (i) => (i.value = "99"));
  await page.click("#report-show");
  await page.waitForSelector("#report-refusal:not([hidden])");
  assert.equal(await page.$eval("#report-refusal", (u) => u.textContent), "Błędna długość pala dla wydruku części graficznej.");
  await page.$eval("#report-chart-length", (i) => (i.value = "10"));
  await page.click("#report-show");
  await page.waitForSelector("#report:not([hidden]) .printed-page svg");
  const turned = await page.$$eval("#report-pages .printed-page", (ps) => ps.map((p) => p.classList.contains("landscape")));
  assert.equal(turned[0], false);
  assert.equal(turned.at(-1), true);
  const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true }));
  const info = spawnSync("pdfinfo", ["-f", "1", "-l", "999", "-"], { input: pdf, encoding: "utf8" });
  if (info.status === 0) {
    const sizes = [...info.stdout.matchAll(/Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/g)].map((m) => Number(m[1]) > Number(m[2]));
    assert.deepEqual(sizes, turned);
    const printed = spawnSync("pdftotext", ["-layout", "-", "-"], { input: pdf, encoding: "utf8" }).stdout;
    const sheets = printed.split("\f").filter((p) => p.trim());
    assert.equal(sheets.length, turned.length);
    sheets.forEach((p, i) => assert.match(p, new RegExp(`Strona ${i + 1} z ${turned.length}`)));
    assert.match(printed, /Wyniki nośności fundamentu zastępczego/);
    assert.match(printed, /PARAMETRY POŚREDNIE NOŚNOŚCI PALA/);
  }
  await page.keyboard.press("Escape");
  await page.waitForSelector("#report[hidden]");
  assert.equal(await page.evaluate(() => document.activeElement.id), "show-report");
  assert.deepEqual(errors, []);
});

// What the page names as the desktop program's alone is what it lacks: each of the desktop's
// commands is either on the page or on that list, never both.
test("the list of what only the desktop program does names exactly what the page lacks", async () => {
  const { page } = await newPage(browser);
  await openPage(page);
  const listed = await page.$$eval("#desktop-only li", (items) => items.map((i) => i.textContent.trim()));
  assert.deepEqual(listed, [
    "rejestracja plików .pal w systemie i codzienne sprawdzanie nowej wersji programu,",
    "uruchamianie programu Rigmont Hestora (obliczenie sztywności pala).",
  ]);
  const offered = {
    "#show-report": "Drukuj raport", "#show-detailed": "Wyniki szczegółowe", "#save-cad": "Skrypt CAD",
    "#show-sheet": "Arkusz obliczeniowy", "#save-text": "Zapisz wyniki", "#show-variants": "Dobór pala",
    "#show-foundation": "Szczegóły", "#show-summary": "Zestawienie projektów…",
    "#show-settings": "Ustawienia…", "#show-drawing": "Pokaż rysunek pala", "#show-user-pile": "Definiuj parametry pala użytkownika…",
    "#show-firm-drawings": "Pale prefabrykowane…", "#undo": "Cofnij", "#redo": "Ponów", "#show-help": "Pomoc…",
    "#save-project-as": "Zapisz jako…", "#variants-csv": "Zapisz do pliku CSV…", "#summary-csv": "Zapisz do pliku CSV…",
    "#print-summary": "Drukuj (także do PDF)…", "#print-detailed": "Drukuj…",
    "#save-xlsx": "Zapisz arkusz XLSX", "#save-detailed-xlsx": "Zapisz do pliku XLSX",
  };
  for (const [id, caption] of Object.entries(offered)) {
    assert.equal(await page.$eval(id, (b) => b.textContent.trim()), caption);
    assert.ok(listed.every((l) => !l.includes(caption)), caption);
  }
  assert.ok(listed.every((l) => !/wydruk|szczegółowe|skrypt|wykresie|ustawienia|dobór|zestawienie|użytkownika|rysunek|cofn|csv|pomoc|instrukcj|ostatni|arkusz|xlsx/i.test(l)));
});

// "Pokaż rysunek pala" opens the firm's drawing of the current length from the folder
// "Rysunki" beside the page, as the desktop opens it from the one beside the program.
test("\"Pokaż rysunek pala\" opens the drawing of the current length, only for a pile the firm draws", async () => {
  const { page, errors } = await newPage(browser);
  await openPage(page);
  const drawingShown = () => page.$eval("#show-drawing", (b) => !b.hidden && b.offsetParent !== null);
  assert.equal(await drawingShown(), false);
  await openExample(page, "pal-prefabrykowany-40.pal");
  await calculate(page);
  assert.equal(await drawingShown(), true);
  const opened = page.browserContext().waitForTarget((t) => t.url().endsWith("/Rysunki/PP40x40.pdf"));
  await page.click("#show-drawing");
  const target = await opened;
  assert.equal(target.url(), new URL("Rysunki/PP40x40.pdf", pageUrl()).href);
  (await target.page())?.close();
  await openExample(page, "pal-wiercony-namul.pal");
  await calculate(page);
  assert.equal(await drawingShown(), false);
  assert.deepEqual(errors, []);
});

// The desktop's menu "Pale prefabrykowane" (tests/ui/main/window_documents_test.cpp reads it):
// the same captions, each opening its file from the folder "Rysunki" beside the page.
test("\"Pale prefabrykowane\" lists the firm's drawings of the desktop's menu and opens them from \"Rysunki\"", async () => {
  const { page, errors } = await newPage(browser);
  await openPage(page);
  await page.click("#show-firm-drawings");
  await page.waitForSelector("#firm-drawings[open]");
  const listed = (list) => page.$$eval(`${list} a`, (links) => links.map((a) => [a.textContent, a.getAttribute("href")]));
  assert.deepEqual(await listed("#firm-pile-drawings"), [
    ["Pal 25x25cm - pojedynczy", "Rysunki/PP25x25.pdf"], ["Pal 25x25cm - łączony", "Rysunki/PL25x25.pdf"],
    ["Pal 30x30cm - pojedynczy", "Rysunki/PP30x30.pdf"], ["Pal 30x30cm - łączony", "Rysunki/PL30x30.pdf"],
    ["Pal 40x40cm - pojedynczy", "Rysunki/PP40x40.pdf"], ["Pal 40x40cm - łączony", "Rysunki/PL40x40.pdf"],
    ["Biblioteka pali - rysunki DWG", "Rysunki/Pale.dwg"],
  ]);
  assert.deepEqual(await listed("#firm-pile-documents"), [
    ["Typowe zbrojenie pali", "Rysunki/Zbrojenie.pdf"], ["Specyfikacja techniczna", "Rysunki/Specyfikacja.doc"],
  ]);
  // The keyboard starts on the first drawing; Enter opens it beside the page.
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Pal 25x25cm - pojedynczy");
  const opened = page.browserContext().waitForTarget((t) => t.url().endsWith("/Rysunki/PP25x25.pdf"));
  await page.keyboard.press("Enter");
  const target = await opened;
  assert.equal(target.url(), new URL("Rysunki/PP25x25.pdf", pageUrl()).href);
  (await target.page())?.close();
  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#firm-drawings", (d) => d.open), false);
  assert.deepEqual(errors, []);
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
    const { page } = await newPage(browser);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForSelector("body.ready");
    await openExample(page, "pal-wiercony-namul.pal");
    await calculate(page);
    const served = await tableTexts(page);
    await openPage(page);
    await openExample(page, "pal-wiercony-namul.pal");
    await calculate(page);
    assert.deepEqual(served, await tableTexts(page));
    assert.ok(served.length > 0);
  } finally {
    server.close();
  }
});

test("without its module the page says so in Polish", async () => {
  const { page } = await newPage(browser);
  await page.setRequestInterception(true);
  page.on("request", (r) => (r.url().endsWith("tervana.js") ? r.abort() : r.continue()));
  await page.goto(pageUrl());
  await page.waitForSelector("body.failed");
  assert.equal(await page.$eval("#calculate", (b) => getComputedStyle(b).visibility), "hidden");
  assert.match(await page.$eval("#messages-list", (e) => e.textContent), /^Nie można uruchomić modułu obliczeniowego\./);
  assert.equal(await page.$eval("noscript", (e) => e.textContent.includes("JavaScript")), true);
});
