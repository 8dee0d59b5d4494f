// The author's picture, the same bytes from every host: for seeded random scenarios (settings,
// now and then a stored record, action codes, controls, a few formations with events for one
// object, and time ticks), the page's export (PictureText, the WebAssembly module in Node) must
// give exactly the SVG that the Linux mvxhost writes for the scenario's command line, and, where
// Wine runs, mvxhost.exe must write the same (tests/host_agreement/hosts_agree.py). The seed is
// PICTURE_SEED when given, else a new one each run; it is printed, so that a failing run can be
// run again.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { commandOptions } from "./support/command_line.mjs";
import { assertHostsAgree } from "./support/hosts_agree.mjs";
import {
  formationText,
  jsonAnswer,
  previewExports,
  previewVocabulary,
} from "./support/preview_wasm.mjs";
import { randomPictureScenario } from "./support/random_pictures.mjs";

const ScenarioCount = 30;
const Seed = process.env.PICTURE_SEED
  ? Number(process.env.PICTURE_SEED)
  : Math.floor(Math.random() * 0x7fffffff);

// The first line at which two pictures part, for the message.
function firstDifference(got, want) {
  const a = got.split("\n");
  const b = want.split("\n");
  for (let i = 0; i < Math.max(a.length, b.length); i += 1) {
    if (a[i] !== b[i]) {
      return `line ${i + 1}: page ${JSON.stringify(a[i] ?? "(none)")}, mvxhost ${JSON.stringify(
        b[i] ?? "(none)",
      )}`;
    }
  }
  return "none";
}

function run(command, args, options = {}) {
  return new Promise((resolve) => {
    execFile(command, args, { maxBuffer: 1 << 26, ...options }, (error, stdout, stderr) => {
      resolve({ code: error ? error.code : 0, stdout, stderr });
    });
  });
}

describe(`the picture of ${ScenarioCount} random scenarios (seed ${Seed}) on every host`, () => {
  let api;
  let folder;
  const scenarios = [];
  before(() => {
    console.log(`picture_hosts: seed ${Seed} (PICTURE_SEED=${Seed} runs these scenarios again)`);
    api = previewExports();
    const words = previewVocabulary(api);
    folder = mkdtempSync(join(tmpdir(), "picture-hosts-"));
    for (let index = 0; index < ScenarioCount; index += 1) {
      const { query, ticks } = randomPictureScenario(Seed, index, words);
      const json = (call, ...texts) => jsonAnswer(api, call, ...texts);
      const parsed = json((q) => api.ParseQueryText(...q), query);
      assert.deepEqual(parsed.problems, [], query);
      const written = formationText(api, {
        query,
        steps: parsed.steps,
        framesPerSecond: parsed.framesPerSecond,
        events: parsed.events.map((event) => event.text).join(","),
      });
      assert.deepEqual(written.problems, [], query);
      const picture = json((q, t) => api.PictureText(...q, ...t), query, ticks);
      assert.equal(picture.problems, undefined, `${query}: ${JSON.stringify(picture.problems)}`);
      const options = [...commandOptions(written), ...(ticks ? ["--ticks", ticks] : [])];
      scenarios.push({
        name: `scenario ${index} (${query} ticks ${ticks || "none"})`,
        options,
        svg: picture.svg,
      });
    }
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  test("the page's export gives the bytes the Linux mvxhost writes", async () => {
    const differing = [];
    let next = 0;
    const worker = async () => {
      while (next < scenarios.length) {
        const scenario = scenarios[next];
        const file = join(folder, `${next}.svg`);
        next += 1;
        const { code, stderr } = await run(process.env.MVXHOST, [
          "run",
          process.env.MVXHOST_MODULE,
          ...scenario.options,
          "--svg",
          file,
        ]);
        assert.equal(code, 0, `${scenario.name}: mvxhost: ${stderr}`);
        const want = readFileSync(file, "latin1");
        if (want !== scenario.svg) {
          differing.push(`${scenario.name}: ${firstDifference(scenario.svg, want)}`);
        }
      }
    };
    await Promise.all(Array.from({ length: Math.max(2, availableParallelism() / 2) }, worker));
    assert.deepEqual(differing, [], `seed ${Seed}`);
  });

  test("mvxhost.exe under Wine writes the Linux mvxhost's bytes", async (t) => {
    const env = process.env;
    if (!env.MVXHOST_WINE) {
      t.skip("run through ctest's web.wine.picture_hosts, which gives Wine");
      return;
    }
    const cases = scenarios.map((scenario) => ({
      name: scenario.name,
      args: ["run", env.MVXHOST_MODULE, ...scenario.options, "--svg", "picture.svg"],
    }));
    await assertHostsAgree(t, cases, `seed ${Seed}`);
  });
});
