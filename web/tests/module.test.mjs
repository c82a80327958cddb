// The module under Node against the native programs built from the same sources: the JSON of
// a calculation, the bytes of a written project file and the messages of refused files.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";

import {
  examples, loadModule, referenceCases, repository, tervanaCli, tervanaJson,
} from "./paths.mjs";

let M;
const scratch = mkdtempSync(join(tmpdir(), "tervana-web-test-"));
before(async () => {
  M = await loadModule();
});
after(() => rmSync(scratch, { recursive: true, force: true }));

const text = (name, types = [], args = []) => M.ccall(name, "string", types, args);

// Opens the bytes in a new session; `startup` as the file named on the desktop's command line.
function open(bytes, name, { separator = ".", startup = true, analysis = false } = {}) {
  M._tv_init(separator.charCodeAt(0));
  const pointer = M._malloc(Math.max(bytes.length, 1));
  M.HEAPU8.set(bytes, pointer);
  const outcome = JSON.parse(
    text("tv_open", ["number", "number", "string", "number", "number"],
      [pointer, bytes.length, name, startup ? 1 : 0, analysis ? 1 : 0]),
  );
  M._free(pointer);
  return outcome;
}

function written() {
  const outcome = JSON.parse(text("tv_save"));
  assert.equal(outcome.ok, true, outcome.message);
  const pointer = M._tv_bytes();
  return Buffer.from(M.HEAPU8.slice(pointer, pointer + M._tv_bytes_length()));
}

function calculationJson() {
  text("tv_calculate");
  return text("tv_calculation_json");
}

const run = (program, args, options = {}) => spawnSync(program, args, { encoding: "utf8", ...options });

describe("the calculation", () => {
  // tervana-json opens a file as the desktop program opens the one on its command line, with
  // the normative analysis switched on by the settings.
  for (const file of [...examples(), ...referenceCases()]) {
    test(`JSON of ${basename(file)} equals the native run's`, () => {
      const native = run(tervanaJson, [file]).stdout;
      assert.equal(open(readFileSync(file), basename(file), { analysis: true }).ok, true);
      assert.equal(calculationJson().trim(), native.trim());
    });
  }

  // The page's separator: the messages and the verdict texts carry the decimal comma.
  for (const file of examples()) {
    test(`JSON of ${basename(file)} with the decimal comma equals tervana-cli calc --json`, () => {
      const native = run(tervanaCli, ["calc", file, "--json", "--decimal-separator", ","]).stdout;
      open(readFileSync(file), basename(file), { separator: "," });
      assert.equal(calculationJson().trim(), native.trim());
    });
  }

  test("a new project is refused with the messages of the window \"Niepełne dane\"", () => {
    M._tv_init(",".charCodeAt(0));
    const outcome = JSON.parse(text("tv_calculate"));
    assert.equal(outcome.ran, false);
    const empty = join(scratch, "nowy.pal");
    M._tv_new(0);
    writeFileSync(empty, written());
    const native = JSON.parse(run(tervanaCli, ["calc", empty, "--json", "--decimal-separator", ","]).stdout);
    assert.deepEqual(outcome.messages, native.messages);
    assert.ok(outcome.messages.length > 0);
  });
});

describe("the project file", () => {
  for (const file of examples()) {
    test(`${basename(file)} is written as the desktop writer writes it`, () => {
      const out = join(scratch, `resaved-${basename(file)}`);
      execFileSync(tervanaCli, ["resave", file, out]);
      open(readFileSync(file), basename(file), { analysis: false });
      assert.deepEqual(written(), readFileSync(out));
    });
  }

  test("an edited project is written so that the desktop reads and writes it back unchanged", () => {
    const file = join(repository, "examples", "grupa-cfa-torf.pal");
    open(readFileSync(file), "grupa-cfa-torf.pal", { separator: ",", startup: false });
    M.ccall("tv_set_field", null, ["string", "string"], ["Edit11", "Zbiornik — żółć, gęś, łódź"]);
    M.ccall("tv_set_layer_cell", "string", ["number", "string", "string"], [1, "IDIL", "0,55"]);
    M.ccall("tv_layer_command", null, ["string", "number"], ["append", 0]);
    M.ccall("tv_set_layer_cell", "string", ["number", "string", "string"], [5, "Nazwa", "Żwir"]);
    M.ccall("tv_set_layer_cell", "string", ["number", "string", "string"], [5, "H", "21,5"]);
    M.ccall("tv_set_layer_cell", "string", ["number", "string", "string"], [5, "IDIL", "0,5"]);
    M.ccall("tv_choose", null, ["string", "number"], ["GROUND_WATER", 0]);
    const outcome = JSON.parse(text("tv_calculate"));
    assert.equal(outcome.ran, true, outcome.messages.join("\n"));
    const bytes = written();
    // The result rows of the run are in the file, and the title in Windows-1250.
    assert.match(bytes.toString("latin1"), /RESULTS_Nt1=/);
    assert.ok(bytes.includes(Buffer.from([0xbf, 0xf3, 0xb3, 0xe6])));  // "żółć"
    const saved = join(scratch, "edited.pal");
    const again = join(scratch, "edited-again.pal");
    writeFileSync(saved, bytes);
    execFileSync(tervanaCli, ["resave", saved, again]);
    // resave writes no result rows: everything before them is the same.
    const upToResults = (b) => b.toString("latin1").split("RESULTS_Z1=")[0];
    assert.equal(upToResults(readFileSync(again)), upToResults(bytes));
  });
});

describe("what the module refuses to take or to write", () => {
  const cell = (row, field, value) =>
    M.ccall("tv_set_layer_cell", "string", ["number", "string", "string"], [row, field, value]);
  const append = () => M.ccall("tv_layer_command", null, ["string", "number"], ["append", 0]);

  // A file saved once must open again: the module wrote 1200 layers, and the reader stops at
  // 1000.
  test("a project of more layers than the reader takes is not saved, with the reader's message", () => {
    M._tv_init(",".charCodeAt(0));
    M._tv_new(0);
    for (let i = 1; i < 1000; ++i) append();
    const most = JSON.parse(text("tv_save"));
    assert.equal(most.ok, true, most.message);
    append();
    const outcome = JSON.parse(text("tv_save"));
    assert.equal(outcome.ok, false);
    const file = join(scratch, "1001-warstw.pal");
    writeFileSync(file, "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\nLAYERS_NO=1001\r\n", "latin1");
    const native = run(tervanaCli, ["check", basename(file)], { cwd: scratch });
    // The native words: what failed, the reader's message, and the key it stopped at.
    assert.ok(native.stderr.trim().split("\n").includes(outcome.message), native.stderr);
  });

  // 55000000 m typed in the grid kept the page busy while the picture placed its labels.
  test("a layer bottom that cannot stand in the profile is refused as it is typed", () => {
    M._tv_init(",".charCodeAt(0));
    M._tv_new(0);
    assert.equal(cell(0, "H", "10"), "");
    append();
    assert.equal(cell(1, "H", "55000000"),
      "Błędna rzędna spągu warstwy gruntu nr 2 (55000000,00 m ppt). Spąg warstwy gruntu nie może leżeć głębiej niż 1000 m ppt.");
    assert.match(cell(1, "H", "10"), /musi leżeć głębiej niż spąg warstwy nr 1 \(10,00 m ppt\)/);
    assert.equal(cell(1, "H", "12,5"), "");
    const project = JSON.parse(text("tv_project"));
    assert.equal(project.layers[1].H.shown, "12,50");
  });
});

describe("refused files", () => {
  const hostile = join(repository, "fuzz", "corpus", "project_file");
  const made = {
    "zla-liczba.pal": "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[PILE]\r\nPILE_DIAMETER=0,4x\r\n",
    "za-duzo-warstw.pal": "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\nLAYERS_NO=100000\r\n",
    "zla-flaga.pal": "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\nLAYERS_NO=1\r\nLAYER1_Q_USER=tak\r\n",
    "pusty.pal": "",
    "dlugi-wiersz.pal": `[MAIN]\r\nPROGRAM_NAME=tervana\r\nFILE_TITLE=${"x".repeat(70000)}\r\n`,
  };
  const files = [
    ...["hostile-garbage.pal", "hostile-nul-duplicate.pal", "hostile-numbers.pal"].map((f) => join(hostile, f)),
    ...Object.entries(made).map(([name, content]) => {
      writeFileSync(join(scratch, name), content, "latin1");
      return join(scratch, name);
    }),
  ];
  for (const file of files) {
    test(`${basename(file)} gets the desktop's message`, () => {
      // The native message names the file as given: here its bare name, as the page gives it.
      const native = run(tervanaCli, ["check", basename(file)], { cwd: dirname(file) });
      const outcome = open(readFileSync(file), basename(file), { startup: false });
      // Not opened: the file cannot be read, or it is no project at all.
      if (/^(Nie można otworzyć pliku|Plik „[^”]*” nie jest plikiem projektu)/.test(native.stderr)) {
        assert.equal(outcome.ok, false);
        // The terminal prints the detail (the key and its value) on a line of its own.
        assert.equal([outcome.message, outcome.detail].filter(Boolean).join("\n"), native.stderr.trim());
      } else {
        // Read, perhaps with a warning; the native check goes on to validate it.
        assert.equal(outcome.ok, true, outcome.message);
      }
    });
  }
});

describe("the reports", () => {
  // The page's separator and the listed range, as the desktop fills the dialog.
  for (const file of examples()) {
    test(`${basename(file)}: the text results file and the sheet equal tervana-cli's`, () => {
      const txt = join(scratch, `${basename(file)}.txt`);
      const sheet = join(scratch, `${basename(file)}.sheet.txt`);
      execFileSync(tervanaCli, ["calc", file, "--decimal-separator", ",", "--txt", txt, "--sheet-text", sheet]);
      open(readFileSync(file), basename(file), { separator: ",", startup: true });
      assert.equal(JSON.parse(text("tv_calculate")).ran, true);
      const results = JSON.parse(text("tv_results", ["number"], [-1]));
      const outcome = JSON.parse(text("tv_results_text", ["string", "string", "number"],
        [String(results.from), String(results.to), 0]));
      assert.equal(outcome.ok, true, outcome.messages?.join("\n"));
      const pointer = M._tv_bytes();
      assert.deepEqual(Buffer.from(M.HEAPU8.slice(pointer, pointer + M._tv_bytes_length())), readFileSync(txt));
      const sheetView = JSON.parse(text("tv_sheet", ["number"], [-1]));
      // The sheet names the minute it was made: the two may fall into different minutes.
      const timeless = (t) => t.replace(/\d{4}-\d{2}-\d{2} \d{2}:\d{2}/g, "RRRR-MM-DD GG:MM");
      assert.equal(timeless(sheetView.text), timeless(readFileSync(sheet, "utf8")));
      assert.match(sheetView.text, new RegExp(basename(file)));
    });
  }

  test("a length range outside the results is refused with the dialog's message", () => {
    open(readFileSync(examples()[0]), "x.pal", { separator: "," });
    text("tv_calculate");
    const outcome = JSON.parse(text("tv_results_text", ["string", "string", "number"], ["1", "500", 0]));
    assert.equal(outcome.ok, false);
    assert.ok(outcome.messages.includes("Błędny przedział długości pala."));
  });

  // The results workbook takes its lengths as the text file does, and each workbook is named
  // as the desktop proposes it: after the project file, or alone for a project never saved.
  test("the workbooks: the text file's check of the lengths, the desktop's names", () => {
    const workbook = (detailed, from, to) =>
      JSON.parse(text("tv_workbook", ["number", "string", "string"], [detailed ? 1 : 0, from, to]));
    open(readFileSync(examples()[0]), "hala.pal", { separator: "," });
    text("tv_calculate");
    for (const [from, to] of [["1", "500"], ["x", ""], ["9", "3"]]) {
      const refused = workbook(false, from, to);
      const text_ = JSON.parse(text("tv_results_text", ["string", "string", "number"], [from, to, 0]));
      assert.equal(refused.ok, false, `${from}..${to}`);
      assert.deepEqual(refused.messages, text_.messages, `${from}..${to}`);
    }
    const { from, to } = JSON.parse(text("tv_results", ["number"], [-1]));
    assert.equal(workbook(false, String(from), String(to)).name, "hala - wyniki.xlsx");
    assert.equal(workbook(true, "", "").name, "hala - wyniki szczegółowe.xlsx");
    // The same inputs as a draft of a project never saved.
    const bytes = readFileSync(examples()[0]);
    const pointer = M._malloc(bytes.length);
    M.HEAPU8.set(bytes, pointer);
    assert.equal(JSON.parse(text("tv_restore", ["number", "number", "number", "number", "string", "number"],
      [pointer, bytes.length, pointer, 0, "", 0])).ok, true);
    M._free(pointer);
    assert.equal(workbook(true, "", "").ok, false, "no results before a calculation");
    text("tv_calculate");
    assert.equal(workbook(false, String(from), String(to)).name, "wyniki.xlsx");
    assert.equal(workbook(true, "", "").name, "wyniki szczegółowe.xlsx");
  });
});
