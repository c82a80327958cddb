// What the module takes from the page's inputs and what it says of them: the values typed over
// the normative ones (against tervana-cli with the same file), pasted texts taken whole or not
// at all, the field or cell a refused text belongs to, and the words for no listed length.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { calls, run } from "./module_calls.mjs";
import { examplesDir, loadModule, tervanaCli } from "./paths.mjs";

let tv;
const scratch = mkdtempSync(join(tmpdir(), "tervana-web-inputs-"));
before(async () => {
  tv = calls(await loadModule());
});
after(() => rmSync(scratch, { recursive: true, force: true }));

const example = (name) => readFileSync(join(examplesDir, name));
const cliJson = (file) => run(tervanaCli, ["calc", file, "--json", "--decimal-separator", ","]).stdout.trim();

describe("the values typed over the normative ones", () => {
  test("change the calculation exactly as tervana-cli calculates the saved file", () => {
    tv.open(example("grupa-cfa-torf.pal"), "grupa-cfa-torf.pal");
    const page = tv.json("tv_calculation_page");
    assert.equal(page.grid, true);
    assert.equal(page.restore, false);
    // tn may be typed only within the two negative-friction layers.
    assert.deepEqual(page.layers.map((l) => l.tnTypeable), [true, true, false, false, false]);
    for (const [row, field, value] of [[2, "Q", "1500"], [3, "Sp", "1,2"], [0, "Tn", "20"], [4, "Gamma_p", "11,5"]])
      assert.equal(tv.normative(row, field, value), "", `${field} ${row}`);
    assert.equal(tv.normative(3, "T", "5,,8"), "warstwa 4, t: „5,,8” nie jest poprawną wartością liczbową.");
    assert.equal(tv.normative(3, "Tn", "12"), "");  // not typeable there: nothing taken
    const marked = tv.json("tv_calculation_page");
    assert.equal(marked.restore, true);
    assert.deepEqual(marked.layers[2].user, [false, false, false, false, true, false, false, false, false, false]);
    assert.equal(marked.layers[2].cells.Q.shown, "1500");
    assert.equal(marked.layers[3].cells.Tn.shown, "0");

    assert.equal(tv.calculate().ran, true);
    const module = tv.text("tv_calculation_json");
    const file = join(scratch, "nadpisane.pal");
    writeFileSync(file, tv.saved());
    const saved = readFileSync(file, "latin1");
    for (const key of ["LAYER3_Q=1500.00", "LAYER3_Q_USER=1", "LAYER4_Sp_USER=1", "LAYER1_Tn_USER=1", "LAYER5_GAM_P_USER=1"])
      assert.ok(saved.includes(key), key);
    assert.equal(module.trim(), cliJson(file));
    assert.notEqual(module.trim(), cliJson(join(examplesDir, "grupa-cfa-torf.pal")));

    // "Przywróć wartości normowe parametrów": the table's values and the example's numbers.
    tv.restoreNormative();
    const restored = tv.json("tv_calculation_page");
    assert.equal(restored.restore, false);
    assert.equal(restored.layers[2].cells.Q.shown, "1180");
    assert.ok(restored.layers.every((l) => l.user.every((u) => !u)));
    tv.calculate();
    const again = join(scratch, "przywrocone.pal");
    writeFileSync(again, tv.saved());
    assert.equal(tv.text("tv_calculation_json").trim(), cliJson(again));
  });

  test("are marked in the cells the desktop's grid marks, with its colours and hint", () => {
    // The file saves layer 3's q as the user's; tests/ui/main/calculation_page_test.cpp reads
    // the desktop's grid of the same file.
    tv.open(example("dlugosc-dla-nosnosci.pal"), "dlugosc-dla-nosnosci.pal");
    const plain = { bold: false, text: null, background: null, hint: "" };
    const user = {
      bold: true, text: "#0000a0", background: "#fff2be",
      hint: "Wartość wprowadzona przez użytkownika zamiast wartości normowej (przycisk „Przywróć wartości normowe parametrów” ją usuwa)",
    };
    const looks = () => tv.json("tv_calculation_page").layers.map((l) => l.looks);
    assert.deepEqual(looks(), [0, 1, 2, 3].map((r) => [...Array(10).keys()].map((c) => (r === 2 && c === 4 ? user : plain))));
    tv.restoreNormative();
    assert.ok(looks().flat().every((look) => JSON.stringify(look) === JSON.stringify(plain)));
  });
});

describe("a pasted text", () => {
  // [where, pasted, what is taken (null: refused whole)]
  const cases = [
    ["field Edit16", "12,5\t7", null],
    ["field Edit16", "-3,5", null],
    ["field Edit16", "1e3", null],
    ["field Edit16", " 3.5\r\n", "3,5"],
    ["field Edit14", "9", "9"],
    ["field Edit14", "9 szt.", null],
    ["field Edit11", "Hala 2.5 — ½", "Hala 2.5 — ½"],
    ["layer 0 3", "-0.25", "-0,25"],
    ["layer 0 2", "12,5\t7", null],
    ["layer 0 2", "1 200", null],
    ["normative 1 4", "2500", "2500"],
    ["normative 1 6", "10", null],  // tn outside the negative-friction layers
    ["metres", "14", "14"],
    ["metres", "14,5", null],
  ];
  test("is taken whole by the key rules of its field or cell, or refused whole", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    for (const [where, pasted, taken] of cases) {
      const [kind, a, b] = where.split(" ");
      const outcome =
        kind === "field" ? tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], [a, pasted, "", "", ""])
        : kind === "metres" ? tv.json("tv_paste_metres", ["string", "string"], ["od", pasted])
        : tv.json("tv_paste_cell", ["number", "number", "number", "string"], [kind === "normative" ? 1 : 0, Number(a), Number(b), pasted]);
      assert.equal(outcome.ok, taken !== null, `${where} ${JSON.stringify(pasted)}`);
      if (taken !== null) assert.equal(outcome.text, taken, where);
      else assert.ok(outcome.message.length > 0, where);
    }
  });

  test("refused names the field or the layer and column it was meant for", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    assert.equal(
      tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], ["Edit1", "12,5\t7", "", "", ""]).message,
      "Wklejony tekst „12,5 7” nie jest liczbą, którą przyjmuje pole „Rozstaw osiowy pali”; pole pozostało bez zmian.");
    assert.equal(
      tv.json("tv_paste_cell", ["number", "number", "number", "string"], [0, 2, 3, "1e3"]).message,
      "warstwa 3, ID / IL: wklejony tekst „1e3” nie jest liczbą, którą przyjmuje ta komórka; komórka pozostała bez zmian.");
    // The pasted keys choose the option of their field only when the text is taken.
    tv.choose("GROUND_WATER", 0);
    tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], ["Edit16", "-2", "", "", ""]);
    assert.equal(tv.json("tv_project").choices.GROUND_WATER, 0);
    tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], ["Edit16", "2", "", "", ""]);
    assert.equal(tv.json("tv_project").choices.GROUND_WATER, 1);
  });

  test("of a second separator is refused beside the one the field holds", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    assert.equal(tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], ["Edit16", ",5", "1,2", "", ""]).ok, false);
    assert.equal(tv.json("tv_paste_field", ["string", "string", "string", "string", "string"], ["Edit16", "5", "1,2", "", ""]).text, "5");
  });
});

describe("a text that is no number", () => {
  test("is named by its field when the calculation reads it", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    tv.setField("Edit5", ",");
    const named = "Długość pala w zwieńczeniu: „,” nie jest poprawną wartością liczbową.";
    assert.equal(tv.text("tv_field_refusal", ["string"], ["Edit5"]), named);
    assert.equal(tv.text("tv_field_refusal", ["string"], ["Edit4"]), "");
    const outcome = tv.calculate();
    assert.equal(outcome.ran, false);
    assert.deepEqual(outcome.messages, [named]);
    assert.deepEqual(tv.json("tv_save"), { ok: false, message: named });
  });
});

describe("a required capacity that no length reaches", () => {
  test("is said in place of the table, and refuses the sheet and the results file, with the command line's words", () => {
    const file = join(scratch, "za-duzo.pal");
    writeFileSync(file, example("dlugosc-dla-nosnosci.pal").toString("latin1")
      .replace("RESULTS_MIN_NT_REQUIRED_VALUE=1800.00", "RESULTS_MIN_NT_REQUIRED_VALUE=99999.00"), "latin1");
    const line = run(tervanaCli, ["calc", file, "--decimal-separator", ","]).stdout.trim().split("\n").at(-1);
    assert.equal(line,
      "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga wymaganej nośności Nt = 99999,00 kN i Nw = 600,00 kN.");
    tv.open(readFileSync(file), "za-duzo.pal");
    assert.equal(tv.calculate().ran, true);
    const results = tv.json("tv_results", ["number"], [-1]);
    assert.equal(results.noLength, line);
    assert.deepEqual(results.rows, []);
    assert.deepEqual(tv.json("tv_sheet", ["number"], [-1]), { ok: false, message: line });
    assert.deepEqual(tv.json("tv_results_text", ["string", "string", "number"], ["", "", 0]).messages, [line]);
  });
});
