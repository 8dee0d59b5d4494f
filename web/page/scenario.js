// The scenario on the page, what the link, the command line and the exports describe: the
// definition the sheet edits (carried as its stored record where the settings cannot say it), a
// number of steps, the game's frame rate its times are said at, and events at steps, kept in
// the order they are done (by step, in the order given within one). What is done live is
// recorded into it at the step where it takes effect, before the next step's Move; a change to
// the events plays the live run again from step 0 to the step it had reached, so that the live
// run is always the scenario's.

import { applyToLive, restartLive, restoreLive, stepLive } from "./live_run.js";
import { page } from "./page_state.js";

// The events in the order the module does them, from what it parsed.
function inApplyOrder(parsed) {
  return parsed.applyOrder.map((index) => parsed.events[index]);
}

export function eventListText(events = page.scenario.events) {
  return events.map((event) => event.text).join(",");
}

// A scenario the module read (a link's): its steps, frame rate and events, and the events past
// its steps, which more steps would take (steps_cover.js offers them).
export function setScenario(parsed) {
  page.scenario = {
    steps: parsed.steps, framesPerSecond: parsed.framesPerSecond, events: inApplyOrder(parsed), beyond: parsed.beyond,
  };
}

// The events of a comma-separated text, within the scenario's steps, those past them kept aside;
// answers the problems.
export function readEvents(text) {
  const parsed = page.module.parseEventList(text, page.scenario.steps);
  page.scenario.events = inApplyOrder(parsed);
  page.scenario.beyond = parsed.beyond;
  return parsed.problems;
}

// The events of a text the author typed, taken whole or not at all: { problems } when any of
// them does not read (the scenario is then as it was), else { problems: [], stepsBefore }, the
// steps before when an event past them took them with it (null when they reached it). Events
// reach as far as a link and mvxhost run take steps.
export function takeEvents(text) {
  const parsed = page.module.parseEventList(text, page.words.limits.maxSteps, true);
  if (parsed.problems.length > 0) {
    return { problems: parsed.problems, stepsBefore: null };
  }
  page.scenario.events = inApplyOrder(parsed);
  page.scenario.beyond = [];
  const last = page.scenario.events.reduce((step, event) => Math.max(step, event.step), 0);
  return { problems: [], stepsBefore: coverStep(last) };
}

// New steps; events after the last step are left out, and those left out before that they now
// reach are taken. Answers the problems.
export function setSteps(steps) {
  page.scenario.steps = steps;
  return readEvents(eventListText([...page.scenario.events, ...page.scenario.beyond]));
}

// The scenario written by the module: { query, events, commandLine, needsRecord, problems }.
export function formatScenario() {
  const { steps, framesPerSecond } = page.scenario;
  return page.module.formatScenario(page.definition, steps, framesPerSecond, eventListText());
}

// The steps reach the step of every event: a live event past them takes the steps with it.
// Answers the steps before, or null when they already reached it.
function coverStep(step) {
  const before = page.scenario.steps;
  if (step <= before) {
    return null;
  }
  page.scenario.steps = step;
  return before;
}

// A done event put into the scenario: after the events of its step already done, before those
// not done yet, so that a replay does them all in the order the live run did.
function insertDone(applied) {
  const live = page.live;
  page.scenario.events.splice(live.next, 0, applied.event);
  live.lines.set(applied.event, applied.line);
  live.next += 1;
  applied.stepsBefore = coverStep(applied.event.step);
}

// Something done live, as the event of that name with its arguments, done to the live run now
// and recorded: { event, result, readBack, line, warning, stepsBefore } or { problem }.
export function recordLive(name, args = []) {
  endDrag();
  const beyond = pastLastStep();
  if (beyond) {
    return { problem: beyond };
  }
  const applied = applyToLive(name, args);
  if (!applied.problem) {
    insertDone(applied);
  }
  return applied;
}

// Past the most steps a link and mvxhost run take, nothing done live can be recorded, and so it
// is not done: the live run stays the scenario's. Answers the refusal, or "".
function pastLastStep() {
  const { maxSteps } = page.words.limits;
  if (page.live.step < maxSteps) {
    return "";
  }
  const most = maxSteps.toLocaleString("en");
  return `The live run is past step ${most}, the most that a link, the CSV and mvxhost run take: ` +
    "what is done now could not be recorded, so it is not done. Restart plays the scenario from step 0";
}

// A drag: within one step it is one event. The movement as the drag found it in this step is
// kept in a copy; each newer position takes the live run back to that copy and is done in the
// place of the one before, so that the one event recorded gives exactly what was seen.
let drag = null; // { copy, event }

export function recordDrag(name, args) {
  const live = page.live;
  const events = page.scenario.events;
  if (drag && live.next > 0 && events[live.next - 1] === drag.event && drag.event.step === live.step + 1) {
    const copy = page.module.cloneRuntime(drag.copy);
    if (copy) {
      restoreLive(copy);
      const applied = applyToLive(name, args);
      if (!applied.problem) {
        live.lines.delete(drag.event);
        events[live.next - 1] = applied.event;
        live.lines.set(applied.event, applied.line);
        drag.event = applied.event;
        applied.stepsBefore = null;
      }
      return applied;
    }
  }
  endDrag();
  const copy = page.module.cloneRuntime(live.object);
  const applied = recordLive(name, args);
  if (copy && !applied.problem) {
    drag = { copy, event: applied.event };
  } else if (copy) {
    page.module.deleteRuntime(copy);
  }
  return applied;
}

// The drag is over, or something else was done: the next position is an event of its own.
export function endDrag() {
  if (drag) {
    page.module.deleteRuntime(drag.copy);
    drag = null;
  }
}

// The live run played again from step 0 to the step it had reached, with the scenario as it
// stands now.
export function replayLive() {
  endDrag();
  const reached = page.live ? page.live.step : 0;
  restartLive();
  for (let step = 0; step < reached; step += 1) {
    stepLive();
  }
}

// One event left out of the scenario; the live run plays again when it was already done.
export function removeEvent(index) {
  const done = index < page.live.next;
  page.scenario.events.splice(index, 1);
  if (done) {
    replayLive();
  } else {
    // The band edge is looked for up to the next event.
    page.live.edge = undefined;
  }
}

export function clearEvents() {
  page.scenario.events = [];
  page.scenario.beyond = [];
  replayLive();
}
