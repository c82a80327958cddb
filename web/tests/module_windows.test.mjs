// The desktop's windows and exports from the module: "Wyniki szczegółowe" with every
// computation level of the calculation, a length picked on a chart, the pile drawing of each
// length, and the CAD script with the bytes `tervana-cli calc --cad` writes.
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
  // Each level's depth (column Z, after Lc) with 2 decimals and the decimal comma, in the
  // order of the Calc table, once in the pile's table and once in the substitute foundation's.
  const depths = cli.calc.map((r) => r.Z.toFixed(2).replace(".", ","));
  // (A level above the pile's top has no length: its Lc cell is empty.)
  const shown = view.rows.filter((r) => r.length > 10 && /^(|-|-?\d+,\d\d)$/.test(r[0]) && r[1] !== "").map((r) => r[1]);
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

// The desktop's "Pokaż rysunek pala": the firm's drawing of the pile as it was calculated, a
// single piece up to 14 m of total length and spliced beyond; none for a pile it does not draw.
test("\"Pokaż rysunek pala\" names the drawing of the calculated pile at each length", () => {
  const drawings = () => {
    const count = tv.json("tv_results", ["number"], [-1]).rows.length;
    return Array.from({ length: count }, (_, i) => {
      const view = tv.json("tv_results", ["number"], [i]);
      return `${view.rows[i].Lc} ${view.drawing ?? "-"}`;
    });
  };
  open("pal-prefabrykowany-40.pal");
  assert.equal(tv.cell(4, "H", "22"), "");
  assert.equal(tv.calculate().ran, true);
  const shown = drawings();
  assert.deepEqual(shown.slice(0, 14), Array.from({ length: 14 }, (_, i) => `${i + 1} PP40x40.pdf`));
  assert.deepEqual(shown.slice(14), ["15 PL40x40.pdf", "16 PL40x40.pdf", "17 PL40x40.pdf", "18 PL40x40.pdf",
    "19 PL40x40.pdf", "20 PL40x40.pdf"]);
  // A size typed by hand is not one the firm draws; until the next run the results and their
  // drawing are still those of the pile calculated.
  tv.setField("Edit15", "0,35");
  assert.equal(tv.json("tv_results", ["number"], [0]).drawing, "PP40x40.pdf");
  assert.equal(tv.calculate().ran, true);
  assert.deepEqual(new Set(drawings().map((d) => d.split(" ")[1])), new Set(["-"]));
  open("pal-wiercony-namul.pal");
  assert.deepEqual(new Set(drawings().map((d) => d.split(" ")[1])), new Set(["-"]));
  tv.newProject();
  assert.equal(tv.json("tv_results", ["number"], [-1]).drawing, undefined);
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

test("\"Dobór pala\" lists the variants of tervana-cli variants and takes one into the project", () => {
  const file = join(examplesDir, "pal-wiercony-namul.pal");
  open("pal-wiercony-namul.pal");
  const page = tv.json("tv_variants_page");
  assert.ok(page.kinds.some((k) => k.ticked && k.type === 5 && k.technology === 5), "the project's pile ticked");
  const kinds = page.kinds.filter((k) => k.type === 5).map((k) => `${k.type}:${k.technology}`).join(";");
  const table = tv.json("tv_variants", ["string", "string", "number", "string", "string", "string"],
    [kinds, "0,4 0,5", 1, page.baseRatio, "", ""]);
  assert.equal(table.ok, true, table.message);
  const cli = JSON.parse(run(tervanaCli, ["variants", file, "--diameters", "0.4,0.5", "--types", "5",
    "--decimal-separator", ",", "--json"]).stdout);
  assert.equal(table.rows.length, cli.length);
  const column = (caption) => table.columns.findIndex((c) => c.startsWith(caption));
  const nt = column("Nt ["), lc = column("Lc [");
  assert.ok(nt >= 0 && lc >= 0, table.columns.join("|"));
  table.rows.forEach((row, i) => {
    assert.equal(row.cells[nt], cli[i].Nt === null ? "" : cli[i].Nt.toFixed(2).replace(".", ","), `row ${i} Nt`);
    assert.equal(Number(row.cells[lc].replace(",", ".")), cli[i].Lc, `row ${i} Lc`);
  });
  // Refused as the desktop's window refuses.
  const refused = tv.json("tv_variants", ["string", "string", "number", "string", "string", "string"], ["", "0,4", 1, "1,5", "", ""]);
  assert.deepEqual(refused, { ok: false, message: "Zaznacz co najmniej jeden rodzaj pala i technologię wykonania." });

  const taken = tv.json("tv_take_variant", ["number"], [0]);
  assert.equal(taken.ok, true);
  assert.match(taken.message, /^Przyjęto do projektu pal z „Doboru pala”: wiercony bez iniekcji pod podstawą, .*, D = 0,40 m, Lc = 13,00 m\.$/);
  assert.equal(tv.json("tv_project").choices.PILE_TECHNOLOGY, cli[0].technology);
  assert.equal(tv.modified(), true);
});

test("the group's \"Szczegóły\" show the substitute foundation of the calculation, length by length", () => {
  open("grupa-cfa-torf.pal");
  const cli = JSON.parse(run(tervanaCli, ["calc", join(examplesDir, "grupa-cfa-torf.pal"), "--json"]).stdout);
  const view = tv.json("tv_foundation", ["number"], [-1]);
  assert.equal(view.ok, true);
  const two = (v) => v.toFixed(2).replace(".", ",");
  assert.deepEqual(view.rows.map((r) => r.slice(2)),
    cli.output.map((o) => [o.Ntgr, o.Nwgr, o.NNtgr, o.NtFz, o.NNwgr, o.NwFz].map(two)));
  const last = cli.output.at(-1);
  assert.equal(view.current, cli.output.length - 1);
  assert.equal(view.uwaga4, last.Uwaga4);
  assert.equal(view.failing4, last.Warunek4 !== 0);
  assert.deepEqual(view.figures, { n: "9", A: "3,60", B: "3,60", d: "0,60", L: two(2 * (3.6 + 0.6) * 2), P: two(4.2 * 4.2) });
  open("pal-prefabrykowany-40.pal");
  assert.equal(tv.json("tv_foundation", ["number"], [-1]).ok, false, "a single pile has none");
});

test("\"Zestawienie projektów\" over chosen files has the rows of tervana-cli summary, a bad file a row that says why", () => {
  const names = ["grupa-cfa-torf.pal", "pal-wiercony-namul.pal", "pal-prefabrykowany-40.pal"];
  for (const name of names) {
    const bytes = readFileSync(join(examplesDir, name));
    const p = M._malloc(bytes.length);
    M.HEAPU8.set(bytes, p);
    M.ccall("tv_summary_add", null, ["number", "number", "string"], [p, bytes.length, name]);
    M._free(p);
  }
  const junk = Buffer.from("to nie jest projekt");
  const p = M._malloc(junk.length);
  M.HEAPU8.set(junk, p);
  M.ccall("tv_summary_add", null, ["number", "number", "string"], [p, junk.length, "smieci.pal"]);
  M._free(p);
  const view = tv.json("tv_summary");
  const cli = JSON.parse(run(tervanaCli, ["summary", ...names.map((n) => join(examplesDir, n)), "--json",
    "--decimal-separator", ","]).stdout);
  assert.equal(view.rows.length, names.length + 1);
  const column = (caption) => view.columns.indexOf(caption);
  names.forEach((name, i) => {
    assert.equal(view.rows[i].cells[column("Plik")], name);
    assert.equal(view.rows[i].cells[column("Nt [kN]")], cli[i].Nt.toFixed(2).replace(".", ","), name);
    assert.equal(view.rows[i].cells[column("Lc [m]")], cli[i].Lc.toFixed(2).replace(".", ","), name);
    assert.equal(view.rows[i].cells[column("Ocena")], cli[i].verdict.replace(".", ","), name);
    assert.equal(view.rows[i].failing, false);
  });
  assert.equal(view.rows[3].failing, true);
  assert.notEqual(view.rows[3].cells[column("Ocena")], "");
  assert.match(view.heading, /4/);
  assert.equal(tv.json("tv_summary").rows.length, 0, "a new table starts empty");
});
