// The real module, through mvxhost run and info: the reference the page is held to. MVXHOST is the
// command that runs the Linux mvxhost, natively or under qemu-i386-static where this machine runs
// no 32-bit x86 code (tools/run-mvxhost, written when the web build is configured).
import { execFile } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { join } from "node:path";

function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set: run the browser tests through ctest --preset web`);
  }
  return value;
}

const host = () => required("MVXHOST");
const module = () => required("MVXHOST_MODULE");

// One run's command-line options for a case: its stored record (a file, or its bytes in
// hexadecimal), settings, steps, actions (numeric codes) and events (as authors write them).
export function runOptions({ record, recordHex, settings = {}, steps, actions = [], events = [] }) {
  const options = record ? ["--record", record] : [];
  if (recordHex) {
    options.push("--record-hex", recordHex);
  }
  for (const [name, value] of Object.entries(settings)) {
    options.push("--set", `${name}=${value}`);
  }
  if (steps !== undefined) {
    options.push("--steps", String(steps));
  }
  for (const action of actions) {
    options.push("--action", `${action.code}:${action.parameter}@${action.step}`);
  }
  for (const event of events) {
    options.push("--action", event);
  }
  return options;
}

function mvxhost(command, options) {
  for (const file of [host(), module()]) {
    if (!existsSync(file)) {
      return Promise.reject(
        new Error(`${file} is missing: configure and build the windows preset first`),
      );
    }
  }
  return new Promise((resolve, reject) => {
    execFile(
      host(),
      [command, module(), ...options],
      { maxBuffer: 1 << 26 },
      (error, stdout, stderr) => {
        if (error) {
          reject(
            new Error(`mvxhost ${command} ${options.join(" ")} failed: ${stderr || error.message}`),
          );
        } else {
          resolve(stdout);
        }
      },
    );
  });
}

const run = (options) => mvxhost("run", options);

// What one run with these options answers, refused or not: { code, stdout, stderr }.
export function mvxhostRunAnswer(options) {
  if (!existsSync(host()) || !existsSync(module())) {
    return Promise.reject(
      new Error("mvxhost or its module is missing: build the windows preset first"),
    );
  }
  return new Promise((resolve) => {
    execFile(
      host(),
      ["run", module(), ...options],
      { maxBuffer: 1 << 26 },
      (error, stdout, stderr) => {
        resolve({ code: error ? error.code : 0, stdout, stderr });
      },
    );
  });
}

// What mvxhost info prints with these options (--set NAME=VALUE, --fps N, --want-turn SECONDS).
export function mvxhostInfo(options) {
  return mvxhost("info", options);
}

// One run with these options and --csv FILE: the CSV it wrote and what it printed.
export async function mvxhostRunCsv(options) {
  const folder = mkdtempSync(join(tmpdir(), "mvxhost-run-"));
  try {
    const file = join(folder, "run.csv");
    const stdout = await run([...options, "--csv", file]);
    return { csv: readFileSync(file, "utf8"), stdout };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The CSV that mvxhost run --csv FILE writes for each case, and the record --save FILE writes,
// several runs at a time.
export async function mvxhostRuns(cases, parallel = Math.max(2, availableParallelism())) {
  const folder = mkdtempSync(join(tmpdir(), "mvxhost-csv-"));
  const results = new Array(cases.length);
  let next = 0;
  const worker = async () => {
    while (next < cases.length) {
      const index = next;
      next += 1;
      const file = join(folder, `${index}.csv`);
      const record = join(folder, `${index}.bin`);
      await run([...runOptions(cases[index]), "--csv", file, "--save", record]);
      results[index] = {
        csv: readFileSync(file, "utf8"),
        record: readFileSync(record).toString("hex"),
      };
    }
  };
  try {
    await Promise.all(Array.from({ length: Math.min(parallel, cases.length) }, worker));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  return results;
}

export async function mvxhostCsv(cases) {
  return (await mvxhostRuns(cases)).map((result) => result.csv);
}

// The record mvxhost run --save FILE writes for the case's settings.
export async function mvxhostRecord(testCase) {
  const folder = mkdtempSync(join(tmpdir(), "mvxhost-record-"));
  try {
    const file = join(folder, "record.bin");
    await run([...runOptions({ ...testCase, steps: 0, actions: [] }), "--save", file]);
    return readFileSync(file);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
