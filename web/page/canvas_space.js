// The canvas and its space: the view's centre and scale (page.view) take the movement's
// coordinates to the canvas's pixels and back; and the colours and sizes of what the view draws.

import { page, $ } from "./page_state.js";

export const canvas = $("view");

export const colours = {
  background: "#fbfcfe",
  grid: "#e6eaf0",
  axis: "#c5ccd8",
  band: "rgba(79, 125, 243, 0.10)",
  bandEdge: "rgba(79, 125, 243, 0.45)",
  circle: "rgba(32, 41, 58, 0.25)",
  trail: "#4f7df3",
  centre: "#20293a",
  object: "#f26b3a",
  stopMarker: "#d63a3a",
  resetMarker: "#2f9e6b",
  turnMarker: "#9b5de5",
  label: "#5b6577",
};

// Sizes in CSS pixels: the object's disc and a marker's half width.
export const ObjectRadius = 7;
export const MarkerRadius = 6;

export function toCanvas(x, y) {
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

// A stop and a start made by an event, which no step of the module tells: the page's own kinds.
export const StoppedByEvent = "stopped by an event";
export const StartedByEvent = "started by an event";

// What marks each of the module's step events, by its number (the index of its words in the
// vocabulary's stepEvents, as StepRuntime tells it), and a stop or a start made by an event: a red
// square where the movement stopped, a green ring where it reset, a violet diamond where the
// spiral or the whole movement turned back, a green triangle where an event started it.
const MarkerShapes = {
  1: "square", 2: "ring", 3: "diamond", 4: "diamond", [StoppedByEvent]: "square", [StartedByEvent]: "triangle",
};
const MarkerColours = { square: "stopMarker", ring: "resetMarker", diamond: "turnMarker", triangle: "resetMarker" };

function markerPath(ctx, shape, px, py, r) {
  ctx.beginPath();
  if (shape === "square") {
    ctx.rect(px - r, py - r, 2 * r, 2 * r);
  } else if (shape === "ring") {
    ctx.arc(px, py, r, 0, 2 * Math.PI);
  } else if (shape === "triangle") {
    ctx.moveTo(px - r * 0.8, py - r);
    ctx.lineTo(px + r, py);
    ctx.lineTo(px - r * 0.8, py + r);
    ctx.closePath();
  } else {
    ctx.moveTo(px, py - r);
    ctx.lineTo(px + r, py);
    ctx.lineTo(px, py + r);
    ctx.lineTo(px - r, py);
    ctx.closePath();
  }
}

// A marker's symbol centred on (px, py). Around the object, it is drawn as an outline about the
// object's disc, so that it stands at the object without being hidden by it.
export function drawMarker(ctx, kind, px, py, { aroundObject = false } = {}) {
  const shape = MarkerShapes[kind] || "diamond";
  const colour = colours[MarkerColours[shape]];
  ctx.lineWidth = 2 * devicePixelRatio;
  if (aroundObject) {
    markerPath(ctx, shape, px, py, (ObjectRadius + 5) * devicePixelRatio);
    ctx.strokeStyle = colour;
    ctx.lineWidth = 2.5 * devicePixelRatio;
    ctx.stroke();
    return;
  }
  markerPath(ctx, shape, px, py, MarkerRadius * devicePixelRatio);
  if (shape === "ring") {
    ctx.strokeStyle = colour;
    ctx.stroke();
  } else {
    ctx.fillStyle = colour;
    ctx.fill();
  }
}
