// The page's scenario through its link, its command line and its fields, as authors met it: every
// event form taken and kept as written through a copied link, a repeated key, a record only the
// stored bytes can say, one number syntax in every field, and a pasted link.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { pageSession } from "./support/browser.mjs";
import { commandOptions } from "./support/command_line.mjs";
import { assertSameCsv } from "./support/csv_compare.mjs";
import { mvxhostRunCsv } from "./support/mvxhost.mjs";

const flags3 = join(process.env.MVXHOST_TESTS, "records", "flags-3.rec");
const session = pageSession();

const open = (query, width) => session.open(query, width);

const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());
const csvOf = (page) => page.evaluate(() => window.circularPreview.csv());
const messagesOf = (page) => page.locator("#messages .message .message-text").allTextContents();

test("getAngle@20 and setRadius:100@2 are taken and come back as names from a copied link", async () => {
  const page = await open("?actions=getAngle@20,setRadius:100@2");
  assert.deepEqual(await messagesOf(page), []);
  const { query, events } = await scenarioOf(page);
  assert.deepEqual(events, ["setRadius:100@2", "getAngle@20"]);
  assert.equal(query, "actions=setRadius:100@2,getAngle@20");
  const copy = await open(`?${query}`);
  assert.deepEqual((await scenarioOf(copy)).events, ["setRadius:100@2", "getAngle@20"]);
  assert.equal(await copy.inputValue("#run-actions"), "setRadius:100@2,getAngle@20");
  // Once done, the getter's line reads the angle in its unit, as mvxhost prints it.
  await copy.click("#play");
  await copy.click("#restart");
  await copy.evaluate(() => window.circularPreview.advance(20));
  await copy.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  assert.match(
    await copy.locator("#scenario-events li").nth(1).textContent(),
    /step 20 at 0.32 seconds: getAngle \(2357\) returned -?\d+: -?\d+ degrees/,
  );
});

test("the game's 2.5 s, 4 s and 5 s typed as times: kept as written, at any frame rate, and mvxhost's run", async () => {
  const page = await open();
  await page.fill("#run-steps", "8s");
  await page.press("#run-steps", "Enter");
  await page.fill("#run-actions", "stop@2.5s, start@4s, setSpeed:300@5s");
  await page.press("#run-actions", "Enter");
  let scenario = await scenarioOf(page);
  assert.equal(scenario.steps, 480);
  assert.deepEqual(scenario.events, ["stop@2.5s", "start@4s", "setSpeed:300@5s"]);
  assert.equal(scenario.query, "steps=480&actions=stop@2.5s,start@4s,setSpeed:300@5s");
  assert.match(
    scenario.commandLine,
    / --steps 480 --action stop@2.5s --action start@4s --action setSpeed:300@5s /,
  );
  assertSameCsv(
    await csvOf(page),
    (await mvxhostRunCsv(commandOptions(scenario))).csv,
    "at 60 frames per second",
  );
  // At 30 frames per second the same times name other steps.
  await page.fill("#frame-rate", "30");
  await page.press("#frame-rate", "Enter");
  scenario = await scenarioOf(page);
  assert.deepEqual(scenario.events, ["stop@2.5s", "start@4s", "setSpeed:300@5s"]);
  assert.equal(scenario.query, "steps=480&fps=30&actions=stop@2.5s,start@4s,setSpeed:300@5s");
  const copy = await open(`?${scenario.query}`);
  assertSameCsv(
    await csvOf(copy),
    (await mvxhostRunCsv(commandOptions(scenario))).csv,
    "at 30 frames per second",
  );
  await copy.evaluate(() => window.circularPreview.advance(100));
  await copy.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  assert.match(
    await copy.locator("#scenario-events li").first().textContent(),
    /step 76 at 2.5 seconds: stop/,
  );
  // A rate at which a time falls between two steps is refused, and the events stay.
  await copy.fill("#frame-rate", "7");
  await copy.press("#frame-rate", "Enter");
  assert.match(
    await copy.locator("#frame-rate-message").textContent(),
    /2.5s falls between two steps at 7 frames per second/,
  );
  assert.equal(await copy.inputValue("#frame-rate"), "30");
  assert.deepEqual((await scenarioOf(copy)).events, ["stop@2.5s", "start@4s", "setSpeed:300@5s"]);
  // An empty item is refused like any bad one, and the text stays as typed.
  await copy.fill("#run-actions", "stop@50,,start@60");
  await copy.press("#run-actions", "Enter");
  assert.equal(await copy.inputValue("#run-actions"), "stop@50,,start@60");
  assert.match(await copy.locator("#run-actions-warning").textContent(), /item 2 is empty/);
  assert.deepEqual((await scenarioOf(copy)).events, ["stop@2.5s", "start@4s", "setSpeed:300@5s"]);
});

test("?radius=10&radius=abc keeps 10 and says which value was taken", async () => {
  const page = await open("?radius=10&radius=abc");
  assert.equal(await page.inputValue("#setting-radius"), "10");
  const messages = await messagesOf(page);
  assert.equal(messages.length, 1, messages.join(" | "));
  assert.match(
    messages[0],
    /radius is given 2 times; the last, "abc", is refused .*so the latest value taken, "10", counts/,
  );
  assert.equal((await scenarioOf(page)).query, "radius=10");
});

describe("a record whose flags word is 3", () => {
  let page;
  let scenario;
  before(async () => {
    page = await open();
    await page.setInputFiles("#record-file", flags3);
    await page.waitForSelector("#record-message");
    scenario = await scenarioOf(page);
  });

  test("its link and its command line carry the record", () => {
    const hex = readFileSync(flags3).toString("hex");
    assert.equal(scenario.needsRecord, true);
    assert.equal(scenario.query, `record=${hex}`);
    assert.match(
      scenario.commandLine,
      new RegExp(` --record-hex ${hex} --steps 100 --csv circular.csv$`),
    );
  });

  test("the link gives the page's run, which does not move", async () => {
    const csv = await csvOf(page);
    assert.equal(csv.split("\n").filter((line) => line.endsWith(",1")).length, 0, "no step moves");
    const copy = await open(`?${scenario.query}`);
    assertSameCsv(await csvOf(copy), csv, "the record's link");
    assert.equal(await copy.isChecked("#setting-moveAtStart"), true, "the sheet shows bit 0");
  });

  test("the command line gives the page's run", async () => {
    const { csv } = await mvxhostRunCsv(commandOptions(scenario));
    assertSameCsv(await csvOf(page), csv, "the record's command line");
  });
});

describe("one number syntax in every field", () => {
  // Each field with what it does with a number it takes, and where it says why it takes none.
  const fields = [
    {
      name: "an action's parameter",
      field: "#action-2349",
      message: "#action-2349-message",
      prefix: "setRadius: ",
      event: (n) => `setRadius:${n}@1`,
    },
    {
      name: "Set speed",
      field: "#speed-value",
      message: "#speed-message",
      prefix: "Set speed: ",
      event: (n) => `setSpeed:${n}@1`,
    },
    {
      name: "a sheet field",
      field: "#setting-radius",
      message: "#setting-radius-warning",
      prefix: "Radius: ",
      setting: true,
    },
  ];
  const refusal = (typed) =>
    `"${typed}" is not a whole number (digits with an optional sign, or 0x and hexadecimal digits)`;
  for (const { name, field, message, prefix, event, setting } of fields) {
    test(name, async () => {
      const page = await open();
      await page.click("#play");
      await page.click("#restart");
      for (const typed of ["1e5", "12.7"]) {
        await page.fill(field, typed);
        await page.press(field, "Enter");
        assert.ok(
          (await page.textContent(message)).startsWith(`${prefix}${refusal(typed)}`),
          await page.textContent(message),
        );
      }
      assert.deepEqual((await scenarioOf(page)).events, [], "nothing was done");
      assert.equal((await scenarioOf(page)).query, "", "nothing was set");
      // Hexadecimal is a number everywhere.
      await page.fill(field, "0x10");
      await page.press(field, "Enter");
      const { events, query } = await scenarioOf(page);
      if (setting) {
        assert.equal(query, "radius=16");
      } else {
        assert.deepEqual(events, [event(16)]);
      }
    });
  }
});

describe("Open a link", () => {
  // Each pasted text refused whole: the scenario, the settings and the address stay as they were,
  // and the field keeps the text to be fixed.
  const refused = [
    {
      name: "text that is no link",
      text: "stop at step 3, please",
      says: /^Not opened, and nothing changed: "stop at step 3, please" is no key of a link/,
    },
    {
      name: "a link with a bad setting",
      text: "file:///elsewhere/preview.html?centreX=12x&steps=50",
      says: /^Not opened, and nothing changed: centreX: "12x" is not a whole number/,
    },
    {
      name: "a query with a bad event",
      text: "?actions=setRadius:20@4,stpo@9",
      says: /^Not opened, and nothing changed: "stpo@9"/,
    },
    {
      name: "a link of several objects with an event for one it does not have",
      text: "?objects=8&spread=0:360&actions=stop@3%239",
      says: /^Not opened, and nothing changed: "stop@3#9" is for object 9, but the formation has 8 objects/,
    },
  ];
  for (const { name, text, says } of refused) {
    test(`${name} changes nothing`, async () => {
      const page = await open("?radius=70&actions=stop@3");
      const before = await scenarioOf(page);
      const address = page.url();
      await page.fill("#paste-link", text);
      await page.press("#paste-link", "Enter");
      assert.match(await page.textContent("#paste-message"), says);
      assert.deepEqual(await scenarioOf(page), before);
      assert.equal(await page.inputValue("#setting-radius"), "70");
      assert.equal(await page.inputValue("#paste-link"), text);
      assert.equal(await page.getAttribute("#paste-link", "aria-invalid"), "true");
      assert.equal(page.url(), address);
    });
  }

  test("a whole link opens its scenario from the default settings, and the message counts in the singular", async () => {
    const page = await open("?radius=70&actions=stop@3&centreX=12x");
    await page.fill(
      "#paste-link",
      `${pathToFileURL(process.env.PREVIEW_PAGE).href}?steps=1&actions=setRadius:20@1`,
    );
    await page.press("#paste-link", "Enter");
    assert.equal((await scenarioOf(page)).query, "steps=1&actions=setRadius:20@1");
    assert.equal(
      await page.inputValue("#setting-radius"),
      "50",
      "the settings start again from the defaults",
    );
    assert.equal(await page.textContent("#paste-message"), "Opened: 1 event over 1 step.");
    // The messages of the link the page was opened with go with it.
    assert.deepEqual(await messagesOf(page), []);
    await page.fill("#paste-link", "?radius=30&steps=10&actions=stop@2,start@4");
    await page.click("#open-link");
    assert.equal((await scenarioOf(page)).query, "radius=30&steps=10&actions=stop@2,start@4");
    assert.equal(await page.textContent("#paste-message"), "Opened: 2 events over 10 steps.");
  });
});
