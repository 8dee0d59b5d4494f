// What the page's exports cost, in headless Chromium: the CSV of the scenario's run at 1,000 and
// 1,000,000 steps (its Blob, as the export button makes it, and the text the tests read), and the
// link, the record, the scenario file and the picture (SVG, and PNG at twice its size), each
// after the live run has gone 100,000 steps on; every one in interleaved rounds, with the median
// and the quartiles in milliseconds, beside the floor of the same run's Moves alone. A benchmark, not a test: it reports, it does not judge.
// The page draws a settled scenario's picture ahead and holds it, so the picture is timed three
// ways: held (the scenario unchanged since the round before), after an edit and the pause of an
// author who then clicks (AuthorPauseMs), and at once after an edit.
//
//   node web/bench/exports.mjs [PAGE] [ROUNDS]
//
// PAGE defaults to build/web/preview.html, ROUNDS to 7.
import { fileURLToPath } from "node:url";

import { openBrowser, openPage } from "../tests/support/browser.mjs";
import { quartiles } from "./support/quartiles.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const rounds = Number(process.argv[3] || 7);
// An author's pause between an edit and the export: longer than the page waits for the scenario
// to settle, and than its worker takes to draw a million steps.
const AuthorPauseMs = 1500;
// The picture jobs that edit the scenario first, and how long they then wait.
const AfterEdit = {
  "picture export (SVG), after a pause": AuthorPauseMs,
  "picture export (PNG), after a pause": AuthorPauseMs,
  "picture export (SVG), at once": 0,
  "picture export (PNG), at once": 0,
};

const browser = await openBrowser();
try {
  const lengths = [1000, 1000000];
  const times = {};
  for (const steps of lengths) {
    const { page, errors } = await openPage(
      browser,
      pagePath,
      `?steps=${steps}&spiralVelocity=3&onCompletion=2`,
    );
    const jobs = [
      "Moves alone (floor)",
      "CSV export",
      "CSV text",
      "link",
      "record export",
      "scenario file",
      "picture export (SVG)",
      "picture export (PNG)",
      ...Object.keys(AfterEdit),
    ];
    // The default radius and another in turn, each new beside the one before, which is all the
    // page holds: two whose million steps come over the same path, so that both pictures are of
    // one size (about 220 KB; a path that never comes over itself, as at radius 51, draws 6.7 MB).
    let radius = 50;
    for (let round = 0; round < rounds; round += 1) {
      await page.evaluate(() => window.circularPreview.advance(100000));
      for (const name of jobs) {
        if (name in AfterEdit) {
          radius = radius === 50 ? 80 : 50;
          await page.fill("#setting-radius", String(radius));
          await page.waitForTimeout(AfterEdit[name]);
        }
        const elapsed = await page.evaluate(
          (job) =>
            new Promise((resolve) => {
              const start = performance.now();
              const done = () => resolve(performance.now() - start);
              // A button's export ends where its file (of that type: the PNG export draws its
              // SVG through a URL of its own first) is handed to the browser.
              const click = (id, type) => {
                const original = URL.createObjectURL;
                URL.createObjectURL = (blob) => {
                  if (blob.type === type) {
                    URL.createObjectURL = original;
                    done();
                  }
                  return original(blob);
                };
                document.getElementById(id).click();
              };
              if (job === "Moves alone (floor)") {
                window.circularPreview.playRun();
                done();
              } else if (job === "CSV text") {
                window.circularPreview.csv();
                done();
              } else if (job === "CSV export") {
                click("export-csv", "text/csv");
              } else if (job === "record export") {
                click("export-record", "application/octet-stream");
              } else if (job === "scenario file") {
                click("export-scenario", "text/plain");
              } else if (job.startsWith("picture export (SVG)")) {
                click("export-svg", "image/svg+xml");
              } else if (job.startsWith("picture export (PNG)")) {
                click("export-png", "image/png");
              } else {
                // The link ends where the page says it is copied (or could not be).
                const message = document.getElementById("copy-message");
                const observer = new MutationObserver(() => {
                  observer.disconnect();
                  done();
                });
                observer.observe(message, { childList: true, subtree: true, characterData: true });
                document.getElementById("copy-link").click();
              }
            }),
          name,
        );
        (times[`${steps}|${name}`] ||= []).push(elapsed);
      }
    }
    if (errors.length > 0) {
      console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
      process.exitCode = 1;
    }
    await page.close();
  }
  console.log(
    `${rounds} interleaved rounds, milliseconds (median, quartiles); the live run 100,000 steps on`,
  );
  for (const steps of lengths) {
    console.log(`scenario of ${steps.toLocaleString("en")} steps`);
    const floor = quartiles(times[`${steps}|Moves alone (floor)`])[1];
    for (const key of Object.keys(times).filter((k) => k.startsWith(`${steps}|`))) {
      const [low, middle, high] = quartiles(times[key]);
      const name = key.split("|")[1];
      const beside = name.includes("CSV") ? `  (${(middle / floor).toFixed(2)} x floor)` : "";
      console.log(
        `  ${name.padEnd(38)} ${middle.toFixed(1).padStart(8)}   ${low.toFixed(1).padStart(8)} - ${high.toFixed(1).padStart(8)}${beside}`,
      );
    }
  }
} finally {
  await browser.close();
}
