// What is done live flows one way, through this module alone, one of the store's parts
// (store.js): the live run does it and reports what it did (live_run.js), and this module records
// the report into the scenario (scenario.js) at the step where it takes effect, before the next
// step's Move, and counts it done; neither of those two calls the other. Each function takes the
// store's state.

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

// Something done live, as the event of that name with its arguments, done to the live run now
// and recorded: { event, result, readBack, line, warning, stepsBefore } or { problem }. A done
// event goes after the events of its step already done, before those not done yet.
export function recordLive(state, name, args = []) {
  const beyond = pastLastStep(state);
  if (beyond) {
    return { problem: beyond };
  }
  const live = state.run;
  const applied = applyToRun(state.module, live, name, args, state.scenario.framesPerSecond);
  if (!applied.problem) {
    applied.stepsBefore = insertEvent(state, live.next, applied.event);
    live.lines.set(applied.event, applied.line);
    live.next += 1;
  }
  return applied;
}

// The last event done, done again otherwise in its place: the live run taken back to a copy made
// before it (the copy becomes the live run's), the event of that name done, and recorded instead
// of the one before. Answers as recordLive does; the steps are as they were.
export function recordAgain(state, copy, name, args) {
  const live = state.run;
  const before = state.scenario.events[live.next - 1];
  restoreRun(state.module, live, copy);
  const applied = applyToRun(state.module, live, name, args, state.scenario.framesPerSecond);
  if (!applied.problem) {
    live.lines.delete(before);
    replaceEvent(state, live.next - 1, applied.event);
    live.lines.set(applied.event, applied.line);
    applied.stepsBefore = null;
  }
  return applied;
}
