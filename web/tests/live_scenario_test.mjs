// What is done live on the page is recorded into its scenario: Stop, Start, Reverse, Set speed, a
// drag and Apply, paused and while running. The live run's positions as they were seen are then
// the page's CSV, and so are the copied link opened in a new page and the command line shown, run
// with the real module. Removing an event plays the live run again from step 0.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { pageSession } from "./support/browser.mjs";
import { commandOptions } from "./support/command_line.mjs";
import { assertSameCsv } from "./support/csv_compare.mjs";
import { mvxhostRunCsv } from "./support/mvxhost.mjs";

const pagePath = process.env.PREVIEW_PAGE;
// Steps to spare: the run plays on while the clicks of its running part are done, and a loaded
// machine (the real module's runs under qemu beside it) does them slowly; the run for export must
// still cover the step the live run reached.
const Settings =
  "?spiralVelocity=60&onCompletion=reverse-spiral&minSpiralRadius=20&maxSpiralRadius=140&steps=4000";
const session = pageSession();

const open = (query, width) => session.open(query, width);

const advance = (page, steps) => page.evaluate((n) => window.circularPreview.advance(n), steps);
const liveState = (page) => page.evaluate(() => window.circularPreview.liveState());
const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());
const csvOf = (page) => page.evaluate(() => window.circularPreview.csv());
const csvLine = (state) => `${state.step},${state.x},${state.y},${state.moving}`;

// What the page put on the clipboard, as it shows it under its message beside the buttons.
async function copied(page, button) {
  await page.click(button);
  await page.locator("#copy-message").waitFor();
  assert.match(
    await page.textContent("#copy-message"),
    /(is on the clipboard|could not be put on the clipboard)/,
  );
  return page.textContent("#copied-text");
}

async function drag(page, points) {
  const box = await page.locator("#view").boundingBox();
  const at = ([x, y]) => [box.x + box.width * x, box.y + box.height * y];
  await page.mouse.move(...at(points[0]));
  await page.mouse.down();
  for (const point of points.slice(1)) {
    await page.mouse.move(...at(point), { steps: 3 });
  }
  await page.mouse.up();
}

describe("a live session", () => {
  let page;
  // The live run as it was seen after each intervention's steps.
  const seen = [];
  let reached;
  let scenario;
  let liveCsv;

  before(async () => {
    page = await open(Settings);
    await page.click("#play");
    await page.click("#restart");
    const stepAndLook = async (steps) => {
      await advance(page, steps);
      seen.push(await liveState(page));
    };
    await stepAndLook(10);
    await page.click("#control-stop");
    await stepAndLook(5);
    await page.click("#control-start");
    await stepAndLook(10);
    await page.click("#control-reverse");
    await stepAndLook(10);
    await page.fill("#speed-value", "-300");
    await page.press("#speed-value", "Enter");
    await stepAndLook(10);
    // Paused, a drag of many moves within one step.
    await drag(page, [
      [0.5, 0.5],
      [0.3, 0.4],
      [0.35, 0.6],
      [0.6, 0.55],
    ]);
    await stepAndLook(10);
    // Apply, paused.
    await page.fill("#action-2349", "120");
    await page.press("#action-2349", "Enter");
    await stepAndLook(10);
    // While running: Apply, an arrow key, and a drag that may cross steps.
    await page.click("#play");
    await page.waitForFunction((s) => window.circularPreview.step() > s + 10, seen.at(-1).step);
    await page.fill("#action-2351", "40");
    await page.press("#action-2351", "Enter");
    await page.focus("#view");
    await page.keyboard.press("Shift+ArrowLeft");
    await drag(page, [
      [0.4, 0.4],
      [0.45, 0.5],
      [0.55, 0.45],
    ]);
    // The run plays on past the drag before it is paused.
    const dragged = await page.evaluate(() => window.circularPreview.step());
    await page.waitForFunction((s) => window.circularPreview.step() > s + 10, dragged);
    await page.click("#play");
    await stepAndLook(20);
    reached = seen.at(-1);
    scenario = await scenarioOf(page);
    liveCsv = await csvOf(page);
  });

  test("each intervention is an event at the step where it took effect, in the order done", () => {
    const events = scenario.events;
    const names = events.map((event) => event.split(/[:@]/)[0]);
    assert.deepEqual(events.slice(0, 4), ["stop@11", "start@16", "reverse@26", "setSpeed:-300@36"]);
    // The paused drag is one event, however many moves it made.
    assert.match(events[4], /^setPosition:-?\d+:-?\d+@46$/);
    assert.equal(events[5], "setRadius:120@56");
    assert.ok(
      names.includes("setMinSpiralRadius") && names.includes("setXPosition"),
      events.join(","),
    );
    assert.equal(
      names.filter((name) => name === "setPosition").length >= 2,
      true,
      events.join(","),
    );
    // Steps in order, all within the run for export.
    const steps = events.map((event) => Number(event.split("@")[1]));
    assert.deepEqual(
      steps,
      [...steps].sort((a, b) => a - b),
    );
    assert.ok(steps.at(-1) <= scenario.steps);
    // The list shows them, the text holds them.
    assert.equal(scenario.query.includes(`actions=${events.join(",")}`), true, scenario.query);
  });

  test("the page's CSV is the live run as it was seen", () => {
    assert.ok(reached.step <= scenario.steps, `the run for export covers step ${reached.step}`);
    const lines = liveCsv.split("\n");
    for (const state of seen) {
      assert.equal(lines[state.step], csvLine(state), `step ${state.step}`);
    }
  });

  test("the copied link, opened in a new page, gives the same CSV and the same live run", async () => {
    const link = await copied(page, "#copy-link");
    assert.equal(link.slice(0, link.indexOf("?")), pathToFileURL(pagePath).href, link);
    const again = await open(link.slice(link.indexOf("?")));
    assertSameCsv(await csvOf(again), liveCsv, "the copied link");
    await again.click("#play");
    await again.click("#restart");
    await advance(again, reached.step);
    assert.deepEqual(await liveState(again), reached);
    // The query alone, after a page's own address, is the same scenario.
    const query = await copied(page, "#copy-query");
    assert.equal(query, `?${scenario.query}`);
  });

  test("the command line shown, run by mvxhost, gives the same CSV", async () => {
    const shown = {
      commandLine: await page.textContent("#command-line"),
      commandLineWine: await page.textContent("#command-line-wine"),
    };
    const { csv } = await mvxhostRunCsv(commandOptions(shown));
    assertSameCsv(liveCsv, csv, "the command line");
  });

  test("removing a done event plays the live run again from step 0", async () => {
    const removed = scenario.events[2];
    await page.click(`#scenario-events button[aria-label="Remove ${removed}"]`);
    const without = await scenarioOf(page);
    assert.deepEqual(
      without.events,
      scenario.events.filter((event) => event !== removed),
    );
    const state = await liveState(page);
    assert.equal(state.step, reached.step, "the live run is where it was");
    assert.notDeepEqual(state, reached, "without the reverse it went elsewhere");
    const fresh = await open(`?${without.query}`);
    await fresh.click("#play");
    await fresh.click("#restart");
    await advance(fresh, reached.step);
    assert.deepEqual(await liveState(fresh), state);
    // Cleared, the run is the settings alone.
    await page.click("#clear-events");
    assert.deepEqual((await scenarioOf(page)).events, []);
    assert.equal(await page.inputValue("#run-actions"), "");
  });
});

test("an event done past the Steps takes them with it, and says so", async () => {
  const page = await open("?steps=5");
  await page.click("#play");
  await page.click("#restart");
  await advance(page, 20);
  const seen = await liveState(page);
  await page.click("#control-stop");
  await advance(page, 1);
  const { steps, query } = await scenarioOf(page);
  assert.equal(steps, 21);
  assert.equal(query, "steps=21&actions=stop@21");
  assert.equal(await page.inputValue("#run-steps"), "21");
  // Said beside the picture and the control that did it.
  assert.match(
    await page.textContent("#live-message"),
    /^The event at step 21 is past the 5 steps: they are 21 now/,
  );
  // The export covers the whole live run, the stop included.
  const lines = (await csvOf(page)).split("\n");
  assert.equal(lines.length, 23);
  assert.equal(lines[20], csvLine(seen));
  assert.equal(lines[21], csvLine(await liveState(page)));
  assert.match(lines[21], /,0$/);
});
