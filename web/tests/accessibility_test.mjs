// The page against axe-core's WCAG 2 A and AA rules, wide and narrow, as it opens and with
// warnings and messages showing; and the import button's focus mark, which axe does not judge.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { openBrowser, openPage } from "./support/browser.mjs";

const pagePath = process.env.PREVIEW_PAGE;
const mvxhostTests = process.env.MVXHOST_TESTS;
const axeSource = readFileSync(
  new URL("../node_modules/axe-core/axe.min.js", import.meta.url),
  "utf8",
);
const Rules = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];
let browser;

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

// Warnings beside fields and messages above the page: a link with bad values and actions, a
// record whose flags say more than the sheet, a value kept within the sheet's range, a bad
// parameter, a long value, a frame rate and a turn time that are none; and the helper's choices
// of two whole values.
async function withMessages(page) {
  await page.setInputFiles("#record-file", join(mvxhostTests, "records", "flags-3.rec"));
  await page.waitForSelector("#setting-moveAtStart-warning:visible");
  await page.fill("#setting-radius", "20000");
  await page.press("#setting-radius", "Enter");
  await page.fill("#action-2349", "abc");
  await page.press("#action-2349", "Enter");
  await page.fill("#run-actions", "nothing:1@1, setRadius:5@500");
  await page.press("#run-actions", "Enter");
  await page.fill("#frame-rate", "fast");
  await page.press("#frame-rate", "Enter");
  await page.fill("#wanted-time", "soon");
}

// The author's units with a spiral and its band's edge, and the helper offering two values.
async function withUnits(page) {
  await page.fill("#wanted-time", "7");
}
// Every event's form shown, a long scenario's query shown whole, and the link copied.
async function withLongTexts(page) {
  await page.click(".event-forms summary");
  await page.click("#link-query + .long-text-toggle");
  await page.click("#copy-link");
  await page.locator("#copied-text").waitFor();
}
const longQuery = `?steps=2000&actions=${Array.from({ length: 2000 }, (_, i) => `setRadius:60@${i + 1}`).join(",")}`;
const messagesQuery =
  `?centreX=12x&steps=ten&onCompletion=sideways&colour=red&actions=${"x:1@1,".repeat(30)}` +
  `&centreY=${"9".repeat(300)}`;

const scenes = [
  { name: "as it opens", query: "", prepare: async () => {} },
  { name: "with warnings and messages", query: messagesQuery, prepare: withMessages },
  {
    name: "with a spiral's units and the helper's choices",
    query: "?spiralVelocity=20&maxSpiralRadius=150&fps=50",
    prepare: withUnits,
  },
  {
    name: "with eight objects, one chosen, and a refused spread",
    query: "?objects=8&spread=0:360&spreadRadius=40:80&3.radius=120&actions=stop@50%233",
    prepare: async (page) => {
      await page.selectOption("#formation-chosen", "3");
      await page.fill("#formation-spread", "90:90");
      await page.click("#formation-apply");
    },
  },
  {
    name: "with every event's form and a long scenario shown whole",
    query: longQuery,
    prepare: withLongTexts,
  },
];

for (const width of [1280, 390]) {
  for (const { name, query, prepare } of scenes) {
    test(`no WCAG 2 A or AA violation at ${width} px, ${name}`, async () => {
      const { page, errors } = await openPage(browser, pagePath, query, { width, height: 900 });
      await prepare(page);
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(
        (tags) =>
          window.axe.run(document, {
            runOnly: { type: "tag", values: tags },
            // A header without text is a best practice to axe, and a fault to us.
            rules: { "empty-table-header": { enabled: true } },
          }),
        Rules,
      );
      const violations = result.violations.map(
        (v) => `${v.id} (${v.help}): ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`,
      );
      assert.deepEqual(violations, []);
      assert.ok(result.passes.length > 20, `axe ran ${result.passes.length} rules that passed`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

test("the import button shows a focus mark when its file input has the keyboard's focus", async () => {
  const { page } = await openPage(browser, pagePath);
  const label = page.locator("label[for=record-file]");
  const outline = () => label.evaluate((element) => getComputedStyle(element).outlineStyle);
  assert.equal(await outline(), "none");
  await page.focus("#setting-onCompletion");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "record-file");
  assert.equal(await outline(), "solid");
  await page.close();
});
