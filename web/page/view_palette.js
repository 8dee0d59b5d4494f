// How the view draws what it draws: the colours and sizes of the picture, and the symbol that
// marks each kind of marker on it.

import { StartedByEvent, StoppedByEvent } from "./run_history.js";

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

// What marks each of the module's step events, by its number (the index of its words in the
// vocabulary's stepEvents, as StepRuntime tells it), and a stop or a start made by an event: a red
// square where the movement stopped, a green ring where it reset, a violet diamond where the
// spiral or the whole movement turned back, a green triangle where an event started it.
const MarkerShapes = {
  1: "square",
  2: "ring",
  3: "diamond",
  4: "diamond",
  [StoppedByEvent]: "square",
  [StartedByEvent]: "triangle",
};
const MarkerColours = {
  square: "stopMarker",
  ring: "resetMarker",
  diamond: "turnMarker",
  triangle: "resetMarker",
};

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

// The colour that marks a kind of marker, for the timeline's ticks.
export function markerColour(kind) {
  return colours[MarkerColours[MarkerShapes[kind] || "diamond"]];
}

// Each of several objects in its colour in the exported picture (`pictureColour`, "#rrggbb"),
// so that the live view and the file an author sends tell the objects apart alike; its trail a
// little lighter. One object keeps the live view's own.
export function objectColours(objects, pictureColour) {
  if (objects === 1) {
    return { object: colours.object, trail: colours.trail };
  }
  return { object: pictureColour, trail: `${pictureColour}bf` };
}
