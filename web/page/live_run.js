// A live run, one of the store's parts (store.js): a runtime movement made from a definition and
// stepped as the host steps it, the scenario's events done before their step's Move, the history
// of its positions and of what a step did; and an event done to it now, between two steps, after
// which the looks ahead (look_ahead.js) start again where the event changed what decides them.
// A run is a value: each function takes the module and the run it works on. Each object of a
// scenario has a run of its own, numbered from 1, which does the events for every object and its
// own; every run passes over every event, so that the runs of one scenario count the same events
// done at each step.

import { forObject, otherObjectsLine } from "./formation.js";
import { nextPlacement } from "./look_ahead.js";
import {
  addMarker,
  addPoint,
  newHistory,
  StartedByEvent,
  StoppedByEvent,
  TrailKept,
} from "./run_history.js";

// A run of the definition at step 0, for object `number`, keeping that many positions of its
// trail.
export function newRun(module, definition, number = 1, trailKept = TrailKept) {
  const object = module.startRuntime(definition);
  return {
    object,
    number,
    step: 0,
    initial: module.snapshot(object),
    // The scenario's events up to this index are done; the next ones wait for their step.
    next: 0,
    // Each done event's line, as mvxhost run prints it, by the event.
    lines: new Map(),
    // An event was done since the last step.
    acted: false,
    history: newHistory(trailKept),
    // An event moved the object since the last step: the trail breaks before the next place.
    jumped: false,
    moving: 0,
    // The band edge's forecast and the next step's place, until what decides them changes.
    edge: undefined,
    lookAheads: 0,
    placement: null,
  };
}

export function deleteRun(module, run) {
  module.deleteRuntime(run.object);
}

// One step of the run: the events of that step done, then the module's Move.
export function stepRun(module, live, events, framesPerSecond) {
  const step = live.step + 1;
  if (live.next < events.length && events[live.next].step === step) {
    const before = placed(module, live.object);
    for (; live.next < events.length && events[live.next].step === step; live.next += 1) {
      const event = events[live.next];
      if (forObject(event, live.number)) {
        live.lines.set(event, module.applyEvent(live.object, event.text, framesPerSecond).line);
      } else {
        live.lines.set(event, otherObjectsLine(event));
      }
    }
    showEventsDone(live, before, placed(module, live.object));
    live.edge = undefined;
    live.acted = true;
  }
  const { moved, kind } = module.stepRuntime(live.object);
  const { x, y } = module.position(live.object);
  live.step = step;
  live.moving = moved;
  live.placement = null;
  live.acted = false;
  if (moved) {
    addPoint(live.history, x, y, live.jumped);
    live.jumped = false;
  }
  if (kind === 0) {
    return;
  }
  // Marked where this step placed the object: the CSV's row of the step that did it.
  addMarker(live.history, { kind, step, x, y });
  live.edge = undefined;
}

// One step of every run, in object order, as the host steps its objects.
export function stepRuns(module, runs, events, framesPerSecond) {
  for (const run of runs) {
    stepRun(module, run, events, framesPerSecond);
  }
}

// The running movement's record with the object's place: what an event may change that the
// picture shows.
function placed(module, object) {
  return { ...module.snapshot(object), ...module.position(object) };
}

// What events between two steps did that the picture shows, told from the record before and
// after them: a stop or a start is marked where the object stands, and an object moved (its
// place, centre, radius or angle) is drawn as a jump, the trail broken before the next place.
function showEventsDone(live, before, after) {
  if (live.step > 0 && before.stopped !== after.stopped) {
    const kind = after.stopped ? StoppedByEvent : StartedByEvent;
    addMarker(live.history, { kind, step: live.step + 1, x: after.x, y: after.y });
  }
  if (
    before.x !== after.x ||
    before.y !== after.y ||
    before.centreX !== after.centreX ||
    before.centreY !== after.centreY ||
    before.radius !== after.radius ||
    before.angle !== after.angle
  ) {
    live.jumped = true;
  }
}

// Whether an event between two steps left the band edge's forecast as it was: the edge depends
// on the radius, the band, the spiral's step, the completion action and whether the movement is
// stopped, not on the centre, the angle or the angular step. But a reset is told by the motion
// coming back to its start: after a moved centre or angle, the very next step may tell one
// where the forecast found none, which the next step's look (nextPlacement) sees.
function sameEdge(before, after) {
  return (
    before.stopped === after.stopped &&
    before.onCompletion === after.onCompletion &&
    before.minSpiralRadius === after.minSpiralRadius &&
    before.maxSpiralRadius === after.maxSpiralRadius &&
    before.spiralStep === after.spiralStep &&
    before.radius === after.radius
  );
}

// Something done to the running movement between two steps (an event, or the movement restored
// from a copy), then the looks ahead kept or started again.
function actOnRun(module, live, act) {
  const before = placed(module, live.object);
  const result = act();
  const after = placed(module, live.object);
  showEventsDone(live, before, after);
  live.acted = true;
  live.placement = null;
  if (live.edge !== undefined) {
    if (!sameEdge(before, after)) {
      live.edge = undefined;
    } else {
      const next = nextPlacement(module, live);
      if (next && next.kind !== 0) {
        live.edge = { step: live.step + 1, kind: next.kind };
      }
    }
  }
  return result;
}

// The event of that name with its arguments, for object `target` (0: every object), done to the
// live run now, before the next step's Move: { event, result, readBack, line, warning } or
// { problem }.
export function applyToRun(module, live, name, args, framesPerSecond, target = 0) {
  return actOnRun(module, live, () =>
    module.applyEventAt(live.object, name, live.step + 1, args, framesPerSecond, target),
  );
}

// The live run's movement taken back to a copy made earlier in this step (the copy becomes the
// live run's; the one it had is deleted).
export function restoreRun(module, live, copy) {
  actOnRun(module, live, () => {
    module.deleteRuntime(live.object);
    live.object = copy;
  });
}
