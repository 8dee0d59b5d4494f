// The page as an author uses it, in headless Chromium: the picture and its controls stay in
// sight while anything else is edited, wide and on a phone; a message shows beside the control
// that caused it and is said once in the one live region; long texts keep a bounded size.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";

const session = pageSession();

const open = (query, width) => session.open(query, width);

// Whether the element's box lies whole within the window.
const inView = (page, selector) =>
  page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    // A box scrolled to the window's edge may end a fraction of a pixel past it.
    return (
      box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight + 1 && box.right <= innerWidth
    );
  });
const pageSize = (page) =>
  page.evaluate(() => [
    document.documentElement.scrollWidth,
    document.documentElement.scrollHeight,
  ]);
const manyEvents = (count) =>
  Array.from({ length: count }, (_, i) => `setRadius:${50 + (i % 50)}@${i + 1}`).join(",");

describe("the picture and its controls stay in sight", () => {
  // Each field scrolled to and edited, at a wide window: the picture, Stop and Play in view still.
  const edited = [
    { field: "#setting-maxSpiralRadius", value: "300" },
    { field: "#run-actions", value: "stop@5" },
    { field: "#paste-link", value: "?radius=60" },
  ];
  for (const { field, value } of edited) {
    test(`at 1280 px, while ${field} is edited`, async () => {
      const page = await open("", 1280);
      await page.setViewportSize({ width: 1280, height: 900 });
      await page.locator(field).scrollIntoViewIfNeeded();
      await page.fill(field, value);
      assert.ok(await page.evaluate(() => scrollY > 300), "the page scrolled down to the field");
      for (const control of ["#view", "#control-stop", "#play", "#readout-step"]) {
        assert.equal(await inView(page, control), true, `${control} in view`);
      }
    });
  }

  test("on a phone the picture comes first, with Stop, Start and the codes right under it, then the readout", async () => {
    const page = await open("", 390);
    await page.setViewportSize({ width: 390, height: 844 });
    assert.equal(await inView(page, "#view"), true, "the picture on the first screen");
    const top = (selector) =>
      page.$eval(selector, (element) => element.getBoundingClientRect().top);
    const order = [];
    for (const selector of [
      "#view",
      "#control-stop",
      "#set-actions",
      "#readout",
      "#sheet",
      "#run-actions",
    ]) {
      order.push([selector, await top(selector)]);
    }
    const sorted = [...order].sort((a, b) => a[1] - b[1]).map(([selector]) => selector);
    assert.deepEqual(
      sorted,
      order.map(([selector]) => selector),
    );
    assert.ok(await inView(page, "#control-stop"), "Stop on the first screen, under the picture");
    const [width] = await pageSize(page);
    assert.equal(width, 390);
  });

  test("at 320 px the set codes' table fits its panel", async () => {
    const page = await open("", 320);
    const [width] = await pageSize(page);
    assert.equal(width, 320);
    const { table, panel } = await page.evaluate(() => ({
      table: document.getElementById("set-actions").getBoundingClientRect().right,
      panel: document.querySelector(".controls").getBoundingClientRect().right,
    }));
    assert.ok(table <= panel, `the table ends at ${table} px, its panel at ${panel} px`);
  });

  test("the steps per second box sits on its label's row", async () => {
    const page = await open("", 1280);
    const label = await page.locator('label[for="rate"]').boundingBox();
    const box = await page.locator("#rate-number").boundingBox();
    assert.ok(Math.abs(label.y + label.height / 2 - (box.y + box.height / 2)) < 4, "one row");
    assert.ok(box.x - (label.x + label.width) < 200, "beside its label");
  });
});

describe("3,000 events keep the page's size", () => {
  for (const width of [1280, 390]) {
    test(`at ${width} px: the command lines, the query and the copied link are bounded, and each shows whole on a click`, async () => {
      const plain = await open("?steps=3000&actions=stop@1", width);
      const [, plainHeight] = await pageSize(plain);
      const page = await open(`?steps=3000&actions=${manyEvents(3000)}`, width);
      await page.click("#copy-link");
      await page.locator("#copied-text").waitFor();
      const [, height] = await pageSize(page);
      assert.ok(height - plainHeight < 700, `${height} px tall, ${plainHeight} px with one event`);
      assert.match(
        await page.textContent("#scenario-count"),
        /^3,000 events, of which 200 are listed \([\d,]+ before them, [\d,]+ after; the text above holds them all\)\.$/,
      );
      const query = (await page.evaluate(() => window.circularPreview.scenario())).query;
      assert.equal(
        await page.textContent("#link-query"),
        `?${query}`,
        "the box holds the whole text",
      );
      // Shown whole on a click, within a bound still, and hidden again.
      const toggle = page.locator("#link-query + .long-text-toggle");
      assert.match(await toggle.textContent(), /^Show all \([\d,]+ characters\)$/);
      const before = (await page.locator("#link-query").boundingBox()).height;
      await toggle.click();
      const shown = (await page.locator("#link-query").boundingBox()).height;
      assert.ok(shown > before, `${before} px, then ${shown} px`);
      assert.equal(await toggle.getAttribute("aria-expanded"), "true");
      assert.ok((await pageSize(page))[1] - height < 600, "shown whole, it scrolls within a bound");
      await toggle.click();
      assert.equal((await page.locator("#link-query").boundingBox()).height, before);
      // A short command needs no button.
      assert.equal(await plain.locator("#command-line + .long-text-toggle").isHidden(), true);
    });
  }
});

describe("messages where the author looks", () => {
  test("the scenario's count is not rewritten as the steps go by, and the page has one live region", async () => {
    const page = await open("?steps=400&actions=stop@100,start@120,setRadius:60@200");
    await page.click("#play");
    const changes = await page.evaluate(async () => {
      let count = 0;
      const observer = new MutationObserver((records) => {
        count += records.length;
      });
      observer.observe(document.getElementById("scenario-count"), {
        childList: true,
        characterData: true,
        subtree: true,
      });
      window.circularPreview.advance(300);
      await new Promise((done) => requestAnimationFrame(done));
      observer.disconnect();
      return count;
    });
    assert.equal(changes, 0);
    assert.deepEqual(
      await page.$$eval("[aria-live]", (regions) => regions.map((region) => region.id)),
      ["announcer"],
    );
  });

  test("a control's message shows beside it and is said once in the live region", async () => {
    const page = await open("", 390);
    await page.fill("#speed-value", "fast");
    await page.click("#control-speed");
    const message = await page.textContent("#speed-message");
    assert.match(message, /^Set speed: "fast" is not a whole number/);
    assert.equal(await inView(page, "#speed-message"), true);
    await page.waitForFunction(
      (text) => document.getElementById("announcer").textContent === text,
      message,
    );
  });

  test("a message out of sight after the author's click is brought into view", async () => {
    const page = await open("?steps=5", 390);
    await page.click("#play");
    await page.click("#restart");
    await page.evaluate(() => window.circularPreview.advance(20));
    // Scrolled so that the picture's message place is out of sight, the Stop button still on screen.
    await page.evaluate(() => {
      const stop = document.getElementById("control-stop");
      scrollTo(0, scrollY + stop.getBoundingClientRect().top - innerHeight + stop.offsetHeight + 4);
    });
    assert.equal(await inView(page, "#control-stop"), true);
    await page.click("#control-stop");
    assert.match(
      await page.textContent("#live-message"),
      /^The event at step 21 is past the 5 steps/,
    );
    assert.equal(await inView(page, "#live-message"), true);
  });
});

test("the CSV is exported as circular.csv, the scenario's run", async () => {
  const page = await open("?spiralVelocity=40&steps=30&actions=stop@10");
  const download = page.waitForEvent("download");
  await page.click("#export-csv");
  const file = await download;
  assert.equal(file.suggestedFilename(), "circular.csv");
  assert.equal(
    await readFile(await file.path(), "utf8"),
    await page.evaluate(() => window.circularPreview.csv()),
  );
});
