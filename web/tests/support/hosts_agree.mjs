// The two hosts of the real module on the same cases: the Linux mvxhost and mvxhost.exe under
// Wine run each case's arguments, and tests/host_agreement/hosts_agree.py compares what they
// print and write, byte for byte. Where Wine does not run, its launcher says why and the test is
// skipped.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { join } from "node:path";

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

// Every case ({ name, args }) must agree on both hosts; `context` leads the failure's message
// (the seed that gives the cases again, say).
export async function assertHostsAgree(t, cases, context = "") {
  const folder = mkdtempSync(join(tmpdir(), "hosts-agree-"));
  try {
    const casesFile = join(folder, "cases.json");
    writeFileSync(casesFile, JSON.stringify(cases));
    const { code, output } = await hostsAgree(casesFile);
    if (code === 77) {
      t.skip(output.trim());
      return;
    }
    const differing = output
      .split("\n")
      .filter((line) => !line.startsWith("agree - "))
      .join("\n");
    assert.equal(code, 0, context ? `${context}: ${differing}` : differing);
    assert.match(output, new RegExp(`\\n${cases.length} agree, 0 differ: `), differing);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
