// Builds the page into the folder given as the first argument (default ../build-web): the
// bundled script, the workbook library's script, the page and its style; the module tervana.js is put there by CMake.
// Everything is local: the page loads no font, script or style from anywhere else.
import { build } from "esbuild";
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, "..", "build-web"));
mkdirSync(out, { recursive: true });
// The workbook library and its compressor are under the MIT licence, whose notice goes with
// every copy: at the head of their script.
const MIT_NOTICE = `/*
 * write-excel-file: Copyright (c) 2018 gitlab.com/catamphetamine
 * fflate: Copyright (c) 2026 Arjun Barrett
 * Both under the MIT License:
 * Permission is hereby granted, free of charge, to any person obtaining a copy of this software
 * and associated documentation files (the "Software"), to deal in the Software without
 * restriction, including without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the
 * Software is furnished to do so, subject to the following conditions:
 * The above copyright notice and this permission notice shall be included in all copies or
 * substantial portions of the Software.
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING
 * BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM,
 * DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 */`;
const bundle = (entry, file, banner) => build({
  entryPoints: [join(here, "src", entry)],
  bundle: true,
  format: "iife",  // a classic script: a module script is refused on a page opened from disk
  target: "es2020",
  minify: true,
  loader: { ".pal": "binary" },
  outfile: join(out, file),
  banner: banner ? { js: banner } : undefined,
  logLevel: "warning",
});
// The page, and the workbook library apart from it: the page loads it at its first workbook.
await Promise.all([bundle("main.ts", "app.js"), bundle("workbook_writer.ts", "workbook.js", MIT_NOTICE)]);
for (const file of ["index.html", "style.css"]) copyFileSync(join(here, "page", file), join(out, file));
console.log(`Strona: ${join(out, "index.html")}`);
