// The speed of the browser edition, measured in one run against the native build (a
// measurement, not a test: a busy machine only makes the figures worse):
//  - the calculation of every example in WebAssembly under Node against the native Google
//    Benchmark target, both as processor time per calculation after a warm-up;
//  - the page opened from disk in headless Chromium, several times, each in a fresh context:
//    the time until the module is compiled and running, until the page is ready, and until the
//    results of an example are on screen (its table and charts), with their medians; the
//    user's commands are played inside the page the moment it is ready, and the time of the
//    same run as the automation sees it is shown beside.
// Goals: WebAssembly within 3× native; the first result within 0.5 s of opening on a quiet
// machine.
// Usage (from the repository): node --no-experimental-fetch web/bench/speed.mjs [--page] [runs]
// (--page: the page alone). The native target is built into $BENCH_DIR (default
// build-bench-web) when it is missing.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { basename, join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchBrowser } from "../tests/browser.mjs";
import { examples, loadModule, repository, webOut } from "../tests/paths.mjs";

const pageOnly = process.argv.includes("--page");
const runs = Number(process.argv.slice(2).find((a) => /^\d+$/.test(a)) ?? 7);

async function calculationSpeed() {
  const benchDir = process.env.BENCH_DIR ?? join(repository, "build-bench-web");
  const nativeBench = join(benchDir, "bench", "calculation_bench");
  if (!existsSync(nativeBench)) {
    execFileSync("cmake", ["-S", repository, "-B", benchDir, "-DTERVANA_ENGINE_ONLY=ON", "-DTERVANA_BENCH=ON",
      "-DTERVANA_TESTS=OFF", "-DCMAKE_BUILD_TYPE=Release"], { stdio: "inherit" });
    execFileSync("cmake", ["--build", benchDir, "--target", "calculation_bench"], { stdio: "inherit" });
  }
  const native = {};
  const report = JSON.parse(execFileSync(nativeBench,
    ["--benchmark_filter=BM_Example", "--benchmark_format=json", "--benchmark_min_time=0.5"], { encoding: "utf8" }));
  for (const b of report.benchmarks) native[b.name.replace("BM_Example/", "")] = b.cpu_time / 1000;

  const M = await loadModule();
  const cpu = () => { const u = process.cpuUsage(); return (u.user + u.system); };
  console.log("przykład                              natywnie [µs]  WebAssembly [µs]  krotność");
  let worst = 0;
  for (const file of examples()) {
    const bytes = readFileSync(file);
    M._tv_init(46);
    const pointer = M._malloc(bytes.length);
    M.HEAPU8.set(bytes, pointer);
    M.ccall("tv_open", "string", ["number", "number", "string", "number", "number"],
      [pointer, bytes.length, basename(file), 1, 0]);
    M._free(pointer);
    M._tv_bench(3000);  // the engine tiers its code up while it runs
    const times = 2000;
    const start = cpu();
    M._tv_bench(times);
    const wasm = (cpu() - start) / times;
    const name = basename(file, ".pal").replaceAll("-", "_");
    const ratio = wasm / native[name];
    worst = Math.max(worst, ratio);
    console.log(`${basename(file).padEnd(38)}${native[name].toFixed(1).padStart(13)}${wasm.toFixed(1).padStart(18)}${ratio.toFixed(2).padStart(10)}`);
  }
  console.log(`największa krotność: ${worst.toFixed(2)} (cel: najwyżej 3)`);
}

if (!pageOnly) await calculationSpeed();

// The page in a fresh context each time (no storage, no code kept from the run before); the
// module's start is read inside the page, from the moment the page's navigation began.
const { browser, close } = await launchBrowser();
const times = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    let create;
    Object.defineProperty(window, "createTervana", {
      configurable: true,
      get: () => create,
      set(f) {
        create = (...a) => f(...a).then((m) => { window.tervanaModuleAt = performance.now(); return m; });
      },
    });
  });
  const opened = Date.now();
  await page.goto(pathToFileURL(join(webOut, "index.html")).href);
  // The user's part is played inside the page the moment it is ready, as a user who clicks at
  // once: the times are the page's own (from the start of its navigation), without the
  // automation's round trips between the commands, which take a quarter of a second and are
  // no part of the program.
  const inPage = await page.evaluate(() => new Promise((resolve) => {
    const shown = () => !document.querySelector("#results").hidden && document.querySelector("#picture-tension svg");
    const play = () => {
      const ready = performance.now();
      const examples = document.querySelector("#examples");
      examples.value = "grupa-cfa-torf.pal";
      examples.dispatchEvent(new Event("change", { bubbles: true }));
      document.querySelector("#open-example").click();
      // The result counts once it is painted: the frame after it is in the document.
      const wait = () => (shown() ? resolve({ ready, result: performance.now() }) : requestAnimationFrame(wait));
      // "Oblicz" as soon as the example is the open project (opening asks first, so it ends
      // a moment after the click).
      const calculate = () => {
        if (document.querySelector("#file-name").textContent !== "grupa-cfa-torf.pal") return void setTimeout(calculate, 0);
        document.querySelector("#calculate").click();
        requestAnimationFrame(wait);
      };
      calculate();
    };
    if (document.body.classList.contains("ready")) play();
    else new MutationObserver((_, o) => { if (document.body.classList.contains("ready")) { o.disconnect(); play(); } })
      .observe(document.body, { attributes: true });
  }));
  const automated = Date.now() - opened;
  const module = Math.round(await page.evaluate(() => window.tervanaModuleAt));
  times.push({ module, ready: Math.round(inPage.ready), result: Math.round(inPage.result), automated });
  await context.close();
}
await close();
const median = (key) => times.map((t) => t[key]).sort((a, b) => a - b)[Math.floor(times.length / 2)];
console.log("moduł gotowy [ms]  strona gotowa [ms]  pierwszy wynik [ms]  (z automatem [ms])");
for (const t of times)
  console.log(`${String(t.module).padStart(17)}${String(t.ready).padStart(20)}${String(t.result).padStart(21)}` +
    `${String(t.automated).padStart(20)}`);
console.log(`mediana: moduł ${median("module")} ms, strona gotowa po ${median("ready")} ms, pierwszy wynik po ` +
  `${median("result")} ms od otwarcia (cel: 500 ms); z poleceniami automatu przeglądarki ${median("automated")} ms`);
