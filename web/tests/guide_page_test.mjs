// The authors' guide as the download holds it (guide.html and its pictures), in headless
// Chromium at a phone's width: nothing may stick out of the page, a table's rows stack their
// cells with the headings beside them, so that no table is cut off or scrolls, and a picture
// scales down; every link to a section of the guide finds it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { openBrowser } from "./support/browser.mjs";

const source = process.env.ORVANT_SOURCE;
const PhoneWidth = 390;

let browser;
let folder;

before(async () => {
  browser = await openBrowser();
  // The guide's HTML from the download's own packing code, beside the pictures it shows.
  folder = mkdtempSync(join(tmpdir(), "circular-guide-"));
  const html = execFileSync(process.env.GUIDE_PYTHON, [
    "-c",
    "import sys; sys.path.insert(0, sys.argv[1]); import package_release; " +
      "sys.stdout.buffer.write(package_release.guide_html())",
    join(source, "scripts"),
  ]);
  writeFileSync(join(folder, "guide.html"), html);
  cpSync(join(source, "docs/guide"), join(folder, "guide"), { recursive: true });
});

after(async () => {
  await browser?.close();
  if (folder) {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("the guide fits a 390 px wide screen, its tables too", async () => {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: PhoneWidth, height: 844 });
  await page.goto(pathToFileURL(join(folder, "guide.html")).href);
  await page.waitForLoadState("load");
  const layout = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const outside = [...document.body.querySelectorAll("*")]
      .map((element) => [
        element.tagName,
        element.getBoundingClientRect().right,
        element.textContent.slice(0, 60),
      ])
      .filter(([, right]) => right > width + 0.5);
    const tables = [...document.querySelectorAll("table")].map((table) => ({
      right: table.getBoundingClientRect().right,
      scrolls: table.scrollWidth > table.clientWidth,
      // Each data cell says its column, as the stacked rows show it.
      unlabelled: [...table.querySelectorAll("td")].filter((cell) => !cell.dataset.label).length,
      labelShown: getComputedStyle(table.querySelector("td"), "::before").content,
    }));
    const images = [...document.querySelectorAll("img")].map((image) => ({
      right: image.getBoundingClientRect().right,
      loaded: image.complete && image.naturalWidth > 0,
    }));
    return { width, scrollWidth: document.documentElement.scrollWidth, outside, tables, images };
  });
  assert.equal(layout.width, PhoneWidth);
  assert.deepEqual(layout.outside, [], "elements that stick out of the page");
  assert.ok(
    layout.scrollWidth <= PhoneWidth,
    `the page scrolls sideways: ${layout.scrollWidth} px`,
  );
  assert.ok(layout.tables.length >= 4, "the guide's tables");
  for (const [index, table] of layout.tables.entries()) {
    assert.ok(table.right <= PhoneWidth + 0.5, `table ${index} ends at ${table.right} px`);
    assert.equal(table.scrolls, false, `table ${index} is wider than its box`);
    assert.equal(table.unlabelled, 0, `table ${index} has cells without their column's heading`);
    assert.notEqual(
      table.labelShown,
      "none",
      `table ${index} does not show its headings beside its cells`,
    );
  }
  assert.ok(layout.images.length >= 5, "the guide's pictures");
  for (const [index, image] of layout.images.entries()) {
    assert.ok(image.loaded, `picture ${index} did not load`);
    assert.ok(image.right <= PhoneWidth + 0.5, `picture ${index} ends at ${image.right} px`);
  }
  await page.close();
});

test("every link to a section of the guide finds it, and the contents list every section", async () => {
  const page = await browser.context.newPage();
  await page.goto(pathToFileURL(join(folder, "guide.html")).href);
  const links = await page.evaluate(() => {
    const targets = [...document.querySelectorAll('a[href^="#"]')].map((link) =>
      link.getAttribute("href").slice(1),
    );
    const sections = [...document.querySelectorAll("h2")].map((heading) => heading.id);
    const contents = document.querySelector("h2#contents + ul");
    const listed = contents
      ? [...contents.querySelectorAll("a")].map((link) => link.getAttribute("href").slice(1))
      : [];
    return {
      missing: targets.filter((id) => !document.getElementById(id)),
      sections,
      listed,
      count: targets.length,
    };
  });
  assert.deepEqual(links.missing, [], "links to no section");
  assert.ok(links.count > links.listed.length, "no link between sections beside the contents");
  assert.deepEqual(
    links.sections.filter((id) => id !== "contents" && !links.listed.includes(id)),
    [],
    "sections the contents do not list",
  );
  await page.close();
});
