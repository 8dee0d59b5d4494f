// The picture: the canvas's grid, the spiral's band and the circle, the history's layers (the
// trails, the older markers), the newest markers, the object and, while paused after a host call,
// where the next step places it; with several objects, each with its trail in its own colour and
// its number beside it, the chosen object's circle, band and markers; the view fitted to the
// motion (each time the run starts again, on Fit view, and while playing when an object leaves
// it) and the canvas sized to its box. It draws each frame the store asks for.

import { insideView, setView, toCanvas, toWorld, viewScale } from "./canvas_space.js";
import { drawMarkerLayer, drawTrailLayer, extendLayers, redrawLayers } from "./history_layers.js";
import { $, canvas } from "./page_elements.js";
import { store, subscribe } from "./store.js";
import { firstKeptPoint, firstMarkerAlone, markerAt, pointX, pointY } from "./run_history.js";
import { colours, drawMarker, MarkerRadius, objectColours, ObjectRadius } from "./view_palette.js";

const context = canvas.getContext("2d");
// What the last frame drew, for the test interface.
export const frameDrawn = { markersAlone: 0 };

// Positions are the host's 16-bit values: a circle or a band larger than that can hold no position,
// and would fit the path to a dot.
const PositionReach = 32768;

// The box the view fits: for each object, the circle and the band about the start's centre, the
// positions kept, and the object where it is now (an event may have moved it since the last
// position).
function motionExtent() {
  const box = { minX: Infinity, maxX: -Infinity, minY: Infinity, maxY: -Infinity };
  const take = (x, y) => {
    box.minX = Math.min(box.minX, x);
    box.maxX = Math.max(box.maxX, x);
    box.minY = Math.min(box.minY, y);
    box.maxY = Math.max(box.maxY, y);
  };
  for (const live of store.runs) {
    const s = live.initial;
    let reach = Math.abs(s.radius) <= PositionReach ? Math.abs(s.radius) : 0;
    if (s.spiralStep !== 0) {
      reach = Math.max(reach, Math.min(Math.max(s.maxSpiralRadius, s.minSpiralRadius), 20000));
    }
    reach = Math.max(reach, 10);
    take(s.centreX - reach, s.centreY - reach);
    take(s.centreX + reach, s.centreY + reach);
    const history = live.history;
    for (let i = firstKeptPoint(history); i < history.points; i += 1) {
      take(pointX(history, i), pointY(history, i));
    }
    if (live.step > 0) {
      const at = store.module.position(live.object);
      take(at.x, at.y);
    }
  }
  return box;
}

// Every object's trail in its colour, for the layers: made again only when the runs change.
const trailsShown = { runs: null, histories: [], trails: [] };

function trails() {
  const { runs } = store;
  if (
    trailsShown.runs !== runs ||
    runs.some((run, index) => run.history !== trailsShown.histories[index])
  ) {
    trailsShown.runs = runs;
    trailsShown.histories = runs.map((run) => run.history);
    trailsShown.trails = runs.map((run) => ({
      history: run.history,
      colour: objectColours(runs.length, store.objectColour(run.number)).trail,
    }));
  }
  return trailsShown.trails;
}

function fitView() {
  const box = motionExtent();
  const width = canvas.width || 1;
  const height = canvas.height || 1;
  const spanX = Math.max(box.maxX - box.minX, 1);
  const spanY = Math.max(box.maxY - box.minY, 1);
  setView(
    (box.minX + box.maxX) / 2,
    (box.minY + box.maxY) / 2,
    Math.min(width / spanX, height / spanY) * 0.86,
  );
  redrawLayers(trails(), store.run.history);
}

// Brings the layers up to the run. When the object has left the view, a playing run is refitted;
// paused, or while dragged, the view stays where the author is looking and offers to refit.
function followRun() {
  const { module } = store;
  const outside = store.runs.some((live) => {
    if (live.step === 0) {
      return false;
    }
    const at = module.position(live.object);
    return !insideView(at.x, at.y);
  });
  if (outside && store.playing && !store.dragging) {
    fitView();
  } else {
    extendLayers(trails(), store.run.history);
  }
  const offer = $("refit-offer");
  const offered = outside && !(store.playing && !store.dragging);
  if (offer.hidden === offered) {
    offer.hidden = !offered;
  }
}

function gridSpacing() {
  const target = (70 * devicePixelRatio) / viewScale();
  const power = 10 ** Math.floor(Math.log10(target));
  for (const step of [1, 2, 5, 10]) {
    if (step * power >= target) {
      return step * power;
    }
  }
  return 10 * power;
}

// The grid with its labels: x along the bottom, y along the left. A label is drawn only where it
// fits whole, clear of the canvas's edges and of the other axis's labels.
function drawGrid() {
  const ctx = context;
  const ratio = devicePixelRatio;
  const spacing = gridSpacing();
  const [left, top] = toWorld(0, 0);
  const [right, bottom] = toWorld(canvas.width, canvas.height);
  const size = 11 * ratio;
  ctx.lineWidth = 1;
  ctx.font = `${size}px system-ui, sans-serif`;
  ctx.fillStyle = colours.label;
  const xLabels = [];
  const yLabels = [];
  for (let x = Math.ceil(left / spacing) * spacing; x <= right; x += spacing) {
    const [px] = toCanvas(x, 0);
    ctx.strokeStyle = x === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(Math.round(px) + 0.5, 0);
    ctx.lineTo(Math.round(px) + 0.5, canvas.height);
    ctx.stroke();
    xLabels.push([String(x), px + 3 * ratio]);
  }
  for (let y = Math.ceil(top / spacing) * spacing; y <= bottom; y += spacing) {
    const [, py] = toCanvas(0, y);
    ctx.strokeStyle = y === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(0, Math.round(py) + 0.5);
    ctx.lineTo(canvas.width, Math.round(py) + 0.5);
    ctx.stroke();
    yLabels.push([String(y), py - 4 * ratio]);
  }
  // The y labels' column, and the row of the x labels at the bottom.
  const column =
    4 * ratio + Math.max(0, ...yLabels.map(([text]) => ctx.measureText(text).width)) + 4 * ratio;
  const row = canvas.height - size - 8 * ratio;
  for (const [text, px] of xLabels) {
    if (px >= column && px + ctx.measureText(text).width <= canvas.width - 2 * ratio) {
      ctx.fillText(text, px, canvas.height - 5 * ratio);
    }
  }
  for (const [text, baseline] of yLabels) {
    if (baseline - size >= 0 && baseline <= row) {
      ctx.fillText(text, 4 * ratio, baseline);
    }
  }
}

// The newest few markers; those the object covers stand at the object, drawn about its disc once
// it is drawn (answered, to draw after it), so that none is hidden under it.
function drawNewestMarkers(objectAt) {
  const history = store.run.history;
  const covered = (ObjectRadius + MarkerRadius + 2) * devicePixelRatio;
  const atObject = [];
  let count = 0;
  for (let i = firstMarkerAlone(history); i < history.markerCount; i += 1) {
    const marker = markerAt(history, i);
    const [px, py] = toCanvas(marker.x, marker.y);
    if (objectAt && Math.hypot(px - objectAt[0], py - objectAt[1]) < covered) {
      atObject.push(marker.kind);
    } else {
      drawMarker(context, marker.kind, px, py);
    }
    count += 1;
  }
  frameDrawn.markersAlone = count;
  return atObject;
}

// An object's disc in its colour, ringed in white, at the pixel ratio given.
function drawDisc(ctx, px, py, colour, ratio) {
  ctx.fillStyle = colour;
  ctx.strokeStyle = "#ffffff";
  ctx.lineWidth = 2 * ratio;
  ctx.beginPath();
  ctx.arc(px, py, ObjectRadius * ratio, 0, 2 * Math.PI);
  ctx.fill();
  ctx.stroke();
}

function drawObject(px, py) {
  drawDisc(context, px, py, colours.object, devicePixelRatio);
}

// Where each object stands on the canvas, by its number, for a click to choose one: null for an
// object not placed yet. Kept from the last frame drawn.
export const objectsDrawn = [];

// Each of several objects' disc with its number beside it, drawn once into a small canvas of its
// own and then copied where the object stands, which costs a frame far less than drawing 64
// discs and texts: by object, for the count of objects and the pixel ratio they were drawn at.
const objectSprites = { objects: 0, ratio: 0, sprites: [] };

function objectSprite(number, objects) {
  const ratio = devicePixelRatio;
  if (objectSprites.objects !== objects || objectSprites.ratio !== ratio) {
    Object.assign(objectSprites, { objects, ratio, sprites: [] });
  }
  let sprite = objectSprites.sprites[number - 1];
  if (!sprite) {
    const disc = (ObjectRadius + 2) * ratio;
    const font = 11 * ratio;
    const canvasOf = document.createElement("canvas");
    canvasOf.width = Math.ceil(2 * disc + 3 * font);
    canvasOf.height = Math.ceil(2 * disc + font);
    const ctx = canvasOf.getContext("2d");
    const colour = objectColours(objects, store.objectColour(number)).object;
    // The disc's centre, below the number's line.
    const cx = disc;
    const cy = font + disc;
    drawDisc(ctx, cx, cy, colour, ratio);
    ctx.font = `${font}px system-ui, sans-serif`;
    ctx.textBaseline = "bottom";
    ctx.fillText(String(number), cx + (ObjectRadius + 2) * ratio, cy - ObjectRadius * ratio);
    sprite = { image: canvasOf, cx, cy };
    objectSprites.sprites[number - 1] = sprite;
  }
  return sprite;
}

// With several objects, each object where it stands: its disc in its colour and its number
// beside it; the chosen one is drawn after, ringed, above them all.
function drawOtherObjects(chosen) {
  const { runs, module } = store;
  objectsDrawn.length = runs.length;
  if (runs.length === 1) {
    objectsDrawn[0] = chosen.step > 0 ? toCanvas(...positionOf(module, chosen)) : null;
    return;
  }
  for (const live of runs) {
    if (live.step === 0) {
      objectsDrawn[live.number - 1] = null;
      continue;
    }
    const [px, py] = toCanvas(...positionOf(module, live));
    objectsDrawn[live.number - 1] = [px, py];
    if (live !== chosen) {
      const { image, cx, cy } = objectSprite(live.number, runs.length);
      context.drawImage(image, Math.round(px - cx), Math.round(py - cy));
    }
  }
}

function positionOf(module, live) {
  const { x, y } = module.position(live.object);
  return [x, y];
}

// Paused after a host call, a dashed ring where the module's next step will place the object;
// for a stopped object, where its first step will place it once started.
function drawNextPlacement(objectAt) {
  const live = store.run;
  if (store.playing || !live.acted) {
    return;
  }
  const next = store.nextPlacement();
  const stopped = next && !next.moved && store.snapshot().stopped !== 0;
  const ring = stopped ? store.placementOnceMoving() : next;
  if (!ring || !(next.moved || stopped)) {
    return;
  }
  const [nx, ny] = toCanvas(ring.x, ring.y);
  if (objectAt && Math.hypot(nx - objectAt[0], ny - objectAt[1]) < 1) {
    return;
  }
  const ctx = context;
  const ratio = devicePixelRatio;
  ctx.strokeStyle = colours.object;
  ctx.lineWidth = 2 * ratio;
  ctx.setLineDash([3 * ratio, 3 * ratio]);
  if (objectAt) {
    ctx.beginPath();
    ctx.moveTo(objectAt[0], objectAt[1]);
    ctx.lineTo(nx, ny);
    ctx.stroke();
  }
  ctx.beginPath();
  ctx.arc(nx, ny, ObjectRadius * ratio, 0, 2 * Math.PI);
  ctx.fillStyle = colours.background;
  ctx.fill();
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.font = `${11 * ratio}px system-ui, sans-serif`;
  ctx.fillStyle = colours.label;
  ctx.fillText(
    stopped ? "once started" : "next step",
    nx + (ObjectRadius + 4) * ratio,
    ny - (ObjectRadius + 2) * ratio,
  );
}

function draw(state) {
  const ctx = context;
  const live = store.run;
  ctx.fillStyle = colours.background;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  drawGrid();
  const [cx, cy] = toCanvas(state.centreX, state.centreY);
  const scale = viewScale();
  if (state.spiralStep !== 0) {
    const inner = Math.max(state.minSpiralRadius, 0) * scale;
    const outer = Math.max(state.maxSpiralRadius, 0) * scale;
    ctx.fillStyle = colours.band;
    ctx.beginPath();
    ctx.arc(cx, cy, Math.max(inner, outer), 0, 2 * Math.PI);
    ctx.arc(cx, cy, Math.min(inner, outer), 0, 2 * Math.PI, true);
    ctx.fill("evenodd");
    ctx.strokeStyle = colours.bandEdge;
    ctx.setLineDash([6 * devicePixelRatio, 4 * devicePixelRatio]);
    ctx.lineWidth = devicePixelRatio;
    for (const r of [inner, outer]) {
      ctx.beginPath();
      ctx.arc(cx, cy, r, 0, 2 * Math.PI);
      ctx.stroke();
    }
    ctx.setLineDash([]);
  }
  ctx.strokeStyle = colours.circle;
  ctx.lineWidth = devicePixelRatio;
  ctx.beginPath();
  ctx.arc(cx, cy, Math.abs(state.radius) * scale, 0, 2 * Math.PI);
  ctx.stroke();
  drawTrailLayer(ctx);
  const arm = 7 * devicePixelRatio;
  ctx.strokeStyle = colours.centre;
  ctx.lineWidth = 2 * devicePixelRatio;
  ctx.beginPath();
  ctx.moveTo(cx - arm, cy);
  ctx.lineTo(cx + arm, cy);
  ctx.moveTo(cx, cy - arm);
  ctx.lineTo(cx, cy + arm);
  ctx.stroke();
  drawMarkerLayer(ctx);
  const at = store.module.position(live.object);
  const objectAt = live.step > 0 ? toCanvas(at.x, at.y) : null;
  const atObject = drawNewestMarkers(objectAt);
  drawNextPlacement(objectAt);
  drawOtherObjects(live);
  if (objectAt) {
    if (store.runs.length === 1) {
      drawObject(objectAt[0], objectAt[1]);
    } else {
      const sprite = objectSprite(live.number, store.runs.length);
      context.drawImage(
        sprite.image,
        Math.round(objectAt[0] - sprite.cx),
        Math.round(objectAt[1] - sprite.cy),
      );
      // The chosen object, ringed.
      context.strokeStyle = colours.centre;
      context.lineWidth = 1.5 * devicePixelRatio;
      context.beginPath();
      context.arc(objectAt[0], objectAt[1], (ObjectRadius + 3) * devicePixelRatio, 0, 2 * Math.PI);
      context.stroke();
    }
    // The newest of each kind, about the object's disc.
    for (const kind of new Set(atObject.reverse())) {
      drawMarker(context, kind, objectAt[0], objectAt[1], { aroundObject: true });
    }
  }
  if (store.pointer) {
    const [wx, wy] = store.pointer;
    const text = `(${Math.trunc(wx)}, ${Math.trunc(wy)})`;
    ctx.font = `${12 * devicePixelRatio}px ui-monospace, monospace`;
    ctx.fillStyle = colours.label;
    ctx.textAlign = "right";
    // Under the Fit view button in the top right corner.
    ctx.fillText(text, canvas.width - 8 * devicePixelRatio, 48 * devicePixelRatio);
    ctx.textAlign = "left";
  }
}

function resizeCanvas() {
  const rect = canvas.getBoundingClientRect();
  const width = Math.max(1, Math.round(rect.width * devicePixelRatio));
  const height = Math.max(1, Math.round(rect.height * devicePixelRatio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    if (store.run) {
      fitView();
    }
  }
}

export function wireView() {
  resizeCanvas();
  new ResizeObserver(resizeCanvas).observe(canvas);
  subscribe("run", fitView);
  subscribe("frame", (state) => {
    followRun();
    draw(state);
  });
  $("fit-view").addEventListener("click", () => fitView());
  $("refit-offer").addEventListener("click", () => {
    fitView();
    $("refit-offer").hidden = true;
    $("view").focus();
  });
}
