// The seeded random scenarios of random_comparison_test.mjs on both hosts of the real module: for
// each, the Linux mvxhost and mvxhost.exe under Wine must exit alike, print the same lines and
// write the same CSV and record, byte for byte (tests/host_agreement/hosts_agree.py runs and
// compares them, and names the step and the call of the C library where a CSV parts).
import { test } from "node:test";

import { caseQuery } from "./support/csv_compare.mjs";
import { assertHostsAgree } from "./support/hosts_agree.mjs";
import { runOptions } from "./support/mvxhost.mjs";
import { previewVocabulary } from "./support/preview_wasm.mjs";
import { CaseCount, randomCases, Steps } from "./support/random_scenarios.mjs";

test(`the Linux mvxhost and mvxhost.exe under Wine agree on ${CaseCount} seeded random scenarios of ${Steps} steps`, async (t) => {
  const cases = randomCases(previewVocabulary()).map((testCase, index) => ({
    name: `case ${index} (${caseQuery(testCase)})`,
    args: [
      "run",
      process.env.MVXHOST_MODULE,
      ...runOptions(testCase),
      "--csv",
      "run.csv",
      "--save",
      "run.bin",
    ],
  }));
  await assertHostsAgree(t, cases);
});
