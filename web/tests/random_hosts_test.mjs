// The seeded random scenarios of random_comparison_test.mjs on both hosts of the real module: for
// each, the Linux mvxhost and mvxhost.exe under Wine must exit alike, print the same lines and
// write the same CSV and record, byte for byte (tests/host_agreement/hosts_agree.py runs and
// compares them, and names the step and the call of the C library where a CSV parts).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { caseQuery } from "./support/csv_compare.mjs";
import { runOptions } from "./support/mvxhost.mjs";
import { previewVocabulary } from "./support/preview_wasm.mjs";
import { CaseCount, randomCases, Steps } from "./support/random_scenarios.mjs";

function hostsAgree(casesFile) {
  const env = process.env;
  const args = [
    env.HOSTS_AGREE,
    "--linux",
    env.MVXHOST,
    "--wine",
    env.MVXHOST_WINE,
    "--exe",
    env.MVXHOST_EXE,
    "--module",
    env.MVXHOST_MODULE,
    "--cases",
    casesFile,
    "--jobs",
    String(availableParallelism()),
  ];
  return new Promise((resolve) => {
    execFile(env.PYTHON, args, { maxBuffer: 1 << 26 }, (error, stdout, stderr) => {
      resolve({ code: error ? error.code : 0, output: stdout + stderr });
    });
  });
}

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
  const folder = mkdtempSync(join(tmpdir(), "hosts-agree-"));
  try {
    const casesFile = join(folder, "cases.json");
    writeFileSync(casesFile, JSON.stringify(cases));
    const { code, output } = await hostsAgree(casesFile);
    if (code === 77) {
      // Where Wine does not run, its launcher says why.
      t.skip(output.trim());
      return;
    }
    const differing = output
      .split("\n")
      .filter((line) => !line.startsWith("agree - "))
      .join("\n");
    assert.equal(code, 0, differing);
    assert.match(output, new RegExp(`\\n${CaseCount} agree, 0 differ: `), differing);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
