// The module's document as the page keeps it: the desktop's modified check, the draft the
// browser stores and takes back, the names of the downloads, a companion file saved as a
// project.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";

import { calls } from "./module_calls.mjs";
import { examplesDir, loadModule, repository } from "./paths.mjs";

let tv;
before(async () => {
  tv = calls(await loadModule());
});

const example = (name) => readFileSync(join(examplesDir, name));
const companion = readFileSync(join(repository, "fuzz", "corpus", "rgm_file", "hala.rgm"));

describe("the modified check", () => {
  // Each step on the open example, and whether the project then differs from its file.
  test("follows what the file means, as the desktop's check does", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    const title = tv.json("tv_project").fields.Edit11;
    const steps = [
      ["opened", () => {}, false],
      ["title edited", () => tv.setField("Edit11", "Inny tytuł"), true],
      ["title typed back", () => tv.setField("Edit11", title), false],
      // The file holds 0.40 of layer 1: the same number typed otherwise is no change.
      ["ID of layer 1 typed again", () => tv.cell(0, "IDIL", "0,4"), false],
      ["ID of layer 1 changed", () => tv.cell(0, "IDIL", "0,41"), true],
      ["saved", () => tv.saved(), false],
      // The results belong in the file, as the desktop writes them.
      ["calculated", () => assert.equal(tv.calculate().ran, true), true],
      ["saved with its results", () => tv.saved(), false],
    ];
    for (const [step, act, modified] of steps) {
      act();
      assert.equal(tv.modified(), modified, step);
      assert.equal(tv.document().modified, modified, step);
    }
    assert.equal(tv.document().question, "Czy zapisać zmiany w pliku pal-prefabrykowany-40.pal?");
  });

  test("of a project never saved compares with the project of \"Nowy\"", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "x.pal");
    tv.newProject();
    assert.equal(tv.modified(), false);
    assert.equal(tv.document().question, "Czy zapisać dane do nowego pliku?");
    tv.cell(0, "Nazwa", "Żwir");
    assert.equal(tv.modified(), true);
    tv.saved();
    assert.deepEqual([tv.modified(), tv.document().name], [false, "projekt.pal"]);
  });

  test("counts an opened companion file as changed until it is saved as a project of its name", () => {
    const opened = tv.open(companion, "hala.rgm");
    assert.equal(opened.ok, true, opened.message);
    assert.equal(opened.imported, true);
    assert.deepEqual([tv.modified(), tv.document().saveName], [true, "hala.pal"]);
    const bytes = tv.saved();
    assert.match(bytes.toString("latin1"), /^\[MAIN\]\r\nPROGRAM_NAME=/);
    assert.deepEqual([tv.modified(), tv.document().name], [false, "hala.pal"]);
  });
});

describe("the draft", () => {
  test("of edited inputs comes back in a new session as the same project, still changed", () => {
    tv.open(example("grupa-cfa-torf.pal"), "grupa-cfa-torf.pal");
    tv.setField("Edit11", "Zbiornik — wersja robocza");
    tv.cell(2, "IDIL", "0,4");
    tv.choose("RESULTS_SCOPE", 2);
    tv.setField("Edit2", "3");
    tv.setField("Edit3", "12");
    const { view, draft, baseline } = tv.draft();
    // Named for its offer by the title and the layers as edited.
    assert.deepEqual(view, {
      ok: true, worth: true, name: "grupa-cfa-torf.pal", imported: false, title: "Zbiornik — wersja robocza", layers: 5,
    });
    assert.deepEqual(baseline, example("grupa-cfa-torf.pal"));
    const edited = tv.saved();

    tv.open(example("pal-wiercony-namul.pal"), "inny.pal");
    assert.equal(tv.restore(draft, baseline, "grupa-cfa-torf.pal").ok, true);
    assert.equal(tv.document().name, "grupa-cfa-torf.pal");
    assert.equal(tv.modified(), true);
    assert.deepEqual(tv.saved(), edited);
  });

  test("is not worth keeping for inputs as their file holds them, calculated or not", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    assert.equal(tv.calculate().ran, true);
    assert.equal(tv.modified(), true);
    assert.equal(tv.draft().view.worth, false);
    tv.newProject();
    assert.equal(tv.draft().view.worth, false);
    // A field's text that is no number cannot be written: the draft before it stays.
    tv.choose("GROUND_WATER", 1);
    tv.setField("Edit16", ",");
    assert.deepEqual(tv.draft().view, { ok: false });
  });
});

describe("the calculation sheet of the page", () => {
  test("is named for its project and length", () => {
    tv.open(example("pal-prefabrykowany-40.pal"), "pal-prefabrykowany-40.pal");
    tv.calculate();
    const sheet = tv.json("tv_sheet", ["number"], [-1]);
    assert.equal(sheet.fileName, "pal-prefabrykowany-40-arkusz-Lc14.txt");
    assert.match(sheet.pages[0].svg, /pal-prefabrykowany-40\.pal, Lc = 14,00 m/);
    assert.equal(tv.json("tv_results_text", ["string", "string", "number"], ["1", "14", 0]).name,
      "pal-prefabrykowany-40.txt");
  });
});

// The page saves in two steps: the bytes, and their commit once the browser wrote the file; a
// save never written leaves the project changed.
test("the bytes of a save change nothing until they are said to be written", () => {
  const M = tv.module;
  tv.open(example("grupa-cfa-torf.pal"), "grupa-cfa-torf.pal");
  tv.setField("Edit11", "Po zmianie");
  const outcome = tv.json("tv_save_bytes");
  assert.equal(outcome.ok, true);
  const p = M._tv_bytes();
  const bytes = Buffer.from(M.HEAPU8.slice(p, p + M._tv_bytes_length()));
  assert.match(bytes.toString("latin1"), /FILE_TITLE=Po zmianie\r\n/);
  assert.equal(tv.modified(), true);
  assert.equal(tv.document().name, "grupa-cfa-torf.pal");
  const q = M._malloc(bytes.length);
  M.HEAPU8.set(bytes, q);
  M.ccall("tv_saved", null, ["number", "number", "string"], [q, bytes.length, "kopia.pal"]);
  M._free(q);
  assert.equal(tv.modified(), false);
  assert.equal(tv.document().name, "kopia.pal");
  assert.equal(tv.json("tv_draft").worth, false);
});

// The page's warm-up at its first idle moment goes through a first result on another project:
// the open project, its results, its modified mark, the bytes of its last file and its undo
// steps stay as they were, whatever the warm-up is given.
test("the warm-up leaves the open project, its results and its history as they were", () => {
  const M = tv.module;
  tv.open(example("pal-wiercony-namul.pal"), "pal-wiercony-namul.pal");
  assert.equal(tv.calculate().ran, true);
  tv.saved();
  tv.setField("Edit16", "8,00");
  const state = () => ({
    project: tv.json("tv_project"), document: tv.document(), history: M._tv_history(),
    results: tv.json("tv_results", ["number"], [-1]), calculation: tv.text("tv_calculation_json"),
    file: Buffer.from(M.HEAPU8.slice(M._tv_bytes(), M._tv_bytes() + M._tv_bytes_length())),
  });
  const before = state();
  assert.equal(before.document.modified, true);
  assert.equal(before.history, 1, "an edit to undo");
  for (const bytes of [example("grupa-cfa-torf.pal"), Buffer.from("[MAIN]\r\nnie projekt\r\n"), Buffer.alloc(0)]) {
    const p = M._malloc(Math.max(bytes.length, 1));
    M.HEAPU8.set(bytes, p);
    M._tv_warm_up(p, bytes.length);
    M._free(p);
    assert.deepEqual(state(), before);
  }
});
