// "Weryfikacja wg PN-EN 1997-1" in the browser: the form read by the desktop dialog's rule (its
// refusals leave the project as it was), the settings saved into the project's section EC7 in
// the bytes the desktop writes, and the box on "Wyniki" with the numbers of tervana-cli.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { calls, run } from "./module_calls.mjs";
import { examplesDir, loadModule, tervanaCli } from "./paths.mjs";

let M, tv;
const scratch = mkdtempSync(join(tmpdir(), "tervana-ec7-"));
before(async () => {
  M = await loadModule();
  tv = calls(M);
});
after(() => rmSync(scratch, { recursive: true, force: true }));

const example = join(examplesDir, "pal-wiercony-namul.pal");
const TEXTS = ["gammaB", "gammaS", "gammaT", "gammaST", "gammaRd", "gammaG", "gammaQ", "note", "fcd", "ftd", "gk", "qk", "gtk", "qtk", "xi3", "xi4", "annex"];
const args = (f) => [
  ["string", "number", "number"],
  [TEXTS.map((k) => f[k]).join("\x1f"),
    (f.enabled ? 1 : 0) | (f.stiff ? 2 : 0) | (f.characteristicLoads ? 4 : 0) | (f.dragInResistance ? 8 : 0), f.profiles],
];
const form = () => tv.json("tv_eurocode");
const save = (f) => tv.json("tv_eurocode_save", ...args(f));
const restore = (f) => tv.json("tv_eurocode_restore", ...args(f));

// The settings a designer types: the mode on, a model factor with its reason, three profiles
// of a stiff structure, design loads and the drag left in the resistance.
const typed = (f) => ({
  ...f, enabled: true, gammaRd: "1,2", note: "badania statyczne pali próbnych", profiles: 3, stiff: true,
  fcd: "900", ftd: "150,5", dragInResistance: true,
});

test("the form shows the desktop's defaults and refuses what its dialog refuses, the project unchanged", () => {
  tv.open(readFileSync(example), "p.pal");
  const view = form();
  assert.equal(view.form.enabled, false);
  assert.deepEqual(
    TEXTS.slice(0, 7).map((k) => view.form[k]),
    ["1,10", "1,10", "1,10", "1,15", "1,00", "1,35", "1,50"]);
  assert.deepEqual(view.recommended, view.form);
  assert.match(view.method, /γm = 1,0/);

  const cases = [
    [{ gammaB: "x" }, ["Współczynnik γb musi być liczbą."]],
    [{ gammaST: "1e2", fcd: "dużo" }, ["Współczynnik γs,t musi być liczbą.", "Obciążenie Fc,d musi być liczbą kN albo pozostać puste."]],
    [{ gammaS: "0,9" }, ["Współczynnik γs nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który zmniejsza bezpieczeństwo)."]],
    [{ profiles: 0 }, ["Liczba profili badań podłoża n musi wynosić co najmniej 1."]],
    [{ ftd: "-1" }, ["Obciążenie Ft,d nie może być ujemne."]],
    // A negative characteristic load counts only when the loads are given so.
    [{ characteristicLoads: true, gk: "-5", ftd: "-1" }, ["Obciążenie Gk nie może być ujemne."]],
  ];
  for (const [change, messages] of cases) {
    assert.deepEqual(save({ ...view.form, enabled: true, ...change }), { ok: false, messages }, JSON.stringify(change));
    assert.equal(tv.modified(), false);
    assert.deepEqual(form().form, view.form);
  }
  // Saved as it was shown, the project stays unchanged.
  assert.deepEqual(save(view.form), { ok: true, changed: false });
  assert.equal(tv.modified(), false);
});

test("the settings are saved in the project as the desktop writes them, and read back", () => {
  // What the desktop writes for these settings: the example with its section EC7, resaved.
  const handWritten = join(scratch, "reka.pal");
  writeFileSync(handWritten, Buffer.concat([readFileSync(example), Buffer.from(
    "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_RD=1.2\r\nEC7_GAMMA_RD_USER=1\r\n" +
    "EC7_PROFILES=3\r\nEC7_STIFF_STRUCTURE=1\r\nEC7_FCD=900\r\nEC7_FTD=150.5\r\nEC7_DRAG=2\r\n", "latin1"),
    // "badania statyczne pali próbnych" in Windows-1250
    Buffer.from("EC7_MODEL_FACTOR_NOTE=badania statyczne pali pr\xf3bnych\r\n", "latin1")]));
  const desktop = join(scratch, "desktop.pal");
  execFileSync(tervanaCli, ["resave", handWritten, desktop]);

  tv.open(readFileSync(example), "p.pal");
  const shown = form().form;
  assert.deepEqual(save(typed(shown)), { ok: true, changed: true });
  assert.equal(tv.modified(), true);
  const saved = tv.saved();
  assert.equal(saved.toString("latin1"), readFileSync(desktop).toString("latin1"));
  assert.equal(tv.modified(), false);

  // Read back, the form shows what was typed, the factors with two decimals.
  tv.open(saved, "p.pal");
  const back = form().form;
  assert.deepEqual(back, { ...typed(shown), gammaRd: "1,20" });

  // "Przywróć wartości zalecane": the factors and the ÷1.1 option as recommended, the mode, n,
  // the loads and the note the project's own; saved so, γRd is the standard's again.
  const restored = restore(back).form;
  assert.deepEqual(restored, { ...back, gammaRd: "1,00", stiff: false });
  assert.deepEqual(save(restored), { ok: true, changed: true });
  assert.doesNotMatch(tv.saved().toString("latin1"), /EC7_GAMMA_RD=1\.2|EC7_GAMMA_RD_USER=1/);
});

test("typed ξ3 and ξ4 replace table A.10's, are refused below 1 and written only when typed", () => {
  tv.open(readFileSync(example), "p.pal");
  const view = form();
  assert.equal(view.form.xi3, "");
  assert.equal(view.recommended.xi4, "");
  const below = "nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który zmniejsza bezpieczeństwo).";
  assert.deepEqual(save({ ...view.form, enabled: true, xi3: "0,99", xi4: "abc" }), {
    ok: false,
    messages: ["Współczynnik ξ4 musi być liczbą albo pozostać pusty (wartość z tablicy A.10)."],
  });
  assert.deepEqual(save({ ...view.form, enabled: true, xi3: "0,99" }), { ok: false, messages: [`Współczynnik ξ3 ${below}`] });
  assert.equal(tv.modified(), false);

  assert.deepEqual(save({ ...view.form, enabled: true, xi3: "1,5", fcd: "900", profiles: 3 }), { ok: true, changed: true });
  const saved = tv.saved().toString("latin1");
  assert.match(saved, /\r\nEC7_XI3=1\.5\r\n/);
  assert.doesNotMatch(saved, /EC7_XI4/);
  tv.open(Buffer.from(saved, "latin1"), "p.pal");
  assert.deepEqual([form().form.xi3, form().form.xi4], ["1,50", ""]);
  assert.equal(tv.calculate().ran, true);
  const lines = tv.json("tv_results", ["number"], [-1]).ec7.lines.map((l) => l.text);
  assert.ok(lines.includes("Współczynniki korelacyjne: ξ3 = 1,50 (wartość użytkownika), ξ4 = 1,23 (PN-EN 1997-1, tabl. A.10); n = 3 - liczba profili badań podłoża."), lines.join("\n"));
  // "Przywróć wartości zalecane" empties them: table A.10 again.
  assert.deepEqual([restore(form().form).form.xi3, restore(form().form).form.xi4], ["", ""]);
});

test("the national annex or project note is saved last in the section, read back and printed with the verification", () => {
  tv.open(readFileSync(example), "p.pal");
  const view = form();
  assert.equal(view.form.annex, "");
  assert.equal(view.recommended.annex, "");
  assert.deepEqual(save({ ...view.form, enabled: true, fcd: "900", annex: "załącznik krajowy NA" }), { ok: true, changed: true });
  const saved = tv.saved().toString("latin1");
  assert.match(saved, /\r\nEC7_DRAG=1\r\nEC7_ANNEX_NOTE=za\xb3\xb9cznik krajowy NA\r\n$/);
  tv.open(Buffer.from(saved, "latin1"), "p.pal");
  assert.equal(form().form.annex, "załącznik krajowy NA");
  // Kept by "Przywróć wartości zalecane", as the other note is.
  assert.equal(restore(form().form).form.annex, "załącznik krajowy NA");
  assert.equal(tv.calculate().ran, true);
  const lines = tv.json("tv_results", ["number"], [-1]).ec7.lines.map((l) => l.text);
  assert.ok(lines.includes("Załącznik krajowy lub uwaga projektu: załącznik krajowy NA"), lines.join("\n"));
  // Emptied, the key is gone from the file again.
  assert.deepEqual(save({ ...form().form, annex: "" }), { ok: true, changed: true });
  assert.doesNotMatch(tv.saved().toString("latin1"), /EC7_ANNEX_NOTE/);
});

test("the section EC7 reads blanks around a value alike, refuses a factor no field could show and an unchanged OK changes nothing", () => {
  const withSection = (section) => Buffer.concat([readFileSync(example), Buffer.from(section, "latin1")]);
  tv.open(withSection("[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_B= 1.25 \r\nEC7_PROFILES= 2 \r\n"), "p.pal");
  const shown = form().form;
  assert.deepEqual([shown.gammaB, shown.profiles], ["1,25", 2]);
  assert.deepEqual(save(shown), { ok: true, changed: false });
  assert.equal(tv.modified(), false);

  const refused = tv.open(withSection("[EC7]\r\nEC7_GAMMA_B=99999999999999999999\r\n"), "p.pal");
  assert.equal(refused.ok, false);
  assert.match(JSON.stringify(refused), /współczynnik częściowy γb \(„99999999999999999999” jest większe od 10\)/);
});

test("the box on \"Wyniki\" has the numbers of tervana-cli calc --ec7 --json", () => {
  tv.open(readFileSync(example), "p.pal");
  assert.equal(tv.json("tv_results", ["number"], [-1]).ec7, undefined);
  assert.equal(save({ ...form().form, enabled: true, fcd: "900", ftd: "150" }).ok, true);
  assert.equal(tv.calculate().ran, true);
  const file = join(scratch, "box.pal");
  writeFileSync(file, tv.saved());
  const cli = JSON.parse(run(tervanaCli, ["calc", file, "--ec7", "--json", "--decimal-separator", ","]).stdout).ec7;
  const text = run(tervanaCli, ["calc", file, "--ec7", "--decimal-separator", ","]).stdout.split("\n");

  const results = tv.json("tv_results", ["number"], [-1]);
  const box = results.ec7;
  assert.equal(box.method, cli.method);
  // Every line of the box is a line of tervana-cli's part of the verification, and the
  // warnings are those of its JSON.
  for (const line of box.lines) assert.ok(text.includes(line.text), line.text);
  assert.deepEqual(box.lines.filter((l) => l.warning).map((l) => l.text), cli.warnings.map((w) => `Uwaga: ${w}`));
  const shortest = box.lines.filter((l) => l.bold).map((l) => l.text);
  assert.equal(shortest.length, 2);
  assert.ok(shortest[0].includes(cli.shortest_Lc.toFixed(2).replace(".", ",")), shortest[0]);

  // The check of the chosen length: its numbers are the JSON's to the shown decimals.
  const lc = Number(results.rows[results.current].Lc.replace(",", "."));
  const length = cli.lengths.find((l) => l.Lc === lc);
  const numbers = [...box.length.matchAll(/= (-?\d+,\d+)/g)].map((m) => Number(m[1].replace(",", ".")));
  assert.deepEqual(numbers.length, 5, box.length);
  [length.Lc, length.Fc_d_tot, length.Rc_d, length.Ft_d, length.Rt_d].forEach((expected, i) =>
    assert.ok(Math.abs(numbers[i] - expected) <= 0.005 + 1e-9, `${box.length}: ${expected}`));
});

// A project of one pile in one borehole, as tests/cli makes them: the example with the first
// layer's IL changed (and the verification's settings when given); another pile differs in D.
const borehole = (idil, section = "", diameter = "0.80") => {
  const text = readFileSync(example).toString("latin1")
    .replace("LAYER1_IDIL=0.50", `LAYER1_IDIL=${idil}`)
    .replace("PILE_DIAMETER=0.80", `PILE_DIAMETER=${diameter}`);
  return Buffer.from(text + section, "latin1");
};
const summary = (files, boreholes) => {
  for (const [name, bytes] of files) {
    const p = M._malloc(bytes.length);
    M.HEAPU8.set(bytes, p);
    M.ccall("tv_summary_add", null, ["number", "number", "string"], [p, bytes.length, name]);
    M._free(p);
  }
  return tv.json("tv_summary", ["number"], [boreholes ? 1 : 0]);
};
// Run in the files' folder and named as the page names them, without a folder.
const cliSummary = (files) => {
  for (const [name, bytes] of files) writeFileSync(join(scratch, name), bytes);
  return run(tervanaCli, ["summary", ...files.map(([name]) => name), "--ec7", "--json", "--decimal-separator", ","],
    { cwd: scratch, env: { ...process.env, XDG_CONFIG_HOME: scratch } });
};

// The JSON key of each column of the verification's table, and the decimals the cell shows.
const EC7_COLUMNS = {
  "Lc [m]": ["Lc", 2], "Rc,cal [kN]": ["Rc_cal_mean", 2], "Rc,cal,mean [kN]": ["Rc_cal_mean", 2],
  "Rc,cal,min [kN]": ["Rc_cal_min", 2], "Rc,k [kN]": ["Rc_k", 2], "Rc,d [kN]": ["Rc_d", 2],
  "γG·Tn,k [kN]": ["gammaG_Tn_k", 2], "Rc,d − γG·Tn,k [kN]": ["Rc_d_compared", 2], "Fc,d [kN]": ["Fc_d_tot", 2],
  "Fc,d,tot [kN]": ["Fc_d_tot", 2], "Fc,d,tot/Rc,d": ["compression_utilisation", 3], "Fc,d/(Rc,d − γG·Tn,k)": ["compression_utilisation", 3],
  "Rt,cal [kN]": ["Rt_cal_mean", 2], "Rt,cal,mean [kN]": ["Rt_cal_mean", 2], "Rt,cal,min [kN]": ["Rt_cal_min", 2],
  "Rt,k [kN]": ["Rt_k", 2], "Rt,d [kN]": ["Rt_d", 2], "Ft,d [kN]": ["Ft_d", 2], "Ft,d/Rt,d": ["tension_utilisation", 3],
};

// Every cell of the table is the JSON's value of its length to the shown decimals; the last
// column says whether the length satisfies the checks, a failing row marked.
function assertTableOfJson(table, ec7) {
  assert.equal(table.columns.at(-1), "Wynik");
  assert.equal(table.rows.length, ec7.lengths.length);
  table.rows.forEach((row, i) => {
    const length = ec7.lengths[i];
    table.columns.slice(0, -1).forEach((caption, c) => {
      const [key, decimals] = EC7_COLUMNS[caption] ?? assert.fail(`column ${caption}`);
      const where = `Lc = ${length.Lc}, ${caption}`;
      if (length[key] === null) return assert.equal(row.cells[c], "", where);
      const shown = Number(row.cells[c].replace(",", "."));
      assert.ok(Math.abs(shown - length[key]) <= 0.5 * 10 ** -decimals + 1e-9, `${where}: ${row.cells[c]} ≠ ${length[key]}`);
    });
    assert.equal(row.cells.at(-1) === "spełnia", length.satisfied, `Lc = ${length.Lc}`);
    assert.equal(row.failing, !length.satisfied, `Lc = ${length.Lc}`);
  });
}

test("\"Zestawienie projektów\" of one pile in three boreholes has the verification of tervana-cli summary --ec7 --json", () => {
  M._tv_init(",".charCodeAt(0));
  const section = "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\nEC7_MODEL_FACTOR_NOTE=x\r\nEC7_DRAG=2\r\n";
  const files = [["otwor1.pal", borehole("0.50", section)], ["otwor2.pal", borehole("0.20")], ["otwor3.pal", borehole("0.70")]];
  const cli = JSON.parse(cliSummary(files).stdout);
  assert.equal(cli.refusal, null);
  assert.deepEqual(cli.ec7.projects, files.map(([name]) => name));

  const view = summary(files, true);
  assert.equal(view.rows.length, 3, "the list stays above the verification");
  const b = view.boreholes;
  assert.equal(b.heading, "Weryfikacja wg PN-EN 1997-1 - zestawienie projektów");
  assert.equal(b.ran, true);
  assert.match(b.lines[0], /^Opory obliczone z 3 projektów tego samego pala \(po jednym na otwór\): otwor1\.pal, otwor2\.pal, otwor3\.pal\./);
  assert.ok(b.lines.includes(cli.ec7.method));
  assert.ok(b.lines.some((l) => l.includes(`ξ3 = ${cli.ec7.factors.xi3.table.toFixed(2).replace(".", ",")}`)), "ξ3 of n = 3");
  assert.ok(b.columns.includes("Rc,cal,min [kN]") && b.columns.includes("Rc,d − γG·Tn,k [kN]"));
  assertTableOfJson(b, cli.ec7);
  assert.equal(b.shortest[0], cli.ec7.shortest_Lc === null
    ? "Żadna z obliczonych długości pala nie spełnia warunków PN-EN 1997-1."
    : `Najkrótsza długość pala spełniająca warunki PN-EN 1997-1: Lc = ${cli.ec7.shortest_Lc.toFixed(2).replace(".", ",")} m.`);
  // Beside it, the standard's grade in every borehole.
  assert.match(b.shortest[1], /PN-83\/B-02482 we wszystkich zestawionych projektach/);

  // Without the mode the list alone, as it was.
  const plain = summary(files, false);
  assert.equal(plain.boreholes, undefined);
  assert.deepEqual(plain.rows, view.rows);
});

test("\"Zestawienie projektów\" of another pile's project says why in the Polish of tervana-cli, every file listed", () => {
  M._tv_init(",".charCodeAt(0));
  const files = [["otwor1.pal", borehole("0.50")], ["otwor2.pal", borehole("0.20", "", "1.00")]];
  const cli = cliSummary(files);
  const refusal = JSON.parse(cli.stdout).refusal;
  assert.match(refusal, /^Projekty nie dotyczą tego samego pala/);
  const view = summary(files, true);
  assert.deepEqual(view.rows.map((r) => r.cells[view.columns.indexOf("Plik")]), ["otwor1.pal", "otwor2.pal"]);
  assert.equal(view.boreholes.ran, false);
  assert.deepEqual(view.boreholes.lines, [`Weryfikacji nie wykonano: ${refusal}`]);
  assert.equal(cli.stderr.trim(), view.boreholes.lines[0]);
  assert.deepEqual([view.boreholes.rows, view.boreholes.shortest], [[], []]);
});

test("\"Wyniki szczegółowe\" have the verification's table of tervana-cli calc --ec7 --json, none with the mode off", () => {
  tv.open(readFileSync(example), "p.pal");
  assert.equal(tv.calculate().ran, true);
  const off = tv.json("tv_detailed");
  assert.equal(off.ok, true);
  assert.equal(off.ec7, undefined);

  assert.equal(save({ ...form().form, enabled: true, fcd: "1400", ftd: "150" }).ok, true);
  assert.equal(tv.calculate().ran, true);
  const file = join(scratch, "szczegoly.pal");
  writeFileSync(file, tv.saved());
  const cli = JSON.parse(run(tervanaCli, ["calc", file, "--ec7", "--json", "--decimal-separator", ","],
    { env: { ...process.env, XDG_CONFIG_HOME: scratch } }).stdout).ec7;
  const view = tv.json("tv_detailed");
  assert.deepEqual(view.rows, off.rows, "the level table as it was");
  assert.equal(view.ec7.method, cli.method);
  assert.equal(view.ec7.columns[1], "Rc,cal [kN]");
  assertTableOfJson(view.ec7, cli);
  assert.ok(view.ec7.rows.some((r) => r.failing) && view.ec7.rows.some((r) => !r.failing), "both verdicts among the lengths");
});
