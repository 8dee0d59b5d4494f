// What the page's animation export costs, in headless Chromium: 10 seconds of the run at 60
// frames per second (600 frames, one a step) at the picture's default size, made by the export
// button as an author makes it, its time and its bytes, in interleaved rounds beside the floor of
// the same run's Moves alone; the median and the quartiles in milliseconds. A benchmark, not a
// test: it reports, it does not judge.
//
//   node web/bench/animation.mjs [PAGE] [ROUNDS]
//
// PAGE defaults to build/web/preview.html, ROUNDS to 7.
import { fileURLToPath } from "node:url";

import { openBrowser, openPage } from "../tests/support/browser.mjs";
import { quartiles } from "./support/quartiles.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const rounds = Number(process.argv[3] || 7);

const browser = await openBrowser();
try {
  // A spiral between its band's edges, with a stop and a start, over 10 s at 60 fps.
  const { page, errors } = await openPage(
    browser,
    pagePath,
    "?steps=600&spiralVelocity=3&maxSpiralRadius=180&onCompletion=reverse-spiral" +
      "&actions=stop@3s,start@4s",
  );
  await page.fill("#animation-from", "1");
  await page.fill("#animation-to", "600");
  await page.selectOption("#animation-every", "1");
  const jobs = ["Moves alone (floor)", "animation (APNG)"];
  const times = {};
  let bytes = 0;
  for (let round = 0; round < rounds; round += 1) {
    for (const job of jobs) {
      const { elapsed, size } = await page.evaluate(
        (name) =>
          new Promise((resolve) => {
            const start = performance.now();
            if (name === "Moves alone (floor)") {
              window.circularPreview.playRun();
              resolve({ elapsed: performance.now() - start, size: 0 });
              return;
            }
            // The export ends where its file is handed to the browser (the picture's SVG goes
            // through a URL of its own first).
            const original = URL.createObjectURL;
            URL.createObjectURL = (blob) => {
              if (blob.type === "image/apng") {
                URL.createObjectURL = original;
                resolve({ elapsed: performance.now() - start, size: blob.size });
              }
              return original(blob);
            };
            document.getElementById("export-apng").click();
          }),
        job,
      );
      (times[job] ||= []).push(elapsed);
      bytes = size || bytes;
    }
  }
  if (errors.length > 0) {
    console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
    process.exitCode = 1;
  }
  const { width, height } = await page.evaluate(() => window.circularPreview.pictureSize());
  console.log(
    `${rounds} interleaved rounds, milliseconds (median, quartiles); ` +
      `frames of ${width} x ${height} pixels, the picture's size`,
  );
  const floor = quartiles(times["Moves alone (floor)"])[1];
  for (const job of jobs) {
    const [low, middle, high] = quartiles(times[job]);
    console.log(
      `  ${job.padEnd(22)} ${middle.toFixed(1).padStart(8)}   ${low.toFixed(1).padStart(8)} - ` +
        `${high.toFixed(1).padStart(8)}  (${(middle / floor).toFixed(1)} x floor)`,
    );
  }
  console.log(`  the animation: 600 frames, ${bytes.toLocaleString("en")} bytes`);
} finally {
  await browser.close();
}
