// The live run: a runtime movement made from the definition and stepped as the host steps it,
// with the trail of its positions, the markers of what happened at a step, and the look-ahead to
// the step at which the spiral next leaves its band.

import { CompletionReset, CompletionReverseMovement } from "./module_bridge.js";
import { page } from "./page_state.js";
import { fitView } from "./view.js";
import { scheduleActions } from "./whole_run.js";

// How far ahead the readout looks for the band's edge, in steps.
export const LookAheadSteps = 100000;

// What happened in a step, told from the runtime record before and after it, as mvxhost run
// tells it from the module's read-backs: only a completion action stops, resets or reverses the
// spiral inside Move.

function sameMotion(a, b) {
  return a.centreX === b.centreX && a.centreY === b.centreY &&
    a.minSpiralRadius === b.minSpiralRadius && a.maxSpiralRadius === b.maxSpiralRadius &&
    a.angularStep === b.angularStep && a.spiralStep === b.spiralStep &&
    a.radius === b.radius && a.angle === b.angle;
}

function oppositeSigns(a, b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

function stepEvent(before, after, moved, initial) {
  if (!moved) {
    return null;
  }
  if (after.stopped) {
    return "stopped";
  }
  if (before.spiralStep === 0) {
    return null;
  }
  if (after.onCompletion === CompletionReset) {
    const inverted = after.minSpiralRadius > after.maxSpiralRadius;
    return sameMotion(after, initial) && (!sameMotion(before, after) || inverted) ? "reset" : null;
  }
  if (oppositeSigns(before.spiralStep, after.spiralStep)) {
    const movement = after.onCompletion === CompletionReverseMovement || oppositeSigns(before.angularStep, after.angularStep);
    return movement ? "movement reversed" : "spiral reversed";
  }
  return null;
}

export function restartLive() {
  const module = page.module;
  if (page.live) {
    module.api.DeleteRuntime(page.live.object);
  }
  const object = module.startRuntime(page.definition);
  const initial = module.snapshot(object);
  page.live = {
    object,
    step: 0,
    initial,
    // The record as the last step left it; stale once an action or a control has run since.
    state: initial,
    acted: false,
    pending: scheduleActions(page.actions),
    next: 0,
    xs: new Int32Array(4096),
    ys: new Int32Array(4096),
    count: 0,
    drawn: 0,
    bounds: null,
    markers: [],
    reversal: null,
    moving: 0,
    edge: undefined,
  };
  page.accumulated = 0;
  fitView();
}

function addTrailPoint(x, y) {
  const live = page.live;
  if (live.count === live.xs.length) {
    const xs = new Int32Array(live.xs.length * 2);
    const ys = new Int32Array(live.ys.length * 2);
    xs.set(live.xs);
    ys.set(live.ys);
    live.xs = xs;
    live.ys = ys;
  }
  live.xs[live.count] = x;
  live.ys[live.count] = y;
  live.count += 1;
  const b = live.bounds;
  live.bounds = b
    ? { minX: Math.min(b.minX, x), maxX: Math.max(b.maxX, x), minY: Math.min(b.minY, y), maxY: Math.max(b.maxY, y) }
    : { minX: x, maxX: x, minY: y, maxY: y };
}

export function stepLive() {
  const { api } = page.module;
  const live = page.live;
  const step = live.step + 1;
  for (; live.next < live.pending.length && live.pending[live.next].step === step; live.next += 1) {
    const action = live.pending[live.next];
    api.Action(live.object, action.code, action.parameter);
    live.edge = undefined;
    live.acted = true;
  }
  const before = live.acted ? page.module.snapshot(live.object) : live.state;
  const moved = api.Move(live.object);
  const x = api.ObjectX(live.object);
  const y = api.ObjectY(live.object);
  live.step = step;
  live.moving = moved;
  if (moved) {
    addTrailPoint(x, y);
    if (live.reversal) {
      live.markers.push({ ...live.reversal, x, y });
      live.reversal = null;
    }
  }
  const after = page.module.snapshot(live.object);
  live.state = after;
  live.acted = false;
  const event = stepEvent(before, after, moved, live.initial);
  if (event === "stopped" || event === "reset") {
    live.markers.push({ kind: event, step, x, y });
  } else if (event) {
    live.reversal = { kind: event, step };
  }
  if (event) {
    live.edge = undefined;
  }
}

// The step at which the spiral next leaves its band, found by stepping a copy of the running
// movement with the module's own Move and telling each step as the live run tells it; null when
// there is no spiral or no edge within reach. The state is the live movement's record now.
export function bandEdge(state) {
  const live = page.live;
  if (live.edge !== undefined) {
    return live.edge;
  }
  const module = page.module;
  const { api } = module;
  live.edge = null;
  if (state.spiralStep === 0 || state.stopped) {
    return live.edge;
  }
  const copy = api.CloneRuntime(live.object);
  if (!copy) {
    return live.edge;
  }
  try {
    const nextAction = live.next < live.pending.length ? live.pending[live.next].step : Infinity;
    const limit = Math.min(LookAheadSteps, nextAction - live.step - 1);
    let before = module.snapshot(copy);
    for (let ahead = 1; ahead <= limit; ahead += 1) {
      const moved = api.Move(copy);
      const after = module.snapshot(copy);
      const kind = stepEvent(before, after, moved, live.initial);
      if (kind) {
        live.edge = { step: live.step + ahead, kind };
        break;
      }
      before = after;
    }
  } finally {
    api.DeleteRuntime(copy);
  }
  return live.edge;
}
