// The looks ahead on a copy of the running movement, stepped with the module's own Move and told
// by the module as the live run is told: where the next step places the object, and the step at
// which the spiral next leaves its band. Each is kept on the live run until a step or an event
// changes what decides it.

import { page } from "./page_state.js";

// How far ahead the readout looks for the band's edge, in steps.
const LookAheadSteps = 100000;

// Where the next step places the object, from a copy of the running movement stepped once:
// { x, y, moved, kind }, or null when the module has no memory for the copy.
export function nextPlacement() {
  const live = page.live;
  if (live.placement) {
    return live.placement;
  }
  const module = page.module;
  const copy = module.cloneRuntime(live.object);
  if (!copy) {
    return null;
  }
  try {
    const { moved, kind } = module.stepRuntime(copy);
    live.placement = { ...module.position(copy), moved, kind };
  } finally {
    module.deleteRuntime(copy);
  }
  return live.placement;
}

// The step at which the spiral next leaves its band, found by stepping a copy of the running
// movement up to the scenario's next event: { step, kind }, or { step: null, through } when
// there is no edge up to step `through`; null when there is no spiral. The state is the live
// movement's record now. A forecast of no edge is looked for again once half of the steps it
// covered have run.
export function bandEdge(state) {
  const live = page.live;
  const edge = live.edge;
  if (edge !== undefined && !(edge && edge.step === null && live.step >= edge.from + LookAheadSteps / 2)) {
    return edge;
  }
  const module = page.module;
  live.edge = null;
  if (state.spiralStep === 0 || state.stopped) {
    return live.edge;
  }
  const copy = module.cloneRuntime(live.object);
  if (!copy) {
    return live.edge;
  }
  live.lookAheads += 1;
  try {
    const events = page.scenario.events;
    const nextEvent = live.next < events.length ? events[live.next].step : Infinity;
    const limit = Math.max(0, Math.min(LookAheadSteps, nextEvent - live.step - 1));
    live.edge = { step: null, from: live.step, through: live.step + limit };
    for (let ahead = 1; ahead <= limit; ahead += 1) {
      const { kind } = module.stepRuntime(copy);
      if (kind !== 0) {
        live.edge = { step: live.step + ahead, kind };
        break;
      }
    }
  } finally {
    module.deleteRuntime(copy);
  }
  return live.edge;
}
