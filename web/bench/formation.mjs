// The live page's frame rate with many objects, in headless Chromium: 64 objects of a spiral ring
// with long trails played at 240 steps per second, beside the floor of one object, in interleaved
// rounds (each a fresh page, its trails filled, warmed up, then measured), with the medians of the frames drawn per
// second and of the steps run per second; then the 64 objects played on for a long run, the JS
// heap after a collection sampled as it goes. A benchmark, not a test: it reports, it does not
// judge.
//
//   node web/bench/formation.mjs [PAGE] [ROUNDS] [SECONDS] [LONG_SECONDS]
//
// PAGE defaults to build/web/preview.html, ROUNDS to 5, SECONDS (each round's measure) to 10,
// LONG_SECONDS to 120.
import { fileURLToPath } from "node:url";

import { openBrowser } from "../tests/support/browser.mjs";
import { openAtRate, rates, sample } from "./support/page_at_rate.mjs";
import { median } from "./support/quartiles.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const rounds = Number(process.argv[3] || 5);
const seconds = Number(process.argv[4] || 10);
const longSeconds = Number(process.argv[5] || 120);
const Rate = 240;
const WarmUp = 3;
const HeapInterval = 20;
// Steps run at once before a round is measured: more than the 65,536 positions one object keeps,
// so that every trail is as long as the page keeps it.
const LongTrail = 70000;

// The same movement for both: a spiral that breathes between its band's edges, so that every
// trail keeps moving over new pixels.
const Movement =
  "spiralVelocity=200&minSpiralRadius=20&maxSpiralRadius=160&onCompletion=reverse-spiral";
const cases = {
  "one object (floor)": `?${Movement}`,
  "64 objects": `?${Movement}&objects=64&spread=0:360&spreadRadius=20:160`,
};

const browser = await openBrowser();
let failed = false;
try {
  console.log(
    `${pagePath} at ${Rate} steps per second, ${rounds} interleaved rounds of ${seconds} s`,
  );
  const measured = Object.fromEntries(Object.keys(cases).map((name) => [name, []]));
  for (let round = 0; round < rounds; round += 1) {
    // Each round in the other order, so that neither case always comes first.
    const names = Object.keys(cases);
    for (const name of round % 2 ? names.reverse() : names) {
      const { page, errors } = await openAtRate(browser, pagePath, cases[name], Rate);
      // Long trails from the start: each object's kept positions full.
      await page.evaluate((steps) => window.circularPreview.advance(steps), LongTrail);
      await page.waitForTimeout(WarmUp * 1000);
      const first = await sample(page, { collect: true });
      await page.waitForTimeout(seconds * 1000);
      const last = await sample(page, { collect: true });
      const { fps, steps } = rates(first, last);
      measured[name].push({ fps, steps });
      console.log(
        `round ${round + 1} ${name}: fps=${fps.toFixed(1)} steps/s=${steps.toFixed(0)} ` +
          `step=${last.step}`,
      );
      if (errors.length > 0) {
        console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
        failed = true;
      }
      await page.close();
    }
  }
  for (const [name, results] of Object.entries(measured)) {
    console.log(
      `median ${name}: fps=${median(results.map((r) => r.fps)).toFixed(1)} ` +
        `steps/s=${median(results.map((r) => r.steps)).toFixed(0)}`,
    );
  }

  // The long run: the heap after a collection, every so often.
  const { page, errors } = await openAtRate(browser, pagePath, cases["64 objects"], Rate);
  console.log(`64 objects for ${longSeconds} s, the heap after a collection:`);
  let last = await sample(page, { collect: true });
  for (let t = HeapInterval; t <= longSeconds; t += HeapInterval) {
    await page.waitForTimeout(HeapInterval * 1000);
    const now = await sample(page, { collect: true });
    const { fps, steps } = rates(last, now);
    console.log(
      `t=${t}s fps=${fps.toFixed(1)} steps/s=${steps.toFixed(0)} step=${now.step} ` +
        `heap=${(now.heap / 1048576).toFixed(2)}MB`,
    );
    last = now;
  }
  if (errors.length > 0) {
    console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
    failed = true;
  }
} finally {
  await browser.close();
}
if (failed) {
  process.exitCode = 1;
}
