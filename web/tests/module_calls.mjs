// The module's C interface as the tests call it: a session opened from bytes, the bytes of a
// written file, the JSON answers.
import { spawnSync } from "node:child_process";

export function calls(M) {
  const text = (name, types = [], args = []) => M.ccall(name, "string", types, args);
  const json = (name, types = [], args = []) => JSON.parse(text(name, types, args));
  const withBytes = (chunks, f) => {
    const pointers = chunks.map((bytes) => {
      const p = M._malloc(Math.max(bytes.length, 1));
      M.HEAPU8.set(bytes, p);
      return p;
    });
    try {
      return f(pointers);
    } finally {
      pointers.forEach((p) => M._free(p));
    }
  };
  const bytes = (data, length) => {
    const p = M[data]();
    return Buffer.from(M.HEAPU8.slice(p, p + M[length]()));
  };
  return {
    module: M,
    text,
    json,
    // A new session with the bytes opened; `startup` as the file named on the desktop's
    // command line, else as the open dialog opens it (the page's way).
    open(bytes, name, { separator = ",", startup = false, analysis = true } = {}) {
      M._tv_init(separator.charCodeAt(0));
      return withBytes([bytes], ([p]) =>
        json("tv_open", ["number", "number", "string", "number", "number"],
          [p, bytes.length, name, startup ? 1 : 0, analysis ? 1 : 0]));
    },
    saved() {
      const outcome = json("tv_save");
      if (!outcome.ok) throw new Error(outcome.message);
      return bytes("_tv_bytes", "_tv_bytes_length");
    },
    draft() {
      const view = json("tv_draft");
      return { view, draft: bytes("_tv_bytes", "_tv_bytes_length"), baseline: bytes("_tv_baseline", "_tv_baseline_length") };
    },
    restore(draft, baseline, name, imported = false) {
      return withBytes([draft, baseline], ([d, b]) =>
        json("tv_restore", ["number", "number", "number", "number", "string", "number"],
          [d, draft.length, b, baseline.length, name, imported ? 1 : 0]));
    },
    newProject: () => M._tv_new(1),
    restoreNormative: () => M._tv_restore_normative(),
    modified: () => M._tv_modified() === 1,
    document: () => json("tv_document"),
    setField: (field, value) => M.ccall("tv_set_field", null, ["string", "string"], [field, value]),
    cell: (row, field, value) => text("tv_set_layer_cell", ["number", "string", "string"], [row, field, value]),
    normative: (row, field, value) => text("tv_set_normative_cell", ["number", "string", "string"], [row, field, value]),
    choose: (what, value) => M.ccall("tv_choose", null, ["string", "number"], [what, value]),
    calculate: () => json("tv_calculate"),
  };
}

export const run = (program, args, options = {}) => spawnSync(program, args, { encoding: "utf8", ...options });
