// What is done live flows one way, through this module alone, one of the store's parts
// (store.js): the live run does it and reports what it did (live_run.js), and this module records
// the report into the scenario (scenario.js) at the step where it takes effect, before the next
// step's Move, and counts it done; neither of those two calls the other. Each function takes the
// store's state.

import { forObject, otherObjectsLine } from "./formation.js";
import { applyToRun, restoreRun } from "./live_run.js";
import { insertEvent, replaceEvent } from "./scenario.js";

// Past the most steps a link and mvxhost run take, nothing done live can be recorded, and so it
// is not done: the live run stays the scenario's. Answers the refusal, or "".
function pastLastStep(state) {
  const { maxSteps } = state.words.limits;
  if (state.run.step < maxSteps) {
    return "";
  }
  const most = maxSteps.toLocaleString("en");
  return (
    `The live run is past step ${most}, the most that a link, the CSV and mvxhost run take: ` +
    "what is done now could not be recorded, so it is not done. " +
    "Restart plays the scenario from step 0"
  );
}

// The runs an event for object `target` (0: every object) is done to, in object order.
export function targetedRuns(state, target) {
  return target === 0 ? state.runs : [state.runs[target - 1]];
}

// The event of that name with its arguments done to one of the runs, at the scenario's frame
// rate, for object `target` (0: every object).
function applyInRun(state, run, name, args, target) {
  return applyToRun(state.module, run, name, args, state.scenario.framesPerSecond, target);
}

// The event done to the other runs it is for, as it was done to the live run; every run counts
// it done.
function doToOthers(state, applied, name, args, target) {
  const live = state.run;
  for (const run of state.runs) {
    if (run === live) {
      live.lines.set(applied.event, applied.line);
    } else if (forObject(applied.event, run.number)) {
      const also = applyInRun(state, run, name, args, target);
      run.lines.set(applied.event, also.line);
    } else {
      run.lines.set(applied.event, otherObjectsLine(applied.event));
    }
  }
}

// Something done live, as the event of that name with its arguments, done now to the live run
// (the chosen object's) and to every other run it is for, and recorded for object `target` (0:
// every object): { event, result, readBack, line, warning, stepsBefore } or { problem }, as the
// live run did it. A done event goes after the events of its step already done, before those
// not done yet.
export function recordLive(state, name, args = [], target = 0) {
  const beyond = pastLastStep(state);
  if (beyond) {
    return { problem: beyond };
  }
  const live = state.run;
  const applied = applyInRun(state, live, name, args, target);
  if (!applied.problem) {
    applied.stepsBefore = insertEvent(state, live.next, applied.event);
    doToOthers(state, applied, name, args, target);
    for (const run of state.runs) {
      run.next += 1;
    }
  }
  return applied;
}

// The last event done, done again otherwise in its place: each run it was done to taken back to
// a copy made before it (`copies`, [run, copy] pairs; the copy becomes the run's), the event of
// that name done, and recorded instead of the one before. Answers as recordLive does; the steps
// are as they were.
export function recordAgain(state, copies, name, args, target = 0) {
  const live = state.run;
  const before = state.scenario.events[live.next - 1];
  for (const [run, copy] of copies) {
    restoreRun(state.module, run, copy);
  }
  const applied = applyInRun(state, live, name, args, target);
  if (!applied.problem) {
    for (const run of state.runs) {
      run.lines.delete(before);
    }
    replaceEvent(state, live.next - 1, applied.event);
    doToOthers(state, applied, name, args, target);
    applied.stepsBefore = null;
  }
  return applied;
}
