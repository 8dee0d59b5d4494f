// The page's one call for the author's picture, module.picture(query, { ticks }), through the
// bridge as the page loads it (the built module inlined in module_bridge.js), in Node: the SVG
// and its size, the mapping of game points to its pixels, each object's colour, the refusals,
// and the link the picture carries, which reopens the same picture.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";

let bridge;

before(async () => {
  const source = readFileSync(new URL("../page/module_bridge.js", import.meta.url), "utf8");
  const wasm = readFileSync(process.env.PREVIEW_WASM).toString("base64");
  const inlined = source.replace("__WASM_BASE64__", wasm);
  const { loadModule } = await import(
    `data:text/javascript;base64,${Buffer.from(inlined).toString("base64")}`
  );
  bridge = await loadModule();
});

// The value of an attribute of the first element that matches, as a number.
function attribute(svg, element, name) {
  const found = svg.match(new RegExp(`<${element}[^>]* ${name}="([^"]*)"`));
  assert.ok(found, `no ${element} with ${name}`);
  return Number(found[1]);
}

describe("module.picture", () => {
  test("gives the picture with its size, and maps a game point to where the picture drew it", () => {
    const picture = bridge.picture("steps=100");
    assert.equal(picture.problems, undefined);
    assert.ok(picture.svg.startsWith('<?xml version="1.0" encoding="UTF-8"?>\n<svg '));
    assert.equal(picture.width, attribute(picture.svg, "svg", "width"));
    assert.equal(picture.height, attribute(picture.svg, "svg", "height"));
    // The default movement's first step places the object at (250, 200): the start point.
    const start = picture.svg.match(/<circle cx="([\d.]+)" cy="([\d.]+)" r="6" fill="#2e9d3a"/);
    assert.ok(start, "the start point is drawn");
    const [x, y] = picture.toPicture(250, 200);
    assert.deepEqual([x.toFixed(1), y.toFixed(1)], [start[1], start[2]]);
    assert.deepEqual(picture.colours, ["#1f5fa8"]);
  });

  test("tells the objects of a formation apart by their colours, object 1 keeping the path's", () => {
    const picture = bridge.picture("objects=9&spread=0:360&steps=60");
    assert.deepEqual(picture.colours, [
      "#1f5fa8",
      "#0072b2",
      "#d55e00",
      "#009e73",
      "#cc79a7",
      "#e69f00",
      "#56b4e9",
      "#000000",
      "#0072b2",
    ]);
    for (const [index, colour] of picture.colours.entries()) {
      assert.match(
        picture.svg,
        new RegExp(`data-object="${index + 1}" [^>]*fill="${colour}"`),
        `object ${index + 1}'s start in its colour`,
      );
    }
  });

  test("carries the scenario's link, which reopens the same picture", () => {
    const query =
      "radius=90&spiralVelocity=30&onCompletion=reset&objects=3&spread=0:360&2.radius=40&" +
      "steps=2s&fps=50&actions=stop@1s%232,setRadius:60@70";
    const picture = bridge.picture(query, { ticks: "0.5s" });
    const link = picture.svg.match(
      /<metadata id="scenario-link">preview\.html\?([^<]*)<\/metadata>/,
    );
    assert.ok(link, "the picture carries its link");
    const reopened = bridge.picture(link[1].replaceAll("&amp;", "&"), { ticks: "0.5s" });
    assert.equal(reopened.svg, picture.svg);
    assert.match(picture.svg, /<circle class="tick" /, "the ticks asked for are drawn");
    assert.doesNotMatch(bridge.picture(query).svg, /class="tick"/, "no ticks by default");
  });

  test("refuses a scenario or ticks it cannot draw, saying why", () => {
    const cases = [
      { query: "steps=lots", ticks: "", kind: "steps" },
      { query: "steps=100", ticks: "0", kind: "ticks" },
      { query: "steps=100&fps=30", ticks: "0.01s", kind: "ticks" },
      { query: "objects=2&actions=stop@5%233", ticks: "", kind: "actions" },
    ];
    for (const { query, ticks, kind } of cases) {
      const answer = bridge.picture(query, { ticks });
      assert.equal(answer.svg, undefined, query);
      assert.ok(
        answer.problems.some((problem) => problem.kind === kind),
        `${query} ticks ${ticks}: ${JSON.stringify(answer.problems)}`,
      );
    }
  });
});
