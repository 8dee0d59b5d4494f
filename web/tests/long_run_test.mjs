// The live page over an endless run: what a frame draws one by one, what the run keeps and the
// heap stay the same from a hundred thousand steps to more than a million (the frame's cost over
// such a run is web/bench/frame_rate.mjs's to measure). Past the most steps a link takes, the live
// run goes on, but nothing done to it is recorded or done.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openBrowser, openPage } from "./support/browser.mjs";

const pagePath = process.env.PREVIEW_PAGE;
let browser;

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

// The run taken on by that many steps, a frame drawn after each 100,000 as the frame loop would.
async function advance(page, steps) {
  for (let done = 0; done < steps; done += 100000) {
    await page.evaluate((n) => window.circularPreview.advance(n), Math.min(100000, steps - done));
  }
}

// What a frame drawn in full, the picture rasterised, drew and kept; and the heap once collected.
async function measure(page) {
  return page.evaluate(() => {
    window.circularPreview.advance(0);
    document.getElementById("view").getContext("2d").getImageData(0, 0, 1, 1);
    window.gc();
    return {
      step: window.circularPreview.step(),
      heap: performance.memory.usedJSHeapSize,
      ...window.circularPreview.viewLoad(),
    };
  });
}

test("a spiral that resets for more than a million steps keeps what a frame draws and the heap bounded", async (t) => {
  const { page, errors } = await openPage(
    browser,
    pagePath,
    "?spiralVelocity=500&maxSpiralRadius=60&onCompletion=reset",
  );
  // The page draws the scenario's picture and its PNG ahead, once: held before the first measure,
  // so that they do not count as the run's growth.
  const picture = page.waitForEvent("download");
  await page.click("#export-png");
  await picture;
  await page.click("#play");
  await page.click("#restart");
  await advance(page, 10);
  const start = await measure(page);
  await advance(page, 100000 - 10);
  const early = await measure(page);
  await advance(page, 1000000);
  const late = await measure(page);
  const mb = (bytes) => (bytes / 1048576).toFixed(2);
  for (const at of [start, early, late]) {
    t.diagnostic(
      `step ${at.step}: heap ${mb(at.heap)} MB, ` +
        `${at.markers} markers, ${at.markersDrawnAlone} drawn alone, ${at.markersKept} kept, ${at.pointsKept} positions kept`,
    );
  }
  assert.ok(
    late.markers > early.markers * 5,
    `the run went on marking resets: ${early.markers}, then ${late.markers}`,
  );
  // Already at the first measure the run had more markers and positions than the view keeps.
  assert.equal(late.markersDrawnAlone, early.markersDrawnAlone, "markers drawn one by one");
  assert.ok(
    early.markersDrawnAlone < early.markers / 100,
    `${early.markersDrawnAlone} of ${early.markers} drawn alone`,
  );
  assert.equal(late.markersKept, early.markersKept, "markers kept");
  assert.equal(late.pointsKept, early.pointsKept, "positions kept");
  assert.ok(early.pointsKept < early.step, `${early.pointsKept} positions kept of ${early.step}`);
  // A marker kept for each of the 10 times more resets would take several megabytes.
  assert.ok(
    late.heap - early.heap < 1048576,
    `the heap grew from ${mb(early.heap)} MB to ${mb(late.heap)} MB`,
  );
  assert.deepEqual(errors, []);
});

test("past the most steps a link takes, what is done live is refused, and the link stays one that opens", async () => {
  const { page, errors } = await openPage(browser, pagePath, "?angularVelocity=0&steps=10");
  await page.click("#play");
  await page.click("#restart");
  await advance(page, 999999);
  // At the last step a link takes, an event is still recorded at it.
  await page.click("#control-stop");
  assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, [
    "stop@1000000",
  ]);
  await advance(page, 1);
  await page.click("#control-start");
  assert.match(
    await page.textContent("#live-message"),
    /^The live run is past step 1,000,000, the most that a link, the CSV and mvxhost run take: what is done now could not be recorded, so it is not done\./,
  );
  const { steps, query } = await page.evaluate(() => window.circularPreview.scenario());
  assert.equal(steps, 1000000);
  assert.equal(
    await page.evaluate(() => window.circularPreview.liveState().stopped),
    1,
    "Start was not done",
  );
  const again = await openPage(browser, pagePath, `?${query}`);
  assert.deepEqual(
    await again.page.locator("#messages .message").allTextContents(),
    [],
    "its link opens whole",
  );
  assert.deepEqual([...errors, ...again.errors], []);
});
