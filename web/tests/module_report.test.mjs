// The printed report in the browser: the module lays the pages out with the desktop's layout,
// and every page equals the page of the desktop's PDF (`tervana-cli-full calc --pdf`): the same
// number of pages, each turned the same way, with the same texts. The print window's refusals
// are the desktop's.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { before, describe, test } from "node:test";

import { calls, run } from "./module_calls.mjs";
import { examplesDir, loadModule, nativeBuild } from "./paths.mjs";

const cliFull = join(nativeBuild, "cli", "tervana-cli-full");
let tv;
before(async () => {
  tv = calls(await loadModule());
});

const PARTS = { tekst: 1, fz: 2, posrednie: 4, "posrednie-fz": 8, wykresy: 16 };

function today() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, "0");
  return `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()}`;
}

const report = (parts, from, to, chart) =>
  tv.json("tv_report", ["number", "string", "string", "string", "string"],
    [parts.reduce((bits, p) => bits | PARTS[p], 0), from, to, chart, today()]);

// The letters of a page, blanks left out and sorted: the same texts whichever way a reader
// splits them into words and lines.
const letters = (text) =>
  [...text.replace(/\s+/g, "").replaceAll("ﬁ", "fi").replaceAll("ﬂ", "fl")].sort().join("");

const unescape = (s) => s.replaceAll("&lt;", "<").replaceAll("&gt;", ">").replaceAll("&amp;", "&");
const svgText = (svg) => [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => unescape(m[1])).join(" ");

// The sheet names the minute it was made: the module's and the desktop's may fall into two.
const timeless = (text) => text.replace(/\d{4}-\d{2}-\d{2} \d{2}:\d{2}/g, "");

// The module's pages against the pages of the PDF that `tervana-cli-full` writes with `args`
// (the PDF's name given as "PDF"): as many, each turned the same way, with the same texts and
// its "Strona X z Y".
function expectPagesOfPdf(pages, args) {
  const dir = mkdtempSync(join(tmpdir(), "tervana-report-"));
  try {
    const pdf = join(dir, "wydruk.pdf");
    const cli = run(cliFull, args.map((a) => (a === "PDF" ? pdf : a)));
    assert.equal(cli.status, 0, cli.stderr);
    const sizes = [...run("pdfinfo", ["-f", "1", "-l", "999", pdf]).stdout
      .matchAll(/Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/g)].map((m) => Number(m[1]) > Number(m[2]));
    assert.equal(pages.length, sizes.length, "pages");
    pages.forEach((page, i) => {
      assert.equal(page.landscape, sizes[i], `page ${i + 1} turned`);
      const printed = run("pdftotext", ["-raw", "-f", String(i + 1), "-l", String(i + 1), pdf, "-"]).stdout;
      assert.equal(letters(timeless(svgText(page.svg))), letters(timeless(printed)), `page ${i + 1} texts`);
      assert.match(svgText(page.svg), new RegExp(`Strona ${i + 1} z ${sizes.length}`));
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

describe("the printed report", () => {
  const cases = [
    ["grupa-cfa-torf.pal", ["tekst", "fz", "wykresy", "posrednie", "posrednie-fz"], "1", "16", "10"],
    ["pal-prefabrykowany-40.pal", ["tekst", "wykresy", "posrednie"], "", "", "14"],
  ];
  for (const [name, parts, from, to, chart] of cases) {
    test(`of ${name} has the pages of the desktop's PDF`, () => {
      const file = join(examplesDir, name);
      tv.open(readFileSync(file), name);
      assert.equal(tv.calculate().ran, true);
      const listed = tv.json("tv_results", ["number"], [-1]);
      const answer = report(parts, from || String(listed.from), to || String(listed.to), chart);
      assert.equal(answer.ok, true, JSON.stringify(answer.messages));

      const args = ["calc", file, "--decimal-separator", ",", "--pdf", "PDF",
        "--parts", parts.filter((p) => p !== "fz").join(","), "--chart-length", chart];
      if (parts.includes("fz")) args.push("--fz");
      if (from) args.push("--from", from, "--to", to);
      expectPagesOfPdf(answer.pages, args);
    });
  }

  test("refuses what the desktop's print window refuses, with its lines", () => {
    tv.open(readFileSync(join(examplesDir, "pal-prefabrykowany-40.pal")), "p.pal");
    assert.equal(tv.calculate().ran, true);
    const cases = [
      [[], "", "", "", ["Nie zaznaczono żadnej części wydruku."]],
      [["tekst"], "0", "99", "", ["Błędny przedział długości pala dla wydruku części tekstowej."]],
      [["wykresy"], "", "", "99", ["Błędna długość pala dla wydruku części graficznej."]],
      [["wykresy"], "", "", "", ["Błędna długość pala dla wydruku części graficznej."]],
    ];
    for (const [parts, from, to, chart, starts] of cases) {
      const answer = report(parts, from, to, chart);
      assert.equal(answer.ok, false, parts.join());
      assert.ok(answer.messages.length > 0);
      starts.forEach((s, i) => assert.ok(answer.messages[i].startsWith(s), answer.messages[i]));
    }
    tv.cell(0, "IDIL", "0,41");
    assert.equal(report(["tekst"], "1", "14", "").message,
      "Wyniki nie odpowiadają danym - dane zmieniono po obliczeniu. Wykonaj obliczenia ponownie.");
  });
});

describe("the calculation sheet", () => {
  // The last listed length (the desktop's default), and one in the middle of a group's list.
  for (const [name, row] of [["pal-prefabrykowany-40.pal", -1], ["grupa-cfa-torf.pal", 2]]) {
    test(`of ${name} has the pages of the desktop's sheet PDF`, () => {
      const file = join(examplesDir, name);
      tv.open(readFileSync(file), name);
      assert.equal(tv.calculate().ran, true);
      const sheet = tv.json("tv_sheet", ["number"], [row]);
      assert.equal(sheet.ok, true, sheet.message);
      assert.ok(sheet.pages.length > 1);
      const args = ["calc", file, "--decimal-separator", ",", "--sheet", "PDF"];
      if (row >= 0) args.push("--length", tv.json("tv_results", ["number"], [row]).rows[row].Lc);
      expectPagesOfPdf(sheet.pages, args);
      // The block to sign as the desktop prints it, never the raw line it is made from.
      const last = svgText(sheet.pages.at(-1).svg);
      assert.match(last, /Opracował:.*Sprawdził:/);
      assert.doesNotMatch(last, /Opracował:\|/);
    });
  }
});

// A title and a γRd note with control characters (an escape sequence among them): the pages of
// the report and of the sheet are SVG that XML can read, the letters around them kept.
test("control characters of the title or the note never reach the SVG of a page", () => {
  const file = readFileSync(join(examplesDir, "pal-wiercony-namul.pal"), "latin1")
    .replace(/FILE_TITLE=[^\r]*/, "FILE_TITLE=Tytul\x01 z\x1b[31m kolorem");
  tv.open(Buffer.from(file + "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_MODEL_FACTOR_NOTE=pale\x07 probne\x1b]0;x\r\n", "latin1"), "p.pal");
  assert.equal(tv.calculate().ran, true);
  const listed = tv.json("tv_results", ["number"], [-1]);
  const answer = report(["tekst"], String(listed.from), String(listed.to), "");
  assert.equal(answer.ok, true, JSON.stringify(answer.messages));
  const pages = [...answer.pages, ...tv.json("tv_sheet", ["number"], [-1]).pages];
  assert.ok(pages.length > 1);
  for (const page of pages) assert.doesNotMatch(page.svg, /[\x00-\x09\x0b-\x1f]/);
  const texts = pages.map((p) => svgText(p.svg)).join(" ");
  assert.match(texts, /Tytul z\[31m kolorem/);
  assert.match(texts, /pale probne\]0;x/);
});
