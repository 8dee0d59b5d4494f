// The looks ahead on a copy of the running movement, stepped with the module's own Move: where
// the next step places the object, and the step at which the spiral next leaves its band. Each
// is kept on the live run until a step or a host call changes what decides it.

import { page } from "./page_state.js";
import { stepEvent } from "./step_events.js";

// How far ahead the readout looks for the band's edge, in steps.
const LookAheadSteps = 100000;

// Where the next step places the object, from a copy of the running movement stepped once:
// { x, y, moved }, or null when the module has no memory for the copy.
export function nextPlacement() {
  const live = page.live;
  if (live.placement) {
    return live.placement;
  }
  const { api } = page.module;
  const copy = api.CloneRuntime(live.object);
  if (!copy) {
    return null;
  }
  try {
    const moved = api.Move(copy);
    live.placement = { x: api.ObjectX(copy), y: api.ObjectY(copy), moved };
  } finally {
    api.DeleteRuntime(copy);
  }
  return live.placement;
}

// The step at which the spiral next leaves its band, found by stepping a copy of the running
// movement with the module's own Move and telling each step as the live run tells it: { step,
// kind }, or { step: null, through } when there is no edge up to step `through`; null when there
// is no spiral. The state is the live movement's record now. A forecast of no edge is looked for
// again once half of the steps it covered have run.
export function bandEdge(state) {
  const live = page.live;
  const edge = live.edge;
  if (edge !== undefined && !(edge && edge.step === null && live.step >= edge.from + LookAheadSteps / 2)) {
    return edge;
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
  live.lookAheads += 1;
  try {
    const nextAction = live.next < live.pending.length ? live.pending[live.next].step : Infinity;
    const limit = Math.max(0, Math.min(LookAheadSteps, nextAction - live.step - 1));
    live.edge = { step: null, from: live.step, through: live.step + limit };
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
