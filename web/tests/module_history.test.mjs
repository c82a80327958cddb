// The module's undo and redo, over the desktop's steps: every kind of edit taken back in order
// to the very bytes of the opened file and brought forward again; the keys typed into one field
// one step with the option they chose; a refresh that is no edit of the user's no step; a new
// project none. And the CSV of "Dobór pala" and "Zestawienie projektów" as the desktop writes it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";

import { calls } from "./module_calls.mjs";
import { examplesDir, loadModule } from "./paths.mjs";

let tv;
before(async () => {
  tv = calls(await loadModule());
});

const example = (name) => readFileSync(join(examplesDir, name));
const EXAMPLE = "pal-prefabrykowany-40.pal";
const written = () => tv.draft().draft.toString("latin1");
const undo = () => tv.module._tv_undo() === 1;
const redo = () => tv.module._tv_redo() === 1;
const history = () => tv.module._tv_history();
const fieldKey = (field, key, beside) =>
  tv.module.ccall("tv_field_key", "number", ["string", "number", "string"], [field, key.codePointAt(0), beside]);

describe("undo and redo", () => {
  test("take every kind of edit back to the bytes of the opened file, and forward again", () => {
    tv.open(example(EXAMPLE), EXAMPLE);
    assert.equal(history(), 0);
    const states = [written()];
    const step = (what, edit) => {
      edit();
      const now = written();
      assert.notEqual(now, states.at(-1), what);
      states.push(now);
    };
    step("the title typed key by key", () => {
      for (const text of ["H", "Ha", "Hal", "Hala"]) tv.setField("Edit11", text);
    });
    step("a layer cell", () => assert.equal(tv.cell(1, "IDIL", "0,45"), ""));
    step("an option", () => tv.choose("RESULTS_LOAD_CAPACITY_ANALYSIS", tv.json("tv_project").choices.RESULTS_LOAD_CAPACITY_ANALYSIS ? 0 : 1));
    step("a layer inserted", () => tv.module.ccall("tv_layer_command", null, ["string", "number"], ["insert", 1]));
    step("a layer deleted", () => tv.module.ccall("tv_layer_command", null, ["string", "number"], ["delete", 3]));
    // Entering "Obliczenia" refreshes the normative values: no step, but where the next starts.
    tv.json("tv_calculation_page");
    states[states.length - 1] = written();
    step("a normative value typed", () => assert.equal(tv.normative(0, "Q", "1234"), ""));
    step("the normative values restored", () => tv.restoreNormative());
    step("the verification's form saved", () => {
      const form = tv.json("tv_eurocode");
      assert.equal(form.ok ?? true, true);
      const texts = ["1,2", "1,2", "1,2", "1,3", "1,4", "1,35", "1,5", "", "", "", "", "", "", ""].join("\u001f");
      assert.equal(tv.json("tv_eurocode_save", ["string", "number", "number"], [texts, 1, 2]).ok, true);
    });
    assert.equal(history(), 1);
    assert.equal(tv.modified(), true);
    for (let i = states.length - 1; i > 0; --i) {
      assert.equal(undo(), true, `undo ${i}`);
      assert.equal(written(), states[i - 1], `undone to state ${i - 1}`);
    }
    assert.equal(undo(), false);
    assert.equal(history(), 2);
    assert.equal(tv.modified(), false);
    for (let i = 1; i < states.length; ++i) {
      assert.equal(redo(), true, `redo ${i}`);
      assert.equal(written(), states[i], `redone to state ${i}`);
    }
    assert.equal(redo(), false);
    // A new edit after an undo: nothing to redo.
    undo();
    tv.setField("Edit17", "101,5");
    assert.equal(history(), 1);
  });

  test("a key that chose an option goes back with the field's text, in one step", () => {
    tv.open(example(EXAMPLE), EXAMPLE);
    const opened = written();
    assert.equal(tv.json("tv_project").choices.PILE_GROUP, 0);
    // The group spacing chooses "Grupa pali" with its first key.
    let text = "";
    for (const key of "1,2") {
      text += String.fromCodePoint(fieldKey("Edit1", key, text));
      tv.setField("Edit1", text);
    }
    assert.equal(tv.json("tv_project").choices.PILE_GROUP, 1);
    assert.equal(undo(), true);
    assert.equal(written(), opened);
    assert.equal(undo(), false);
  });

  test("a calculation, the settings and a new or opened project make no step", () => {
    tv.open(example(EXAMPLE), EXAMPLE);
    assert.equal(tv.calculate().ran, true);
    assert.equal(history(), 0);
    tv.setField("Edit11", "Zmiana");
    assert.equal(tv.calculate().ran, true);
    assert.equal(undo(), true);
    // Undone to the inputs before the run: its results are out of date, and back in date
    // with the redo.
    assert.equal(tv.document().outOfDate, true);
    assert.equal(redo(), true);
    assert.equal(tv.document().outOfDate, false);
    tv.newProject();
    assert.equal(history(), 0);
    tv.setField("Edit11", "Nowy");
    tv.open(example(EXAMPLE), EXAMPLE);
    assert.equal(history(), 0);
  });
});

describe("CSV of the windows", () => {
  const bytes = () => {
    const p = tv.module._tv_bytes();
    return Buffer.from(tv.module.HEAPU8.slice(p, p + tv.module._tv_bytes_length())).toString("utf8");
  };

  test("Dobór pala: the table listed, named after the project; none before a calculation", () => {
    tv.open(example(EXAMPLE), EXAMPLE);
    assert.equal(tv.json("tv_variants_csv").ok, false);
    const page = tv.json("tv_variants_page");
    const kinds = page.kinds.filter((k) => k.ticked).map((k) => `${k.type}:${k.technology}`).join(";");
    const table = tv.json("tv_variants", ["string", "string", "number", "string", "string", "string"], [kinds, page.sizes, 1, "", "", ""]);
    assert.equal(table.ok, true, JSON.stringify(table));
    const answer = tv.json("tv_variants_csv");
    assert.deepEqual(answer, { ok: true, name: "pal-prefabrykowany-40 - dobór pala.csv" });
    const lines = bytes().trimEnd().split("\r\n");
    assert.equal(lines.length, table.rows.length + 1);
    assert.equal(lines[0].split(";").length, table.columns.length);
    assert.deepEqual(lines[1].split(";").slice(-2), table.rows[0].cells.slice(-2));
  });

  test("Zestawienie projektów: its table, and with the mode on the verification's or why there is none", () => {
    const add = (name) =>
      ((b) => {
        const p = tv.module._malloc(b.length);
        tv.module.HEAPU8.set(b, p);
        tv.module.ccall("tv_summary_add", null, ["number", "number", "string"], [p, b.length, name]);
        tv.module._free(p);
      })(example(name));
    tv.newProject();
    add(EXAMPLE);
    add("grupa-cfa-torf.pal");
    const view = tv.json("tv_summary", ["number"], [0]);
    assert.deepEqual(tv.json("tv_summary_csv"), { ok: true, name: "zestawienie projektów.csv" });
    const lines = bytes().trimEnd().split("\r\n");
    assert.equal(lines.length, view.rows.length + 1);
    assert.match(lines[1], /pal-prefabrykowany-40\.pal/);
    // Two different piles are no pile in two boreholes: nothing verified, and said.
    add(EXAMPLE);
    add("grupa-cfa-torf.pal");
    const modeOn = tv.json("tv_summary", ["number"], [1]);
    assert.equal(modeOn.boreholes.ran, false);
    const refused = tv.json("tv_summary_csv");
    assert.equal(refused.ok, false);
    assert.equal(refused.message, modeOn.boreholes.lines.join("\n"));
  });
});
