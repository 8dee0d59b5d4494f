// The live page's frame rate over a long run, in headless Chromium: the page opened from disk
// with the settings of the query, played at 240 steps per second, and every 10 seconds the frames
// drawn per second, the steps run per second, the step reached and the JS heap. A benchmark, not
// a test: it reports, it does not judge.
//
//   node web/bench/frame_rate.mjs [PAGE] [SECONDS] [QUERY]
//
// PAGE defaults to build/web/preview.html, SECONDS to 120, QUERY to the spiral that resets every
// other step, which marks a reset each time.
import { fileURLToPath } from "node:url";

import { openBrowser } from "../tests/support/browser.mjs";
import { openAtRate, rates, sample } from "./support/page_at_rate.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const seconds = Number(process.argv[3] || 120);
const query = process.argv[4] || "?spiralVelocity=500&maxSpiralRadius=60&onCompletion=reset";
const Rate = 240;
const Interval = 10;

const browser = await openBrowser();
try {
  const { page, errors } = await openAtRate(browser, pagePath, query, Rate);
  console.log(`${pagePath}${query} at ${Rate} steps per second`);
  let last = await sample(page);
  for (let t = Interval; t <= seconds; t += Interval) {
    await page.waitForTimeout(Interval * 1000);
    const now = await sample(page);
    const { fps, steps } = rates(last, now);
    console.log(
      `t=${t}s fps=${fps.toFixed(1)} steps/s=${steps.toFixed(0)} step=${now.step} ` +
        `heap=${(now.heap / 1048576).toFixed(1)}MB`,
    );
    last = now;
  }
  if (errors.length > 0) {
    console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
}
