// What the author does live beside what is typed and pasted: a corrected events text keeps the
// events done live while it waited; the arrow keys move a stopped object as a moving one; a drag
// past the Steps is said once in the live region; a pasted address that is not this page's says
// that its query alone was read.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { framesDrawn, pageSession } from "./support/browser.mjs";

const session = pageSession();
const open = (query, width) => session.open(query, width);

const liveState = (page) => page.evaluate(() => window.circularPreview.liveState());
const eventsOf = async (page) =>
  (await page.evaluate(() => window.circularPreview.scenario())).events;

// Paused, at step 0 of the scenario, then `steps` steps on: the same run on every page.
async function pausedAt(page, steps) {
  await page.click("#play");
  await page.click("#restart");
  for (let i = 0; i < steps; i += 1) {
    await page.click("#step-once");
  }
}

async function typeEvents(page, text) {
  await page.fill("#run-actions", text);
  await page.press("#run-actions", "Enter");
}

describe("a corrected events text", () => {
  test("keeps what was done live while it waited, at its step, and says so", async () => {
    const page = await open("?steps=300&actions=stop@10,start@20,reverse@50");
    await pausedAt(page, 3);
    // The typed text drops start@20 and holds a misspelt event: refused, kept, marked.
    await typeEvents(page, "stop@10,reverse@50,strat@60");
    assert.equal(await page.getAttribute("#run-actions", "aria-invalid"), "true");
    await page.click("#step-once");
    await page.click("#control-reverse");
    const { step } = await liveState(page);
    const live = `reverse@${step + 1}`;
    assert.deepEqual(await eventsOf(page), [live, "stop@10", "start@20", "reverse@50"]);

    await typeEvents(page, "stop@10,reverse@50,start@60");
    // The text's own events, and the one done live; start@20, which the text left out, stays out.
    assert.deepEqual(await eventsOf(page), [live, "stop@10", "reverse@50", "start@60"]);
    assert.equal(await page.inputValue("#run-actions"), `${live},stop@10,reverse@50,start@60`);
    assert.equal(await page.getAttribute("#run-actions", "aria-invalid"), null);
    assert.match(
      await page.textContent("#run-actions-warning"),
      new RegExp(`^Kept 1 event done live since the text was typed, at its step: ${live}\\.$`),
    );
    // The live run is the scenario's: the reversal done live is done at its step.
    await page.click("#step-once");
    const { angularStep } = await liveState(page);
    const fresh = await open("?steps=300&actions=stop@10,reverse@50,start@60");
    await pausedAt(fresh, 5);
    assert.equal(angularStep, -(await liveState(fresh)).angularStep);
  });

  test("a text taken with nothing done live since says nothing of it", async () => {
    const page = await open("?steps=300&actions=stop@10");
    await pausedAt(page, 2);
    await typeEvents(page, "stop@10,start@20");
    assert.deepEqual(await eventsOf(page), ["stop@10", "start@20"]);
    assert.equal(await page.locator("#run-actions-warning").isHidden(), true);
  });
});

describe("the events' text follows what is done live", () => {
  // In view all along, or brought into view after the events were done.
  for (const [where, height] of [
    ["in view", 1800],
    ["scrolled to", 700],
  ]) {
    test(`with the field ${where}`, async () => {
      const page = await open("?steps=300&actions=stop@100");
      await page.setViewportSize({ width: 1440, height });
      await pausedAt(page, 3);
      await page.click("#control-reverse");
      await page.click("#step-once");
      await page.click("#control-reverse");
      const events = await eventsOf(page);
      assert.equal(events.length, 3, events.join(","));
      await page.locator("#run-actions").scrollIntoViewIfNeeded();
      await page.waitForFunction(
        (text) => document.getElementById("run-actions").value === text,
        events.join(","),
      );
    });
  }
});

describe("arrow keys on a stopped object", () => {
  // Stopped at step 4, the keys pressed, then started and stepped: where the object lands, and
  // the events the keys recorded.
  async function afterKeys(key, presses) {
    const page = await open("?steps=300");
    await pausedAt(page, 3);
    await page.click("#control-stop");
    await page.click("#step-once");
    const stoppedAt = await liveState(page);
    await page.focus("#view");
    for (let i = 0; i < presses; i += 1) {
      await page.keyboard.press(key);
    }
    const held = await liveState(page);
    // The module writes no position while the movement is stopped.
    assert.deepEqual([held.x, held.y], [stoppedAt.x, stoppedAt.y]);
    const recorded = await eventsOf(page);
    await page.click("#control-start");
    await page.click("#step-once");
    return { landed: await liveState(page), recorded };
  }

  for (const { key, axis, by } of [
    { key: "ArrowRight", axis: "x", by: 1 },
    { key: "Shift+ArrowUp", axis: "y", by: -10 },
  ]) {
    test(`${key} five times moves it ${5 * by} px along ${axis} once it moves again`, async () => {
      const plain = await afterKeys(key, 0);
      const moved = await afterKeys(key, 5);
      assert.equal(moved.landed[axis], plain.landed[axis] + 5 * by);
      const other = axis === "x" ? "y" : "x";
      assert.equal(moved.landed[other], plain.landed[other]);
      const keyEvents = moved.recorded.filter((text) => !plain.recorded.includes(text));
      // The burst at one step is one event, the request that lands where the five took it.
      assert.equal(keyEvents.length, 1, `one request: ${moved.recorded.join(",")}`);
    });
  }
});

describe("a drag past the Steps", () => {
  test("is said once a drag in the live region, while the message beside the picture follows it", async () => {
    const page = await open("?steps=10");
    await page.waitForFunction(() => window.circularPreview.step() > 10);
    await page.evaluate(() => {
      window.said = [];
      new MutationObserver(() => {
        const text = document.getElementById("announcer").textContent;
        if (text) {
          window.said.push(text);
        }
      }).observe(document.getElementById("announcer"), {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    const box = await page.locator("#view").boundingBox();
    const step = () => page.evaluate(() => window.circularPreview.step());
    // A move at each of 30 steps of the run: however slowly the machine plays them.
    const drag = async () => {
      await page.mouse.move(box.x + box.width * 0.3, box.y + box.height * 0.3);
      await page.mouse.down();
      const from = await step();
      for (let i = 0, at = from; at < from + 30; i += 1) {
        const x = box.x + box.width * (0.3 + (i % 60) / 200);
        await page.mouse.move(x, box.y + box.height * 0.4, { steps: 2 });
        await page.waitForFunction((s) => window.circularPreview.step() > s, at);
        at = await step();
      }
      await page.mouse.up();
      // The live region says a message at the frame after it shows.
      await framesDrawn(page);
    };
    await drag();
    const stepsSaid = () =>
      page.evaluate(() => window.said.filter((text) => /is past the/.test(text)).length);
    assert.equal(await stepsSaid(), 1);
    const { steps } = await page.evaluate(() => window.circularPreview.scenario());
    assert.ok(steps > 30, `the drag took the Steps to ${steps}`);
    assert.match(
      await page.textContent("#live-message"),
      new RegExp(`they are ${steps.toLocaleString("en")} now`),
    );
    await drag();
    assert.equal(await stepsSaid(), 2, "the next drag is said once again");
  });
});

describe("Open a link", () => {
  const here = pathToFileURL(process.env.PREVIEW_PAGE).href;
  for (const { pasted, says } of [
    { pasted: "?radius=5", says: /^Opened: 0 events over 100 steps\.$/ },
    { pasted: `${here}?radius=5`, says: /^Opened: 0 events over 100 steps\.$/ },
    {
      pasted: "http://elsewhere.example/preview.html?radius=5",
      says: /^Opened the query alone, from \? on: "http:\/\/elsewhere\.example\/preview\.html" is not this page's address, and was not used\. 0 events over 100 steps\.$/,
    },
  ]) {
    test(`${pasted.slice(0, 40)}: its query opened, and the message says what was read`, async () => {
      const page = await open("?radius=70");
      await page.fill("#paste-link", pasted);
      await page.click("#open-link");
      assert.match(await page.textContent("#paste-message"), says);
      assert.equal(await page.inputValue("#setting-radius"), "5");
    });
  }
});
