// The workbook library, bundled on its own (workbook.js) and loaded only when the first
// workbook is saved, so that opening the page never waits for it. It makes the .xlsx bytes of
// the cells the module lays out, with their sheet names and number formats.
import writeXlsxFile from "write-excel-file/browser";
import type { Cell, Row, Sheet } from "write-excel-file/browser";

import type { WorkbookSheet } from "./module";

// A control character in a text (a title may hold one) is written as the desktop's writer
// writes it, "_x0001_", which a spreadsheet program reads back as the character; the library
// would drop it.
const CONTROL = /[\x00-\x08\x0b-\x1f]/g;
const hex4 = (c: string): string => c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0");
const escapeControls = (text: string): string => text.replace(CONTROL, (c) => "_x" + hex4(c) + "_");

function rowsOf(sheet: WorkbookSheet): Row[] {
  const rows: Row[] = [];
  for (const cell of sheet.cells) {
    const [row, column, value] = cell;
    while (rows.length < row) rows.push([]);
    const cells = rows[row - 1];
    while (cells.length < column) cells.push(null);
    cells[column - 1] = (
      typeof value === "number" ? { type: Number, value, format: cell[3] } : { type: String, value: escapeControls(value) }
    ) as Cell;
  }
  return rows;
}

async function workbookBytes(sheets: WorkbookSheet[]): Promise<Uint8Array> {
  const book: Sheet<Blob>[] = sheets.map((s) => ({ data: rowsOf(s), sheet: s.name }));
  const blob = await writeXlsxFile(book).toBlob();
  return new Uint8Array(await blob.arrayBuffer());
}

(window as unknown as { tervanaWorkbook: typeof workbookBytes }).tervanaWorkbook = workbookBytes;
