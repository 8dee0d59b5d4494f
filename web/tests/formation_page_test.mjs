// Several objects on the page: eight shields set up round the player in a few actions, the third
// chosen by a click and stopped, the same run through the link and through the command line run
// by the real module, every record in one download that mvxhost --save matches, one loaded back;
// an object's own setting, a drag and the keys on the chosen object, an event for every object;
// and what the page refuses, changing nothing.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { pageSession } from "./support/browser.mjs";
import { commandOptions } from "./support/command_line.mjs";
import { mvxhostRunCsv } from "./support/mvxhost.mjs";
import { dragTimelineMark } from "./support/timeline_drag.mjs";

const session = pageSession();
const open = (query) => session.open(query);

const objectsOf = (page) => page.evaluate(() => window.circularPreview.objects());
const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());
const csvOf = (page) => page.evaluate(() => window.circularPreview.csv());
const advance = (page, steps) => page.evaluate((n) => window.circularPreview.advance(n), steps);

async function setField(page, id, value) {
  await page.fill(id, value);
  await page.press(id, "Enter");
}

async function setObjects(page, objects, spread = "", radii = "") {
  await page.fill("#formation-objects", objects);
  await page.fill("#formation-spread", spread);
  await page.fill("#formation-radii", radii);
  await page.click("#formation-apply");
}

// Where the object stands on the page, as the last frame drew it.
async function objectPoint(page, object) {
  await page.evaluate(() => window.circularPreview.advance(0));
  const { drawnAt } = await objectsOf(page);
  const box = await page.locator("#view").boundingBox();
  const ratio = await page.evaluate(() => devicePixelRatio);
  const [px, py] = drawnAt[object - 1];
  return [box.x + px / ratio, box.y + py / ratio];
}

async function clickObject(page, object) {
  await page.mouse.click(...(await objectPoint(page, object)));
}

// The files of a zip archive, read by Python's zipfile, which checks each file's CRC.
function unzip(file) {
  const script =
    "import json, sys, zipfile\n" +
    "z = zipfile.ZipFile(sys.argv[1])\n" +
    "assert z.testzip() is None\n" +
    "print(json.dumps({i.filename: z.read(i).hex() for i in z.infolist()}))";
  return JSON.parse(execFileSync("python3", ["-c", script, file], { encoding: "utf8" }));
}

let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), "preview-formation-"));
});
after(() => rmSync(folder, { recursive: true, force: true }));

describe("eight shields round the player, the third stopped at 3 s", () => {
  let page;
  let scenario;
  let csv;
  before(async () => {
    page = await open();
    await page.click("#play");
    await setObjects(page, "8", "0");
    await setField(page, "#setting-radius", "60");
    await page.fill("#wanted-time", "2");
    await page.selectOption("#wanted-direction", "clockwise");
    await page.click("#wanted-apply");
    await page.click("#restart");
    // 3 s at 60 frames per second: the event before step 181's Move.
    await advance(page, 180);
    await clickObject(page, 3);
    await page.click("#control-stop");
    await advance(page, 60);
    scenario = await scenarioOf(page);
    csv = await csvOf(page);
  });

  test("is set up: the spread's angles, the chosen shield's event with its target", async () => {
    assert.equal(
      await page.textContent("#formation-spread-text"),
      "8 objects round the circle from 0: Starting Angles 0, 45, 90, 135, 180, 225, 270, 315; " +
        "gaps of 45 degrees.",
    );
    const { objects, chosen, every, states } = await objectsOf(page);
    assert.deepEqual({ objects, chosen, every }, { objects: 8, chosen: 3, every: false });
    assert.deepEqual(scenario.events, ["stop@181#3"]);
    assert.match(scenario.query, /^radius=60&angularVelocity=-150&objects=8&spread=0:360&/);
    assert.equal(await page.textContent("#readout-object"), "Object 3 of 8");
    // The third stands where it stopped; the others move on.
    assert.deepEqual(
      states.map((state) => state.stopped !== 0),
      [false, false, true, false, false, false, false, false],
    );
    assert.match(
      await page.textContent("#formation-differences"),
      /Object 3: Starting Angle 90Object 4: Starting Angle 135/,
    );
  });

  test("each shield is drawn on the page in its colour in the exported picture", async () => {
    // A page of its own: here the third, stopped, stands where the seventh has come round to.
    const shields = await open("?radius=60&objects=8&spread=0:360");
    await shields.click("#play");
    await advance(shields, 10);
    const { drawnAt } = await objectsOf(shields);
    const colours = await shields.evaluate(() => window.circularPreview.pictureColours());
    const drawn = await shields.evaluate(
      (points) =>
        points.map(([x, y]) => {
          const [r, g, b] = document
            .getElementById("view")
            .getContext("2d")
            .getImageData(Math.round(x), Math.round(y), 1, 1).data;
          return `#${[r, g, b].map((c) => c.toString(16).padStart(2, "0")).join("")}`;
        }),
      drawnAt,
    );
    assert.equal(new Set(colours).size, 8, "a colour for each of the eight");
    assert.deepEqual(drawn, colours);
  });

  test("the command line, run by mvxhost, gives the page's CSV", async () => {
    assert.equal(
      scenario.commandLine,
      "mvxhost run orvant-circular.mvx --set radius=60 --set angularVelocity=-150 --objects 8 " +
        "--spread 0:360 --steps 181 --action stop@181#3 --csv circular.csv",
    );
    assert.equal((await mvxhostRunCsv(commandOptions(scenario))).csv, csv);
  });

  test("the link opens the same run", async () => {
    const again = await open(`?${scenario.query}`);
    assert.deepEqual(await scenarioOf(again), scenario);
    assert.equal(await csvOf(again), csv);
    assert.equal((await objectsOf(again)).objects, 8);
  });

  test("every record in one download, as mvxhost --save writes them, and one loaded back", async () => {
    const download = page.waitForEvent("download");
    await page.click("#export-records");
    assert.equal((await download).suggestedFilename(), "circular-records.zip");
    const zip = join(folder, "records.zip");
    await (await download).saveAs(zip);
    const files = unzip(zip);
    const saved = join(folder, "saved");
    execFileSync("mkdir", ["-p", saved]);
    await mvxhostRunCsv([...commandOptions(scenario), "--save", join(saved, "circular.rec")]);
    const expected = Object.fromEntries(
      readdirSync(saved).map((name) => [name, readFileSync(join(saved, name)).toString("hex")]),
    );
    assert.deepEqual(files, expected);
    assert.deepEqual(
      Object.keys(files).sort(),
      [1, 2, 3, 4, 5, 6, 7, 8].map((n) => `circular-${n}.rec`).sort(),
    );

    // Object 3's record into object 5 alone: it takes object 3's Starting Angle as its own.
    const third = join(folder, "circular-3.rec");
    writeFileSync(third, Buffer.from(files["circular-3.rec"], "hex"));
    await page.selectOption("#formation-chosen", "5");
    await page.setInputFiles("#record-file", third);
    await page.waitForFunction(() => window.circularPreview.scenario().query.includes("5.start"));
    const { recordsHex } = await objectsOf(page);
    assert.equal(recordsHex[4], files["circular-3.rec"]);
    assert.match((await scenarioOf(page)).query, /&5\.startAngle=90&/);
  });
});

describe("acting on one object or on all", () => {
  test("an own setting, a drag and a key on the chosen object, an event for all: mvxhost's run", async () => {
    const page = await open("?radius=40&objects=4&spread=0:360&steps=200");
    await page.click("#play");
    await page.selectOption("#formation-chosen", "2");
    await setField(page, "#setting-radius", "90");
    assert.match(
      await page.textContent("#sheet-objects"),
      /^These settings are object 2's alone, of 4/,
    );
    await page.click("#restart");
    await advance(page, 20);
    // A drag of the chosen object, paused: one event for it.
    const box = await page.locator("#view").boundingBox();
    await page.mouse.move(...(await objectPoint(page, 2)));
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.3, box.y + box.height * 0.4, { steps: 3 });
    await page.mouse.up();
    await advance(page, 10);
    await page.focus("#view");
    await page.keyboard.press("ArrowRight");
    await advance(page, 10);
    await page.selectOption("#formation-chosen", "0");
    assert.match(await page.textContent("#sheet-objects"), /^These settings are every object's/);
    await page.click("#control-reverse");
    await advance(page, 10);
    // A drag of every object, away from them, of several moves within one step: one event.
    await page.mouse.move(box.x + box.width * 0.9, box.y + box.height * 0.9);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.8, box.y + box.height * 0.85, { steps: 4 });
    await page.mouse.up();
    await advance(page, 10);
    const scenario = await scenarioOf(page);
    const [drag, key, reverse, dragAll, ...more] = scenario.events;
    assert.match(drag, /^setPosition:-?\d+:-?\d+@21#2$/);
    assert.match(key, /^setXPosition:-?\d+@31#2$/);
    assert.equal(reverse, "reverse@41");
    assert.match(dragAll, /^setPosition:-?\d+:-?\d+@51$/);
    assert.deepEqual(more, []);
    assert.match(scenario.query, /objects=4&spread=0:360&2\.radius=90&/);
    const { states } = await objectsOf(page);
    assert.deepEqual(
      states.map((state) => state.radius),
      [40, 90, 40, 40],
    );
    assert.equal((await mvxhostRunCsv(commandOptions(scenario))).csv, await csvOf(page));
    // A setting for every object takes the own value away.
    await setField(page, "#setting-radius", "50");
    assert.doesNotMatch((await scenarioOf(page)).query, /2\.radius/);
  });
});

test("an event for one object moved on the timeline stays that object's", async () => {
  const page = await open("?objects=3&spread=0:360&steps=600&actions=stop@2s%232,reverse@400");
  await page.click("#play");
  await dragTimelineMark(page, 0, 301, 600);
  const { events } = await scenarioOf(page);
  assert.equal(events.length, 2);
  assert.match(
    events.find((text) => text.startsWith("stop@")),
    /^stop@[\d.]+s#2$/,
  );
});

test("the spread helper's forms, as a link writes them, with the angles and gaps used", async () => {
  const page = await open();
  for (const { objects, spread, radii, query, says } of [
    {
      objects: "7",
      spread: "0",
      query: "objects=7&spread=0:360",
      says: "Starting Angles 0, 51, 103, 154, 206, 257, 309; gaps of 51 and 52 degrees.",
    },
    {
      objects: "4",
      spread: "90",
      query: "objects=4&spread=90:450",
      says: "4 objects round the circle from 90: Starting Angles 90, 180, 270, 0",
    },
    {
      objects: "3",
      spread: "0:90",
      radii: "40:80",
      query: "objects=3&spread=0:90&spreadRadius=40:80",
      says:
        "3 objects over the arc from 0 to 90: Starting Angles 0, 45, 90; gaps of 45 degrees. " +
        "3 objects from radius 40 to 80: radii 40, 60, 80; gaps of 20 pixels.",
    },
    { objects: "5", spread: "", query: "objects=5", says: "" },
  ]) {
    await setObjects(page, objects, spread, radii);
    assert.equal((await scenarioOf(page)).query, query);
    assert.ok((await page.textContent("#formation-spread-text")).includes(says), query);
    assert.equal((await objectsOf(page)).states.length, Number(objects));
  }
  // Back to one object: the scenario of before, with nothing of several.
  await setObjects(page, "1");
  assert.equal((await scenarioOf(page)).query, "");
  assert.equal(await page.isHidden("#formation-choice"), true);
});

describe("what the page refuses, changing nothing", () => {
  const refusals = [
    { name: "0 objects", objects: "0", says: /the number of objects "0" is outside 1 to 64\./ },
    { name: "65 objects", objects: "65", says: /the number of objects "65" is outside 1 to 64\./ },
    { name: "a non-number", objects: "eight", says: /"eight" is not a whole number/ },
    {
      name: "a spread over an arc of 0 degrees",
      objects: "8",
      spread: "90:90",
      says: /"90:90" spreads over an arc of 0 degrees/,
    },
    {
      name: "fewer objects than an own setting names",
      objects: "2",
      says: /a setting of object 3 \(radius\), but the formation has 2 objects/,
    },
    {
      name: "fewer objects than an event's target",
      objects: "3",
      says: /"stop@50#4" is for object 4, but the formation has 3 objects/,
    },
  ];
  const query = "?objects=8&spread=0:360&3.radius=120&actions=stop@50%234";
  for (const { name, objects, spread = "0:360", says } of refusals) {
    test(name, async () => {
      const page = await open(query);
      const before = await scenarioOf(page);
      await setObjects(page, objects, spread);
      const message = await page.textContent("#formation-message");
      assert.match(message, says);
      assert.match(message, /The objects are as they were\.$/);
      assert.deepEqual(await scenarioOf(page), before);
      assert.equal((await objectsOf(page)).objects, 8);
    });
  }

  test("a typed event for an object the scenario does not have", async () => {
    const page = await open(query);
    const before = await scenarioOf(page);
    await setField(page, "#run-actions", "stop@50#4,start@60#9");
    assert.match(
      await page.textContent("#run-actions-warning"),
      /"start@60#9" is for object 9, but the formation has 8 objects/,
    );
    assert.deepEqual(await scenarioOf(page), before);
  });
});
