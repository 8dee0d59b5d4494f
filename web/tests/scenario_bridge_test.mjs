// The web host's scenario exports, loaded straight from the built WebAssembly (no browser): the
// vocabulary, problems that carry typed text back as plain text, and a scenario applied step by
// step giving the CSV and the lines that mvxhost run gives.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";

import { commandOptions } from "./support/command_line.mjs";
import { mvxhostRunCsv } from "./support/mvxhost.mjs";
import { previewExports, textAt } from "./support/preview_wasm.mjs";

let api;

// Text in through a buffer, JSON out in a malloc'ed text that is released once read.
function json(call, ...texts) {
  const encoder = new TextEncoder();
  const buffers = texts.map((text) => {
    const bytes = encoder.encode(text);
    const address = api.AllocateBuffer(bytes.length);
    new Uint8Array(api.memory.buffer).set(bytes, address);
    return [address, bytes.length];
  });
  try {
    const address = call(...buffers);
    assert.notEqual(address, 0, "the export gave no text");
    const text = textAt(api, address);
    api.ReleaseBuffer(address);
    assert.match(text, /^[\x20-\x7e]*$/, "the JSON is printable ASCII");
    return JSON.parse(text);
  } finally {
    for (const [address] of buffers) {
      api.ReleaseBuffer(address);
    }
  }
}

before(() => {
  // No imports: the page instantiates the module with none.
  api = previewExports();
});

test("the vocabulary names the settings, the action codes, the controls and the row types", () => {
  const words = json(() => api.ScenarioVocabulary());
  assert.deepEqual(
    words.settings.map((s) => s.name),
    [
      "centreX",
      "centreY",
      "radius",
      "startAngle",
      "angularVelocity",
      "spiralVelocity",
      "minSpiralRadius",
      "maxSpiralRadius",
      "onCompletion",
      "moveAtStart",
    ],
  );
  assert.deepEqual(
    words.settings.filter((s) => s.unsigned).map((s) => s.name),
    ["radius", "startAngle"],
  );
  assert.equal(words.settings.find((s) => s.name === "moveAtStart").propId, 0x52004);
  assert.deepEqual(
    words.actions.map((a) => a.code),
    Array.from({ length: 17 }, (_, i) => 2345 + i),
  );
  assert.equal(words.actions.find((a) => a.code === 2349).name, "setRadius");
  assert.deepEqual(words.actions.filter((a) => a.getter).map((a) => a.code)[0], 2354);
  assert.deepEqual(
    words.controls.map((c) => c.form),
    [
      "stop@STEP",
      "start@STEP",
      "reverse@STEP",
      "reset@STEP",
      "setSpeed:V@STEP",
      "getSpeed@STEP",
      "setPosition:X:Y@STEP",
      "setXPosition:X@STEP",
      "setYPosition:Y@STEP",
    ],
  );
  assert.deepEqual(
    words.completions.map((c) => c.word),
    ["stop", "reset", "reverse-spiral", "reverse-movement"],
  );
  // What the page binds its drag, arrow keys and Set speed box to, and how it reads arguments.
  assert.deepEqual(
    words.controls.filter((c) => c.places).map((c) => `${c.name} ${c.places}`),
    ["setPosition xy", "setXPosition x", "setYPosition y"],
  );
  assert.deepEqual(
    words.controls.filter((c) => c.readBack).map((c) => `${c.name} ${c.readBack}`),
    ["setSpeed getSpeed"],
  );
  assert.deepEqual([words.limits.minArgument, words.limits.maxArgument], [-2147483648, 2147483647]);
  assert.equal(words.limits.maxSteps, 1000000);
  assert.equal(words.limits.recordSize, 41);
  // The frame rates the page's field and a link's fps= take, as --fps takes them.
  assert.deepEqual([words.frames.defaultPerSecond, words.frames.maxPerSecond], [60, 1000]);
  // The numbers the page's script reads the property table with.
  assert.deepEqual(words.rowTypes, { text: 1, list: 7, checkBox: 10, number: 12, folder: 14 });
  assert.deepEqual(words.rowFields, { propId: 0, nameId: 1, infoId: 2, type: 3 });
  const folders = Array.from({ length: api.PropertyRows() }, (_, row) =>
    api.PropertyRowField(row, words.rowFields.type),
  ).filter((type) => type === words.rowTypes.folder);
  assert.equal(folders.length, 4);
});

test("typed quotes, markup and text beyond ASCII come back as the same plain text", () => {
  const typed = "\"<script>alert('x')</script>\" é ✓ 🙂";
  const query = `radius=${encodeURIComponent(typed)}&${encodeURIComponent("<b>")}=1&actions=${encodeURIComponent(`${typed}@1`)},stop@2`;
  const parsed = json((q) => api.ParseQueryText(...q), query);
  const problem = (kind) => parsed.problems.find((p) => p.kind === kind)?.text ?? "";
  assert.ok(problem("radius").includes(`"${typed}" is not a whole number`), problem("radius"));
  assert.ok(problem("keys").includes('"<b>" is no key'), problem("keys"));
  assert.ok(problem("actions").includes(`"${typed}@1"`), problem("actions"));
  assert.deepEqual(
    parsed.events.map((e) => e.text),
    ["stop@2"],
  );
  // A byte that starts no character is U+FFFD, never a broken text.
  const broken = json((q) => api.ParseQueryText(...q), "radius=%FF%FE");
  assert.ok(broken.problems[0].text.includes('"\ufffd\ufffd"'), broken.problems[0].text);
});

test("a record the settings cannot say travels as the record; a refused one is a problem", () => {
  const flags3 = readFileSync(`${process.env.MVXHOST_TESTS}/records/flags-3.rec`).toString("hex");
  const definition = api.CreateDefinition();
  const loaded = json((q) => api.ApplyQueryText(definition, ...q), `record=${flags3}&radius=70`);
  assert.deepEqual(loaded.problems, []);
  const written = json((t) => api.FormatScenarioText(definition, 100, 60, ...t), "stop@5");
  assert.equal(written.needsRecord, true);
  // The record carries the radius too: 70 at byte 9.
  const saved = `${flags3.slice(0, 18)}46${flags3.slice(20)}`;
  assert.equal(written.query, `record=${saved}&actions=stop@5`);
  assert.equal(
    written.commandLine,
    `mvxhost run orvant-circular.mvx --record-hex ${saved} --steps 100 --action stop@5 --csv circular.csv`,
  );
  assert.equal(
    written.commandLineWine,
    `wine ${written.commandLine.replace(/^mvxhost /, "mvxhost.exe ")}`,
  );
  const refused = json(
    (q) => api.ApplyQueryText(definition, ...q),
    `record=${flags3.slice(0, 80)}`,
  );
  assert.match(
    refused.problems.find((p) => p.kind === "record").text,
    /it holds 40 bytes, version byte 0; a stored record is 41 bytes/,
  );
  api.DeleteDefinition(definition);
});

describe("a scenario applied through the bridge", () => {
  const query =
    "spiralVelocity=100&onCompletion=reset&minSpiralRadius=20&maxSpiralRadius=150&steps=300&actions=" +
    [
      "setRadius:120@50",
      "stop@60",
      "stop@60",
      "start@80",
      "reverse@100",
      "setSpeed:-300@120",
      "getSpeed@121",
      "setPosition:300:300@150",
      "setXPosition:100@160",
      "setYPosition:-50@170",
      "reset@40",
      "2349:60@210",
      "getAngle@220",
      "9999:5@230",
      "setOnCompletion:3@240",
      "getSpeed@250",
    ].join(",");
  let page;
  let expected;
  before(async () => {
    const definition = api.CreateDefinition();
    const scenario = json((q) => api.ApplyQueryText(definition, ...q), query);
    assert.deepEqual(scenario.problems, []);
    const events = scenario.events.map((e) => e.text).join(",");
    const written = json(
      (t) => api.FormatScenarioText(definition, scenario.steps, scenario.framesPerSecond, ...t),
      events,
    );
    const { stepEvents } = json(() => api.ScenarioVocabulary());
    const object = api.CreateRuntime(definition);
    api.InitializeRuntime(object, definition);
    const csv = ["step,x,y,moving"];
    const lines = [];
    const marks = [];
    let next = 0;
    for (let step = 1; step <= scenario.steps; step += 1) {
      for (
        ;
        next < scenario.applyOrder.length &&
        scenario.events[scenario.applyOrder[next]].step === step;
        next += 1
      ) {
        const event = scenario.events[scenario.applyOrder[next]];
        // Every other event as the page does what is done live: by its name and arguments.
        const [first = 0, second = 0] = event.arguments;
        const applied =
          next % 2 === 0
            ? json((t) => api.ApplyEventText(object, ...t), event.text)
            : json(
                (n) =>
                  api.ApplyEventAt(object, ...n, event.step, event.arguments.length, first, second),
                event.name,
              );
        assert.equal(applied.event.text, event.text);
        lines.push(applied.line);
      }
      const stepped = api.StepRuntime(object);
      csv.push(`${step},${api.ObjectX(object)},${api.ObjectY(object)},${stepped & 1}`);
      if (stepped >> 1) {
        marks.push(`${stepEvents[stepped >> 1]} at step ${step}`);
      }
    }
    api.DeleteRuntime(object);
    api.DeleteDefinition(definition);
    page = { csv: `${csv.join("\n")}\n`, lines, marks, commandLine: written.commandLine };
    // The command the page shows, with this machine's paths.
    expected = await mvxhostRunCsv(commandOptions(written));
  });

  test("the command line keeps the names and the settings that differ", () => {
    assert.match(
      page.commandLine,
      / --set spiralVelocity=100 --set minSpiralRadius=20 --set maxSpiralRadius=150 --set onCompletion=reset --steps 300 /,
    );
    assert.match(page.commandLine, / --action setRadius:120@50 --action stop@60 /);
    assert.match(page.commandLine, / --action 2349:60@210 /);
  });

  test("the CSV is mvxhost's, byte for byte", () => {
    assert.equal(page.csv, expected.csv);
  });

  test("each event's line and the step events are mvxhost's", () => {
    // Its lines end as mvxhost.exe's end them under Wine, or as the Linux mvxhost's.
    const printed = expected.stdout.trimEnd().split(/\r?\n/);
    const summary = printed.pop();
    assert.deepEqual(page.lines, printed);
    // The summary names the first events.
    for (const mark of page.marks.slice(0, 4)) {
      assert.ok(summary.includes(mark), `${mark} is not in: ${summary}`);
    }
    assert.ok(page.marks.length > 0, "the run resets at its band's edge");
  });
});
