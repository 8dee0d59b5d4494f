// The canvas's space: the view's centre and scale (page.view) take the movement's coordinates to
// the canvas's pixels and back.

import { canvas } from "./page_elements.js";
import { page } from "./page_state.js";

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
