// The scenario's model, one of the store's parts (store.js): the definition the sheet edits
// (carried as its stored record where the settings cannot say it), a number of steps, the game's
// frame rate its times are said at, and events at steps, kept in the order they are done (by
// step, in the order given within one). Each function takes the store's state.

import { formationQuery } from "./formation.js";

// The events in the order the module does them, from what it parsed.
function inApplyOrder(parsed) {
  return parsed.applyOrder.map((index) => parsed.events[index]);
}

export function emptyScenario() {
  return { steps: 0, framesPerSecond: 0, events: [], beyond: [] };
}

export function eventListText(events) {
  return events.map((event) => event.text).join(",");
}

// A scenario the module read (a link's): its steps, frame rate and events, and the events past
// its steps, which more steps would take (steps_cover.js offers them).
export function scenarioOfQuery(parsed) {
  return {
    steps: parsed.steps,
    framesPerSecond: parsed.framesPerSecond,
    events: inApplyOrder(parsed),
    beyond: parsed.beyond,
  };
}

// The events of a comma-separated text, within the scenario's steps, those past them kept aside;
// answers the problems.
function readEvents(state, text) {
  const parsed = state.module.parseEventList(
    text,
    state.scenario.steps,
    state.scenario.framesPerSecond,
  );
  state.scenario.events = inApplyOrder(parsed);
  state.scenario.beyond = parsed.beyond;
  return parsed.problems;
}

// The events of a text the author typed, taken whole or not at all: { problems } when any of
// them does not read (the scenario is then as it was), else { problems: [], stepsBefore }, the
// steps before when an event past them took them with it (null when they reached it). Events
// reach as far as a link and mvxhost run take steps.
export function takeEvents(state, text) {
  const parsed = state.module.parseEventList(
    text,
    state.words.limits.maxSteps,
    state.scenario.framesPerSecond,
    true,
  );
  if (parsed.problems.length > 0) {
    return { problems: parsed.problems, stepsBefore: null };
  }
  state.scenario.events = inApplyOrder(parsed);
  state.scenario.beyond = [];
  const last = state.scenario.events.reduce((step, event) => Math.max(step, event.step), 0);
  return { problems: [], stepsBefore: coverStep(state, last) };
}

// New steps; events after the last step are left out, and those left out before that they now
// reach are taken. Answers the problems.
export function setSteps(state, steps) {
  const { events, beyond } = state.scenario;
  state.scenario.steps = steps;
  return readEvents(state, eventListText([...events, ...beyond]));
}

// The scenario written by the module: { query, events, commandLine, needsRecord, problems },
// with its objects when it has several.
export function formatScenario(state) {
  const { steps, framesPerSecond, events } = state.scenario;
  const formation = formationQuery(state.formation);
  if (formation) {
    return state.module.formatFormation(
      state.definition,
      steps,
      framesPerSecond,
      eventListText(events),
      formation,
    );
  }
  return state.module.formatScenario(
    state.definition,
    steps,
    framesPerSecond,
    eventListText(events),
  );
}

// The scenario as the file mvxhost run --scenario reads, its command naming the file `name`.
export function scenarioFileText(state, name) {
  const { steps, framesPerSecond, events } = state.scenario;
  return state.module.scenarioFile(
    state.definition,
    steps,
    framesPerSecond,
    eventListText(events),
    name,
  ).file;
}

// The steps reach the step of every event: a live event past them takes the steps with it.
// Answers the steps before, or null when they already reached it.
function coverStep(state, step) {
  const before = state.scenario.steps;
  if (step <= before) {
    return null;
  }
  state.scenario.steps = step;
  return before;
}

// An event put into the scenario at that index of its events: the live run's next, so that a
// replay does them all in the order the live run did. Answers the steps before when the event
// took the steps with it, or null when they reached it.
export function insertEvent(state, index, event) {
  state.scenario.events.splice(index, 0, event);
  return coverStep(state, event.step);
}

// An event in the place of the one at that index, at the same step.
export function replaceEvent(state, index, event) {
  state.scenario.events[index] = event;
}

// The event at that index left out of the scenario.
export function removeScenarioEvent(state, index) {
  state.scenario.events.splice(index, 1);
}

// Every event left out, those past the steps too.
export function clearScenarioEvents(state) {
  state.scenario.events = [];
  state.scenario.beyond = [];
}
