// The looks ahead on a copy of the running movement, stepped with the module's own Move and told
// by the module as the live run is told: where the next step places the object, and the step at
// which the spiral next leaves its band. Each is kept on the live run until a step or an event
// changes what decides it. Each function takes the module and the run it looks from.

// How far ahead the readout looks for the band's edge, in steps.
const LookAheadSteps = 100000;

// Where the next step places the object, from a copy of the running movement stepped once:
// { x, y, moved, kind }, or null when the module has no memory for the copy.
export function nextPlacement(module, live) {
  if (live.placement) {
    return live.placement;
  }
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
export function bandEdge(module, live, events, state) {
  const edge = live.edge;
  if (
    edge !== undefined &&
    !(edge && edge.step === null && live.step >= edge.from + LookAheadSteps / 2)
  ) {
    return edge;
  }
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

// Where the object is placed when it next moves: the next step's place, or, for a stopped
// movement (whose Move writes no position), the place of its first step once started, from a
// copy started and stepped once. { x, y }, or null when the module has no memory for the copy.
export function placementOnceMoving(module, live, framesPerSecond) {
  const next = nextPlacement(module, live);
  if (!next || next.moved || module.snapshot(live.object).stopped === 0) {
    return next;
  }
  return landingOnceMoving(module, live, null, framesPerSecond);
}

// Where a copy of the run lands once moving after the event of that name with its arguments
// (none: nothing done): started first when stopped, then stepped once. The position along both
// axes, or null when the module has no memory for the copy or refuses the event.
export function landingOnceMoving(module, live, event, framesPerSecond) {
  const copy = module.cloneRuntime(live.object);
  if (!copy) {
    return null;
  }
  try {
    const step = live.step + 1;
    if (event && module.applyEventAt(copy, event.name, step, event.args, framesPerSecond).problem) {
      return null;
    }
    if (module.snapshot(copy).stopped !== 0) {
      const start = startControl(module, copy, framesPerSecond);
      if (start) {
        module.applyEventAt(copy, start, step, [], framesPerSecond);
      }
    }
    module.stepRuntime(copy);
    return module.position(copy);
  } finally {
    module.deleteRuntime(copy);
  }
}

// The host's control that starts a stopped movement: of the vocabulary's controls that take no
// argument, the one that leaves a copy of this stopped movement moving. Found once.
let starting;

function startControl(module, stopped, framesPerSecond) {
  if (starting !== undefined) {
    return starting;
  }
  starting = null;
  for (const control of module.vocabulary.controls) {
    if (control.getter || control.arguments.length > 0 || control.places !== "") {
      continue;
    }
    const copy = module.cloneRuntime(stopped);
    if (!copy) {
      starting = undefined;
      return null;
    }
    try {
      module.applyEventAt(copy, control.name, 1, [], framesPerSecond);
      if (module.snapshot(copy).stopped === 0) {
        starting = control.name;
        break;
      }
    } finally {
      module.deleteRuntime(copy);
    }
  }
  return starting;
}
