// The view's two layers of the live runs' histories, kept as the runs go instead of drawn every
// frame: the trails, each object's in its colour, and above them the markers of the chosen
// object's run older than the newest few, which the view draws alone. Each point and marker is
// drawn into its layer once; the layers are drawn again from the kept histories (run_history.js)
// only when the view is refitted or resized, so that a frame costs the same at any step.

import { toCanvas } from "./canvas_space.js";
import { canvas } from "./page_elements.js";
import {
  firstKeptMarker,
  firstKeptPoint,
  firstMarkerAlone,
  jumpedTo,
  markerAt,
  pointX,
  pointY,
} from "./run_history.js";
import { colours, drawMarker } from "./view_palette.js";

const trailLayer = document.createElement("canvas");
const trailContext = trailLayer.getContext("2d");
const markerLayer = document.createElement("canvas");
const markerContext = markerLayer.getContext("2d");
// What the layers hold: the trails they were drawn from ({ history, colour } each) and the points
// of each drawn, the history whose markers they hold and its markers up to this, and whether any
// marker is on its layer yet.
const drawn = { trails: [], points: [], history: null, markers: 0, anyMarker: false };

function sameTrails(trails) {
  return (
    trails.length === drawn.trails.length &&
    trails.every((trail, index) => trail.history === drawn.trails[index].history)
  );
}

// The kept histories drawn again on empty layers the canvas's size, in the view as it is now:
// the trails, and the markers of `history`.
export function redrawLayers(trails, history) {
  for (const layer of [trailLayer, markerLayer]) {
    layer.width = canvas.width;
    layer.height = canvas.height;
  }
  drawn.trails = trails;
  drawn.points = trails.map((trail) => firstKeptPoint(trail.history));
  drawn.history = history;
  drawn.markers = history ? firstKeptMarker(history) : 0;
  drawn.anyMarker = false;
  extendLayers(trails, history);
}

// Draws what the runs added since: their new points, and the markers that left the newest few.
export function extendLayers(trails, history) {
  if (drawn.history !== history || !sameTrails(trails)) {
    redrawLayers(trails, history);
    return;
  }
  trails.forEach((trail, index) => extendTrail(trail, index));
  const alone = firstMarkerAlone(history);
  for (let i = Math.max(drawn.markers, firstKeptMarker(history)); i < alone; i += 1) {
    const marker = markerAt(history, i);
    const [px, py] = toCanvas(marker.x, marker.y);
    drawMarker(markerContext, marker.kind, px, py);
    drawn.anyMarker = true;
  }
  drawn.markers = Math.max(drawn.markers, alone);
}

// The trail is stroked in pieces of this many points: one path of tens of thousands of crossing
// segments costs the rasteriser far more than the same segments in short paths.
const TrailChunk = 128;

// The path breaks where an event moved the object (a jump, not a slide) and where a position
// wraps at the host's 16-bit limit.
function extendTrail({ history, colour }, index) {
  const end = history.points;
  const start = Math.max(drawn.points[index] - 1, firstKeptPoint(history));
  if (end - start < 1 || end === drawn.points[index]) {
    return;
  }
  const ctx = trailContext;
  ctx.strokeStyle = colour ?? colours.trail;
  ctx.lineWidth = 1.6 * devicePixelRatio;
  // Joins and ends without arcs, which at this width look the same and cost the rasteriser less.
  ctx.lineJoin = "bevel";
  ctx.lineCap = "butt";
  ctx.beginPath();
  let [px, py] = toCanvas(pointX(history, start), pointY(history, start));
  ctx.moveTo(px, py);
  for (let i = start + 1; i < end; i += 1) {
    const [qx, qy] = toCanvas(pointX(history, i), pointY(history, i));
    if (
      jumpedTo(history, i) ||
      Math.abs(pointX(history, i) - pointX(history, i - 1)) > 32768 ||
      Math.abs(pointY(history, i) - pointY(history, i - 1)) > 32768
    ) {
      ctx.moveTo(qx, qy);
    } else {
      ctx.lineTo(qx, qy);
    }
    px = qx;
    py = qy;
    if ((i & (TrailChunk - 1)) === 0) {
      ctx.stroke();
      ctx.beginPath();
      ctx.moveTo(px, py);
    }
  }
  if (end - start === 1) {
    // A first point alone, a dot.
    ctx.lineCap = "round";
    ctx.lineTo(px + 0.01, py);
  }
  ctx.stroke();
  drawn.points[index] = end;
}

export function drawTrailLayer(ctx) {
  ctx.drawImage(trailLayer, 0, 0);
}

export function drawMarkerLayer(ctx) {
  if (drawn.anyMarker) {
    ctx.drawImage(markerLayer, 0, 0);
  }
}
