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

// What marks each of the module's step events, by its number (the index of its words in the
// vocabulary's stepEvents, as StepRuntime tells it): a red square where the movement stopped, a
// green ring where it reset, a violet diamond where the spiral or the whole movement turned back.
const MarkerShapes = [null, "square", "ring", "diamond", "diamond"];

// A marker's symbol centred on (px, py).
export function drawMarker(ctx, kind, px, py) {
  const r = MarkerRadius * devicePixelRatio;
  const shape = MarkerShapes[kind];
  ctx.lineWidth = 2 * devicePixelRatio;
  if (shape === "square") {
    ctx.fillStyle = colours.stopMarker;
    ctx.fillRect(px - r, py - r, 2 * r, 2 * r);
  } else if (shape === "ring") {
    ctx.strokeStyle = colours.resetMarker;
    ctx.beginPath();
    ctx.arc(px, py, r, 0, 2 * Math.PI);
    ctx.stroke();
  } else {
    ctx.fillStyle = colours.turnMarker;
    ctx.beginPath();
    ctx.moveTo(px, py - r);
    ctx.lineTo(px + r, py);
    ctx.lineTo(px, py + r);
    ctx.lineTo(px - r, py);
    ctx.closePath();
    ctx.fill();
  }
}
