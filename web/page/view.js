// The picture: the canvas, its grid, the spiral's band and the circle, the trail drawn on a layer
// of its own, the markers and the object; the view fitted to the motion and the canvas sized to
// its box.

import { page, $ } from "./page_state.js";

export const canvas = $("view");
const context = canvas.getContext("2d");
const trailLayer = document.createElement("canvas");
const trailContext = trailLayer.getContext("2d");
const colours = {
  background: "#fbfcfe",
  grid: "#e6eaf0",
  axis: "#c5ccd8",
  band: "rgba(79, 125, 243, 0.10)",
  bandEdge: "rgba(79, 125, 243, 0.45)",
  circle: "rgba(32, 41, 58, 0.25)",
  trail: "#4f7df3",
  centre: "#20293a",
  object: "#f26b3a",
  stopped: "#d63a3a",
  reset: "#2f9e6b",
  reversed: "#9b5de5",
  label: "#5b6577",
};

function motionExtent() {
  const live = page.live;
  const s = live.initial;
  let reach = Math.abs(s.radius);
  if (s.spiralStep !== 0) {
    reach = Math.max(reach, Math.min(Math.max(s.maxSpiralRadius, s.minSpiralRadius), 20000));
  }
  reach = Math.max(reach, 10);
  let box = { minX: s.centreX - reach, maxX: s.centreX + reach, minY: s.centreY - reach, maxY: s.centreY + reach };
  const b = live.bounds;
  if (b) {
    box = {
      minX: Math.min(box.minX, b.minX), maxX: Math.max(box.maxX, b.maxX),
      minY: Math.min(box.minY, b.minY), maxY: Math.max(box.maxY, b.maxY),
    };
  }
  return box;
}

export function fitView() {
  const box = motionExtent();
  const width = canvas.width || 1;
  const height = canvas.height || 1;
  const spanX = Math.max(box.maxX - box.minX, 1);
  const spanY = Math.max(box.maxY - box.minY, 1);
  page.view = {
    centreX: (box.minX + box.maxX) / 2,
    centreY: (box.minY + box.maxY) / 2,
    scale: Math.min(width / spanX, height / spanY) * 0.86,
  };
  redrawTrail();
}

function toCanvas(x, y) {
  const v = page.view;
  return [(x - v.centreX) * v.scale + canvas.width / 2, (y - v.centreY) * v.scale + canvas.height / 2];
}

export function toWorld(px, py) {
  const v = page.view;
  return [(px - canvas.width / 2) / v.scale + v.centreX, (py - canvas.height / 2) / v.scale + v.centreY];
}

export function insideView(x, y) {
  const [px, py] = toCanvas(x, y);
  const margin = 4 * devicePixelRatio;
  return px >= margin && py >= margin && px <= canvas.width - margin && py <= canvas.height - margin;
}

function redrawTrail() {
  trailLayer.width = canvas.width;
  trailLayer.height = canvas.height;
  if (page.live) {
    page.live.drawn = 0;
    extendTrail();
  }
}

// Draws the points not yet on the trail layer; the path breaks where a position wraps at the
// host's 16-bit limit.
export function extendTrail() {
  const live = page.live;
  if (live.count - live.drawn < 1) {
    return;
  }
  const ctx = trailContext;
  ctx.strokeStyle = colours.trail;
  ctx.lineWidth = 1.6 * devicePixelRatio;
  ctx.lineJoin = "round";
  ctx.lineCap = "round";
  ctx.beginPath();
  let start = Math.max(live.drawn - 1, 0);
  let [px, py] = toCanvas(live.xs[start], live.ys[start]);
  ctx.moveTo(px, py);
  for (let i = start + 1; i < live.count; i += 1) {
    const [qx, qy] = toCanvas(live.xs[i], live.ys[i]);
    if (Math.abs(live.xs[i] - live.xs[i - 1]) > 32768 || Math.abs(live.ys[i] - live.ys[i - 1]) > 32768) {
      ctx.moveTo(qx, qy);
    } else {
      ctx.lineTo(qx, qy);
    }
    px = qx;
    py = qy;
  }
  if (live.count === 1) {
    ctx.lineTo(px + 0.01, py);
  }
  ctx.stroke();
  live.drawn = live.count;
}

function gridSpacing() {
  const target = 70 * devicePixelRatio / page.view.scale;
  const power = 10 ** Math.floor(Math.log10(target));
  for (const step of [1, 2, 5, 10]) {
    if (step * power >= target) {
      return step * power;
    }
  }
  return 10 * power;
}

function drawGrid() {
  const ctx = context;
  const spacing = gridSpacing();
  const [left, top] = toWorld(0, 0);
  const [right, bottom] = toWorld(canvas.width, canvas.height);
  ctx.lineWidth = 1;
  ctx.font = `${11 * devicePixelRatio}px system-ui, sans-serif`;
  ctx.fillStyle = colours.label;
  for (let x = Math.ceil(left / spacing) * spacing; x <= right; x += spacing) {
    const [px] = toCanvas(x, 0);
    ctx.strokeStyle = x === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(Math.round(px) + 0.5, 0);
    ctx.lineTo(Math.round(px) + 0.5, canvas.height);
    ctx.stroke();
    ctx.fillText(String(x), px + 3 * devicePixelRatio, canvas.height - 5 * devicePixelRatio);
  }
  for (let y = Math.ceil(top / spacing) * spacing; y <= bottom; y += spacing) {
    const [, py] = toCanvas(0, y);
    ctx.strokeStyle = y === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(0, Math.round(py) + 0.5);
    ctx.lineTo(canvas.width, Math.round(py) + 0.5);
    ctx.stroke();
    ctx.fillText(String(y), 4 * devicePixelRatio, py - 4 * devicePixelRatio);
  }
}

function drawMarker(marker) {
  const ctx = context;
  const [px, py] = toCanvas(marker.x, marker.y);
  const r = 6 * devicePixelRatio;
  ctx.lineWidth = 2 * devicePixelRatio;
  if (marker.kind === "stopped") {
    ctx.fillStyle = colours.stopped;
    ctx.fillRect(px - r, py - r, 2 * r, 2 * r);
  } else if (marker.kind === "reset") {
    ctx.strokeStyle = colours.reset;
    ctx.beginPath();
    ctx.arc(px, py, r, 0, 2 * Math.PI);
    ctx.stroke();
  } else {
    ctx.fillStyle = colours.reversed;
    ctx.beginPath();
    ctx.moveTo(px, py - r);
    ctx.lineTo(px + r, py);
    ctx.lineTo(px, py + r);
    ctx.lineTo(px - r, py);
    ctx.closePath();
    ctx.fill();
  }
}

export function draw(state = page.module.snapshot(page.live.object)) {
  const ctx = context;
  const live = page.live;
  const { api } = page.module;
  ctx.fillStyle = colours.background;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  drawGrid();
  const [cx, cy] = toCanvas(state.centreX, state.centreY);
  const scale = page.view.scale;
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
    ctx.lineWidth = 1 * devicePixelRatio;
    for (const r of [inner, outer]) {
      ctx.beginPath();
      ctx.arc(cx, cy, r, 0, 2 * Math.PI);
      ctx.stroke();
    }
    ctx.setLineDash([]);
  }
  ctx.strokeStyle = colours.circle;
  ctx.lineWidth = 1 * devicePixelRatio;
  ctx.beginPath();
  ctx.arc(cx, cy, Math.abs(state.radius) * scale, 0, 2 * Math.PI);
  ctx.stroke();
  ctx.drawImage(trailLayer, 0, 0);
  const arm = 7 * devicePixelRatio;
  ctx.strokeStyle = colours.centre;
  ctx.lineWidth = 2 * devicePixelRatio;
  ctx.beginPath();
  ctx.moveTo(cx - arm, cy);
  ctx.lineTo(cx + arm, cy);
  ctx.moveTo(cx, cy - arm);
  ctx.lineTo(cx, cy + arm);
  ctx.stroke();
  for (const marker of live.markers) {
    drawMarker(marker);
  }
  if (live.step > 0) {
    const [ox, oy] = toCanvas(api.ObjectX(live.object), api.ObjectY(live.object));
    ctx.fillStyle = colours.object;
    ctx.strokeStyle = "#ffffff";
    ctx.lineWidth = 2 * devicePixelRatio;
    ctx.beginPath();
    ctx.arc(ox, oy, 7 * devicePixelRatio, 0, 2 * Math.PI);
    ctx.fill();
    ctx.stroke();
  }
  if (page.pointerWorld) {
    const [wx, wy] = page.pointerWorld;
    const text = `(${Math.trunc(wx)}, ${Math.trunc(wy)})`;
    ctx.font = `${12 * devicePixelRatio}px ui-monospace, monospace`;
    ctx.fillStyle = colours.label;
    ctx.textAlign = "right";
    ctx.fillText(text, canvas.width - 8 * devicePixelRatio, 16 * devicePixelRatio);
    ctx.textAlign = "left";
  }
}

export function resizeCanvas() {
  const rect = canvas.getBoundingClientRect();
  const width = Math.max(1, Math.round(rect.width * devicePixelRatio));
  const height = Math.max(1, Math.round(rect.height * devicePixelRatio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    if (page.live) {
      fitView();
    }
  }
}
