// A designer's day in the page, in headless Chromium: a changed project is never replaced
// without a question, its draft comes back after its tab was closed, "od … do" of "Zapisz
// wyniki" follows every result, a required capacity no length reaches is said instead of an
// empty table, and the values typed over the normative ones give tervana-cli's numbers.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import {
  answer, assertSameTable, calculate, changeTitle, cliTable, newPage, openExample, openFile, openPage, pageUrl,
  question, tableTexts, waitForDownload,
} from "./page_helpers.mjs";
import { examplesDir } from "./paths.mjs";

let browser, close;
before(async () => {
  ({ browser, close } = await launchBrowser());
});
after(async () => {
  await close();
});

const fileName = (page) => page.$eval("#file-name", (e) => e.textContent);
const titleOf = (page) => page.$eval("#title", (e) => e.value);

test("a changed project is never replaced without a question: New, Open, an example, a dropped file, a reload", async () => {
  const { page, downloads, dialogs } = await newPage(browser);
  await openPage(page);
  await openExample(page, "pal-prefabrykowany-40.pal");
  // Choosing in the list of examples loads nothing, by keys or otherwise.
  await page.focus("#examples");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("g");
  assert.equal(await fileName(page), "pal-prefabrykowany-40.pal");
  // An unchanged project is replaced at once.
  await page.select("#examples", "grupa-cfa-torf.pal");
  await page.click("#open-example");
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "grupa-cfa-torf.pal");
  assert.equal(await question(page), null);

  await changeTitle(page, "Zmieniony");
  const asked = "Czy zapisać zmiany w pliku grupa-cfa-torf.pal?";
  for (const command of ["#new-project", "#open-example", "#open-project"]) {
    await page.click(command);
    await page.waitForSelector("#question[open]");
    assert.equal(await question(page), asked, command);
    assert.equal(await page.evaluate(() => document.activeElement.id), "question-yes");
    await answer(page, "cancel");
    assert.deepEqual([await fileName(page), await titleOf(page)], ["grupa-cfa-torf.pal", "Zmieniony"], command);
  }
  // "Nie": the open dialog follows, and the work is let go.
  await page.click("#open-project");
  await page.waitForSelector("#question[open]");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#question-no")]);
  await chooser.accept([join(examplesDir, "pal-wiercony-namul.pal")]);
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "pal-wiercony-namul.pal");

  // A dropped file: "Tak" downloads the changed project first.
  await changeTitle(page, "Zmieniony przed upuszczeniem");
  const dropped = join(examplesDir, "dlugosc-dla-nosnosci.pal");
  await page.evaluate((bytes, name) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], name));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [...readFileSync(dropped)], "dlugosc-dla-nosnosci.pal");
  await answer(page, "yes");
  await page.waitForFunction(() => document.querySelector("#file-name").textContent === "dlugosc-dla-nosnosci.pal");
  const saved = await waitForDownload(downloads, "pal-wiercony-namul.pal");
  assert.match(readFileSync(saved, "latin1"), /FILE_TITLE=Zmieniony przed upuszczeniem\r\n/);

  // Leaving the page: the browser's own question.
  await changeTitle(page, "Zmieniony przed odświeżeniem");
  await page.reload();
  await page.waitForSelector("body.ready");
  assert.deepEqual(dialogs, ["beforeunload"]);
});

test("the draft of a changed project is offered back after its tab was closed, and a new page loses nothing", async () => {
  const { context, page } = await newPage(browser);
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  const idil = await page.$("#layers tbody tr:nth-child(3) input[data-cell=IDIL]");
  await idil.click();
  await idil.type("0,4");
  await page.keyboard.press("Enter");
  await changeTitle(page, "Zbiornik — kopia robocza");
  const inputs = () => page.$$eval("#panel-dane input, #panel-dane select", (all) =>
    all.map((i) => (i.type === "radio" || i.type === "checkbox" ? String(i.checked) : i.value)));
  const before = await inputs();
  await page.close();  // closed as a crashed tab is: no question, nothing saved

  const again = await context.newPage();
  again.on("dialog", (d) => d.accept());
  await again.goto(pageUrl());
  await again.waitForSelector("#drafts[open]");
  assert.match(await again.$eval("#drafts-list", (e) => e.textContent), /„grupa-cfa-torf\.pal”, tytuł „Zbiornik — kopia robocza”, 5 warstw, ostatnia zmiana: Tytuł obliczeń; zmieniony/);
  await again.click("#drafts-list button");  // "Przywróć"
  await again.waitForFunction(() => document.querySelector("#title").value === "Zbiornik — kopia robocza" &&
    !document.querySelector("#modified-mark").hidden);
  assert.equal(await again.$eval("#file-name", (e) => e.textContent), "grupa-cfa-torf.pal");
  assert.equal(await again.$eval("#modified-mark", (e) => e.hidden), false);
  const page2 = again;
  assert.deepEqual(await page2.$$eval("#panel-dane input, #panel-dane select", (all) =>
    all.map((i) => (i.type === "radio" || i.type === "checkbox" ? String(i.checked) : i.value))), before);
  // Taken back, it is offered no more.
  await page2.reload();
  await page2.waitForSelector("body.ready");
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page2.$eval("#drafts", (d) => d.open), true);  // this tab's own, after the reload
  await page2.click("#drafts-list button");
  await page2.waitForFunction(() => !document.querySelector("#modified-mark").hidden);
  await page2.close();
  const third = await context.newPage();
  await third.goto(pageUrl());
  await third.waitForSelector("#drafts[open]");
  // "Odrzuć" lets it go for good.
  await third.click("#drafts-list li button:nth-of-type(2)");
  await third.waitForFunction(() => !document.querySelector("#drafts").open);
  const fourth = await context.newPage();
  await fourth.goto(pageUrl());
  await fourth.waitForSelector("body.ready");
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await fourth.$eval("#drafts", (d) => d.open), false);
});

test("\"od … do\" of \"Zapisz wyniki\" follows every result, and no listed length is said instead of an empty table", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  const range = () => page.$$eval("#text-from, #text-to", (inputs) => inputs.map((i) => i.value));
  const listedRange = async () => {
    const lengths = (await tableTexts(page)).map((row) => Math.round(Number(row[1].replace(",", "."))));
    return [String(lengths[0]), String(lengths.at(-1))];
  };
  await openExample(page, "pal-prefabrykowany-40.pal");
  await calculate(page);
  assert.deepEqual(await range(), await listedRange());
  // Digits only, as the desktop's fields.
  await page.click("#text-to", { clickCount: 3 });
  await page.keyboard.type("9x,5");
  assert.deepEqual((await range())[1], "95");
  await calculate(page);
  assert.deepEqual(await range(), await listedRange());
  await openExample(page, "grupa-cfa-torf.pal");
  assert.deepEqual(await range(), ["", ""]);
  await calculate(page);
  const group = await listedRange();
  assert.deepEqual(await range(), group);
  await page.click("#save-text");
  await waitForDownload(downloads, "grupa-cfa-torf.txt");

  // A required capacity no length reaches: the reason instead of the table and the charts,
  // and the sheet and the results file say the same.
  await openExample(page, "dlugosc-dla-nosnosci.pal");
  await page.click("#tab-obliczenia");
  const required = await page.$("[data-field=Edit7]");
  await required.click({ clickCount: 3 });
  await required.type("99999");
  await calculate(page);
  const reason = "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga wymaganej nośności Nt = 99999,00 kN i Nw = 600,00 kN.";
  assert.equal(await page.$eval("#no-length", (e) => e.textContent), reason);
  assert.equal(await page.$eval("#results", (e) => e.hidden), true);
  assert.equal(await page.$eval("#picture-compression", (e) => e.innerHTML), "");
  assert.deepEqual(await range(), ["", ""]);
  for (const button of ["#show-sheet", "#save-text"]) {
    await page.click(button);
    assert.equal(await page.$eval("#messages-list", (e) => e.textContent), reason, button);
  }
  // Once a length is listed again, so are the range and the table.
  await page.click("#tab-obliczenia");
  await required.click({ clickCount: 3 });
  await required.type("1800");
  await calculate(page);
  assert.deepEqual(await range(), await listedRange());
});

test("the values typed over the normative ones give tervana-cli's numbers for the saved file, and the table's return", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  const original = join(examplesDir, "grupa-cfa-torf.pal");
  await openFile(page, original);
  await page.click("#tab-obliczenia");
  await page.waitForSelector("#normative:not([hidden])");
  const cell = (row, field) => page.$(`#normative tbody tr:nth-child(${row}) input[data-cell=${field}]`);
  for (const [row, field, value] of [[3, "Q", "1500"], [4, "Sp", "1,2"], [1, "Tn", "20"]]) {
    await (await cell(row, field)).click();
    await page.keyboard.type(value);
    await page.keyboard.press("Enter");
  }
  // As the desktop marks them: bold dark blue on pale yellow, with a hint; the restore command shows.
  const look = (row, column) => page.$eval(`#normative tbody tr:nth-child(${row}) td:nth-child(${column})`, (td) =>
    [getComputedStyle(td).backgroundColor, getComputedStyle(td.firstChild).color, getComputedStyle(td.firstChild).fontWeight, td.title]);
  assert.deepEqual(await look(3, 5), ["rgb(255, 242, 190)", "rgb(0, 0, 160)", "700",
    "Wartość wprowadzona przez użytkownika zamiast wartości normowej (przycisk „Przywróć wartości normowe parametrów” ją usuwa)"]);
  const plain = await look(3, 6);
  assert.notEqual(plain[0], "rgb(255, 242, 190)");
  assert.equal(plain[3], "");
  assert.equal(await page.$eval("#restore-normative", (b) => b.hidden), false);
  // tn outside the negative-friction layers takes no key.
  assert.equal(await page.$("#normative tbody tr:nth-child(4) input[data-cell=Tn]"), null);
  await calculate(page);
  const shown = await tableTexts(page);
  await page.click("#save-project");
  const saved = await waitForDownload(downloads, "grupa-cfa-torf.pal");
  assert.match(readFileSync(saved, "latin1"), /LAYER3_Q=1500\.00\r\n[^]*LAYER3_Q_USER=1\r\n/);
  assertSameTable(assert, shown, cliTable(saved));
  assert.notDeepEqual(shown, await (async () => cliTable(original))());

  // Kept over another visit to the card, then restored.
  await page.click("#tab-dane");
  await page.click("#tab-obliczenia");
  assert.equal(await (await cell(3, "Q")).evaluate((i) => i.value), "1500");
  await page.click("#restore-normative");
  assert.equal(await (await cell(3, "Q")).evaluate((i) => i.value), "1180");
  assert.equal(await page.$eval("#restore-normative", (b) => b.hidden), true);
  await calculate(page);
  assertSameTable(assert, await tableTexts(page), cliTable(original));
});

test("an edit after a run marks the results out of date, and a download asks to calculate again first", async () => {
  const { page, downloads } = await newPage(browser);
  await openPage(page);
  await openExample(page, "grupa-cfa-torf.pal");
  await calculate(page);
  const marked = () => page.evaluate(() => [
    document.querySelector("#out-of-date").hidden,
    ...["#tab-wyniki", "#tab-compression", "#tab-tension"].map((id) => document.querySelector(id).classList.contains("stale")),
  ]);
  assert.deepEqual(await marked(), [true, false, false, false]);
  await page.click("#tab-dane");
  const head = await page.$("[data-field=Edit4]");
  await head.click({ clickCount: 3 });
  await head.type("5,00");
  await page.click("#tab-wyniki");
  assert.deepEqual(await marked(), [false, true, true, true]);
  // "Nie": nothing is written, the old results stay marked.
  await page.click("#save-text");
  assert.match(await question(page), /^Wyniki nie odpowiadają danym - dane zmieniono po obliczeniu\./);
  await answer(page, "no");
  await page.click("#save-cad");
  assert.match(await question(page), /^Wyniki nie odpowiadają danym - dane zmieniono po obliczeniu\./);
  await answer(page, "no");
  await new Promise((r) => setTimeout(r, 300));
  assert.deepEqual(readdirSync(downloads), []);
  assert.deepEqual(await marked(), [false, true, true, true]);
  // "Tak": calculated with the new head level, then written with its own results.
  await page.click("#save-text");
  await answer(page, "yes");
  const text = readFileSync(await waitForDownload(downloads, "grupa-cfa-torf.txt"), "latin1");
  assert.match(text, /5[.,]00 m ppt/);
  assert.deepEqual(await marked(), [true, false, false, false]);
  // Up to date again: the CAD script is written at once.
  await page.click("#save-cad");
  await waitForDownload(downloads, "grupa-cfa-torf-profil.scr");
});
