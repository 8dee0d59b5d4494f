// The timeline's Go to in headless Chromium: the live run placed at step 1,000,000 of a run with
// 3,000 events and back, each timed from the click to the end of its placing and to the next
// frame drawn, beside the floor of a Go to the step the run stands at. The first placing plays
// the survey to the step (cold); the others play on from its copies (warm). Rounds interleave
// the scenarios; medians are reported. A benchmark, not a test: it reports, it does not judge.
//
//   node web/bench/timeline.mjs [PAGE] [ROUNDS]
import { fileURLToPath } from "node:url";

import { openBrowser, openPage } from "../tests/support/browser.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const rounds = Number(process.argv[3] || 5);
const events = Array.from(
  { length: 3000 },
  (_, i) => `setRadius:${50 + (i % 50)}@${(i + 1) * 333}`,
).join(",");
const scenarios = {
  circle: `?steps=1000000&actions=${events}`,
  "spiral resetting": `?spiralVelocity=500&maxSpiralRadius=60&onCompletion=reset&steps=1000000&actions=${events}`,
};

// Go to `step`: the milliseconds to the end of the placing, and to the next frame drawn.
const goTo = (page, step) =>
  page.evaluate(
    (to) =>
      new Promise((done) => {
        const start = performance.now();
        document.getElementById("go-to").value = String(to);
        document.getElementById("go-to-button").click();
        const placed = performance.now() - start;
        requestAnimationFrame(() =>
          setTimeout(() => done({ placed, drawn: performance.now() - start })),
        );
      }),
    step,
  );

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await openBrowser();
try {
  const results = {};
  for (let round = 0; round < rounds; round += 1) {
    for (const [name, query] of Object.entries(scenarios)) {
      const { page } = await openPage(browser, pagePath, query);
      await page.click("#play");
      const cold = await goTo(page, 1000000);
      const back = await goTo(page, 0);
      const warm = await goTo(page, 1000000);
      const floor = await goTo(page, 1000000);
      const step = await page.evaluate(() => window.circularPreview.step());
      if (step !== 1000000) {
        throw new Error(`Go to 1000000 left the run at step ${step}`);
      }
      const kept = results[name] ?? (results[name] = { cold: [], back: [], warm: [], floor: [] });
      kept.cold.push(cold);
      kept.back.push(back);
      kept.warm.push(warm);
      kept.floor.push(floor);
      await page.close();
    }
  }
  console.log(`${pagePath}: Go to with 3,000 events, medians of ${rounds} interleaved rounds`);
  for (const [name, kept] of Object.entries(results)) {
    const line = Object.entries(kept)
      .map(
        ([what, values]) =>
          `${what} ${median(values.map((v) => v.placed)).toFixed(1)} ms ` +
          `(drawn ${median(values.map((v) => v.drawn)).toFixed(1)} ms)`,
      )
      .join(", ");
    console.log(`${name}: ${line}`);
  }
} finally {
  await browser.close();
}
