// PictureRaster, which draws the module's picture from its SVG text for the PNG, held to the
// browser drawing the same SVG: for a table of scenarios and seeded random ones, both at twice
// the picture's size, in headless Chromium. Glyphs of a caption can fall a pixel apart where the
// browser lays out SVG text its own way, so the two are compared in blocks of 4 x 4 pixels (2 x 2
// of the picture's): a mark left out, moved by half a pixel or painted another colour changes a
// block far more than that. And what it does not know, it refuses rather than draw part of it.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";

import { openBrowser } from "./support/browser.mjs";
import { jsonAnswer, previewExports, previewVocabulary } from "./support/preview_wasm.mjs";
import { randomPictureScenario } from "./support/random_pictures.mjs";

const Scale = 2;
// The most a block's mean may part, in each colour, of 255.
const BlockTolerance = 24;
const RandomCount = 8;
const Seed = 0x9a57e5;

const rasterSource = readFileSync(new URL("../page/picture_raster.js", import.meta.url), "utf8");

let browser;
let page;
let api;
before(async () => {
  api = previewExports();
  browser = await openBrowser();
  page = await browser.context.newPage();
  await page.addScriptTag({
    content: `${rasterSource.replace(/^export /m, "")}\nwindow.PictureRaster = PictureRaster;`,
  });
});
after(() => browser?.close());

function pictureSvg(query, ticks = "") {
  const picture = jsonAnswer(api, (q, t) => api.PictureText(...q, ...t), query, ticks);
  assert.equal(picture.problems, undefined, `${query}: ${JSON.stringify(picture.problems)}`);
  return picture.svg;
}

// Both drawings of the SVG, compared in the page: the largest difference of a block's mean, with
// where it is, or the raster's refusal.
function compared(svg) {
  return page.evaluate(
    async ([text, scale, block]) => {
      const [, width, height] = text.match(/<svg [^>]*width="(\d+)" height="(\d+)"/).map(Number);
      const canvas = (w, h) => {
        const made = document.createElement("canvas");
        made.width = w;
        made.height = h;
        return made;
      };
      const [w, h] = [width * scale, height * scale];
      const ours = canvas(w, h);
      try {
        window.PictureRaster.paint(ours.getContext("2d"), text, scale);
      } catch (error) {
        return { refused: error.message };
      }
      const image = new Image(w, h);
      image.src = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
      await image.decode();
      const theirs = canvas(w, h);
      const context = theirs.getContext("2d");
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, w, h);
      context.drawImage(image, 0, 0, w, h);
      const a = ours.getContext("2d").getImageData(0, 0, w, h).data;
      const b = context.getImageData(0, 0, w, h).data;
      let worst = { difference: 0, x: 0, y: 0 };
      for (let y = 0; y + block <= h; y += block) {
        for (let x = 0; x + block <= w; x += block) {
          for (let channel = 0; channel < 3; channel += 1) {
            let sum = 0;
            for (let dy = 0; dy < block; dy += 1) {
              for (let dx = 0; dx < block; dx += 1) {
                const i = ((y + dy) * w + x + dx) * 4 + channel;
                sum += a[i] - b[i];
              }
            }
            const difference = Math.abs(sum) / (block * block);
            if (difference > worst.difference) {
              worst = { difference, x: x / scale, y: y / scale };
            }
          }
        }
      }
      // A blank drawing would agree with a blank one: the picture must have drawn something.
      let inked = 0;
      for (let i = 0; i < a.length; i += 4) {
        inked += a[i] !== 255 || a[i + 1] !== 255 || a[i + 2] !== 255 ? 1 : 0;
      }
      return { worst, inked };
    },
    [svg, Scale, 4],
  );
}

const table = [
  { name: "the default circle, its start caption over the grid", query: "steps=1000" },
  {
    name: "ticks with their times, action markers and a stop",
    query: "spiralVelocity=1&steps=600&actions=setSpeed:50@100,stop@400",
    ticks: "1s",
  },
  {
    name: "a spiral reversing at its band, thousands of turns of path",
    query: "steps=40000&spiralVelocity=3&onCompletion=2&radius=51",
  },
  {
    name: "a formation of eight round the circle",
    query: "steps=2000&spiralVelocity=2&onCompletion=1&objects=8&spread=0:360",
  },
  {
    name: "a centre moved and a radius set while it runs",
    query: "steps=500&actions=setCentreX:300@120,setRadius:20@300,reverse@400",
    ticks: "45",
  },
];

describe("PictureRaster draws the module's pictures as the browser draws their SVG", () => {
  const cases = [...table];
  before(() => {
    const words = previewVocabulary(api);
    for (let index = 0; index < RandomCount; index += 1) {
      const { query, ticks } = randomPictureScenario(Seed, index, words);
      cases.push({ name: `random scenario ${index} (seed ${Seed}): ${query}`, query, ticks });
    }
  });
  test("for a table of scenarios and seeded random ones", async () => {
    assert.ok(cases.length > table.length, "the random scenarios were made");
    const parted = [];
    for (const { name, query, ticks } of cases) {
      const { refused, worst, inked } = await compared(pictureSvg(query, ticks));
      if (refused) {
        parted.push(`${name}: refused: ${refused}`);
      } else if (worst.difference > BlockTolerance || inked < 10000) {
        parted.push(
          `${name}: a block parts by ${worst.difference.toFixed(1)} at (${worst.x}, ${worst.y}),` +
            ` ${inked} pixels inked`,
        );
      }
    }
    assert.deepEqual(parted, []);
  });

  test("a group inside a clipped group leaves the clip to the end of the outer one", async () => {
    const svg =
      '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">\n' +
      '<clipPath id="c"><rect x="10" y="10" width="20" height="20"/></clipPath>\n' +
      '<g clip-path="url(#c)"><g stroke="#000000"><line x1="0" y1="15" x2="60" y2="15"/></g>\n' +
      '<rect x="0" y="20" width="60" height="5" fill="#ff0000"/></g>\n</svg>';
    const { refused, worst } = await compared(svg);
    assert.equal(refused, undefined);
    assert.ok(worst.difference <= BlockTolerance, JSON.stringify(worst));
  });
});

// What PictureRaster says of an SVG it refuses, or null where it draws it.
function refusal(svg) {
  return page.evaluate((text) => {
    try {
      window.PictureRaster.paint(document.createElement("canvas").getContext("2d"), text, 1);
      return null;
    } catch (error) {
      return error.message;
    }
  }, svg);
}

describe("PictureRaster refuses what it does not know", () => {
  const head =
    '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">\n';
  const refusals = [
    ["an element", '<ellipse cx="5" cy="5" rx="3" ry="2"/>'],
    ["an attribute", '<rect x="1" y="1" width="5" height="5" opacity="0.5"/>'],
    ["a transform", '<g transform="scale(2)"><rect width="5" height="5"/></g>'],
    ["a colour it cannot read", '<rect width="5" height="5" fill="rgb(1, 2, 3)"/>'],
    ["a curve", '<path d="M0 0C1 1 2 2 3 3"/>'],
    ["text in pieces", '<text x="1" y="9">a<tspan>b</tspan></text>'],
    ["a character reference", '<text x="1" y="9">&#65;</text>'],
    ["a comment", "<!-- a note -->"],
    ["a group left open", '<g stroke="black"><line x1="0" y1="0" x2="5" y2="5"/>'],
    ["a clip it was not given", '<g clip-path="url(#elsewhere)"></g>'],
    ["a number it cannot read", '<circle cx="5" cy="five" r="2"/>'],
  ];
  test("the parts the pictures use, drawn, as the control", async () => {
    const parts =
      '<g fill="#123456"><rect width="5" height="5"/><text x="1" y="9">a &amp; b</text></g>';
    assert.equal(await refusal(`${head}${parts}\n</svg>`), null);
  });
  for (const [name, part] of refusals) {
    test(name, async () => {
      assert.match((await refusal(`${head}${part}\n</svg>`)) ?? "drawn", /is not drawn here/);
    });
  }
  test("a view box other than the picture's size", async () => {
    const scaled = head.replace('viewBox="0 0 40 30"', 'viewBox="0 0 20 15"');
    assert.match((await refusal(`${scaled}</svg>`)) ?? "drawn", /view box/);
  });
});
