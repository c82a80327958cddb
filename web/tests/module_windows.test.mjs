// The desktop's windows and exports from the module: "Wyniki szczegółowe" with every
// computation level of the calculation, a length picked on a chart, and the CAD script with
// the bytes `tervana-cli calc --cad` writes.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { before, test } from "node:test";

import { calls, run } from "./module_calls.mjs";
import { examplesDir, loadModule, tervanaCli } from "./paths.mjs";

let tv, M;
before(async () => {
  M = await loadModule();
  tv = calls(M);
});

const open = (name) => {
  tv.open(readFileSync(join(examplesDir, name)), name);
  assert.equal(tv.calculate().ran, true);
};

test("\"Wyniki szczegółowe\" lists every computation level with the calculation's values", () => {
  open("grupa-cfa-torf.pal");
  const cli = JSON.parse(run(tervanaCli, ["calc", join(examplesDir, "grupa-cfa-torf.pal"), "--json"]).stdout);
  const view = tv.json("tv_detailed");
  assert.equal(view.ok, true);
  // Each level's depth with 2 decimals and the decimal comma, in the order of the Calc table,
  // once in the pile's table and once in the substitute foundation's.
  const depths = cli.calc.map((r) => r.Z.toFixed(2).replace(".", ","));
  const shown = view.rows.map((r) => r[0]).filter((t) => /^-?\d+,\d\d$/.test(t));
  assert.deepEqual(shown, [...depths, ...depths]);
  tv.cell(0, "IDIL", "0,41");
  assert.equal(tv.json("tv_detailed").ok, false, "no values of another run");
});

test("a press on a chart picks the length at its depth, nothing without results", () => {
  open("pal-prefabrykowany-40.pal");
  const listed = tv.json("tv_results", ["number"], [-1]).rows.length;
  const top = M._tv_pick_row(0), bottom = M._tv_pick_row(539);
  assert.equal(top, 0);
  assert.equal(bottom, listed - 1);
  const middle = M._tv_pick_row(270);
  assert.ok(middle > 0 && middle < listed - 1, String(middle));
  tv.newProject();
  assert.equal(M._tv_pick_row(270), -1);
});

test("the CAD script has the bytes of tervana-cli calc --cad", () => {
  const dir = mkdtempSync(join(tmpdir(), "tervana-cad-"));
  try {
    for (const name of ["grupa-cfa-torf.pal", "pal-wiercony-namul.pal"]) {
      open(name);
      const outcome = tv.json("tv_cad");
      assert.equal(outcome.ok, true);
      assert.equal(outcome.name, name.replace(".pal", "-profil.scr"));
      const p = M._tv_bytes();
      const bytes = Buffer.from(M.HEAPU8.slice(p, p + M._tv_bytes_length()));
      const file = join(dir, "profil.scr");
      const cli = run(tervanaCli, ["calc", join(examplesDir, name), "--decimal-separator", ",", "--cad", file]);
      assert.equal(cli.status, 0, cli.stderr);
      assert.deepEqual(bytes, readFileSync(file), name);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
