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
import { commandOptions } from "./support/command_line.mjs";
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
      file: "sixty-five.png",
      bytes: handPng("?objects=65"),
      message: /"65" is outside 1 to 64/,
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

// Each frame of an APNG as whole RGBA pixels, composed as a viewer shows them, with its delay.
function decodeApng(bytes) {
  const chunks = readPngChunks(bytes);
  const header = new DataView(chunks[0].data.buffer, chunks[0].data.byteOffset);
  const width = header.getUint32(0);
  const height = header.getUint32(4);
  assert.equal(chunks[0].type, "IHDR");
  assert.deepEqual([header.getUint8(8), header.getUint8(9)], [8, 6], "8-bit RGBA");
  const control = chunks.find((chunk) => chunk.type === "acTL");
  const declared = new DataView(control.data.buffer, control.data.byteOffset).getUint32(0);
  const canvas = new Uint8Array(width * height * 4);
  const frames = [];
  let frame = null;
  const finish = () => {
    if (frame) {
      compose(canvas, width, frame);
      frames.push({ delay: frame.delay, pixels: canvas.slice() });
    }
  };
  for (const { type, data } of chunks) {
    const view = new DataView(data.buffer, data.byteOffset, data.byteLength);
    if (type === "fcTL") {
      finish();
      frame = {
        width: view.getUint32(4),
        height: view.getUint32(8),
        x: view.getUint32(12),
        y: view.getUint32(16),
        delay: [view.getUint16(20), view.getUint16(22)],
        dispose: view.getUint8(24),
        blend: view.getUint8(25),
        parts: [],
      };
    } else if (type === "IDAT" || type === "fdAT") {
      frame.parts.push(type === "IDAT" ? data : data.subarray(4));
    }
  }
  finish();
  return { width, height, declared, frames };
}

// PNG's row filters undone, then the frame's pixels put onto the canvas by its blend.
function compose(canvas, stride, frame) {
  const row = frame.width * 4;
  const raw = unzlibSync(joined(frame.parts));
  const pixels = new Uint8Array(row * frame.height);
  for (let y = 0; y < frame.height; y += 1) {
    const filter = raw[y * (row + 1)];
    for (let i = 0; i < row; i += 1) {
      const value = raw[y * (row + 1) + 1 + i];
      const left = i >= 4 ? pixels[y * row + i - 4] : 0;
      const up = y > 0 ? pixels[(y - 1) * row + i] : 0;
      const corner = i >= 4 && y > 0 ? pixels[(y - 1) * row + i - 4] : 0;
      const p = left + up - corner;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      const predicted = [0, left, up, (left + up) >> 1, paeth][filter];
      pixels[y * row + i] = (value + predicted) & 0xff;
    }
  }
  assert.equal(frame.dispose, 0, "each frame stays for the next");
  for (let y = 0; y < frame.height; y += 1) {
    for (let x = 0; x < frame.width; x += 1) {
      const from = y * row + x * 4;
      const to = ((frame.y + y) * stride + frame.x + x) * 4;
      // Over: a transparent pixel keeps the frame before; the page's are opaque or transparent.
      if (frame.blend === 0 || pixels[from + 3] !== 0) {
        canvas.set(pixels.subarray(from, from + 4), to);
      }
    }
  }
}

// The pixel of an RGBA frame nearest a picture point, as [r, g, b].
function pixelAt({ width, pixels }, [x, y]) {
  const at = (Math.round(y) * width + Math.round(x)) * 4;
  return [pixels[at], pixels[at + 1], pixels[at + 2]];
}

// The object's fill in the animation.
const ObjectColour = [0xd9, 0x48, 0x0f];
const near = (a, b) => a.every((value, i) => Math.abs(value - b[i]) <= 24);

describe("the animation", () => {
  const cases = [
    { name: "every step at 50 fps", every: "1", from: "1", to: "400", delay: [1, 50] },
    { name: "a span, a step in 4", every: "4", from: "101", to: "301", delay: [4, 50] },
  ];
  for (const { name, every, from, to, delay } of cases) {
    test(`${name}: its frames, delays and the object where the CSV has it`, async () => {
      const page = await session.open(shared);
      await page.selectOption("#animation-every", every);
      await page.fill("#animation-from", from);
      await page.fill("#animation-to", to);
      // The size said before it is made, once the fields are still.
      await page.waitForFunction(() =>
        /about [\d.,]+ (bytes|KB|MB)\.$/.test(
          document.querySelector("#animation-estimate").textContent,
        ),
      );
      const said = await page.textContent("#animation-estimate");
      const { file, suggested } = await exported(page, "#export-apng", `${name}.apng`);
      assert.equal(suggested, "circular.apng");
      const bytes = new Uint8Array(readFileSync(file));
      const [, number, unit] = said.match(/about ([\d.,]+) (bytes|KB|MB)/);
      const estimate = Number(number.replace(/,/g, "")) * { bytes: 1, KB: 1024, MB: 1 << 20 }[unit];
      assert.ok(
        estimate > bytes.length / 2 && estimate < bytes.length * 2,
        `estimated ${said}, made ${bytes.length} bytes`,
      );
      const animation = decodeApng(bytes);
      const steps = [];
      for (let step = Number(from); step <= Number(to); step += Number(every)) {
        steps.push(step);
      }
      assert.equal(animation.declared, steps.length);
      assert.equal(animation.frames.length, steps.length);
      for (const frame of animation.frames) {
        assert.deepEqual(frame.delay, delay);
      }
      const rows = (await csvOf(page))
        .trim()
        .split("\n")
        .slice(1)
        .map((line) => line.split(","));
      const where = async (step) => {
        const [, x, y] = rows[step - 1].map(Number);
        return page.evaluate(([px, py]) => window.circularPreview.picturePoint(px, py), [x, y]);
      };
      // The first, a middle one and the last: the object at its step's place, and not at the
      // place of a step far from it.
      for (const index of [0, Math.floor(steps.length / 2), steps.length - 1]) {
        const frame = { width: animation.width, pixels: animation.frames[index].pixels };
        const here = await where(steps[index]);
        assert.ok(near(pixelAt(frame, here), ObjectColour), `the object at step ${steps[index]}`);
        const other = steps[(index + Math.floor(steps.length / 3)) % steps.length];
        const there = await where(other);
        if (Math.hypot(there[0] - here[0], there[1] - here[1]) > 12) {
          assert.ok(!near(pixelAt(frame, there), ObjectColour), `nothing at step ${other}'s place`);
        }
      }
      assert.equal(
        pngText(readPngChunks(bytes), LinkKeyword),
        `?${(await scenarioOf(page)).query}`,
      );
    });
  }
});

// A file handed to the page as dropped on it.
async function drop(page, file, type) {
  const bytes = [...readFileSync(file)];
  const name = file.split("/").pop();
  await page.evaluate(
    ([data, fileName, mime]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(data)], fileName, { type: mime }));
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
    },
    [bytes, name, type],
  );
  await page.waitForSelector("#record-message:not([hidden])");
  return page.textContent("#record-message");
}

describe("each exported file dropped back on the page gives the same link", () => {
  const kinds = [
    { button: "#export-svg", name: "circular.svg", type: "image/svg+xml" },
    { button: "#export-png", name: "circular.png", type: "image/png" },
    { button: "#export-apng", name: "circular.apng", type: "image/apng" },
    { button: "#export-scenario", name: "circular-scenario.txt", type: "text/plain" },
  ];
  for (const { button, name, type } of kinds) {
    test(name, async () => {
      const page = await session.open(shared);
      await page.fill("#animation-to", "30");
      const { file, suggested } = await exported(page, button, `dropped-${name}`);
      assert.equal(suggested, name);
      const fresh = await session.open("?radius=33");
      const message = await drop(fresh, file, type);
      assert.match(message, /^Opened dropped-/);
      assert.equal((await scenarioOf(fresh)).query, (await scenarioOf(page)).query);
    });
  }

  for (const ticks of ["", "1s", "45"]) {
    test(`the SVG is the picture mvxhost run --svg draws, byte for byte, ticks "${ticks}"`, async () => {
      const page = await session.open(shared);
      await page.fill("#picture-ticks", ticks);
      const { file } = await exported(page, "#export-svg", `page-${ticks}.svg`);
      const drawn = join(folder, `mvxhost-${ticks}.svg`);
      const options = [...commandOptions(await scenarioOf(page)), "--svg", drawn];
      await mvxhostRunCsv(ticks ? [...options, "--ticks", ticks] : options);
      assert.ok(readFileSync(file).equals(readFileSync(drawn)), "the same bytes");
    });
  }

  test("ticks the picture refuses, and a span past the run, say why and save nothing", async () => {
    const page = await session.open(shared);
    let saved = 0;
    page.on("download", () => {
      saved += 1;
    });
    await page.fill("#picture-ticks", "0");
    await page.click("#export-svg");
    await page.waitForSelector('#share-message[data-kind="error"]');
    assert.match(await page.textContent("#share-message"), /The picture was not made: .*tick/i);
    await page.fill("#picture-ticks", "");
    await page.fill("#animation-to", "9999");
    await page.fill("#animation-from", "500");
    assert.match(await page.textContent("#animation-estimate"), /^Not possible: the span/);
    await page.click("#export-apng");
    await page.waitForFunction(() =>
      document.querySelector("#share-message").textContent.includes("animation was not made"),
    );
    assert.equal(saved, 0);
  });

  test("a picture too tall for a PNG says so and saves none; its SVG is saved whole", async () => {
    // The legend lists each of 300 events: the picture is some 16,000 pixels tall.
    const events = Array.from({ length: 300 }, (_, i) => `setRadius:60@${i + 1}`).join(",");
    const page = await session.open(`?steps=400&actions=${events}`);
    const saved = [];
    page.on("download", (download) => saved.push(download.suggestedFilename()));
    await page.click("#export-png");
    await page.waitForSelector('#share-message[data-kind="error"]');
    assert.match(
      await page.textContent("#share-message"),
      /^The picture was not made: at twice its size it would be 2,140 × [\d,]+ pixels, more than the 16,384 a side/,
    );
    const { file } = await exported(page, "#export-svg", "tall.svg");
    assert.match(readFileSync(file, "latin1"), /<svg [^>]*height="\d{5}"/);
    assert.deepEqual(saved, ["circular.svg"]);
  });

  test("the PNG is the picture at twice its size, drawn right after a restart too", async () => {
    const page = await session.open(shared);
    // The live canvas is blank for a moment after a restart; the picture is not drawn from it.
    await page.click("#restart");
    const { file } = await exported(page, "#export-png", "twice.png");
    const chunks = readPngChunks(new Uint8Array(readFileSync(file)));
    const view = new DataView(chunks[0].data.buffer, chunks[0].data.byteOffset);
    const { width, height } = await page.evaluate(() => window.circularPreview.pictureSize());
    const size = [view.getUint32(0), view.getUint32(4)];
    assert.deepEqual(size, [width * 2, height * 2]);
    const pixels = new Uint8Array(size[0] * size[1] * 4);
    compose(pixels, size[0], {
      x: 0,
      y: 0,
      width: size[0],
      height: size[1],
      dispose: 0,
      blend: 0,
      parts: chunks.filter((chunk) => chunk.type === "IDAT").map((chunk) => chunk.data),
    });
    // The path's colour, the legend's words and the paper: far more than a blank page's one.
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    assert.ok(colours.size > 8, `${colours.size} colours`);
  });
});

// A still PNG's RGBA pixels.
function stillPixels(bytes) {
  const chunks = readPngChunks(bytes);
  const view = new DataView(chunks[0].data.buffer, chunks[0].data.byteOffset);
  const [width, height] = [view.getUint32(0), view.getUint32(4)];
  const pixels = new Uint8Array(width * height * 4);
  compose(pixels, width, {
    x: 0,
    y: 0,
    width,
    height,
    dispose: 0,
    blend: 0,
    parts: chunks.filter((chunk) => chunk.type === "IDAT").map((chunk) => chunk.data),
  });
  return { width, height, pixels };
}

// The link an exported picture carries, as the page's query.
function carriedLink(file) {
  const bytes = readFileSync(file);
  if (file.endsWith(".png")) {
    return pngText(readPngChunks(new Uint8Array(bytes)), LinkKeyword).slice(1);
  }
  const found = bytes
    .toString("latin1")
    .match(/<metadata id="scenario-link">preview\.html\?([^<]*)<\/metadata>/);
  return found[1].replaceAll("&amp;", "&");
}

describe("the picture the page draws ahead", () => {
  for (const [kind, named] of [
    ["svg", "an SVG"],
    ["png", "a PNG"],
  ]) {
    test(`${named} exported right after an edit is of the scenario as edited`, async () => {
      const page = await session.open(shared);
      // A picture held for the scenario before the edit.
      await exported(page, `#export-${kind}`, `before-edit.${kind}`);
      await page.fill("#setting-radius", "75");
      const { file } = await exported(page, `#export-${kind}`, `after-edit.${kind}`);
      const { query } = await scenarioOf(page);
      assert.match(query, /radius=75/);
      assert.equal(carriedLink(file), query);
    });
  }

  test("exports asked for on either side of an edit each give their own scenario", async () => {
    const page = await session.open(shared);
    const before = (await scenarioOf(page)).query;
    const downloads = [];
    let third;
    const allThree = new Promise((resolve) => {
      third = resolve;
    });
    page.on("download", (download) => {
      downloads.push(download);
      if (downloads.length === 3) {
        third();
      }
    });
    // In one task: the first export waits on the worker when the edit and the second come.
    await page.evaluate(() => {
      document.querySelector("#export-png").click();
      const radius = document.querySelector("#setting-radius");
      radius.value = "75";
      radius.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector("#export-svg").click();
      document.querySelector("#export-png").click();
    });
    const edited = (await scenarioOf(page)).query;
    assert.notEqual(edited, before);
    await allThree;
    const links = [];
    for (const [index, download] of downloads.entries()) {
      const file = join(folder, `either-side-${index}-${download.suggestedFilename()}`);
      await download.saveAs(file);
      links.push([download.suggestedFilename(), carriedLink(file)]);
    }
    assert.deepEqual(
      links.sort(),
      [
        ["circular.png", before],
        ["circular.png", edited],
        ["circular.svg", edited],
      ].sort(),
    );
  });

  test("a page without workers draws the same SVG bytes and PNG pixels itself", async () => {
    const drawn = {};
    for (const workers of [true, false]) {
      const page = await session.open(shared);
      if (!workers) {
        await page.addInitScript(() => {
          window.Worker = undefined;
        });
        await page.reload();
        await page.evaluate(() => window.circularPreview.ready);
      }
      const svg = await exported(page, "#export-svg", `workers-${workers}.svg`);
      const png = await exported(page, "#export-png", `workers-${workers}.png`);
      drawn[workers] = {
        svg: readFileSync(svg.file),
        png: stillPixels(new Uint8Array(readFileSync(png.file))),
      };
    }
    assert.ok(drawn[true].svg.equals(drawn[false].svg), "the same SVG bytes");
    assert.deepEqual(drawn[true].png, drawn[false].png, "the same PNG pixels");
  });
});
