// "Parametry pala użytkownika" in the browser: the project's user pile as the dialog shows it,
// entries that belong to the project at once (and change its numbers as tervana-cli's for the
// saved file), and the dialog's buttons as the desktop's.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { before, test } from "node:test";

import { calls, run } from "./module_calls.mjs";
import { examplesDir, loadModule, tervanaCli } from "./paths.mjs";

let M, tv;
before(async () => {
  M = await loadModule();
  tv = calls(M);
});

const pile = () => tv.json("tv_user_pile");
const set = (field, text) => M.ccall("tv_set_user_pile", null, ["string", "string"], [field, text]);
const command = (name) => tv.json("tv_user_pile_command", ["string"], [name]);

test("the user pile of a project, edited, computed and calculated as tervana-cli calculates it", () => {
  tv.open(readFileSync(join(examplesDir, "pal-uzytkownika-poszerzony.pal")), "u.pal");
  const shown = pile();
  assert.equal(shown.crossSection, 2);
  assert.equal(shown.caption, "Średnica trzonu pala");
  assert.equal(shown.shaftVariable, 1);
  assert.equal(shown.frictionReduction, true);
  assert.equal(shown.coefficients.length, 18);

  set("diameter", "0,6");
  assert.equal(tv.modified(), true);
  assert.deepEqual(command("compute"), { ok: true });
  // π·D = 1,884954: written to 4 decimals first (1,8850), then to 2, as the desktop does.
  assert.equal(pile().circumference, "1,89");
  assert.equal(pile().baseArea, "0,28");
  set("c0", "1,2");
  assert.deepEqual(command("save"), { ok: true });
  assert.equal(tv.json("tv_project").fields.Edit15, "0,6");

  // The numbers of the edited project are tervana-cli's for the file the page saves.
  assert.equal(tv.calculate().ran, true);
  const dir = mkdtempSync(join(tmpdir(), "tervana-user-pile-"));
  try {
    const file = join(dir, "u.pal");
    writeFileSync(file, tv.saved());
    const cli = JSON.parse(run(tervanaCli, ["calc", file, "--json"]).stdout);
    const page = JSON.parse(tv.text("tv_calculation_json"));
    assert.deepEqual(page.output, cli.output);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a bored technology says the user's coefficients are not used, a driven one uses them", () => {
  tv.open(readFileSync(join(examplesDir, "pal-uzytkownika-poszerzony.pal")), "u.pal");
  assert.equal(pile().coefficientsNotUsed, "");
  const typed = pile().coefficients;
  for (const [technology, used] of [[1, true], [3, true], [4, false], [5, false], [8, false]]) {
    tv.choose("PILE_TECHNOLOGY", technology);
    const reason = pile().coefficientsNotUsed;
    assert.equal(reason === "", used, `technology ${technology}: ${reason}`);
    if (!used) {
      assert.match(reason, /^Technologia wykonania „.+”: współczynniki technologiczne wg tablicy dla tej technologii, nie wartości użytkownika\.$/);
    }
    assert.deepEqual(pile().coefficients, typed);
  }
});

test("the help of the reduction length, and the default coefficients kept in the settings", () => {
  tv.open(readFileSync(join(examplesDir, "pal-uzytkownika-poszerzony.pal")), "u.pal");
  const help = command("reduction");
  assert.equal(help.ok, true);
  assert.equal(help.question, true);
  assert.match(help.length, /^\d+,\d\d$/);

  set("c5", "x");
  assert.equal(command("saveDefaults").ok, false, "a coefficient that is no number writes nothing");
  set("c5", "0,85");
  assert.equal(command("saveDefaults").ok, true);
  set("c5", "");
  assert.equal(command("loadDefaults").ok, true);
  assert.equal(pile().coefficients[5], "0,85");
});
