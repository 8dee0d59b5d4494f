// The keyboard through the page: Tab goes through the panels in the order the eye reads them,
// wide and narrow, and the layout changing between them keeps the focus; the events' list is a
// tab stop only while it lists something; and every message shown sits within a landmark
// (axe-core's "region" rule, which its WCAG tags leave out).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";

const axeSource = readFileSync(
  new URL("../node_modules/axe-core/axe.min.js", import.meta.url),
  "utf8",
);
const session = pageSession();
const open = (query, width) => session.open(query, width);

// The panels that Tab reaches, in the order it reaches them from the page's first link, each once
// for each run of stops within it.
async function panelsInTabOrder(page) {
  await page.focus(".guide-link");
  const panels = [];
  for (let stops = 0; stops < 600; stops += 1) {
    if (stops > 0) {
      await page.keyboard.press("Tab");
    }
    const panel = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) {
        return null;
      }
      const inPanel = focused.closest(".panel");
      return inPanel
        ? [...inPanel.classList].find((name) => name !== "panel")
        : focused.closest("header, section")?.id || "page";
    });
    if (panel === null) {
      break;
    }
    if (panels[panels.length - 1] !== panel) {
      panels.push(panel);
    }
    if (panels.length > 12) {
      break;
    }
  }
  return panels;
}

describe("Tab follows what the eye reads", () => {
  for (const { width, order } of [
    {
      width: 1280,
      order: ["page", "sheet", "stage", "readout-panel", "controls", "formation", "scenario"],
    },
    {
      width: 390,
      order: ["page", "stage", "controls", "readout-panel", "sheet", "formation", "scenario"],
    },
  ]) {
    test(`at ${width} px: ${order.slice(1).join(", ")}, and down each panel`, async () => {
      const page = await open("?steps=200&actions=stop@10", width);
      // The readout holds no control: it has no stop of its own.
      const expected = order.filter((panel) => panel !== "readout-panel");
      assert.deepEqual(await panelsInTabOrder(page), expected);
    });
  }

  test("the layout changing under the focus keeps it where it was", async () => {
    const page = await open("", 1280);
    await page.focus("#frame-rate");
    await page.setViewportSize({ width: 390, height: 900 });
    // The panels move on the media query's change event, which comes after the query matches.
    await page.waitForFunction(() => document.querySelector(".stage-column > .panel.controls"));
    assert.equal(await page.evaluate(() => document.activeElement.id), "frame-rate");
    assert.deepEqual(await panelsInTabOrder(page), [
      "page",
      "stage",
      "controls",
      "sheet",
      "formation",
      "scenario",
    ]);
  });
});

test("the events' list is a tab stop only while it lists events", async () => {
  const page = await open("?steps=200");
  const stop = () => page.evaluate(() => document.getElementById("scenario-events").tabIndex);
  assert.equal(await stop(), -1);
  await page.fill("#run-actions", "stop@10,start@20");
  await page.press("#run-actions", "Enter");
  assert.equal(await stop(), 0);
  await page.click("#clear-events");
  assert.equal(await stop(), -1);
});

test("every message shown is within a landmark", async () => {
  const page = await open("?centreX=12x&colour=red");
  await page.locator("#messages .message").first().waitFor();
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() =>
    window.axe.run(document, { runOnly: { type: "rule", values: ["region"] } }),
  );
  const violations = result.violations.map((v) =>
    v.nodes.map((node) => node.target.join(" ")).join(", "),
  );
  assert.deepEqual(violations, []);
  assert.equal(result.passes.length, 1);
});
