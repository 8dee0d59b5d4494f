// The timeline under the picture, in headless Chromium: going to a step shows what a run of that
// many steps shows; its marks stand at the events, a drag of one moves its event in the link; the
// event list says done exactly what the run passed; a burst of nudges is one event; and on a
// phone the picture and its step, time and place stay in sight while a setting is edited.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";
import { dragTimelineMark } from "./support/timeline_drag.mjs";

const session = pageSession();
const open = (query, width) => session.open(query, width);

const liveState = (page) => page.evaluate(() => window.circularPreview.liveState());
const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());

async function goTo(page, text) {
  await page.fill("#go-to", text);
  await page.press("#go-to", "Enter");
}

const query =
  "?spiralVelocity=40&maxSpiralRadius=120&onCompletion=reverse&steps=600" +
  "&actions=stop@2.5s,start@4s,setSpeed:300@5s";

describe("going to a step", () => {
  // Forwards, backwards past the start, and as a time: each as a run of that many steps.
  for (const [typed, step] of [
    ["450", 450],
    ["120", 120],
    ["2.5s", 150],
    ["0", 0],
  ]) {
    test(`Go to ${typed} shows what a run of ${step} steps shows, and changes no event`, async () => {
      const page = await open(query);
      await page.click("#play");
      await page.evaluate(() => window.circularPreview.advance(300));
      const before = await scenarioOf(page);
      await goTo(page, typed);
      const placed = await liveState(page);
      const load = await page.evaluate(() => window.circularPreview.viewLoad());
      const fresh = await open(query);
      await fresh.click("#play");
      await fresh.click("#restart");
      await fresh.evaluate((n) => window.circularPreview.advance(n), step);
      assert.deepEqual(placed, await liveState(fresh));
      const freshLoad = await fresh.evaluate(() => window.circularPreview.viewLoad());
      assert.equal(load.pointsKept, freshLoad.pointsKept, "the same trail");
      assert.equal(load.markers, freshLoad.markers, "the same markers");
      assert.deepEqual(await scenarioOf(page), before);
      assert.match(await page.textContent("#timeline-step"), new RegExp(`^${step} of 600$`));
    });
  }

  test("a far step of a long run with many events is placed from the survey's copies", async () => {
    const events = Array.from(
      { length: 300 },
      (_, i) => `setRadius:${50 + (i % 50)}@${(i + 1) * 333}`,
    );
    const long = `?steps=100000&actions=${events.join(",")}`;
    const page = await open(long);
    await page.click("#play");
    await goTo(page, "99000");
    await goTo(page, "70000");
    const placed = await liveState(page);
    const fresh = await open(long);
    await fresh.click("#play");
    await fresh.click("#restart");
    await fresh.evaluate(() => window.circularPreview.advance(70000));
    assert.deepEqual(placed, await liveState(fresh));
    // Every event before the step is listed done, the next one waiting.
    const states = await page.$$eval("#scenario-events li", (items) =>
      items.map((item) => [item.querySelector("code").textContent, item.className]),
    );
    for (const [text, className] of states) {
      const step = Number(text.split("@")[1]);
      assert.equal(className, step <= 70000 ? "done" : "waiting", text);
    }
  });

  test("a refused Go to says why and leaves the run where it stands", async () => {
    const page = await open(query);
    await page.click("#play");
    const step = await page.evaluate(() => window.circularPreview.step());
    await goTo(page, "2.5q");
    assert.match(await page.textContent("#go-to-message"), /^Go to: /);
    assert.equal(await page.evaluate(() => window.circularPreview.step()), step);
  });
});

describe("the timeline's marks", () => {
  test("stand at their events' steps, and a click chooses the event in the list", async () => {
    const page = await open(query);
    const marks = await page.$$eval(".timeline-mark", (all) =>
      all.map((mark) => {
        const track = document.getElementById("timeline-track").getBoundingClientRect();
        const box = mark.getBoundingClientRect();
        return (box.left + box.width / 2 - track.left) / track.width;
      }),
    );
    assert.equal(marks.length, 3);
    [151, 241, 301].forEach((step, i) => assert.ok(Math.abs(marks[i] - step / 600) < 0.01));
    await page.click("#play");
    await page.locator(".timeline-mark").nth(1).click();
    assert.equal(await page.evaluate(() => window.circularPreview.step()), 241);
    const items = await page.$$eval("#scenario-events li", (all) => all.map((i) => i.className));
    assert.deepEqual(items, ["done", "done selected", "waiting"]);
  });

  test("a drag of a mark moves its event, as a time still, in the link and the command line", async () => {
    const page = await open(query);
    await page.click("#play");
    // To step 361: the time 6s at 60 frames per second.
    await dragTimelineMark(page, 0, 361, 600);
    const { events, query: link, commandLine } = await scenarioOf(page);
    const moved = events.find((text) => text.startsWith("stop@"));
    const step = Math.round(Number(moved.slice(5, -1)) * 60 + 1);
    assert.ok(Math.abs(step - 361) <= 2, moved);
    assert.match(moved, /^stop@[\d.]+s$/);
    assert.ok(link.includes(encodeURIComponent(moved)) || link.includes(moved), link);
    assert.ok(commandLine.includes(moved), commandLine);
    assert.equal(events.at(-1), moved, "the moved event is done after the others now");
  });
});

test("the event list's done state is the run's after Steps change", async () => {
  const page = await open("?steps=400&actions=stop@151,start@200");
  await page.click("#play");
  await page.evaluate(() => window.circularPreview.advance(300));
  for (const steps of ["500", "350", "250"]) {
    await page.fill("#run-steps", steps);
    await page.press("#run-steps", "Enter");
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    const items = await page.$$eval("#scenario-events li", (all) =>
      all.map((item) => [item.className, item.querySelector(".event-line").textContent]),
    );
    for (const [className, line] of items) {
      assert.equal(className, "done", `at Steps ${steps}`);
      assert.notEqual(line, "not done yet", `at Steps ${steps}`);
    }
  }
});

// Each listed event whose done state or line is not the live run's, as the page stands between
// two frames.
const listBehindRun = (page) =>
  page.evaluate(() => {
    const step = window.circularPreview.step();
    return [...document.querySelectorAll("#scenario-events li")].flatMap((item) => {
      const text = item.querySelector("code").textContent;
      const done = Number(text.split("@")[1]) <= step;
      const line = item.querySelector(".event-line").textContent;
      const agrees =
        item.classList.contains(done ? "done" : "waiting") && (line !== "not done yet") === done;
      return agrees ? [] : [`${text} at step ${step}: ${item.className}, ${line}`];
    });
  });

const framesDrawn = (page, count) =>
  page.evaluate(async (frames) => {
    for (let i = 0; i < frames; i += 1) {
      await new Promise((done) => requestAnimationFrame(done));
    }
  }, count);

test("the event list off screen while the run plays catches up once shown, and once paused", async () => {
  const events = Array.from(
    { length: 200 },
    (_, i) => `setSpeed:${i % 2 ? 300 : -300}@${10 * (i + 1)}`,
  );
  const page = await open(`?steps=4000&actions=${events.join(",")}`);
  await page.fill("#rate-number", "240");
  await page.press("#rate-number", "Enter");
  const offScreen = () =>
    page.evaluate(
      () => document.getElementById("scenario-events").getBoundingClientRect().top > innerHeight,
    );
  // Played past a few events, off screen, then shown.
  assert.ok(await offScreen(), "the list starts below the fold");
  await page.waitForTimeout(400);
  await page.locator("#scenario-events").scrollIntoViewIfNeeded();
  await framesDrawn(page, 2);
  assert.deepEqual(await listBehindRun(page), [], "shown while playing");
  // Played on off screen, then paused.
  await page.evaluate(() => window.scrollTo(0, 0));
  await framesDrawn(page, 2);
  assert.ok(await offScreen());
  await page.waitForTimeout(400);
  await page.click("#play");
  await framesDrawn(page, 1);
  assert.deepEqual(await listBehindRun(page), [], "paused");
});

test("a burst of arrow-key nudges at one step is one event, where the nudges took the object", async () => {
  const page = await open("?steps=100");
  await page.click("#play");
  await page.evaluate(() => window.circularPreview.advance(28));
  await page.focus("#view");
  const before = await page.evaluate(() => window.circularPreview.nextPlacement());
  for (let i = 0; i < 11; i += 1) {
    await page.keyboard.press("ArrowRight");
  }
  const { events } = await scenarioOf(page);
  assert.equal(events.length, 1, events.join(","));
  assert.match(events[0], /^setXPosition:-?\d+@\d+$/);
  const after = await page.evaluate(() => window.circularPreview.nextPlacement());
  assert.equal(after.x, before.x + 11);
  await page.keyboard.press("ArrowDown");
  assert.equal((await scenarioOf(page)).events.length, 2, "the other axis is an event of its own");
});

describe("on a phone the picture stays in sight", () => {
  // Each reached from the page's end, as after editing the scenario.
  for (const field of ["#setting-radius", "#speed-value"]) {
    test(`at 390 x 844, with ${field} focused and scrolled into view`, async () => {
      const page = await open("?steps=300", 390);
      await page.setViewportSize({ width: 390, height: 844 });
      await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
      await page.focus(field);
      await page.locator(field).scrollIntoViewIfNeeded();
      const sight = await page.evaluate((selector) => {
        const box = (element) => element.getBoundingClientRect();
        const visible = (r) => Math.max(0, Math.min(r.bottom, innerHeight) - Math.max(r.top, 0));
        const canvas = box(document.getElementById("view"));
        const fieldBox = box(document.querySelector(selector));
        const whole = (id) => {
          const r = box(document.getElementById(id));
          return r.top >= 0 && r.bottom <= innerHeight && r.height > 0;
        };
        return {
          canvas: visible(canvas) / canvas.height,
          field: fieldBox.top >= canvas.bottom && fieldBox.bottom <= innerHeight,
          texts: ["timeline-step", "timeline-time", "timeline-position"].map(whole),
          scrolled: scrollY,
        };
      }, field);
      assert.ok(sight.scrolled > 0, "the page scrolled to the field");
      assert.ok(sight.canvas >= 0.5, `${sight.canvas} of the canvas in view`);
      assert.equal(sight.field, true, "the field below the picture, in view");
      assert.deepEqual(sight.texts, [true, true, true]);
    });
  }
});

describe("events done live among many", () => {
  const surveyedTo = (page, step) =>
    page.waitForFunction((to) => window.circularPreview.surveyed().step >= to, step);
  const marksShown = (page) =>
    page.$$eval(".timeline-mark", (all) =>
      all.map((mark) => [
        mark.title.slice(0, mark.title.lastIndexOf(": a click")),
        parseFloat(mark.style.left),
      ]),
    );
  const assertMarksFollow = async (page, why) => {
    const { events, steps } = await scenarioOf(page);
    const shown = await marksShown(page);
    assert.deepEqual(
      shown.map(([text]) => text),
      events,
      `${why}: a mark for each event, in order`,
    );
    shown.forEach(([text, left]) => {
      const step = Number(text.split("@")[1]);
      assert.ok(Math.abs(left - (step / steps) * 100) < 1e-3, `${why}: ${text} at ${left}%`);
    });
  };

  test("the survey, kept up to their step, gives what a fresh page of the link gives", async () => {
    const settings =
      "spiralVelocity=100&minSpiralRadius=40&maxSpiralRadius=120&onCompletion=reverse-spiral" +
      "&steps=200000";
    const events = Array.from(
      { length: 150 },
      (_, i) => `setSpeed:${i % 2 ? 200 : -200}@${(i + 1) * 131}`,
    );
    const page = await open(`?${settings}&actions=${events.join(",")}`);
    await page.click("#play");
    await surveyedTo(page, 200000);
    await goTo(page, "8000");
    // Done, and done again in its place: a click, then a burst of nudges at one step.
    await page.click("#control-reverse");
    await page.evaluate(() => window.circularPreview.advance(37));
    await page.click("#control-stop");
    await page.evaluate(() => window.circularPreview.advance(5));
    await page.click("#control-start");
    await page.focus("#view");
    for (let i = 0; i < 3; i += 1) {
      await page.keyboard.press("ArrowUp");
    }
    await surveyedTo(page, 200000);
    await goTo(page, "150000");
    const { query } = await scenarioOf(page);
    const fresh = await open(`?${query}`);
    await fresh.click("#play");
    await surveyedTo(fresh, 200000);
    await goTo(fresh, "150000");
    assert.deepEqual(await liveState(page), await liveState(fresh));
    const edges = await page.evaluate(() => window.circularPreview.surveyed().edges);
    assert.ok(edges.length > 1000, `${edges.length} edges`);
    assert.deepEqual(edges, await fresh.evaluate(() => window.circularPreview.surveyed().edges));
  });

  test("each has its mark in its place, and a click on a later mark chooses its event", async () => {
    const events = Array.from({ length: 20 }, (_, i) => `setRadius:60@${150 * (i + 1)}`);
    const page = await open(`?steps=3000&actions=${events.join(",")}`);
    await page.click("#play");
    await page.evaluate(() => window.circularPreview.advance(500));
    // Enough in one place that the marks about them are regrouped.
    await page.evaluate(() => {
      for (let i = 0; i < 140; i += 1) {
        document.getElementById("control-reverse").click();
        window.circularPreview.advance(1);
      }
    });
    await page.focus("#view");
    for (let i = 0; i < 3; i += 1) {
      await page.keyboard.press("ArrowRight");
    }
    await assertMarksFollow(page, "recorded live");
    const { events: now } = await scenarioOf(page);
    const index = now.indexOf("setRadius:60@1500");
    await page.locator(".timeline-mark").nth(index).click();
    assert.equal(await page.evaluate(() => window.circularPreview.step()), 1500);
    assert.equal(await page.textContent("#scenario-events li.selected code"), "setRadius:60@1500");
    await page.click(`#scenario-events button[aria-label="Remove ${now[index - 1]}"]`);
    await assertMarksFollow(page, "one removed");
  });

  test("the edges' canvas follows the size of its track", async () => {
    const page = await open(
      "?spiralVelocity=40&maxSpiralRadius=120&onCompletion=reverse&steps=3000",
    );
    for (const width of [1440, 900, 1200]) {
      await page.setViewportSize({ width, height: 900 });
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      const { canvas, track } = await page.evaluate(() => {
        const element = document.getElementById("timeline-edges");
        const box = element.getBoundingClientRect();
        return { canvas: element.width, track: Math.round(box.width * devicePixelRatio) };
      });
      assert.equal(canvas, track, `at ${width} px`);
    }
  });
});
