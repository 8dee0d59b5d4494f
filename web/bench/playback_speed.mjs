// Playback at the game's speed in headless Chromium: the page opened at a frame rate, left at its
// default speed (1×), and over several seconds the steps it played per second set beside that
// frame rate, and the readout's time beside the wall clock. Rounds interleave the frame rates;
// medians are reported. A benchmark, not a test: it reports, it does not judge.
//
//   node web/bench/playback_speed.mjs [PAGE] [SECONDS] [ROUNDS]
import { fileURLToPath } from "node:url";

import { openBrowser, openPage } from "../tests/support/browser.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const seconds = Number(process.argv[3] || 5);
const rounds = Number(process.argv[4] || 3);
const FrameRates = [30, 60, 144];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await openBrowser();
try {
  const results = new Map(FrameRates.map((fps) => [fps, []]));
  for (let round = 0; round < rounds; round += 1) {
    for (const fps of FrameRates) {
      const { page } = await openPage(browser, pagePath, `?steps=100000&fps=${fps}`);
      if ((await page.inputValue("#speed")) !== "1") {
        throw new Error(`the page did not start at 1x: ${await page.inputValue("#speed")}`);
      }
      const sample = () =>
        page.evaluate(() => ({
          step: window.circularPreview.step(),
          time: performance.now(),
        }));
      const first = await sample();
      await page.waitForTimeout(seconds * 1000);
      const last = await sample();
      const wall = (last.time - first.time) / 1000;
      results.get(fps).push((last.step - first.step) / wall);
      await page.close();
    }
  }
  console.log(`${pagePath} at 1x, ${seconds} s a round, medians of ${rounds} interleaved rounds`);
  for (const [fps, rates] of results) {
    const rate = median(rates);
    console.log(
      `frame rate ${fps}: ${rate.toFixed(1)} steps per second, ` +
        `${((rate / fps) * 100).toFixed(1)}% of the game's (game time ${(rate / fps).toFixed(3)} s ` +
        "a second of wall clock)",
    );
  }
} finally {
  await browser.close();
}
