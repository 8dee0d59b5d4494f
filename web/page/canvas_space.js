// The canvas's space: the view's centre and scale take the movement's coordinates to the canvas's
// pixels and back. The view (view.js) alone sets them, as it fits the run.

import { canvas } from "./page_elements.js";

const view = { centreX: 0, centreY: 0, scale: 1 };

export function setView(centreX, centreY, scale) {
  view.centreX = centreX;
  view.centreY = centreY;
  view.scale = scale;
}

export function viewScale() {
  return view.scale;
}

export function toCanvas(x, y) {
  const v = view;
  return [
    (x - v.centreX) * v.scale + canvas.width / 2,
    (y - v.centreY) * v.scale + canvas.height / 2,
  ];
}

export function toWorld(px, py) {
  const v = view;
  return [
    (px - canvas.width / 2) / v.scale + v.centreX,
    (py - canvas.height / 2) / v.scale + v.centreY,
  ];
}

export function insideView(x, y) {
  const [px, py] = toCanvas(x, y);
  const margin = 4 * devicePixelRatio;
  return (
    px >= margin && py >= margin && px <= canvas.width - margin && py <= canvas.height - margin
  );
}
