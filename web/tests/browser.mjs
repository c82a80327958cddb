// Headless Chromium of the system, driven by puppeteer-core (which downloads no browser), with
// a fresh profile and nothing that reaches the network on its own.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

// `profile`: a profile folder that outlives the browser (a browser started again on it finds
// what the first one stored); otherwise a fresh one, removed with the browser.
export async function launchBrowser({ profile: kept } = {}) {
  const profile = kept ?? mkdtempSync(join(tmpdir(), "tervana-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`,
    ],
  });
  const close = async () => {
    await browser.close();
    if (!kept) rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
