// The authors' guide as the download holds it (guide.html and its pictures), in headless
// Chromium at a phone's width: nothing may stick out of the page, a table's rows stack their
// cells with the headings beside them, so that no table is cut off or scrolls, and a picture
// scales down and opens at full size; at a desk's width and a phone's, no table cell breaks a
// word or a number; every section leads back to the contents, and every link to a section of the
// guide finds it.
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
const DeskWidth = 1280;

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

// Every word of every table cell (a run without blanks; a hyphen may end a line, as an author
// would break a word there) on one line, and no cell narrower than its longest word.
for (const width of [DeskWidth, PhoneWidth]) {
  test(`no table cell breaks a word or a number at ${width} px`, async () => {
    const page = await browser.context.newPage();
    await page.setViewportSize({ width, height: 844 });
    await page.goto(pathToFileURL(join(folder, "guide.html")).href);
    await page.waitForLoadState("load");
    const found = await page.evaluate(() => {
      const broken = [];
      let words = 0;
      for (const cell of document.querySelectorAll("th, td")) {
        const style = getComputedStyle(cell);
        // Collapsed borders stand half inside the cell: its room is within its padding and them.
        const halfBorders = style.borderCollapse === "collapse" ? 0.5 : 1;
        const room =
          cell.getBoundingClientRect().width -
          parseFloat(style.paddingLeft) -
          parseFloat(style.paddingRight) -
          halfBorders * (parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth));
        // A phone's stacked rows keep the headings for screen readers alone, out of sight.
        if (
          cell.closest("thead") &&
          getComputedStyle(cell.closest("thead")).position === "absolute"
        ) {
          continue;
        }
        const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
        for (let text = walker.nextNode(); text; text = walker.nextNode()) {
          for (const match of text.data.matchAll(/[^\s-]+-?/g)) {
            words += 1;
            const range = document.createRange();
            range.setStart(text, match.index);
            range.setEnd(text, match.index + match[0].length);
            const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
            const lines = new Set(rects.map((rect) => Math.round(rect.top)));
            const wide = rects.reduce((sum, rect) => sum + rect.width, 0);
            if (lines.size > 1 || wide > room + 0.5) {
              broken.push(
                `${match[0]} (${lines.size} lines, ${wide.toFixed(1)} px in ${room.toFixed(1)} px)`,
              );
            }
          }
        }
      }
      return { broken, words, scrollWidth: document.documentElement.scrollWidth };
    });
    assert.ok(found.words > 300, `only ${found.words} words in the tables`);
    assert.deepEqual(found.broken, [], "words broken inside a table cell");
    assert.ok(found.scrollWidth <= width, `the page scrolls sideways: ${found.scrollWidth} px`);
    await page.close();
  });
}

test("on a phone every section leads back to the contents, and every picture opens at full size", async () => {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: PhoneWidth, height: 844 });
  await page.goto(pathToFileURL(join(folder, "guide.html")).href);
  await page.waitForLoadState("load");
  const found = await page.evaluate(() => {
    const headings = [...document.querySelectorAll("h2")];
    const withoutWayBack = headings
      .filter((heading, index) => {
        if (heading.id === "contents") {
          return false;
        }
        // The section runs from its heading to the next one, or to the end of the page.
        const range = document.createRange();
        range.setStartAfter(heading);
        if (headings[index + 1]) {
          range.setEndBefore(headings[index + 1]);
        } else {
          range.setEndAfter(document.body.lastElementChild);
        }
        const links = [...document.querySelectorAll('a[href="#contents"]')].filter(
          (link) => range.intersectsNode(link) && link.getBoundingClientRect().height > 0,
        );
        return links.length === 0;
      })
      .map((heading) => heading.id);
    const pictures = [...document.querySelectorAll("img")].map((image) => {
      const link = image.closest("a");
      const said = link?.querySelector(".full-size");
      return {
        src: image.getAttribute("src"),
        opens: link ? link.getAttribute("href") : null,
        said: said ? said.getBoundingClientRect().height > 0 : false,
      };
    });
    return { sections: headings.length, withoutWayBack, pictures };
  });
  assert.ok(found.sections >= 17, `${found.sections} sections`);
  assert.deepEqual(found.withoutWayBack, [], "sections with no link back to the contents");
  assert.ok(found.pictures.length >= 5, "the guide's pictures");
  for (const picture of found.pictures) {
    assert.equal(picture.opens, picture.src, `${picture.src} does not open at full size`);
    assert.ok(picture.said, `${picture.src} does not say that it opens at full size`);
  }
  await page.close();
});
