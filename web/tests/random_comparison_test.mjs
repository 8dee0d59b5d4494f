// Seeded random settings and actions: for each, the page's CSV of 300 steps equals the real
// module's under Wine, line for line.
import { after, before, describe, test } from "node:test";

import { openBrowser, openPage } from "./support/browser.mjs";
import { assertSameCsv, caseQuery } from "./support/csv_compare.mjs";
import { mvxhostCsv } from "./support/mvxhost.mjs";

const CaseCount = 240;
const Steps = 300;
const Seed = 0x5eed;

// A small, fixed generator: the same seed gives the same cases on every machine.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const between = (low, high) => low + Math.floor(next() * (high - low + 1));
  const chance = (p) => next() < p;
  const pick = (list) => list[Math.floor(next() * list.length)];
  return { between, chance, pick };
}

// Mostly what an author would set, now and then what only a record or an action can hold:
// values outside the sheet's ranges, an inverted band, centres where positions wrap.
function randomCase(index) {
  const r = generator(Seed + index * 7919);
  const settings = {};
  if (r.chance(0.7)) settings.centreX = r.chance(0.1) ? r.pick([32767, -32768, 40000, -2147483648]) : r.between(-800, 800);
  if (r.chance(0.7)) settings.centreY = r.chance(0.1) ? r.pick([32760, -40000, 2147483647]) : r.between(-800, 800);
  if (r.chance(0.8)) settings.radius = r.chance(0.05) ? r.pick([4294967295, 70000]) : r.between(0, 600);
  if (r.chance(0.6)) settings.startAngle = r.chance(0.1) ? r.pick([360, 720, 1000, 4294967295]) : r.between(0, 359);
  if (r.chance(0.8)) settings.angularVelocity = r.chance(0.1) ? r.pick([36000, -36000, 16001, 0]) : r.between(-2000, 2000);
  if (r.chance(0.75)) settings.spiralVelocity = r.chance(0.1) ? r.pick([1, -1, 16000]) : r.between(-400, 400);
  if (r.chance(0.6)) settings.minSpiralRadius = r.chance(0.1) ? r.pick([-5, 700]) : r.between(0, 200);
  if (r.chance(0.6)) settings.maxSpiralRadius = r.chance(0.1) ? r.pick([-1, 3]) : r.between(100, 800);
  if (r.chance(0.85)) settings.onCompletion = r.chance(0.08) ? r.pick([7, -1]) : r.between(0, 3);
  if (r.chance(0.15)) settings.moveAtStart = "off";
  const actions = [];
  const count = r.between(0, 6);
  for (let i = 0; i < count; i += 1) {
    const code = r.chance(0.05) ? r.pick([2344, 2362, 0]) : r.between(2345, 2361);
    const parameter = r.chance(0.1) ? r.pick([-2147483648, 2147483647, -1, 400]) : r.between(-600, 600);
    actions.push({ code, parameter, step: r.between(1, Steps) });
  }
  return { settings, steps: Steps, actions };
}

// Each case's CSV from the page, opened with the case in its address.
async function pageCsv(pages, cases) {
  const results = new Array(cases.length);
  let next = 0;
  const worker = async ({ page }) => {
    while (next < cases.length) {
      const index = next;
      next += 1;
      await page.goto(new URL(caseQuery(cases[index]), page.url()).href);
      results[index] = await page.evaluate(async () => {
        await window.circularPreview.ready;
        return window.circularPreview.csv();
      });
    }
  };
  await Promise.all(pages.map(worker));
  return results;
}

describe(`${CaseCount} seeded random runs of ${Steps} steps`, () => {
  const cases = Array.from({ length: CaseCount }, (_, index) => randomCase(index));
  let browser;
  let pages;
  let expected;
  let actual;
  before(async () => {
    browser = await openBrowser();
    pages = await Promise.all([openPage(browser, process.env.PREVIEW_PAGE), openPage(browser, process.env.PREVIEW_PAGE)]);
    // The page and Wine work side by side.
    [expected, actual] = await Promise.all([mvxhostCsv(cases), pageCsv(pages, cases)]);
  });
  after(async () => {
    await browser?.close();
  });

  test("the page's CSV equals the real module's for every case", () => {
    const failures = [];
    cases.forEach((testCase, index) => {
      try {
        assertSameCsv(actual[index], expected[index], `case ${index} (${caseQuery(testCase)})`);
      } catch (error) {
        failures.push(error.message);
      }
    });
    if (failures.length > 0) {
      throw new Error(`${failures.length} of ${cases.length} cases differ:\n${failures.join("\n")}`);
    }
    const errors = pages.flatMap((p) => p.errors);
    if (errors.length > 0) {
      throw new Error(`console errors: ${errors.join("\n")}`);
    }
  });
});
