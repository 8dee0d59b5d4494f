// The preview page in headless Chromium, opened from disk, held to the real module.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { framesDrawn, openBrowser, openPage } from "./support/browser.mjs";
import { assertSameCsv, caseQuery } from "./support/csv_compare.mjs";
import { mvxhostCsv, mvxhostRecord } from "./support/mvxhost.mjs";

const pagePath = process.env.PREVIEW_PAGE;
const mvxhostTests = process.env.MVXHOST_TESTS;
const hexOf = (bytes) => Buffer.from(bytes).toString("hex");

let browser;
const opened = [];

async function open(query = "") {
  const result = await openPage(browser, pagePath, query);
  opened.push(result);
  return result;
}

const csvOf = (page) => page.evaluate(() => window.circularPreview.csv());
const recordHexOf = (page) => page.evaluate(() => window.circularPreview.recordHex());
const messagesOf = (page) => page.locator("#messages .message").allTextContents();

before(async () => {
  browser = await openBrowser();
});

after(async () => {
  await browser?.close();
});

test("the default settings give the golden first 101 steps", async () => {
  const { page } = await open("?steps=101");
  const golden = readFileSync(join(mvxhostTests, "default-101-steps.csv"), "utf8");
  assertSameCsv(await csvOf(page), golden, "default settings, 101 steps");
});

test("the form shows the sheet's rows with the real module's own texts", async () => {
  const moduleStrings = JSON.parse(
    execFileSync(
      process.env.PEFILE_PYTHON,
      [
        fileURLToPath(new URL("support/module_strings.py", import.meta.url)),
        process.env.MVXHOST_MODULE,
      ],
      { encoding: "utf8" },
    ),
  );
  const { page } = await open();
  const shown = await page.$$eval("#sheet [data-text-id]", (elements) =>
    elements.map((e) => [Number(e.dataset.textId), e.textContent]),
  );
  for (const [id, text] of shown) {
    assert.equal(text, moduleStrings[id], `text ${id}`);
  }
  // Every text of the sheet is shown, the movement's name (1000) in the title.
  const ids = new Set(shown.map(([id]) => id));
  const sheetTexts = Object.keys(moduleStrings)
    .map(Number)
    .filter((id) => id !== 1000);
  assert.deepEqual([...ids].sort(), sheetTexts.sort());
  assert.equal(await page.textContent("h1"), moduleStrings[1000]);
  const groups = await page.$$eval("#sheet fieldset", (sets) =>
    sets.map((set) => [
      set.querySelector("legend").textContent,
      set.querySelectorAll(".field").length,
    ]),
  );
  assert.deepEqual(groups, [
    ["General Properties", 1],
    ["Circular Properties", 5],
    ["Spiral Properties (Optional)", 4],
    ["About", 2],
  ]);
  const ranges = await page.$$eval("#sheet input.number", (inputs) =>
    inputs.map((input) => `${input.id} ${input.parentElement.querySelector(".range").textContent}`),
  );
  assert.deepEqual(ranges, [
    "setting-angularVelocity Sheet: -16000 to 16000.",
    "setting-radius Sheet: 0 to 16000.",
    "setting-centreX Sheet: -16000 to 16000.",
    "setting-centreY Sheet: -16000 to 16000.",
    "setting-startAngle Sheet: 0 to 359.",
    "setting-spiralVelocity Sheet: -16000 to 16000.",
    "setting-minSpiralRadius Sheet: 0 to 16000.",
    "setting-maxSpiralRadius Sheet: 0 to 16000.",
  ]);
});

describe("runs the real module makes the same", () => {
  const spiral = { spiralVelocity: 100 };
  const cases = [
    { name: "stop at the band's edge", settings: { ...spiral, onCompletion: "stop" }, steps: 240 },
    {
      name: "reset at the band's edge",
      settings: { ...spiral, onCompletion: "reset" },
      steps: 480,
    },
    {
      name: "reverse the spiral at the band's edges",
      settings: { ...spiral, onCompletion: "reverse-spiral" },
      steps: 600,
    },
    {
      name: "reverse the movement at the band's edges",
      settings: { ...spiral, onCompletion: "reverse-movement" },
      steps: 600,
    },
    {
      name: "a band whose minimum exceeds its maximum",
      settings: { ...spiral, minSpiralRadius: 500, maxSpiralRadius: 5, onCompletion: 2 },
      steps: 50,
    },
    {
      name: "values outside the sheet's ranges",
      settings: { startAngle: 400, radius: 17000, centreX: 32767, angularVelocity: -20000 },
      steps: 120,
    },
    { name: "stopped at start", settings: { moveAtStart: "off" }, steps: 20 },
    {
      name: "action codes, named and numbered",
      settings: { spiralVelocity: -50, onCompletion: "reverse-movement", minSpiralRadius: 20 },
      steps: 400,
      actions: [
        { code: 2349, name: "setRadius", parameter: 100, step: 2 },
        { code: 2345, parameter: 0, step: 3 },
        { code: 2350, name: "setSpiralVelocity", parameter: 75, step: 40 },
        { code: 2353, parameter: 2, step: 60 },
        { code: 2348, name: "setAngle", parameter: 400, step: 90 },
        { code: 2347, parameter: -300, step: 120 },
        { code: 2352, parameter: 180, step: 150 },
        { code: 2351, name: "setMinSpiralRadius", parameter: -1, step: 150 },
        { code: 2353, parameter: 1, step: 200 },
        { code: 2346, name: "setCentreY", parameter: -40, step: 260 },
        { code: 2354, parameter: 0, step: 300 },
        { code: 2362, parameter: 5, step: 301 },
      ],
    },
  ];
  let expected;
  before(async () => {
    expected = await mvxhostCsv(cases);
  });
  cases.forEach((testCase, index) => {
    test(testCase.name, async () => {
      const query = caseQuery(testCase, (action) => action.name ?? String(action.code));
      const { page } = await open(query);
      assertSameCsv(await csvOf(page), expected[index], testCase.name);
    });
  });
});

describe("the stored record", () => {
  const changed = {
    settings: {
      centreX: -1,
      centreY: 16000,
      radius: 4294967295,
      startAngle: 90,
      angularVelocity: -7,
      spiralVelocity: 33,
      minSpiralRadius: 300,
      maxSpiralRadius: 100,
      onCompletion: "reset",
      moveAtStart: "off",
    },
  };
  let folder;
  before(() => {
    folder = mkdtempSync(join(tmpdir(), "preview-record-"));
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  test("exported, it holds the bytes mvxhost run --save writes; imported, it restores every field", async () => {
    const saved = await mvxhostRecord(changed);
    const { page } = await open(caseQuery(changed));
    const download = page.waitForEvent("download");
    await page.click("#export-record");
    const file = join(folder, "exported.rec");
    // Named as the guide and the command line name the files.
    assert.equal((await download).suggestedFilename(), "circular.rec");
    await (await download).saveAs(file);
    assert.equal(hexOf(readFileSync(file)), hexOf(saved), "exported record");

    const fresh = (await open()).page;
    const fields = () =>
      fresh.$$eval("#sheet input, #sheet select", (controls) =>
        controls.map((c) => [c.id, c.type === "checkbox" ? c.checked : c.value]),
      );
    const defaults = await fields();
    await fresh.setInputFiles("#record-file", file);
    await fresh.waitForFunction((hex) => window.circularPreview.recordHex() === hex, hexOf(saved));
    const restored = Object.fromEntries(await fields());
    assert.deepEqual(restored, {
      "setting-moveAtStart": false,
      "setting-angularVelocity": "-7",
      "setting-radius": "4294967295",
      "setting-centreX": "-1",
      "setting-centreY": "16000",
      "setting-startAngle": "90",
      "setting-spiralVelocity": "33",
      "setting-minSpiralRadius": "300",
      "setting-maxSpiralRadius": "100",
      "setting-onCompletion": "1",
    });
    assert.notDeepEqual(Object.fromEntries(defaults), restored);
    assert.match(
      await fresh.locator("#setting-radius-warning").textContent(),
      /outside the sheet's range 0 to 16000/,
    );
  });

  const refused = [
    { name: "a 40-byte record", file: "short-40-bytes.rec", detail: /40 bytes/ },
    { name: "a version-1 record", file: "version-1.rec", detail: /41 bytes, version byte 1/ },
  ];
  for (const { name, file, detail } of refused) {
    test(`${name} is refused with one message and changes nothing`, async () => {
      const { page } = await open("?radius=77&onCompletion=reverse-spiral");
      const record = await recordHexOf(page);
      const address = page.url();
      await page.setInputFiles("#record-file", join(mvxhostTests, "records", file));
      await page.waitForSelector('#record-message[data-kind="error"]');
      assert.deepEqual(await messagesOf(page), [], "beside the import, not above the page");
      const message = await page.textContent("#record-message");
      assert.match(message, /refused/);
      assert.match(message, detail);
      assert.equal(await recordHexOf(page), record);
      assert.equal(await page.inputValue("#setting-radius"), "77");
      assert.equal(page.url(), address);
    });
  }
});

test("a malformed query value is reported and the rest still works", async () => {
  const { page } = await open(
    "?centreX=12x&radius=60&steps=ten&onCompletion=sideways&actions=2345:x@1,setRadius:10@2",
  );
  // Each in the module's words, quoting what the link held.
  const messages = (await messagesOf(page)).join("\n");
  assert.match(messages, /centreX: "12x" is not a whole number/);
  assert.match(messages, /steps: "ten" is not a whole number/);
  assert.match(messages, /"sideways" is no value for onCompletion/);
  assert.match(messages, /"2345:x@1": the parameter "x" is not a whole number/);
  const csv = (await csvOf(page)).split("\n");
  assert.equal(csv.length, 102, "100 steps, as without steps=");
  assert.equal(csv[1], "1,260,200,1", "radius 60 about the default centre");
  assert.equal(csv[2].split(",")[0], "2");
  assert.equal(await page.inputValue("#setting-centreX"), "200");
});

test("the link carries the settings as they change", async () => {
  const { page } = await open();
  await page.fill("#setting-radius", "120");
  await page.press("#setting-radius", "Tab");
  await page.selectOption("#setting-onCompletion", "3");
  await page.uncheck("#setting-moveAtStart");
  const query = new URL(page.url()).search;
  // In the module's order of the settings, as mvxhost's --set takes them.
  assert.equal(query, "?radius=120&onCompletion=reverse-movement&moveAtStart=off");
  const reopened = (await open(query)).page;
  assert.equal(await recordHexOf(reopened), await recordHexOf(page));
});

test("the animation advances while playing and holds on pause", async () => {
  const { page } = await open();
  const step = () => page.evaluate(() => window.circularPreview.step());
  const first = await step();
  await page.waitForFunction((s) => window.circularPreview.step() > s + 5, first);
  await page.click("#play");
  const paused = await step();
  // Held through frames, not through a time: a loaded machine draws few frames in a while.
  await framesDrawn(page, 20);
  assert.equal(await step(), paused);
  assert.equal(await page.textContent("#readout-step"), String(paused));
  await page.click("#step-once");
  assert.equal(await step(), paused + 1);
});

describe("the readout names the step and the time at which the spiral reaches its band's edge", () => {
  // The steps and times mvxhost run reports for the same settings (tools/CMakeLists.txt), in its
  // words.
  const cases = [
    {
      onCompletion: "stop",
      after: 0,
      expected: "step 226 (stopped), 3.77 seconds at 60 frames per second",
    },
    {
      onCompletion: "reset",
      after: 226,
      expected: "step 452 (reset), 7.53 seconds at 60 frames per second",
    },
    {
      onCompletion: "reverse-spiral",
      after: 226,
      expected: "step 475 (spiral reversed), 7.92 seconds at 60 frames per second",
    },
    {
      onCompletion: "reverse-movement",
      after: 0,
      expected: "step 226 (movement reversed), 3.77 seconds at 60 frames per second",
    },
  ];
  for (const { onCompletion, after: steps, expected } of cases) {
    test(`${onCompletion}, after ${steps} steps`, async () => {
      const { page } = await open(`?spiralVelocity=100&onCompletion=${onCompletion}`);
      await page.click("#play");
      await page.click("#restart");
      await page.evaluate((n) => window.circularPreview.advance(n), steps);
      assert.equal(await page.textContent("#readout-edge"), expected);
    });
  }
});

test("dragging on the canvas, or the arrow keys, move the object as the host does", async () => {
  const { page } = await open("?angularVelocity=0");
  await page.click("#play");
  const box = await page.locator("#view").boundingBox();
  const drag = async (from, to) => {
    await page.mouse.move(box.x + box.width * from[0], box.y + box.height * from[1]);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * to[0], box.y + box.height * to[1], { steps: 4 });
    await page.mouse.up();
  };
  const nextPlacement = () => page.evaluate(() => window.circularPreview.nextPlacement());
  const position = async () =>
    (await page.textContent("#readout-position")).match(/-?\d+/g).map(Number);
  await drag([0.3, 0.4], [0.25, 0.3]);
  const centre = await page.evaluate(() => [
    document.getElementById("getter-2354").textContent,
    document.getElementById("getter-2355").textContent,
  ]);
  assert.notDeepEqual(centre, ["200", "200"], "the centre moved");
  // Paused, the picture shows where the module's next step will place the object.
  const next = await nextPlacement();
  await page.click("#step-once");
  const [x, y] = await position();
  // At angle 0 the object sits radius 50 to the right of the centre.
  assert.equal(x, Number(centre[0]) + 50);
  assert.equal(y, Number(centre[1]));
  assert.deepEqual([next.x, next.y], [x, y], "the next step's place shown after the drag");

  // The arrow keys move it along one axis, Shift by 10.
  await page.focus("#view");
  await page.keyboard.press("Shift+ArrowRight");
  await page.keyboard.press("ArrowUp");
  await page.click("#step-once");
  assert.equal(await page.textContent("#readout-position"), `(${x + 10}, ${y - 1})`);

  // A key after a drag moves on from the drag, not from where the object last stood.
  await drag([0.6, 0.6], [0.7, 0.65]);
  const dragged = await nextPlacement();
  await page.focus("#view");
  await page.keyboard.press("ArrowDown");
  await page.click("#step-once");
  assert.deepEqual(await position(), [dragged.x, dragged.y + 1]);
});

test("a far band edge is looked for once, not again on each drag, key or read-back", async () => {
  const { page } = await open("?spiralVelocity=1&maxSpiralRadius=16000&onCompletion=stop");
  await page.click("#play");
  const lookAheads = () => page.evaluate(() => window.circularPreview.viewLoad().lookAheads);
  const edge = await page.textContent("#readout-edge");
  assert.match(edge, /^not by step \d+$/);
  const looked = await lookAheads();
  const box = await page.locator("#view").boundingBox();
  await page.mouse.move(box.x + box.width * 0.5, box.y + box.height * 0.5);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width * 0.3, box.y + box.height * 0.6, { steps: 20 });
  await page.mouse.up();
  await page.focus("#view");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("Shift+ArrowDown");
  await page.click("#any-apply");
  assert.equal(await lookAheads(), looked);
  assert.equal(await page.textContent("#readout-edge"), edge);
  // A new radius decides a new edge.
  await page.fill("#action-2349", "15990");
  await page.press("#action-2349", "Enter");
  assert.equal(await lookAheads(), looked + 1);
  assert.match(
    await page.textContent("#readout-edge"),
    /^step \d+ \(stopped\), .+ at 60 frames per second$/,
  );
});

describe("an arrow key moves the object one pixel, in every direction", () => {
  // The module lands some requests a pixel nearer zero than asked: the page records the request
  // that lands one pixel on, on either side of zero.
  const keys = [
    ["ArrowRight", "x", 1],
    ["ArrowLeft", "x", -1],
    ["ArrowDown", "y", 1],
    ["ArrowUp", "y", -1],
  ];
  for (const query of ["?steps=100", "?steps=100&centreX=-300&centreY=-300"]) {
    test(query, async () => {
      const { page } = await open(query);
      await page.click("#play");
      await page.evaluate(() => window.circularPreview.advance(15));
      await page.focus("#view");
      const placement = () => page.evaluate(() => window.circularPreview.nextPlacement());
      for (const [key, axis, by] of keys) {
        for (let press = 0; press < 10; press += 1) {
          const before = await placement();
          await page.keyboard.press(key);
          const after = await placement();
          assert.equal(
            after[axis],
            before[axis] + by,
            `${key} press ${press + 1} from (${before.x}, ${before.y})`,
          );
          assert.equal(
            after[axis === "x" ? "y" : "x"],
            before[axis === "x" ? "y" : "x"],
            `${key}: the other axis stays`,
          );
        }
      }
      // What the picture showed is what the scenario's run gives.
      const before = await placement();
      await page.click("#step-once");
      const { step } = await page.evaluate(() => window.circularPreview.liveState());
      const csv = (await csvOf(page)).split("\n");
      assert.equal(csv[step], `${step},${before.x},${before.y},1`);
    });
  }
});

describe("the picture", () => {
  // The colour of the canvas's pixel at a point of the movement's space.
  const pixelAt = (page, x, y) =>
    page.evaluate(
      ([px, py]) => {
        const [cx, cy] = window.circularPreview.canvasPoint(px, py);
        return [
          ...document
            .getElementById("view")
            .getContext("2d")
            .getImageData(Math.round(cx), Math.round(cy), 1, 1).data,
        ];
      },
      [x, y],
    );
  const trailBlue = ([r, g, b]) =>
    Math.abs(r - 79) < 40 && Math.abs(g - 125) < 40 && Math.abs(b - 243) < 30 && b - r > 100;

  test("a jump made by an event is a gap in the trail, not a slide", async () => {
    const { page } = await open("?angularVelocity=0&steps=20&actions=setPosition:100:100@5");
    await page.click("#play");
    await page.evaluate(() => window.circularPreview.advance(10));
    // From (250, 200), where it stood, to (100, 100).
    for (const [x, y] of [
      [205, 170],
      [175, 150],
      [145, 130],
    ]) {
      assert.equal(trailBlue(await pixelAt(page, x, y)), false, `no trail at (${x}, ${y})`);
    }
    // A slide of the spiral is drawn.
    const { page: spiral } = await open("?angularVelocity=0&spiralVelocity=500&steps=20");
    await spiral.click("#play");
    await spiral.evaluate(() => window.circularPreview.advance(10));
    assert.equal(
      trailBlue(await pixelAt(spiral, 300, 200)),
      true,
      "the trail from (260, 200) to (350, 200)",
    );
  });

  test("a stop and a start made by events are marked", async () => {
    const { page } = await open("?steps=60&actions=stop@20,start@40,setRadius:70@45");
    await page.click("#play");
    await page.evaluate(() => window.circularPreview.advance(60));
    assert.equal((await page.evaluate(() => window.circularPreview.viewLoad())).markers, 2);
  });

  test("paused, an object moved out of the view is offered a refit; playing, the view follows it", async () => {
    const { page } = await open("?steps=100");
    await page.click("#play");
    await page.evaluate(() => window.circularPreview.advance(10));
    assert.equal(await page.isHidden("#refit-offer"), true);
    await page.fill("#action-2345", "5000");
    await page.press("#action-2345", "Enter");
    await page.click("#step-once");
    await page.locator("#refit-offer").waitFor();
    const inside = () =>
      page.evaluate(() => {
        const live = window.circularPreview.liveState();
        const [cx, cy] = window.circularPreview.canvasPoint(live.x, live.y);
        const canvas = document.getElementById("view");
        return cx >= 0 && cy >= 0 && cx <= canvas.width && cy <= canvas.height;
      });
    assert.equal(await inside(), false);
    await page.click("#refit-offer");
    assert.equal(await inside(), true);
    assert.equal(await page.isHidden("#refit-offer"), true);
    await page.fill("#action-2346", "-5000");
    await page.press("#action-2346", "Enter");
    await page.click("#play");
    await page.waitForFunction(() => window.circularPreview.liveState().y < -4000);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    assert.equal(await inside(), true);
    assert.equal(await page.isHidden("#refit-offer"), true);
  });

  test("a radius beyond the host's positions does not shrink the path to a dot, nor overflow the readout", async () => {
    const { page } = await open("?radius=-1&steps=50");
    await page.click("#play");
    await page.evaluate(() => window.circularPreview.advance(30));
    const scale = await page.evaluate(() => window.circularPreview.viewScale());
    assert.ok(scale > 1e-3, `${scale} canvas pixels per pixel`);
    const { scroll, client } = await page.$eval("#readout-radius", (cell) => ({
      scroll: cell.scrollWidth,
      client: cell.clientWidth,
    }));
    assert.ok(scroll <= client, `the radius takes ${scroll} px of ${client}`);
  });
});

describe("a record whose flags word is neither 0 nor 1", () => {
  const record = () => join(mvxhostTests, "records", "flags-3.rec");
  let expected;
  before(async () => {
    [expected] = await mvxhostCsv([{ record: record(), steps: 100 }]);
  });

  test("shows Move at Start ticked, as the host's sheet, warns that it starts stopped, and runs as the module", async () => {
    const { page } = await open();
    await page.setInputFiles("#record-file", record());
    await page.waitForSelector("#record-message");
    assert.equal(await page.isChecked("#setting-moveAtStart"), true);
    const warning = await page.textContent("#setting-moveAtStart-warning");
    assert.match(
      warning,
      /^The stored flags are 0x00000003, not exactly 1: the host's sheet shows Move at Start ticked \(bit 0 alone\), but the module starts the movement stopped\./,
    );
    // The link carries the record itself, and says so.
    assert.match(
      warning,
      /the link and the command line carry the stored record itself \(record= and --record-hex\), and give this run\.$/,
    );
    assert.match(
      await page.textContent("#record-message"),
      /Loaded the settings from flags-3\.rec\. Its flags say more than Move at Start/,
    );
    assert.match(await page.textContent("#readout-moving"), /^no/);
    assertSameCsv(await csvOf(page), expected, "flags-3.rec, 100 steps");
    // Unticked, the other bits stay: still a word that only the record can carry.
    await page.uncheck("#setting-moveAtStart");
    assert.match(
      await page.textContent("#setting-moveAtStart-warning"),
      /shows Move at Start not ticked .* carry the stored record itself/,
    );
  });
});

test("the page raised no console error", async () => {
  const { page } = await open("?spiralVelocity=100&onCompletion=reverse-spiral");
  await page.evaluate(() => window.circularPreview.advance(100000));
  await framesDrawn(page, 10);
  if (process.env.PREVIEW_SCREENSHOT) {
    // The README's picture in the browser's window, and the whole page wide and narrow beside it
    // (preview-1280.png, preview-390.png).
    const shots = [
      { file: process.env.PREVIEW_SCREENSHOT, width: null },
      { file: process.env.PREVIEW_SCREENSHOT.replace(/\.png$/, "-1280.png"), width: 1280 },
      { file: process.env.PREVIEW_SCREENSHOT.replace(/\.png$/, "-390.png"), width: 390 },
    ];
    for (const { file, width } of shots) {
      // Paused on a fixed step, so that the picture does not depend on the machine's speed.
      const shot = await open("?spiralVelocity=100&onCompletion=reverse-spiral&steps=600");
      if (width) {
        await shot.page.setViewportSize({ width, height: 960 });
      }
      await shot.page.click("#play");
      await shot.page.click("#restart");
      await shot.page.evaluate(() => window.circularPreview.advance(560));
      await shot.page.mouse.move(0, 0);
      await shot.page.evaluate(() => document.activeElement?.blur());
      await shot.page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      writeFileSync(
        file,
        await shot.page.screenshot({
          animations: "disabled",
          caret: "hide",
          fullPage: width !== null,
        }),
      );
    }
    // The layout as the author edits: wide, scrolled down to the scenario with the picture still
    // beside it; on a phone, the first screen, the picture with its controls under it
    // (preview-layout-1280.png, preview-layout-390.png).
    for (const [width, height] of [
      [1280, 900],
      [390, 844],
    ]) {
      const shot = await open(
        "?spiralVelocity=100&onCompletion=reverse-spiral&steps=600&actions=stop@300,start@340",
      );
      await shot.page.setViewportSize({ width, height });
      await shot.page.click("#play");
      await shot.page.click("#restart");
      await shot.page.evaluate(() => window.circularPreview.advance(420));
      if (width > 390) {
        await shot.page.locator("#paste-link").scrollIntoViewIfNeeded();
      }
      await shot.page.mouse.move(0, 0);
      await shot.page.evaluate(() => document.activeElement?.blur());
      await shot.page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      const file = process.env.PREVIEW_SCREENSHOT.replace(/\.png$/, `-layout-${width}.png`);
      writeFileSync(file, await shot.page.screenshot({ animations: "disabled", caret: "hide" }));
    }
    // The author's units and the "I want" helper, wide and narrow (preview-units-1280.png,
    // preview-units-390.png): the settings from the frame rate down to the spiral's band edge, and
    // wide the picture with its readout beside them.
    for (const width of [1280, 390]) {
      const shot = await open(
        "?angularVelocity=-150&spiralVelocity=20&maxSpiralRadius=150&steps=300",
      );
      await shot.page.setViewportSize({ width, height: 960 });
      await shot.page.click("#play");
      await shot.page.click("#restart");
      await shot.page.evaluate(() => window.circularPreview.advance(120));
      await shot.page.fill("#wanted-time", "7");
      await shot.page.mouse.move(0, 0);
      await shot.page.evaluate(() => document.activeElement?.blur());
      await shot.page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      const clip = await shot.page.evaluate((wide) => {
        const margin = 8;
        const sheet = document.querySelector(".sheet").getBoundingClientRect();
        const spiral = document
          .getElementById("setting-spiralVelocity")
          .closest("fieldset")
          .getBoundingClientRect();
        const readout = document.getElementById("readout").getBoundingClientRect();
        const right = wide
          ? document.querySelector(".stage").getBoundingClientRect().right
          : sheet.right;
        const bottom = Math.max(spiral.bottom, wide ? readout.bottom : 0) + margin;
        return {
          x: sheet.left - margin + scrollX,
          y: sheet.top - margin + scrollY,
          width: right - sheet.left + 2 * margin,
          height: bottom - sheet.top + margin,
        };
      }, width > 390);
      const file = process.env.PREVIEW_SCREENSHOT.replace(/\.png$/, `-units-${width}.png`);
      writeFileSync(
        file,
        await shot.page.screenshot({ animations: "disabled", caret: "hide", fullPage: true, clip }),
      );
    }
  }
  const errors = opened.flatMap((o) => o.errors);
  assert.deepEqual(errors, []);
});
