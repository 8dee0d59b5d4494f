// The web host's formation exports, loaded straight from the built WebAssembly (no browser): a
// formation's link read and written back, each object made its own definition and runtime
// movement, every object stepped once per step in object order with the events for it, and the
// CSV and the event lines mvxhost run gives for the command the exports write.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { commandOptions } from "./support/command_line.mjs";
import { mvxhostRunAnswer, mvxhostRunCsv } from "./support/mvxhost.mjs";
import { formationText, jsonAnswer, previewExports } from "./support/preview_wasm.mjs";

let api;

// Text in through a buffer, JSON out in a malloc'ed text that is released once read.
const json = (call, ...texts) => jsonAnswer(api, call, ...texts);

before(() => {
  api = previewExports();
});

// Eight shields round the player, radius 60, one turn in 2 s clockwise, the third stopped at
// 3 s; and a ring that breathes over an arc, events for every object and for one.
const formations = {
  "eight shields, the third stopped":
    "radius=60&angularVelocity=-150&objects=8&spread=0:360&steps=240&actions=stop@3s%233",
  "a breathing arc, events for all and for one":
    "spiralVelocity=120&minSpiralRadius=40&maxSpiralRadius=90&onCompletion=reverse-spiral&" +
    "objects=4&spread=0:90&spreadRadius=40:85&4.onCompletion=reset&2.centreX=260&steps=300&" +
    "actions=reverse@60,setRadius:30@100%23all,setSpeed:300@30%234,stop@150%232,start@170%232",
};

for (const [title, query] of Object.entries(formations)) {
  describe(`a formation (${title}) through the bridge`, () => {
    let page;
    let expected;
    before(async () => {
      const scenario = json((q) => api.ParseQueryText(...q), query);
      assert.deepEqual(scenario.problems, []);
      const { objects } = scenario.formation;
      const movements = [];
      for (let object = 1; object <= objects; object += 1) {
        const definition = api.CreateDefinition();
        assert.deepEqual(json((q) => api.ApplyQueryText(definition, ...q), query).problems, []);
        const own = json((q) => api.ApplyObjectSettings(definition, ...q, object), query);
        assert.deepEqual(own.problems, []);
        const runtime = api.CreateRuntime(definition);
        api.InitializeRuntime(runtime, definition);
        movements.push({ object, definition, runtime, rows: [], lines: [] });
      }
      // The host's order: every object's Move once per step, in object order, each after the
      // events for it at that step.
      for (let step = 1; step <= scenario.steps; step += 1) {
        for (const movement of movements) {
          for (const index of scenario.applyOrder) {
            const event = scenario.events[index];
            if (event.step === step && (event.target === 0 || event.target === movement.object)) {
              const applied = json(
                (t) => api.ApplyEventText(movement.runtime, ...t, scenario.framesPerSecond),
                event.text,
              );
              movement.lines.push(`object ${movement.object}: ${applied.line}`);
            }
          }
          const stepped = api.StepRuntime(movement.runtime);
          const x = api.ObjectX(movement.runtime);
          const y = api.ObjectY(movement.runtime);
          movement.rows.push(`${movement.object},${step},${x},${y},${stepped & 1}`);
        }
      }
      const written = formationText(api, {
        query,
        steps: scenario.steps,
        framesPerSecond: scenario.framesPerSecond,
        events: scenario.events.map((e) => e.text).join(","),
      });
      for (const movement of movements) {
        api.DeleteRuntime(movement.runtime);
        api.DeleteDefinition(movement.definition);
      }
      // mvxhost's CSV holds each object's rows after the one before's.
      const rows = movements.flatMap((movement) => movement.rows);
      page = {
        scenario,
        written,
        csv: `object,step,x,y,moving\n${rows.join("\n")}\n`,
        lines: movements.flatMap((movement) => movement.lines),
      };
      expected = await mvxhostRunCsv(commandOptions(written));
    });

    test("the link is written back as it was read", () => {
      assert.deepEqual(page.written.problems, []);
      assert.equal(page.written.query, query.replace(/%23all/g, ""));
    });

    test("the CSV is mvxhost's, byte for byte", () => {
      assert.equal(page.csv, expected.csv);
    });

    test("each object's event lines are mvxhost's", () => {
      const printed = expected.stdout.trimEnd().split(/\r?\n/);
      assert.deepEqual(
        page.lines,
        printed.filter((line) => / at [0-9.]+ seconds: /.test(line)),
      );
    });
  });
}

test("the eight shields' command line and their Starting Angles", () => {
  const scenario = json(
    (q) => api.ParseQueryText(...q),
    formations["eight shields, the third stopped"],
  );
  assert.equal(scenario.formation.objects, 8);
  assert.equal(scenario.events[0].target, 3);
  assert.equal(
    scenario.formation.angleSpreadText,
    "8 objects round the circle from 0: Starting Angles 0, 45, 90, 135, 180, 225, 270, 315; " +
      "gaps of 45 degrees",
  );
  const written = formationText(api, {
    query: formations["eight shields, the third stopped"],
    steps: 240,
    framesPerSecond: 60,
    events: "stop@3s#3",
    formation: "objects=8&spread=0:360",
  });
  assert.equal(
    written.commandLine,
    "mvxhost run orvant-circular.mvx --set radius=60 --set angularVelocity=-150 --objects 8 " +
      "--spread 0:360 --steps 240 --action stop@3s#3 --csv circular.csv",
  );
});

test("spreads as the exports give them, with their refusals", () => {
  assert.deepEqual(json(() => api.SpreadText(7, 0, 360, 0)).gaps, [51, 52, 51, 52, 51, 52, 51]);
  assert.deepEqual(
    json(() => api.SpreadText(7, 0, 360, 0)).values,
    [0, 51, 103, 154, 206, 257, 309],
  );
  assert.deepEqual(json(() => api.SpreadText(3, 40, 80, 1)).values, [40, 60, 80]);
  for (const [count, from, to, words] of [
    [0, 0, 360, "the number of objects"],
    [65, 0, 360, "the number of objects"],
    [8, 90, 90, "arc of 0 degrees"],
    [8, 0, 400, "more than a turn"],
  ]) {
    const refused = json(() => api.SpreadText(count, from, to, 0));
    assert.ok(refused.problem.includes(words), refused.problem);
  }
});

test("a link's parts for objects it does not have are refused, the rest taken", () => {
  const parsed = json(
    (q) => api.ParseQueryText(...q),
    "objects=2&3.radius=120&actions=stop@50%235,start@60%232",
  );
  assert.deepEqual(parsed.formation.changes, []);
  assert.deepEqual(
    parsed.events.map((e) => e.text),
    ["start@60#2"],
  );
  const said = parsed.problems.map((p) => p.text).join("\n");
  assert.match(said, /a setting of object 3 \(radius\), but the formation has 2 objects/);
  assert.match(said, /"stop@50#5" is for object 5, but the formation has 2 objects/);
  const definition = api.CreateDefinition();
  const none = json((q) => api.ApplyObjectSettings(definition, ...q, 3), "objects=2");
  api.DeleteDefinition(definition);
  assert.match(none.problems[0].text, /object 3 is not one of the formation's 2/);
});

test("mvxhost refuses what the exports refuse", async () => {
  for (const options of [
    ["--objects", "0"],
    ["--objects", "65"],
    ["--objects", "8", "--action", "stop@50#9"],
    ["--objects", "8", "--set", "9:radius=120"],
    ["--objects", "8", "--spread", "90:90"],
  ]) {
    const answer = await mvxhostRunAnswer(options);
    assert.equal(answer.code, 2, options.join(" "));
    assert.match(answer.stderr, /^mvxhost: error: /, options.join(" "));
  }
});
