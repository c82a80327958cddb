// The settings of a calculation and its reports in the browser: a first visit starts as a fresh
// desktop install, "Zapisz domyślne ustawienia" writes the desktop's setup.ini and puts the
// values into effect at once, and the stored bytes bring them back on the next visit.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, test } from "node:test";

import { calls } from "./module_calls.mjs";
import { examplesDir, loadModule } from "./paths.mjs";

let M, tv;
before(async () => {
  M = await loadModule();
  tv = calls(M);
});

const load = (bytes) => {
  const p = M._malloc(Math.max(bytes.length, 1));
  M.HEAPU8.set(bytes, p);
  M.ccall("tv_load_settings", null, ["number", "number"], [p, bytes.length]);
  M._free(p);
};
const save = (precision, factor, print, analysis, utf8 = false) =>
  tv.json("tv_save_settings", ["number", "string", "number", "number", "number"],
    [precision, factor, print, analysis ? 1 : 0, utf8 ? 1 : 0]);
const bytesOut = () => {
  const p = M._tv_bytes();
  return Buffer.from(M.HEAPU8.slice(p, p + M._tv_bytes_length()));
};

test("a first visit, a saved dialog and the next visit", () => {
  tv.open(readFileSync(join(examplesDir, "pal-prefabrykowany-40.pal")), "p.pal");
  load(Buffer.alloc(0));
  assert.deepEqual(tv.json("tv_settings"),
    { precision: 2, factor: "0,90", analysis: true, print: [true, true, false, false, true], utf8: false });
  assert.equal(tv.calculate().ran, true);
  const nt = tv.json("tv_results", ["number"], [-1]).rows.at(-1).Nt;
  assert.match(nt, /,\d\d$/);

  // A factor that is no number is refused; nothing is put into effect.
  assert.equal(save(1, "abc", 0, false).ok, false);
  assert.equal(tv.json("tv_settings").precision, 2);

  assert.deepEqual(save(1, "1,1", 0b10101, false, true), { ok: true });
  const ini = bytesOut().toString("latin1");
  for (const line of ["PRECISION=1", "FAC_Q_T=1.10", "PRINT_1=1", "PRINT_2=0", "ANALYSIS=0", "TXT_ENCODING=utf-8"])
    assert.ok(ini.includes(line), line);
  // At once: the capacities with one decimal, a new layer with γm = 1,1, a new project without
  // the normative analysis.
  assert.match(tv.json("tv_results", ["number"], [-1]).rows.at(-1).Nt, /,\d$/);
  M.ccall("tv_layer_command", null, ["string", "number"], ["append", 0]);
  assert.equal(Number(tv.json("tv_project").layers.at(-1).Gm.edit.replace(",", ".")), 1.1);
  M._tv_new(-1);
  assert.equal(tv.json("tv_project").choices.RESULTS_LOAD_CAPACITY_ANALYSIS, false);

  // The next visit: a new module given the stored bytes.
  const stored = bytesOut();
  M._tv_init(",".charCodeAt(0));
  load(stored);
  assert.deepEqual(tv.json("tv_settings"),
    { precision: 1, factor: "1,10", analysis: false, print: [true, false, true, false, true], utf8: true });
});

// The settings come before the first project: its layer takes the stored γm and its analysis
// the stored choice, so an untouched page is no change; a project already worked on keeps its
// layers.
test("a blank start takes the stored settings and stays unchanged", async () => {
  const settings = Buffer.from("[USTAWIENIA]\r\nFAC_Q_T=0.85\r\nANALYSIS=0\r\n", "latin1");
  // A module of its own for each visit, as each page loads one.
  const visit = async (bytes, edit = () => {}) => {
    M = await loadModule();
    tv = calls(M);
    edit();
    load(bytes);
    return tv.json("tv_project");
  };
  for (const stored of [Buffer.alloc(0), settings]) {
    const project = await visit(stored);
    assert.equal(project.layers[0].Gm.shown, stored.length ? "0,85" : "0,90");
    assert.equal(project.choices.RESULTS_LOAD_CAPACITY_ANALYSIS, !stored.length);
    assert.equal(M._tv_modified(), 0);
    assert.equal(tv.json("tv_draft").worth, false);
  }
  const worked = await visit(settings, () => M.ccall("tv_set_field", null, ["string", "string"], ["Edit11", "Hala"]));
  assert.equal(worked.layers[0].Gm.shown, "0,90");
  assert.equal(M._tv_modified(), 1);
});
