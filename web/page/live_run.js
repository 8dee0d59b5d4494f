// The live run: a runtime movement made from the definition and stepped as the host steps it,
// with the history of its positions and of what happened at a step, and the host's calls between
// two steps, after which the looks ahead (look_ahead.js) start again where the call changed what
// decides them.

import { CompletionReset } from "./module_bridge.js";
import { page } from "./page_state.js";
import { addMarker, addPoint, newHistory } from "./run_history.js";
import { sameMotion, stepEvent } from "./step_events.js";
import { fitView } from "./view.js";
import { scheduleActions } from "./whole_run.js";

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
    history: newHistory(),
    reversal: null,
    moving: 0,
    // The band edge's forecast and the next step's place, until what decides them changes.
    edge: undefined,
    lookAheads: 0,
    placement: null,
  };
  page.accumulated = 0;
  fitView();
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
  live.placement = null;
  if (moved) {
    addPoint(live.history, x, y);
    if (live.reversal) {
      addMarker(live.history, { ...live.reversal, x, y });
      live.reversal = null;
    }
  }
  const after = page.module.snapshot(live.object);
  live.state = after;
  live.acted = false;
  const event = stepEvent(before, after, moved, live.initial);
  if (event === "stopped" || event === "reset") {
    addMarker(live.history, { kind: event, step, x, y });
  } else if (event) {
    live.reversal = { kind: event, step };
  }
  if (event) {
    live.edge = undefined;
  }
}

// Whether a host call between two steps left the band edge's forecast as it was: the edge
// depends on the radius, the band, the spiral's step, the completion action and whether the
// movement is stopped. The centre, the angle and the angular step play no part, but under Reset
// with no edge found: a reset is told by the motion coming back to its start, so that after a
// moved centre or angle a radius outside the band shows a reset at the next step.
function sameEdge(before, after, edge) {
  const same = before.stopped === after.stopped && before.onCompletion === after.onCompletion &&
    before.minSpiralRadius === after.minSpiralRadius && before.maxSpiralRadius === after.maxSpiralRadius &&
    before.spiralStep === after.spiralStep && before.radius === after.radius;
  if (same && after.onCompletion === CompletionReset && edge && edge.step === null) {
    return sameMotion(before, after);
  }
  return same;
}

// A host call on the running movement between two steps (a control, an action, a move of the
// object); the looks ahead start again where the call changed what decides them.
export function hostCall(call) {
  const live = page.live;
  const module = page.module;
  const before = module.snapshot(live.object);
  const result = call(module.api, live.object);
  if (live.edge !== undefined && !sameEdge(before, module.snapshot(live.object), live.edge)) {
    live.edge = undefined;
  }
  live.acted = true;
  live.placement = null;
  return result;
}
