// Seeded random scenarios (support/random_scenarios.mjs): for each, the page opened with the
// scenario in its address takes every event as written, and its CSV of 300 steps and its record
// equal what mvxhost run gives on the real module (random_hosts_test.mjs holds the two hosts of
// the real module to each other on the same scenarios).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { openBrowser, openPage } from "./support/browser.mjs";
import { assertSameCsv, caseQuery } from "./support/csv_compare.mjs";
import { mvxhostRuns } from "./support/mvxhost.mjs";
import { previewVocabulary } from "./support/preview_wasm.mjs";
import { CaseCount, randomCases, Steps } from "./support/random_scenarios.mjs";

// The order the page and mvxhost do the events in: by step, as written within one.
function applyOrder(events) {
  const step = (event) => Number(event.slice(event.lastIndexOf("@") + 1));
  return events
    .map((event, index) => ({ event, index }))
    .sort((a, b) => step(a.event) - step(b.event) || a.index - b.index)
    .map(({ event }) => event);
}

// Each case's CSV, record and events from the page, opened with the case in its address.
async function pageRuns(pages, cases) {
  const results = new Array(cases.length);
  let next = 0;
  const worker = async ({ page }) => {
    while (next < cases.length) {
      const index = next;
      next += 1;
      await page.goto(new URL(caseQuery(cases[index]), page.url()).href);
      results[index] = await page.evaluate(async () => {
        await window.circularPreview.ready;
        const preview = window.circularPreview;
        return {
          csv: preview.csv(),
          record: preview.recordHex(),
          events: preview.scenario().events,
        };
      });
    }
  };
  await Promise.all(pages.map(worker));
  return results;
}

describe(`${CaseCount} seeded random scenarios of ${Steps} steps`, () => {
  const words = previewVocabulary();
  const cases = randomCases(words);
  let browser;
  let pages;
  let expected;
  let actual;
  before(async () => {
    browser = await openBrowser();
    pages = await Promise.all([
      openPage(browser, process.env.PREVIEW_PAGE),
      openPage(browser, process.env.PREVIEW_PAGE),
    ]);
    // The page and mvxhost work side by side.
    [expected, actual] = await Promise.all([mvxhostRuns(cases), pageRuns(pages, cases)]);
  });
  after(async () => {
    await browser?.close();
  });

  test("the cases hold every kind of event, and records with flags 3", () => {
    const written = cases.flatMap((c) => c.events.map((event) => event.split(/[:@]/)[0]));
    for (const control of words.controls) {
      assert.ok(written.includes(control.name), `no ${control.name} among the cases`);
    }
    assert.ok(
      written.some((name) => /^set[A-Z]/.test(name) && words.actions.some((a) => a.name === name)),
      "a setter by name",
    );
    assert.ok(
      written.some((name) => words.actions.some((a) => a.getter && String(a.code) === name)),
      "a getter by number",
    );
    assert.ok(cases.filter((c) => c.recordHex).length >= 5, "records with flags 3");
  });

  test("the page takes every event as written, names as names", () => {
    const failures = cases.flatMap((testCase, index) => {
      const want = applyOrder(testCase.events).join(",");
      const got = actual[index].events.join(",");
      return got === want ? [] : [`case ${index}: the page holds ${got}, the link ${want}`];
    });
    assert.deepEqual(failures, []);
  });

  test("the page's CSV and record equal the real module's for every case", () => {
    const failures = [];
    cases.forEach((testCase, index) => {
      const what = `case ${index} (${caseQuery(testCase)})`;
      try {
        assertSameCsv(actual[index].csv, expected[index].csv, what);
        assert.equal(actual[index].record, expected[index].record, `${what}: the record`);
      } catch (error) {
        failures.push(error.message);
      }
    });
    if (failures.length > 0) {
      throw new Error(
        `${failures.length} of ${cases.length} cases differ:\n${failures.join("\n")}`,
      );
    }
    const errors = pages.flatMap((p) => p.errors);
    if (errors.length > 0) {
      throw new Error(`console errors: ${errors.join("\n")}`);
    }
  });
});
