// The files that share a run: the scenario file, read by the Linux mvxhost to the same run and
// opened again by the page; the picture (SVG, PNG) and the animation (APNG), which carry the
// link back to the page; and the files the page refuses, which change nothing.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, describe, test } from "node:test";
import { unzlibSync, zlibSync } from "fflate";

import {
  LinkKeyword,
  PngSignature,
  endChunk,
  headerChunk,
  joined,
  pngChunk,
  pngText,
  readPngChunks,
  textChunk,
} from "../page/png_chunks.js";
import { pageSession } from "./support/browser.mjs";
import { assertSameCsv } from "./support/csv_compare.mjs";
import { mvxhostRunCsv } from "./support/mvxhost.mjs";

const session = pageSession();
const folder = mkdtempSync(join(tmpdir(), "circular-share-"));
after(() => rmSync(folder, { recursive: true, force: true }));

const scenarioOf = (page) => page.evaluate(() => window.circularPreview.scenario());
const csvOf = (page) => page.evaluate(() => window.circularPreview.csv());

// The file a button's export hands to the browser, saved into the test's folder.
async function exported(page, button, name) {
  const download = page.waitForEvent("download");
  await page.click(button);
  const file = join(folder, name);
  await (await download).saveAs(file);
  return { file, suggested: (await download).suggestedFilename() };
}

// The file opened by the page's file input, and the message it answered.
async function opened(page, file) {
  await page.evaluate(() => {
    document.querySelector("#record-message").hidden = true;
  });
  await page.setInputFiles("#record-file", file);
  await page.waitForSelector("#record-message:not([hidden])");
  return {
    text: await page.textContent("#record-message"),
    kind: await page.getAttribute("#record-message", "data-kind"),
  };
}

// Settings, a frame rate of 50, and events by step and by time, one of them a getter.
const shared =
  "?radius=90&angularVelocity=-9&spiralVelocity=4&maxSpiralRadius=160&steps=400&fps=50" +
  "&actions=stop@2s,start@3.5s,setRadius:120@260,getAngle@300,reverse@301";

describe("the scenario file", () => {
  test("gives the same run in the Linux mvxhost, and opens the same scenario again", async () => {
    const page = await session.open(shared);
    const written = await scenarioOf(page);
    const { file, suggested } = await exported(page, "#export-scenario", "scenario.txt");
    assert.equal(suggested, "circular-scenario.txt");
    const text = readFileSync(file, "utf8");
    // The command it holds, run as written, with the file and the CSV in the test's folder.
    const command = text.split("\n").find((line) => line.startsWith("#   mvxhost run "));
    const words = command.slice("#   ".length).split(" ");
    assert.deepEqual(words.slice(0, 3), ["mvxhost", "run", "orvant-circular.mvx"]);
    assert.deepEqual(words.slice(-4), [
      "--scenario",
      "circular-scenario.txt",
      "--csv",
      "circular.csv",
    ]);
    const { csv } = await mvxhostRunCsv([...words.slice(3, -4), "--scenario", file]);
    assertSameCsv(await csvOf(page), csv, "the scenario file's run");
    // Each event on a line of its own, as written.
    assert.deepEqual(
      text.split("\n").filter((line) => line !== "" && !line.startsWith("#")),
      ["stop@2s", "start@3.5s", "setRadius:120@260", "getAngle@300", "reverse@301"],
    );

    const fresh = await session.open();
    const answer = await opened(fresh, file);
    assert.equal(answer.kind, "info", answer.text);
    assert.equal((await scenarioOf(fresh)).query, written.query);
  });

  test("without its link line, its events join the settings the page has", async () => {
    const file = join(folder, "events-only.txt");
    writeFileSync(file, "# stops and starts\nstop@50\n\nstart@80   # again\n");
    const page = await session.open("?radius=70&steps=120");
    await opened(page, file);
    assert.equal((await scenarioOf(page)).query, "radius=70&steps=120&actions=stop@50,start@80");
  });
});

// A PNG made by hand: the page's framing, with a link or not.
function handPng(link) {
  const pixels = new Uint8Array([0, 255, 255, 255, 255]);
  const texts = link === null ? [] : [textChunk(LinkKeyword, link)];
  return joined([
    PngSignature,
    headerChunk(1, 1),
    ...texts,
    pngChunk("IDAT", zlibSync(pixels)),
    endChunk(),
  ]);
}

describe("a file the page cannot open changes nothing", () => {
  const damaged = handPng("?radius=50");
  damaged[damaged.length - 20] ^= 0xff;
  const cases = [
    {
      name: "a scenario file with a bad line",
      file: "bad.txt",
      bytes: "stop@5\nsetRadius@6\n",
      message: /line 2/,
    },
    {
      name: "a scenario file whose link is refused",
      file: "refused.txt",
      bytes: "# preview link: ?radius=oops\nstop@5\n",
      message: /radius/,
    },
    { name: "a PNG with no link", file: "plain.png", bytes: handPng(null), message: /no link/ },
    { name: "a damaged PNG", file: "damaged.png", bytes: damaged, message: /damaged|cut short/ },
    {
      name: "a PNG whose link the page refuses",
      file: "formation.png",
      bytes: handPng("?objects=3"),
      message: /objects=3/,
    },
    {
      name: "an SVG with no metadata",
      file: "plain.svg",
      bytes: '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>',
      message: /no link/,
    },
    {
      name: "an SVG that is not whole",
      file: "cut.svg",
      bytes: '<svg xmlns="http://www.w3.org/2000/svg"><metadata>?radius=5',
      message: /damaged/,
    },
  ];
  for (const { name, file, bytes, message } of cases) {
    test(name, async () => {
      const page = await session.open("?radius=77&steps=200&actions=stop@9");
      const before = await scenarioOf(page);
      const path = join(folder, file);
      writeFileSync(path, bytes);
      const answer = await opened(page, path);
      assert.equal(answer.kind, "error", answer.text);
      assert.match(answer.text, /Not opened, and nothing changed/);
      assert.match(answer.text, message);
      assert.deepEqual(await scenarioOf(page), before);
    });
  }
});

