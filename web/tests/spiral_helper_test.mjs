// The spiral helper, the offer to extend the Steps to the band's edge or to the events left out,
// and the readout's angle, in headless Chromium, word for word against mvxhost info --want-spiral
// and mvxhost run on the real module under Wine: the values put into the fields and the Steps
// extended give the run that mvxhost gives them, and the angle shown is the one of the position
// shown, beside what getAngle reads.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";
import { mvxhostInfo, mvxhostRunCsv } from "./support/mvxhost.mjs";

const session = pageSession();

async function open(query = "") {
  const page = await session.open(query);
  await page.click("#play");
  return page;
}

const text = (page, selector) => page.locator(selector).textContent();

function infoLine(stdout, start) {
  return stdout
    .split(/\r?\n/)
    .map((line) => line.trim())
    .find((line) => line.startsWith(start));
}

describe("the radius from A to B in T seconds gives what mvxhost info --want-spiral gives", () => {
  const cases = [
    { from: "50", to: "150", seconds: "2", fps: 60, values: [42, 41] },
    { from: "150", to: "50", seconds: "1", fps: 50, values: [-100] },
    { from: "20", to: "300", seconds: "7.5", fps: 60, values: [32, 31] },
  ];
  for (const { from, to, seconds, fps, values } of cases) {
    test(`${from} to ${to} in ${seconds} seconds at ${fps} frames per second: ${values.join(" or ")}`, async () => {
      const info = await mvxhostInfo([
        "--want-spiral",
        `${from}:${to}:${seconds}`,
        "--fps",
        String(fps),
      ]);
      const page = await open(`?fps=${fps}`);
      await page.fill("#spiral-from", from);
      await page.fill("#spiral-to", to);
      await page.fill("#spiral-seconds", seconds);
      assert.equal(
        `Spiral Velocity for --want-spiral: ${await text(page, "#spiral-answer")}`,
        `${infoLine(info, "Spiral Velocity for --want-spiral:")}.`,
      );
      const choices = await page
        .locator("#spiral-choices input")
        .evaluateAll((inputs) => inputs.map((input) => Number(input.value)));
      assert.deepEqual(choices, values);
      // The last choice, the radius and the band put into the fields: the sheet and the link take
      // them, and the band's edge beside Spiral Velocity is mvxhost info's for those settings.
      await page.locator("#spiral-choices input").last().check();
      await page.click("#spiral-apply");
      const chosen = values.at(-1);
      const [, radius, minimum, maximum] = infoLine(info, "to run it:").match(
        /radius=(\d+) --set minSpiralRadius=(\d+) --set maxSpiralRadius=(\d+)/,
      );
      const settings = {
        radius,
        minSpiralRadius: minimum,
        maxSpiralRadius: maximum,
        spiralVelocity: String(chosen),
      };
      for (const [name, value] of Object.entries(settings)) {
        assert.equal(await page.inputValue(`#setting-${name}`), value, name);
      }
      const sets = Object.entries(settings).flatMap(([name, value]) => [
        "--set",
        `${name}=${value}`,
      ]);
      const edge = infoLine(await mvxhostInfo([...sets, "--fps", String(fps)]), "band's edge:");
      assert.equal(await text(page, "#setting-spiralVelocity-edge"), edge);
      assert.match(
        await text(page, "#spiral-result"),
        new RegExp(
          `^Now Radius ${radius}, Minimum Spiral Radius ${minimum}, Maximum Spiral Radius ${maximum}, Spiral Velocity ${chosen}\\.$`,
        ),
      );
    });
  }

  test("a radius or a time that does not read puts nothing into the fields", async () => {
    const page = await open();
    await page.fill("#spiral-from", "12x");
    assert.match(await text(page, "#spiral-message"), /^From radius: "12x" /);
    assert.equal(await page.getAttribute("#spiral-from", "aria-invalid"), "true");
    assert.equal(await page.isDisabled("#spiral-apply"), true);
    await page.fill("#spiral-from", "150");
    assert.equal(await page.isVisible("#spiral-message"), false);
    assert.match(await text(page, "#spiral-answer"), /^two different radii of 0 or more/);
    assert.equal(await page.isDisabled("#spiral-apply"), true);
    await page.fill("#spiral-seconds", "1e5");
    assert.match(await text(page, "#spiral-message"), /^In seconds: "1e5" is not a decimal number/);
  });
});

test("a band's edge past the Steps is offered, and the extended run stops where mvxhost's does", async () => {
  const query = "spiralVelocity=100&radius=50&maxSpiralRadius=410&onCompletion=stop&steps=100";
  const page = await open(`?${query}`);
  const { stdout } = await mvxhostRunCsv([
    "--set",
    "spiralVelocity=100",
    "--set",
    "maxSpiralRadius=410",
    "--steps",
    "1000",
  ]);
  const stop = Number(stdout.match(/stopped at step (\d+) /)[1]);
  assert.ok(stop > 100, `the stop at step ${stop} lies past the 100 steps`);
  assert.equal(await page.isVisible("#steps-cover"), true);
  assert.equal(await text(page, "#steps-cover-extend"), `Extend Steps to ${stop}`);
  await page.click("#steps-cover-extend");
  assert.equal(await page.inputValue("#run-steps"), String(stop));
  assert.equal(await page.isVisible("#steps-cover"), false);
  // The page's CSV is mvxhost's for the extended steps, whose last step is the stop.
  const extended = await mvxhostRunCsv([
    "--set",
    "spiralVelocity=100",
    "--set",
    "maxSpiralRadius=410",
    "--steps",
    String(stop),
  ]);
  assert.equal(await page.evaluate(() => window.circularPreview.csv()), extended.csv);
  assert.match(extended.stdout, new RegExp(`stopped at step ${stop} `));
  // Fewer steps than the edge again: the offer comes back; a spiral without a completion action
  // has nothing to cover.
  await page.fill("#run-steps", "50");
  await page.press("#run-steps", "Tab");
  assert.equal(await page.isVisible("#steps-cover"), true);
  const none = await open("?spiralVelocity=100&onCompletion=7&steps=10");
  assert.equal(await none.isVisible("#steps-cover"), false);
});

test("events a link or fewer Steps left out are offered, and taken with the Steps", async () => {
  const page = await open("?steps=100&actions=setRadius:80@50,stop@200,start@150");
  assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, [
    "setRadius:80@50",
  ]);
  assert.equal(
    await text(page, "#steps-cover-text"),
    "Past the 100 steps: 2 events left out, the last stop@200. The CSV, the link and the command line end before them.",
  );
  await page.click("#steps-cover-extend");
  const scenario = await page.evaluate(() => window.circularPreview.scenario());
  assert.equal(scenario.steps, 200);
  assert.deepEqual(scenario.events, ["setRadius:80@50", "start@150", "stop@200"]);
  assert.equal(await page.isVisible("#steps-cover"), false);
  const events = scenario.events.flatMap((event) => ["--action", event]);
  assert.equal(
    await page.evaluate(() => window.circularPreview.csv()),
    (await mvxhostRunCsv([...events, "--steps", "200"])).csv,
  );
  // Fewer Steps leave the later events out, and more take them back.
  await page.fill("#run-steps", "120");
  await page.press("#run-steps", "Tab");
  assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, [
    "setRadius:80@50",
  ]);
  assert.equal(await text(page, "#steps-cover-extend"), "Extend Steps to 200");
  await page.fill("#run-steps", "160");
  await page.press("#run-steps", "Tab");
  assert.deepEqual((await page.evaluate(() => window.circularPreview.scenario())).events, [
    "setRadius:80@50",
    "start@150",
  ]);
  assert.equal(await text(page, "#steps-cover-extend"), "Extend Steps to 200");
});

describe("the readout's angle is the position's, beside what getAngle reads", () => {
  const cases = [
    { query: "steps=100", events: [], steps: 51, placed: "180 degrees" },
    {
      query: "steps=100&actions=setAngle:29@10",
      events: ["setAngle:29@10"],
      steps: 10,
      placed: "29 degrees",
    },
  ];
  for (const { query, events, steps, placed } of cases) {
    test(`${query} after ${steps} steps`, async () => {
      // The detail on standard output: radius, angle, ... as the get codes read them.
      const { csv, stdout: detail } = await mvxhostRunCsv([
        ...events.flatMap((event) => ["--action", event]),
        "--steps",
        String(steps),
        "--csv-detail",
        "-",
      ]);
      const page = await open(`?${query}`);
      await page.click("#restart");
      await page.evaluate((count) => window.circularPreview.advance(count), steps);
      const [, x, y] = csv.trim().split("\n").at(-1).split(",");
      assert.equal(await text(page, "#readout-position"), `(${x}, ${y})`);
      const readBack = detail.trim().split("\n").at(-1).split(",")[5];
      assert.equal(
        await text(page, "#readout-angle"),
        `${placed} at this position; getAngle reads ${readBack}, the next step's angle with its fraction dropped`,
      );
    });
  }
});
