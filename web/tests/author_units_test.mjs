// The author's units on the page in headless Chromium, word for word against mvxhost info on the
// real module: what each velocity means beside its field and in the readout, the band's
// edge, the game's frame rate in the link and the command line, and the "I want" helper; and the
// new texts at a phone's width.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";
import { commandOptions } from "./support/command_line.mjs";
import { mvxhostInfo, mvxhostRunCsv } from "./support/mvxhost.mjs";

const session = pageSession();

async function open(query = "", width = 1440) {
  const page = await session.open(query, width);
  // Paused at step 0: the readout says the movement as it starts.
  await page.click("#play");
  await page.click("#restart");
  return page;
}

const text = (page, selector) => page.locator(selector).textContent();
const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());

// The lines of mvxhost info that start with one of these words, in the order printed.
function infoLines(stdout, starts) {
  return stdout
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => starts.some((start) => line.startsWith(start)));
}

describe("the velocities' meaning is mvxhost info's, beside the fields and in the readout", () => {
  const cases = [
    { settings: { angularVelocity: 180 }, fps: 60 },
    { settings: { angularVelocity: -150 }, fps: 60 },
    { settings: { angularVelocity: 0 }, fps: 60 },
    { settings: { angularVelocity: 1 }, fps: 50 },
    { settings: { angularVelocity: 36000 }, fps: 60 },
    { settings: { angularVelocity: -50, spiralVelocity: 50 }, fps: 1 },
    { settings: { spiralVelocity: 20, maxSpiralRadius: 150, onCompletion: "stop" }, fps: 60 },
    { settings: { spiralVelocity: 100, angularVelocity: -150, onCompletion: "reset" }, fps: 50 },
    { settings: { spiralVelocity: -100, onCompletion: 7, moveAtStart: "off" }, fps: 50 },
    {
      settings: { spiralVelocity: 1, radius: 0, minSpiralRadius: 0, maxSpiralRadius: 30000 },
      fps: 60,
    },
  ];
  for (const { settings, fps } of cases) {
    const sets = Object.entries(settings).map(([name, value]) => `${name}=${value}`);
    test(`${sets.join(" ")} at ${fps} frames per second`, async () => {
      const options = [...sets.flatMap((set) => ["--set", set]), "--fps", String(fps)];
      const [angular, spiral, edge = ""] = infoLines(await mvxhostInfo(options), [
        "unit: degrees",
        "unit: pixels",
        "band's edge:",
      ]);
      const page = await open(`?${sets.join("&")}&fps=${fps}`);
      assert.equal(await text(page, "#setting-angularVelocity-units"), angular);
      assert.equal(await text(page, "#setting-spiralVelocity-units"), spiral);
      assert.equal(await text(page, "#setting-spiralVelocity-edge"), edge);
      assert.equal(await page.isVisible("#setting-spiralVelocity-edge"), edge !== "");
      // The readout says the running movement's own velocities, which start as the settings.
      assert.equal(`unit: degrees per 50 steps; ${await text(page, "#readout-turning")}`, angular);
      assert.equal(`unit: pixels per 50 steps; ${await text(page, "#readout-spiral")}`, spiral);
    });
  }

  test("the readout follows the running movement: a velocity set live, and a reversal", async () => {
    const page = await open("?spiralVelocity=20");
    await page.fill("#action-2347", "13");
    await page.press("#action-2347", "Enter");
    const [thirteen] = infoLines(await mvxhostInfo(["--set", "angularVelocity=13"]), [
      "unit: degrees",
    ]);
    assert.equal(`unit: degrees per 50 steps; ${await text(page, "#readout-turning")}`, thirteen);
    await page.click("#control-reverse");
    const [reversed] = infoLines(await mvxhostInfo(["--set", "angularVelocity=-13"]), [
      "unit: degrees",
    ]);
    assert.equal(`unit: degrees per 50 steps; ${await text(page, "#readout-turning")}`, reversed);
    // The field still says the setting: what the host's sheet holds.
    assert.match(
      await text(page, "#setting-angularVelocity-units"),
      /; 180 turns 3\.6 degrees per step/,
    );
  });
});

describe("the game's frame rate", () => {
  test("fps=50 is kept in the link and the command line, whose run says the page's times", async () => {
    const query = "?spiralVelocity=20&maxSpiralRadius=150&steps=300&fps=50";
    const page = await open(query);
    assert.equal(await page.inputValue("#frame-rate"), "50");
    const scenario = await scenarioOf(page);
    assert.equal(scenario.query, query.slice(1));
    assert.match(scenario.commandLine, / --steps 300 --fps 50 --csv circular\.csv$/);
    const options = commandOptions(scenario);
    const { stdout } = await mvxhostRunCsv(options);
    assert.match(
      stdout,
      /^300 steps \(6 seconds at 50 frames per second\), 250 moving, .*; stopped at step 250 \(50, 190\) at 5 seconds/m,
    );
    assert.equal(
      await text(page, "#readout-edge"),
      "step 250 (stopped), 5 seconds at 50 frames per second",
    );
    assert.equal(
      await text(page, "#frames-sentence"),
      "The host steps each object once per frame: one step is one frame of the game.",
    );
  });

  test("typed, it says every time again and leaves the run alone; 60 leaves the link", async () => {
    const page = await open("?spiralVelocity=20&maxSpiralRadius=150&fps=50");
    const csvBefore = await page.evaluate(() => window.circularPreview.csv());
    await page.fill("#frame-rate", "60");
    assert.doesNotMatch((await scenarioOf(page)).query, /fps/);
    assert.doesNotMatch((await scenarioOf(page)).commandLine, /--fps/);
    assert.match(
      await text(page, "#setting-spiralVelocity-edge"),
      /at step 250, 4\.17 seconds at 60 frames per second/,
    );
    assert.match(await text(page, "#wanted-answer"), /at 60 frames per second/);
    assert.equal(await page.evaluate(() => window.circularPreview.csv()), csvBefore);
    await page.evaluate(() => window.circularPreview.advance(120));
    assert.equal(await text(page, "#readout-time"), "2 seconds");
  });

  test("a rate that is none is refused in the module's words, from the field and from a link", async () => {
    const page = await open("?fps=0");
    assert.match(
      (await page.locator("#messages .message-text").allTextContents()).join(" | "),
      /Link: fps: "0" is outside 1 to 1000; the times are at 60 frames per second\./,
    );
    await page.fill("#frame-rate", "29.97");
    await page.press("#frame-rate", "Enter");
    assert.equal(
      await text(page, "#frame-rate-message"),
      'Frame rate: "29.97" is not a whole number (digits with an optional sign, or 0x and hexadecimal digits); ' +
        "the times stay at 60 frames per second.",
    );
    assert.equal(await page.inputValue("#frame-rate"), "60");
    await page.fill("#frame-rate", "1");
    assert.equal(await page.isVisible("#frame-rate-message"), false);
    assert.match(
      await text(page, "#setting-angularVelocity-units"),
      /100 seconds \(1\.67 minutes\) at 1 frame per second/,
    );
  });
});

describe("the I want helper", () => {
  const cases = [
    { time: "2", unit: "seconds", direction: "clockwise", fps: 60, wantTurn: "-2", values: [-150] },
    {
      time: "7",
      unit: "seconds",
      direction: "anticlockwise",
      fps: 60,
      wantTurn: "7",
      values: [43, 42],
    },
    {
      time: "7",
      unit: "seconds",
      direction: "clockwise",
      fps: 50,
      wantTurn: "-7",
      values: [-52, -51],
    },
    {
      time: "0.5",
      unit: "perSecond",
      direction: "clockwise",
      fps: 60,
      wantTurn: "-2",
      values: [-150],
    },
    {
      time: "600",
      unit: "seconds",
      direction: "anticlockwise",
      fps: 60,
      wantTurn: "600",
      values: [1],
    },
  ];
  for (const { time, unit, direction, fps, wantTurn, values } of cases) {
    test(`${time} ${unit}, ${direction}, at ${fps} frames per second: ${values.join(" or ")}`, async () => {
      const [line] = infoLines(await mvxhostInfo(["--want-turn", wantTurn, "--fps", String(fps)]), [
        "Angular Velocity for --want-turn:",
      ]);
      const page = await open(`?fps=${fps}`);
      await page.fill("#wanted-time", time);
      await page.selectOption("#wanted-unit", unit);
      await page.selectOption("#wanted-direction", direction);
      assert.equal(
        `Angular Velocity for --want-turn: ${await text(page, "#wanted-answer")}`,
        `${line}.`,
      );
      const choices = await page
        .locator("#wanted-choices input")
        .evaluateAll((inputs) => inputs.map((input) => Number(input.value)));
      assert.deepEqual(choices, values);
      // The last choice put into the field: the sheet, the link and the texts take it.
      await page.locator("#wanted-choices input").last().check();
      await page.click("#wanted-apply");
      const chosen = values.at(-1);
      assert.equal(await page.inputValue("#setting-angularVelocity"), String(chosen));
      assert.match((await scenarioOf(page)).query, new RegExp(`angularVelocity=${chosen}(&|$)`));
      assert.match(
        await text(page, "#setting-angularVelocity-units"),
        new RegExp(`; ${chosen} turns `),
      );
      assert.equal(await text(page, "#wanted-result"), `Angular Velocity is now ${chosen}.`);
    });
  }

  test("the choices say the turn each whole value really gives", async () => {
    const page = await open();
    await page.fill("#wanted-time", "7");
    assert.deepEqual(await page.locator("#wanted-choices label").allTextContents(), [
      "43, one turn in 6.98 seconds",
      "42, one turn in 7.14 seconds",
    ]);
  });

  test("a time that is no decimal, or none above 0, puts nothing into the field", async () => {
    const page = await open();
    await page.fill("#wanted-time", "1e5");
    assert.equal(
      await text(page, "#wanted-message"),
      'Turn time: "1e5" is not a decimal number (digits with an optional sign and point, such as 2 or -2.5).',
    );
    assert.equal(await page.isDisabled("#wanted-apply"), true);
    await page.fill("#wanted-time", "0");
    assert.equal(await page.isVisible("#wanted-message"), false);
    assert.match(
      await text(page, "#wanted-answer"),
      /^a turn time and a frame rate above 0 are needed/,
    );
    assert.equal(await page.isDisabled("#wanted-apply"), true);
  });
});

test("the new texts fit a 390 px wide screen", async () => {
  const page = await open(
    "?angularVelocity=36000&spiralVelocity=1&radius=0&minSpiralRadius=0&maxSpiralRadius=30000&fps=7",
    390,
  );
  await page.fill("#wanted-time", "7");
  const layout = await page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const outside = [
      ...document.querySelectorAll(".frames *, .wanted-turn *, .field .units, #readout *"),
    ]
      .map((element) => [
        element.id || element.className || element.tagName,
        element.getBoundingClientRect().right,
      ])
      .filter(([, right]) => right > width + 0.5);
    return { width, scrollWidth: document.documentElement.scrollWidth, outside };
  });
  assert.equal(layout.width, 390);
  assert.deepEqual(layout.outside, [], "elements that stick out of the page");
  assert.equal(layout.scrollWidth, 390);
  // The longest texts are there to fit.
  assert.match(
    await text(page, "#setting-spiralVelocity-edge"),
    /not reached within 1000000 steps/,
  );
  assert.match(
    await text(page, "#setting-angularVelocity-units"),
    /more than half a turn per step/,
  );
});

test("the page links to the guide beside it, in the build folder as in the download", async () => {
  const page = await open();
  await page.click("a.guide-link");
  // The guide's own load, not the page's that the click left.
  await page.waitForURL(/\/guide\.html$/);
  assert.equal(await page.title(), "Circular movement: the authors' guide");
  // The guide's pictures beside it load, and link back to the page.
  assert.ok(
    await page
      .locator("img")
      .evaluateAll(
        (images) =>
          images.length > 0 && images.every((image) => image.complete && image.naturalWidth > 0),
      ),
  );
  assert.ok((await page.locator('a[href^="preview.html?"]').count()) >= 5);
});
