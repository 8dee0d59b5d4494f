// What the live run has shown, kept within bounds over an endless run: its last positions (the
// trail) and its last markers of a stop, a reset or a turn back, in rings that drop the oldest.
// The view draws each point and marker once into its layers as it comes; what is kept here is
// what it draws again when it is refitted or resized.

// The positions kept for drawing again, a power of two; the markers kept, and of them the newest
// that the view draws on every frame, above the others.
export const TrailKept = 1 << 16;
export const MarkersKept = 4096;
export const MarkersDrawnAlone = 32;

// A stop and a start made by an event, which no step of the module tells: the page's own kinds of
// marker, beside the module's step events (by their number).
export const StoppedByEvent = "stopped by an event";
export const StartedByEvent = "started by an event";

// A history keeping up to `kept` positions (a power of two, at most TrailKept), and markers in
// the same share of MarkersKept: several objects keep fewer each.
export function newHistory(kept = TrailKept) {
  return {
    kept,
    xs: new Int32Array(4096),
    ys: new Int32Array(4096),
    // 1 where the object jumped to the position (an event moved it): no line leads to it.
    jumps: new Uint8Array(4096),
    // Positions and markers since the run started, kept or not.
    points: 0,
    markerCount: 0,
    markers: new Array((MarkersKept * kept) / TrailKept),
  };
}

export function addPoint(history, x, y, jumped = false) {
  const capacity = history.xs.length;
  // The rings grow to their bound before they wrap, so that the index stays points % capacity.
  if (history.points === capacity && capacity < history.kept) {
    const xs = new Int32Array(capacity * 2);
    const ys = new Int32Array(capacity * 2);
    const jumps = new Uint8Array(capacity * 2);
    xs.set(history.xs);
    ys.set(history.ys);
    jumps.set(history.jumps);
    history.xs = xs;
    history.ys = ys;
    history.jumps = jumps;
  }
  const at = history.points & (history.xs.length - 1);
  history.xs[at] = x;
  history.ys[at] = y;
  history.jumps[at] = jumped ? 1 : 0;
  history.points += 1;
}

// Whether an event moved the object to the position at that index: the trail breaks before it.
export function jumpedTo(history, index) {
  return history.jumps[index & (history.jumps.length - 1)] === 1;
}

// The first position still kept, counted from the run's start.
export function firstKeptPoint(history) {
  return Math.max(0, history.points - history.xs.length);
}

export function pointX(history, index) {
  return history.xs[index & (history.xs.length - 1)];
}

export function pointY(history, index) {
  return history.ys[index & (history.ys.length - 1)];
}

export function addMarker(history, marker) {
  history.markers[history.markerCount % history.markers.length] = marker;
  history.markerCount += 1;
}

export function firstKeptMarker(history) {
  return Math.max(0, history.markerCount - history.markers.length);
}

// The first of the markers drawn on every frame; those before it go into the view's layer.
export function firstMarkerAlone(history) {
  return Math.max(0, history.markerCount - MarkersDrawnAlone);
}

export function markerAt(history, index) {
  return history.markers[index % history.markers.length];
}
