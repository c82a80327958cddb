// Results out of date in the module: every kind of edit after a calculation marks them, taking
// the edit back clears the mark, and no download pairs the inputs of now with the results of
// another run: the text file, the sheet, the CAD script and the workbooks are refused with the
// line the page shows, and the saved project keeps no result rows until the next calculation.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";

import { calls } from "./module_calls.mjs";
import { examplesDir, loadModule } from "./paths.mjs";

const OUT_OF_DATE = "Wyniki nie odpowiadają danym - dane zmieniono po obliczeniu. Wykonaj obliczenia ponownie.";

let tv;
before(async () => {
  tv = calls(await loadModule());
});

const example = (name) => readFileSync(join(examplesDir, name));
const latin = (bytes) => bytes.toString("latin1");

// Each kind of input, edited and then typed back as the file holds it.
const edits = [
  ["a layer's depth", () => tv.cell(1, "H", "7,00"), (v) => tv.cell(1, "H", v.layers[1].H.edit)],
  ["a layer's IDIL", () => tv.cell(3, "IDIL", "0,50"), (v) => tv.cell(3, "IDIL", v.layers[3].IDIL.edit)],
  ["a layer's name", () => tv.cell(2, "Nazwa", "Pd"), (v) => tv.cell(2, "Nazwa", v.layers[2].Nazwa.edit)],
  ["the water level", () => tv.setField("Edit16", "8,00"), (v) => tv.setField("Edit16", v.fields.Edit16)],
  ["the head level", () => tv.setField("Edit4", "5,00"), (v) => tv.setField("Edit4", v.fields.Edit4)],
  ["a group dimension", () => tv.setField("Edit12", "9,00"), (v) => tv.setField("Edit12", v.fields.Edit12)],
  ["the pile type", () => tv.choose("PILE_TYPE", 2), (v) => tv.choose("PILE_TYPE", v.choices.PILE_TYPE)],
  ["an override", () => tv.normative(0, "Q", "1234"), () => tv.restoreNormative()],
];

// The text file over the listed lengths, as the page fills "od" and "do".
function resultsText() {
  const { from, to } = tv.json("tv_results", ["number"], [-1]);
  return tv.json("tv_results_text", ["string", "string", "number"], [String(from), String(to), 1]);
}

// Each download of results.
const downloads = [
  ["the results text file", resultsText],
  ["the calculation sheet", () => tv.json("tv_sheet", ["number"], [-1])],
  ["the CAD script", () => tv.json("tv_cad")],
  ["the results workbook", () => {
    const { from, to } = tv.json("tv_results", ["number"], [-1]);
    return tv.json("tv_workbook", ["number", "string", "string"], [0, String(from), String(to)]);
  }],
  ["the detailed workbook", () => tv.json("tv_workbook", ["number", "string", "string"], [1, "", ""])],
];

function calculated() {
  tv.open(example("grupa-cfa-torf.pal"), "grupa-cfa-torf.pal");
  tv.json("tv_calculation_page");
  assert.equal(tv.calculate().ran, true);
  return tv.json("tv_project");
}

describe("results out of date", () => {
  for (const [what, edit, undo] of edits) {
    test(`after ${what}: marked, refused for download, saved without results, cleared by the edit taken back`, () => {
      const view = calculated();
      assert.equal(tv.document().outOfDate, false);
      assert.match(latin(tv.saved()), /RESULTS_Z1=/);
      edit();
      assert.equal(tv.document().outOfDate, true);
      assert.equal(tv.json("tv_results", ["number"], [-1]).outOfDate, true);
      for (const [product, run] of downloads) {
        const outcome = run();
        assert.equal(outcome.ok, false, product);
        assert.ok(JSON.stringify(outcome).includes(OUT_OF_DATE), product);
      }
      const saved = latin(tv.saved());
      assert.doesNotMatch(saved, /RESULTS_(Z|Lc|Nt)\d+=/);
      assert.match(saved, /RESULTS_SCOPE=/);
      assert.match(saved, /RESULTS_LOAD_CAPACITY_ANALYSIS=/);
      undo(view);
      assert.equal(tv.document().outOfDate, false, "typed back");
      for (const [product, run] of downloads) assert.equal(run().ok, true, product);
    });
  }

  test("a calculation after the edit gives the downloads the new inputs with their own results", () => {
    calculated();
    tv.setField("Edit4", "5,00");
    assert.equal(tv.calculate().ran, true);
    assert.equal(tv.document().outOfDate, false);
    assert.equal(resultsText().ok, true);
    assert.equal(tv.json("tv_sheet", ["number"], [-1]).ok, true);
    assert.match(latin(tv.saved()), /PILE_HEAD_Z=5\.00[\s\S]*RESULTS_Z1=/);
  });
});
