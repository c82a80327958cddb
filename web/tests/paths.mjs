// Where the tests find the built page, the native programs and the data they compare with.
import { existsSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const webOut = resolve(process.env.WEB_OUT ?? join(repository, "build-web"));
export const nativeBuild = resolve(process.env.BUILD_DIR ?? join(repository, "build"));
export const tervanaCli = join(nativeBuild, "cli", "tervana-cli");
export const tervanaJson = join(nativeBuild, "cli", "runner", "tervana-json");
export const examplesDir = join(repository, "examples");
export const referenceCasesDir = resolve(
  process.env.TERVANA_REFERENCE_CASES ?? join(repository, "..", "shared", "reference-cases"),
);

export const examples = () =>
  readdirSync(examplesDir)
    .filter((f) => f.endsWith(".pal"))
    .sort()
    .map((f) => join(examplesDir, f));

// The reference cases beside the repository, those of next/ included; none where they are absent.
export function referenceCases() {
  const found = [];
  for (const dir of [referenceCasesDir, join(referenceCasesDir, "next")]) {
    if (!existsSync(dir)) continue;
    for (const f of readdirSync(dir).sort()) if (f.endsWith(".pal")) found.push(join(dir, f));
  }
  return found;
}

// The module as the page loads it, in Node: a new instance for every call.
export async function loadModule() {
  const require = createRequire(import.meta.url);
  const createTervana = require(join(webOut, "tervana.js"));
  return createTervana();
}
