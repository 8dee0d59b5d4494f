// The web host's scenario exports, loaded straight from the built WebAssembly (no browser): the
// vocabulary, problems that carry typed text back as plain text, and a scenario applied step by
// step giving the CSV and the lines that mvxhost run gives.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";

import { commandOptions } from "./support/command_line.mjs";
import { mvxhostRunAnswer, mvxhostRunCsv } from "./support/mvxhost.mjs";
import { jsonAnswer, previewExports } from "./support/preview_wasm.mjs";

let api;

// Text in through a buffer, JSON out in a malloc'ed text that is released once read.
const json = (call, ...texts) => jsonAnswer(api, call, ...texts);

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

// A scenario in steps, and one written in seconds at another frame rate.
const appliedScenarios = {
  "in steps":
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
    ].join(","),
  "in seconds":
    "spiralVelocity=100&onCompletion=reset&maxSpiralRadius=150&steps=8s&fps=30&actions=" +
    [
      "stop@2.5s",
      "start@4s",
      "setSpeed:300@5s",
      "setRadius:80@1.5s",
      "getAngle@0s",
      "reverse@6.5s",
      "reset@7.9s",
      "setPosition:300:300@6.5s",
      "getSpeed@5s",
    ].join(","),
};

for (const [title, query] of Object.entries(appliedScenarios)) {
  describe(`a scenario ${title} applied through the bridge`, () => {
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
          const fps = scenario.framesPerSecond;
          const applied =
            next % 2 === 0 || event.time !== null
              ? json((t) => api.ApplyEventText(object, ...t, fps), event.text)
              : json(
                  (n) =>
                    api.ApplyEventAt(
                      object,
                      ...n,
                      event.step,
                      event.arguments.length,
                      first,
                      second,
                      fps,
                    ),
                  event.name,
                );
          assert.equal(applied.event.text, event.text);
          assert.equal(applied.event.step, event.step);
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

    test("the command line keeps the names, the settings that differ and the times as written", () => {
      if (title === "in steps") {
        assert.match(
          page.commandLine,
          / --set spiralVelocity=100 --set minSpiralRadius=20 --set maxSpiralRadius=150 --set onCompletion=reset --steps 300 /,
        );
        assert.match(page.commandLine, / --action setRadius:120@50 --action stop@60 /);
        assert.match(page.commandLine, / --action 2349:60@210 /);
      } else {
        assert.match(
          page.commandLine,
          / --steps 240 --fps 30 --action stop@2.5s --action start@4s --action setSpeed:300@5s /,
        );
        assert.match(page.lines[0], /^step 1 at 0 seconds: getAngle/);
        assert.ok(page.lines.includes("step 76 at 2.5 seconds: stop"), page.lines.join("\n"));
      }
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
}

// Times to steps at five frame rates, through the page's exports and mvxhost alike: the step an
// event's time names (null: refused, with words the refusal holds), in a run of 8 s.
const eventTimes = [
  [60, "0s", 1],
  [60, "2.5s", 151],
  [60, "7.99s", null, ["between two steps", "stop@7.95s and stop@8s", "stop@480 or stop@481"]],
  [60, "8s", null, ['"stop@8s" (step 481) comes after the last step (480)']],
  [60, "-1s", null, ["before the run: times count from 0s"]],
  [60, "99999999999s", null, ["outside 0s to 1000000s"]],
  [60, "2.5x", null, ['"2.5x" is not a whole number', "a time is written in seconds with an s"]],
  [60, "2.5000000001s", null, ["has more than 9 decimals"]],
  [30, "0s", 1],
  [30, "2.5s", 76],
  [30, "0.05s", null, ["(1.5 frames)", "stop@0s and stop@0.1s", "stop@2 or stop@3"]],
  [30, "9s", null, ["(step 271) comes after the last step (240)"]],
  [30, "2.5ss", null, ['"2.5ss" is not a time']],
  [50, "0s", 1],
  [50, "2.5s", 126],
  [50, "0.01s", null, ["stop@0s and stop@0.02s", "stop@1 or stop@2"]],
  [50, "-0.5s", null, ["before the run"]],
  [50, "1e3s", null, ['"1e3s" is not a time']],
  [144, "0s", 1],
  [144, "2.5s", 361],
  [144, "0.1s", null, ["(14.4 frames)", "stop@0.0625s and stop@0.125s", "stop@15 or stop@16"]],
  [144, "1000000s", null, ["(step 144000001) comes after the last step (1152)"]],
  [144, "s", null, ['"s" is not a time']],
  [1, "0s", 1],
  [1, "3s", 4],
  [1, "7s", 8],
  [1, "2.5s", null, ["stop@2s and stop@3s", "stop@3 or stop@4"]],
  [1, "8s", null, ["comes after the last step (8)"]],
  [1, "1000001s", null, ["outside 0s to 1000000s"]],
  [1, "2..5s", null, ['"2..5s" is not a time']],
];

// A run's length in seconds: its steps, or null for a refusal with those words.
const runLengths = [
  [60, "8s", 480],
  [60, "8.01s", null, ["8s and 8.05s", "480 or 481 steps"]],
  [60, "100000s", null, ["more than the most"]],
  [30, "8s", 240],
  [50, "0.5s", 25],
  [144, "0.25s", 36],
  [144, "0.1s", null, ["0.0625s and 0.125s"]],
  [1, "8s", 8],
  [1, "0s", 0],
  [1, "-1s", null, ["before the run"]],
  [60, "8m", null, ["not a whole number", "ends with s: 8s"]],
];

describe("times as steps, through the page's exports and mvxhost", () => {
  const problemOf = (answer) => answer.problem ?? answer.problems?.[0]?.text;

  test("an event's time names one step, or is refused in the same words", async () => {
    for (const [fps, time, step, words = []] of eventTimes) {
      const which = `stop@${time} at ${fps} fps`;
      const steps = json((t) => api.ParseStepsText(...t, fps), "8s").value;
      const list = json((t) => api.ParseEventListText(...t, steps, 1, fps), `stop@${time}`);
      const host = await mvxhostRunAnswer([
        "--steps",
        "8s",
        "--action",
        `stop@${time}`,
        "--fps",
        String(fps),
      ]);
      if (step !== null) {
        assert.deepEqual(list.problems, [], which);
        assert.equal(list.events[0].step, step, which);
        assert.equal(list.events[0].text, `stop@${time}`, which);
        assert.equal(host.code, 0, `${which}: ${host.stderr}`);
        assert.ok(host.stdout.startsWith(`step ${step} at `), `${which}: ${host.stdout}`);
        continue;
      }
      const problem = problemOf(list);
      assert.ok(problem, `${which} is taken`);
      for (const word of words) {
        assert.ok(problem.includes(word), `${which}: "${word}" is not in: ${problem}`);
      }
      assert.equal(host.code, 2, which);
      // The same words on both sides: the refusal of the event alone, or of its place in the run.
      const alone = json((t) => api.ParseEventText(...t, fps), `stop@${time}`);
      const refusal = alone.problem ?? problem.replace(/; it is refused$/, "");
      assert.ok(
        host.stderr.includes(refusal),
        `${which}: mvxhost said ${host.stderr}, the page ${refusal}`,
      );
    }
  });

  test("a run's length in seconds is its steps, or refused in the same words", async () => {
    for (const [fps, length, steps, words = []] of runLengths) {
      const which = `--steps ${length} at ${fps} fps`;
      const page = json((t) => api.ParseStepsText(...t, fps), length);
      const link = json(
        (q) => api.ParseQueryText(...q),
        `fps=${fps}&steps=${encodeURIComponent(length)}`,
      );
      const host = await mvxhostRunAnswer(["--steps", length, "--fps", String(fps)]);
      if (steps !== null) {
        assert.equal(page.value, steps, which);
        assert.equal(link.steps, steps, which);
        assert.equal(host.code, 0, `${which}: ${host.stderr}`);
        assert.ok(host.stdout.startsWith(`${steps} step`), `${which}: ${host.stdout}`);
        continue;
      }
      for (const word of words) {
        assert.ok(page.problem?.includes(word), `${which}: "${word}" is not in: ${page.problem}`);
      }
      assert.ok(
        link.problems.some((p) => p.kind === "steps" && p.text.includes(page.problem)),
        which,
      );
      assert.equal(host.code, 2, which);
      assert.ok(host.stderr.includes(`--steps: ${page.problem}`), `${which}: ${host.stderr}`);
    }
  });

  test("a link's times are read at its frame rate wherever fps= stands, and written back as written", () => {
    const parsed = json(
      (q) => api.ParseQueryText(...q),
      "actions=stop@2.5s,start@4s,setSpeed:300@5s&steps=8s&fps=30",
    );
    assert.deepEqual(parsed.problems, []);
    assert.equal(parsed.steps, 240);
    assert.deepEqual(
      parsed.events.map((e) => [e.text, e.step, e.time]),
      [
        ["stop@2.5s", 76, "2.5s"],
        ["start@4s", 121, "4s"],
        ["setSpeed:300@5s", 151, "5s"],
      ],
    );
    // A link made before opens as it did: steps stay steps.
    const old = json((q) => api.ParseQueryText(...q), "steps=300&actions=stop@151");
    assert.deepEqual(
      old.events.map((e) => [e.text, e.step, e.time]),
      [["stop@151", 151, null]],
    );
    const definition = api.CreateDefinition();
    const written = json(
      (t) => api.FormatScenarioText(definition, 240, 30, ...t),
      "stop@2.50s, start@+4s,setSpeed:300@5s",
    );
    api.DeleteDefinition(definition);
    assert.equal(written.events, "stop@2.5s,start@4s,setSpeed:300@5s");
    assert.equal(written.query, "steps=240&fps=30&actions=stop@2.5s,start@4s,setSpeed:300@5s");
    assert.match(
      written.commandLine,
      / --steps 240 --fps 30 --action stop@2.5s --action start@4s --action setSpeed:300@5s /,
    );
  });

  test("an unknown name gets the nearest names, and an empty item is refused", () => {
    const near = json((t) => api.ParseEventListText(...t, 100, 1, 60), "stpo@50");
    assert.match(near.problems[0].text, /unknown action name "stpo" \(did you mean stop\?\)/);
    assert.ok(!near.problems[0].text.includes("known:"), near.problems[0].text);
    const empty = json((t) => api.ParseEventListText(...t, 100, 1, 60), "stop@50,,start@60");
    assert.match(
      empty.problems[0].text,
      /item 2 is empty: one comma separates two events; it is refused/,
    );
    assert.deepEqual(json((t) => api.ParseEventListText(...t, 100, 1, 60), " ").problems, []);
  });
});
