// The live page played at a rate of steps per second, as an author sets it, with the frames it
// draws counted, and what it has done sampled as it goes.
import { openPage } from "../../tests/support/browser.mjs";

export async function openAtRate(browser, pagePath, query, rate) {
  const opened = await openPage(browser, pagePath, query);
  const { page } = opened;
  await page.fill("#rate-number", String(rate));
  await page.press("#rate-number", "Enter");
  if ((await page.inputValue("#rate")) !== String(rate)) {
    throw new Error(`the page did not take ${rate} steps per second`);
  }
  await page.evaluate(() => {
    window.framesDrawn = 0;
    const count = () => {
      window.framesDrawn += 1;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  return opened;
}

// The frames drawn, the time, the step reached and the JS heap (after a collection, with
// `collect`).
export const sample = (page, { collect = false } = {}) =>
  page.evaluate((collectFirst) => {
    if (collectFirst) {
      window.gc?.();
    }
    return {
      frames: window.framesDrawn,
      time: performance.now(),
      step: window.circularPreview.step(),
      heap: performance.memory.usedJSHeapSize,
    };
  }, collect);

// The frames drawn and the steps run per second between two samples.
export function rates(first, last) {
  const elapsed = (last.time - first.time) / 1000;
  return {
    fps: (last.frames - first.frames) / elapsed,
    steps: (last.step - first.step) / elapsed,
  };
}
