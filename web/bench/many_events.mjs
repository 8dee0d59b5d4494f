// What many events cost the live page, in headless Chromium at 1280 by 900 px: the time from a
// click on Reverse, or an arrow key on the picture, to the end of the next frame the browser
// draws (each paused and while playing), with 4,000 events; and the frames drawn per second while
// playing at 60 and 240 steps per second with 3,000 events, about a circle and about a narrow
// reversing spiral. Each beside its floor, the same page with no events, in interleaved rounds;
// it prints the medians over the rounds, and each round's medians' spread. A benchmark, not a
// test: it reports, it does not judge.
//
//   node web/bench/many_events.mjs [PAGE] [ROUNDS]
//
// PAGE defaults to build/web/preview.html, ROUNDS to 7.
import { fileURLToPath } from "node:url";

import { openBrowser, openPage } from "../tests/support/browser.mjs";
import { median } from "./support/quartiles.mjs";

const pagePath =
  process.argv[2] || fileURLToPath(new URL("../../build/web/preview.html", import.meta.url));
const rounds = Number(process.argv[3] || 7);
const InputsPerRound = 12;
const FrameSeconds = 4;

// Events every other step from step 2: done one after another as the run plays.
const events = (count) =>
  Array.from({ length: count }, (_, i) => `setSpeed:${i % 2 ? 300 : -300}@${2 * (i + 1)}`).join(
    ",",
  );
const Circle = "";
const NarrowSpiral =
  "spiralVelocity=400&minSpiralRadius=40&maxSpiralRadius=56&onCompletion=reverse-spiral";

async function openAt(browser, query) {
  const { page, errors } = await openPage(browser, pagePath, query);
  await page.setViewportSize({ width: 1280, height: 900 });
  return { page, errors };
}

async function setRate(page, rate) {
  await page.fill("#rate-number", String(rate));
  await page.press("#rate-number", "Enter");
}

// Milliseconds from each input to the end of the next frame drawn after it: the input's handler,
// the frame's steps and drawing, and the browser's style, layout and paint. The input is given
// in the page, so that the time is the page's alone.
function inputsToFrame(page, input, playing) {
  return page.evaluate(
    async ({ input, playing, count }) => {
      const play = document.getElementById("play");
      if ((play.getAttribute("aria-pressed") === "true") !== playing) {
        play.click();
      }
      const times = [];
      const afterFrame = () =>
        new Promise((resolve) => {
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve(performance.now());
            channel.port2.postMessage(0);
          });
        });
      for (let i = 0; i < count; i += 1) {
        await afterFrame();
        const start = performance.now();
        if (input === "click") {
          document.getElementById("control-reverse").click();
        } else {
          document
            .getElementById("view")
            .dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
        }
        times.push((await afterFrame()) - start);
      }
      return times;
    },
    { input, playing, count: InputsPerRound },
  );
}

// Frames drawn per second while playing at that rate, over a few seconds.
async function framesPerSecond(page, rate) {
  await setRate(page, rate);
  return page.evaluate(
    async ({ seconds }) => {
      const play = document.getElementById("play");
      if (play.getAttribute("aria-pressed") !== "true") {
        play.click();
      }
      return new Promise((resolve) => {
        let frames = 0;
        let start = 0;
        const count = (time) => {
          if (!start) {
            start = time;
          } else {
            frames += 1;
          }
          if (time - start < seconds * 1000) {
            requestAnimationFrame(count);
          } else {
            resolve((frames * 1000) / (time - start));
          }
        };
        requestAnimationFrame(count);
      });
    },
    { seconds: FrameSeconds },
  );
}

const measures = [
  {
    name: "Reverse click, paused, 4,000 events",
    events: 4000,
    settings: Circle,
    run: (page) => inputsToFrame(page, "click", false),
    unit: "ms",
  },
  {
    name: "Reverse click, playing, 4,000 events",
    events: 4000,
    settings: Circle,
    run: (page) => inputsToFrame(page, "click", true),
    unit: "ms",
  },
  {
    name: "arrow key, paused, 4,000 events",
    events: 4000,
    settings: Circle,
    run: (page) => inputsToFrame(page, "key", false),
    unit: "ms",
  },
  {
    name: "arrow key, playing, 4,000 events",
    events: 4000,
    settings: Circle,
    run: (page) => inputsToFrame(page, "key", true),
    unit: "ms",
  },
  {
    name: "play at 60 steps/s, 3,000 events",
    events: 3000,
    settings: Circle,
    run: async (page) => [await framesPerSecond(page, 60)],
    unit: "fps",
  },
  {
    name: "play at 240 steps/s, 3,000 events",
    events: 3000,
    settings: Circle,
    run: async (page) => [await framesPerSecond(page, 240)],
    unit: "fps",
  },
  {
    name: "play at 240 steps/s, 3,000 events, narrow reversing spiral",
    events: 3000,
    settings: NarrowSpiral,
    run: async (page) => [await framesPerSecond(page, 240)],
    unit: "fps",
  },
];

const browser = await openBrowser();
let failed = false;
try {
  console.log(
    `${pagePath}, ${rounds} interleaved rounds, medians (quartiles of the rounds' medians)`,
  );
  for (const measure of measures) {
    const perRound = { events: [], floor: [] };
    for (let round = 0; round < rounds; round += 1) {
      // Which goes first takes turns, so that a disturbance weighs on both.
      const order = round % 2 ? ["floor", "events"] : ["events", "floor"];
      for (const which of order) {
        const list = which === "events" ? events(measure.events) : "";
        const query = `?steps=1000000${measure.settings ? `&${measure.settings}` : ""}${list ? `&actions=${list}` : ""}`;
        const { page, errors } = await openAt(browser, query);
        perRound[which].push(median(await measure.run(page)));
        if (errors.length > 0) {
          console.log(`the page raised ${errors.length} errors: ${errors[0]}`);
          failed = true;
        }
        await page.close();
      }
    }
    const spread = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return `${sorted[Math.floor((sorted.length - 1) / 4)].toFixed(1)} - ${sorted[Math.ceil((3 * (sorted.length - 1)) / 4)].toFixed(1)}`;
    };
    console.log(
      `${measure.name.padEnd(60)} ${median(perRound.events).toFixed(1).padStart(6)} ${measure.unit} ` +
        `(${spread(perRound.events)})   no events: ${median(perRound.floor).toFixed(1).padStart(6)} ${measure.unit} (${spread(perRound.floor)})`,
    );
  }
} finally {
  await browser.close();
}
if (failed) {
  process.exitCode = 1;
}
