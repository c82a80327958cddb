// A workbook read back as what a spreadsheet program shows of it: each sheet's name and its
// cells, each with its value (a number or a text) and its number format. Only what the
// workbooks of the program use is read: shared, inline and formula-less texts, numbers, the
// built-in and the workbook's own number formats.
import { unzipSync, strFromU8 } from "fflate";

const BUILT_IN_FORMATS = { 0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00", 49: "@" };

const decode = (text) =>
  text
    .replace(/_x([0-9A-Fa-f]{4})_/g, (_, h) => String.fromCharCode(parseInt(h, 16)))
    .replace(/&#x([0-9A-Fa-f]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#(\d+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, "&");

const attribute = (tag, name) => tag.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1];

// The texts of the <t> elements of a string item, joined (a rich text has several).
const itemText = (xml) => [...xml.matchAll(/<t(?:\s[^>]*)?>([^<]*)<\/t>|<t(?:\s[^>]*)?\/>/g)].map((m) => decode(m[1] ?? "")).join("");

export function readWorkbook(bytes) {
  const files = unzipSync(new Uint8Array(bytes));
  const file = (name) => (files[name] ? strFromU8(files[name]) : "");
  const shared = [...file("xl/sharedStrings.xml").matchAll(/<si>([\s\S]*?)<\/si>/g)].map((m) => itemText(m[1]));
  const styles = file("xl/styles.xml");
  const ownFormats = Object.fromEntries(
    [...styles.matchAll(/<numFmt\s[^>]*>/g)].map(([tag]) => [attribute(tag, "numFmtId"), decode(attribute(tag, "formatCode"))]),
  );
  const cellXfs = styles.match(/<cellXfs[^>]*>([\s\S]*?)<\/cellXfs>/)?.[1] ?? "";
  const xfFormats = [...cellXfs.matchAll(/<xf\s[^>]*>/g)].map(([tag]) => {
    const id = attribute(tag, "numFmtId") ?? "0";
    return ownFormats[id] ?? BUILT_IN_FORMATS[id] ?? `#${id}`;
  });
  const rels = Object.fromEntries(
    [...file("xl/_rels/workbook.xml.rels").matchAll(/<Relationship\s[^>]*>/g)].map(([tag]) => [attribute(tag, "Id"), attribute(tag, "Target")]),
  );
  return [...file("xl/workbook.xml").matchAll(/<sheet\s[^>]*>/g)].map(([tag]) => {
    const target = rels[attribute(tag, "r:id")].replace(/^\/?(xl\/)?/, "");
    const cells = new Map();
    for (const m of file(`xl/${target}`).matchAll(/<c\s([^>]*?)(?:\/>|>([\s\S]*?)<\/c>)/g)) {
      const head = `<c ${m[1]}>`;
      const body = m[2] ?? "";
      const type = attribute(head, "t");
      const v = body.match(/<v>([^<]*)<\/v>/)?.[1];
      let value;
      if (type === "s") value = shared[Number(v)];
      else if (type === "inlineStr") value = itemText(body.match(/<is>([\s\S]*?)<\/is>/)?.[1] ?? "");
      else if (type === "str") value = decode(v ?? "");
      else if (v !== undefined) value = Number(v);
      if (value === undefined) continue;  // a styled cell with nothing in it
      cells.set(attribute(head, "r"), { value, format: xfFormats[Number(attribute(head, "s") ?? 0)] ?? "General" });
    }
    return { name: decode(attribute(tag, "name")), cells };
  });
}
