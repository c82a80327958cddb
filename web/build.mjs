// Builds the page into the folder given as the first argument (default ../build-web): the
// bundled script, the page and its style; the module tervana.js is put there by CMake.
// Everything is local: the page loads no font, script or style from anywhere else.
import { build } from "esbuild";
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, "..", "build-web"));
mkdirSync(out, { recursive: true });
await build({
  entryPoints: [join(here, "src", "main.ts")],
  bundle: true,
  format: "iife",  // a classic script: a module script is refused on a page opened from disk
  target: "es2020",
  minify: true,
  loader: { ".pal": "binary" },
  outfile: join(out, "app.js"),
  logLevel: "warning",
});
for (const file of ["index.html", "style.css"]) copyFileSync(join(here, "page", file), join(out, file));
console.log(`Strona: ${join(out, "index.html")}`);
