// Debian's Chromium, headless, driven by playwright-core: found on PATH or named by CHROMIUM,
// started with a fresh profile and nothing that reaches the network by itself.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium on PATH: install Debian's chromium or set CHROMIUM");
}

const flags = [
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  // For the tests that measure the page's heap: a collection on demand, and exact sizes.
  "--js-flags=--expose-gc",
  "--enable-precise-memory-info",
];

// A browser context of its own with a fresh user-data folder; close() removes it again.
export async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "circular-preview-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    // playwright-core passes --no-sandbox itself when it runs as root.
    chromiumSandbox: process.getuid?.() !== 0,
    args: flags,
    viewport: { width: 1440, height: 960 },
    acceptDownloads: true,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The built page, opened from disk as by double-click, with every console error and uncaught
// exception collected; in a window of that size when one is given. The page lays itself out for
// its width as it opens: a window resized after would have it move its panels only at a later
// frame, after the media query's change event.
export async function openPage(browser, pagePath, query = "", viewport = null) {
  const page = await browser.context.newPage();
  if (viewport) {
    await page.setViewportSize(viewport);
  }
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(pathToFileURL(pagePath).href + query);
  await page.evaluate(() => window.circularPreview.ready);
  return { page, errors };
}

// Resolves once the page has drawn that many more frames: by then what a frame callback, an
// observer or a write put off to the next frame does is done, and a paused run has sat through
// them.
export function framesDrawn(page, count = 2) {
  return page.evaluate(
    (frames) =>
      new Promise((done) => {
        const next = (left) => (left === 0 ? done() : requestAnimationFrame(() => next(left - 1)));
        next(frames);
      }),
    count,
  );
}

// One browser for a test file's pages: started before its tests and closed after them, once no
// page it opened has raised a console error. open() gives the built page (PREVIEW_PAGE) with the
// query, at a viewport of that width.
export function pageSession() {
  let browser;
  const opened = [];
  before(async () => {
    browser = await openBrowser();
  });
  after(async () => {
    try {
      assert.deepEqual(
        opened.flatMap((o) => o.errors),
        [],
        "console errors",
      );
    } finally {
      await browser?.close();
    }
  });
  return {
    async open(query = "", width = 1440) {
      const viewport = width === 1440 ? null : { width, height: 900 };
      const result = await openPage(browser, process.env.PREVIEW_PAGE, query, viewport);
      opened.push(result);
      return result.page;
    },
  };
}
