// The page's one owner of its state: the module and what it offers (its vocabulary, the sheet's
// rows), the settings (the definition the sheet edits), the scenario, the live run, its playback,
// and what the author holds (a drag, the pointer). Only this module's actions change them; a
// panel reads them here and subscribes to the topics it shows, and is told after each action.
// The scenario's model (scenario.js), the live run (live_run.js, look_ahead.js), what is done
// live (recording.js) and played again (replay.js) are this store's parts, and imported by it
// alone. A run is placed at any step by playing it from step 0 (playTo), or, far away, from the
// nearest of the copies the survey keeps (checkpoints.js); a run is a value of its own, so that
// each object of a scenario may have one.

import { copyBefore, deleteSurvey, newSurvey, surveyDone, surveyTo } from "./checkpoints.js";
import { deleteRun, newRun, stepRun } from "./live_run.js";
import { bandEdge, landingOnceMoving, nextPlacement, placementOnceMoving } from "./look_ahead.js";
import { recordAgain, recordLive } from "./recording.js";
import { playTo } from "./replay.js";
import { newHistory, TrailKept } from "./run_history.js";
import {
  clearScenarioEvents,
  emptyScenario,
  eventListText,
  formatScenario,
  removeScenarioEvent,
  scenarioFileText,
  scenarioOfQuery,
  setSteps,
  takeEvents,
} from "./scenario.js";
import { csv, csvBlob, playRun } from "./whole_run.js";

// The rate is whole steps per second, 1 to 240.
export const MinRate = 1;
export const MaxRate = 240;
// The speeds offered against the game's frame rate: at 1, a second of the game takes a second.
export const Speeds = [0.25, 0.5, 1, 2, 4];
// The survey plays ahead between frames for this long at most, in milliseconds.
const SurveySlice = 3;
// ... in pieces of this many steps, so that one piece of a run with many events keeps within it.
const SurveyChunk = 256;

const state = {
  module: null,
  words: null,
  rows: [],
  // The record of a definition with the default settings, which a pasted link starts from.
  defaultRecord: null,
  definition: 0,
  scenario: emptyScenario(),
  run: null,
  // The playback's speed against the game's frame rate, or null when it plays `rate` steps per
  // second whatever the frame rate.
  playback: { playing: true, speed: 1, rate: 60, accumulated: 0 },
  // A drag or a burst of nudges in progress (drag), the pointer over the picture in the
  // movement's space, and the event chosen on the timeline (its index, or null).
  selection: { drag: null, dragging: false, pointer: null, event: null },
  // The scenario's run played ahead, with its copies (checkpoints.js); null until asked for, and
  // again after a change of the scenario or the settings.
  survey: null,
};

// The topics a panel may subscribe to:
//   settings  the definition changed (told with scenario: the scenario runs it)
//   scenario  the scenario changed: its steps, frame rate, events, or the settings it runs; for
//             an event done live, { live, inserted } or { live, replaced }, its event's index
//   run       the live run started again from step 0 (the view fits it)
//   live      something was done to the live run between two steps
//   playback  playing or paused, the speed or the rate
//   selected  an event was chosen (on the timeline): its index, or null
//   frame     a frame to draw: the live run as it stands (the running movement's record)
//   opened    a link's query was read: what the module made of it
const listeners = new Map();

export function subscribe(topic, listener) {
  if (!listeners.has(topic)) {
    listeners.set(topic, []);
  }
  listeners.get(topic).push(listener);
}

// Counts the changes of what the scenario's writing depends on: it is written once a change.
let version = 0;
const writing = { version: -1, written: null };

function written() {
  if (writing.version !== version) {
    writing.written = formatScenario(state);
    writing.version = version;
  }
  return writing.written;
}

// What the scenario's writing does not depend on.
const unwritten = new Set(["frame", "surveyed", "selected"]);

// Every other topic follows a change: the scenario is written again once asked.
function notify(topic, detail) {
  if (!unwritten.has(topic)) {
    version += 1;
  }
  if (topic === "scenario" || topic === "settings") {
    dropSurvey();
    // An index into events that may have moved.
    state.selection.event = null;
  }
  for (const listener of listeners.get(topic) ?? []) {
    listener(detail);
  }
}

// A listener told when the scenario's frame rate changes, with the new rate.
export function onFrameRate(listener) {
  let last = state.scenario.framesPerSecond;
  subscribe("scenario", () => {
    if (state.scenario.framesPerSecond !== last) {
      last = state.scenario.framesPerSecond;
      listener(last);
    }
  });
}

// What the panels read; none of it is theirs to change.
export const store = {
  get module() {
    return state.module;
  },
  get words() {
    return state.words;
  },
  get rows() {
    return state.rows;
  },
  get definition() {
    return state.definition;
  },
  get scenario() {
    return state.scenario;
  },
  get run() {
    return state.run;
  },
  get playing() {
    return state.playback.playing;
  },
  // The steps per second played: the frame rate times the speed, or the rate chosen.
  get rate() {
    const { speed, rate } = state.playback;
    return speed === null ? rate : Math.max(MinRate, state.scenario.framesPerSecond * speed);
  },
  get speed() {
    return state.playback.speed;
  },
  get selectedEvent() {
    return state.selection.event;
  },
  // The band edges, stops and starts of the scenario's run found so far, { step, kind } in step
  // order (thinned to a bound), and the step the survey reached.
  get surveyed() {
    const survey = state.survey;
    return survey ? { edges: survey.edges, step: survey.step } : { edges: [], step: 0 };
  },
  get dragging() {
    return state.selection.dragging;
  },
  get pointer() {
    return state.selection.pointer;
  },
  // The scenario written by the module: { query, events, commandLine, needsRecord, problems }.
  written,
  // The scenario as the file mvxhost run --scenario reads, named `name` in its command.
  scenarioFile: (name) => scenarioFileText(state, name),
  csv: () => csv(state),
  // The export's CSV, held once by the Blob.
  csvBlob: () => csvBlob(state),
  // The export's run, each step's (step, x, y, moved) told to `visit`; without it, the floor
  // the CSV export's benchmark sets the CSV beside.
  playRun: (visit = () => {}) => playRun(state, visit),
  nextPlacement: () => nextPlacement(state.module, state.run),
  placementOnceMoving: () =>
    placementOnceMoving(state.module, state.run, state.scenario.framesPerSecond),
  // Where a copy of the live run lands once moving after the event { name, args }.
  landingOnceMoving: (event) =>
    landingOnceMoving(state.module, state.run, event, state.scenario.framesPerSecond),
  bandEdge: (snapshot) => bandEdge(state.module, state.run, state.scenario.events, snapshot),
  snapshot: () => state.module.snapshot(state.run.object),
};

// The module loaded: the definition with the default settings, and no run yet.
export function startWith(module) {
  state.module = module;
  state.words = module.vocabulary;
  state.definition = module.createDefinition();
  state.defaultRecord = module.saveRecord(state.definition);
  state.rows = module.sheetRows();
}

function restartRun() {
  endDrag();
  if (state.run) {
    deleteRun(state.module, state.run);
  }
  state.run = newRun(state.module, state.definition);
  state.playback.accumulated = 0;
  notify("run");
}

// The live run played again from step 0 to the step it had reached, with the scenario as it
// stands: the live run is always the scenario's.
function replay() {
  endDrag();
  const reached = state.run ? state.run.step : 0;
  restartRun();
  playTo(state, reached);
}

function settingsChanged() {
  restartRun();
  notify("settings");
  notify("scenario");
}

// A link's query, or a whole address, read into the definition (from the default settings) and
// the scenario; the live run starts again. Answers what the module read.
export function openQuery(text) {
  state.module.loadRecord(state.definition, state.defaultRecord);
  const parsed = state.module.applyQuery(state.definition, text);
  state.scenario = scenarioOfQuery(parsed);
  notify("opened", parsed);
  settingsChanged();
  return parsed;
}

// A setting edited (as the sheet's field, or a helper that puts a value into it).
export function editSetting(row, value) {
  state.module.setSetting(state.definition, row, value);
  settingsChanged();
}

// A stored record read into the definition: false, and nothing changed, when the module refused it.
export function loadRecord(bytes) {
  if (!state.module.loadRecord(state.definition, bytes)) {
    return false;
  }
  settingsChanged();
  return true;
}

// The events written as times, which name other steps at another frame rate.
function timedEvents() {
  const { events, beyond } = state.scenario;
  return [...events, ...beyond].filter((event) => event.time !== null);
}

// The problems of the timed events at a frame rate, without taking it: a rate that puts one
// between two steps is refused, and the events stay.
export function frameRateProblems(framesPerSecond) {
  const timed = timedEvents();
  if (timed.length === 0) {
    return [];
  }
  const text = timed.map((event) => event.text).join(",");
  return state.module.parseEventList(text, state.words.limits.maxSteps, framesPerSecond, true)
    .problems;
}

// The game's frame rate the scenario's times are said at; it changes no step, but the events
// written as times are read again at it, and the live run plays again. Answers the problems.
export function setFrameRate(framesPerSecond) {
  if (framesPerSecond === state.scenario.framesPerSecond) {
    return [];
  }
  state.scenario.framesPerSecond = framesPerSecond;
  let problems = [];
  if (timedEvents().length > 0) {
    problems = setSteps(state, state.scenario.steps);
    replay();
  }
  notify("scenario");
  return problems;
}

// New steps: the events past them are left out, those before them taken back; the live run plays
// again when that changed its events. Answers the problems.
export function changeSteps(steps) {
  const before = state.scenario.events;
  const problems = setSteps(state, steps);
  if (state.scenario.events.length !== before.length) {
    replay();
  } else {
    // The same events read again: the lines of those done belong to them now.
    const { lines } = state.run;
    state.scenario.events.forEach((event, index) => {
      if (before[index] !== event && lines.has(before[index])) {
        lines.set(event, lines.get(before[index]));
        lines.delete(before[index]);
      }
    });
  }
  notify("scenario");
  return problems;
}

// A typed text of events, taken whole or not at all (scenario.js's takeEvents), keeping what was
// done live since the text was written: `shown` holds the texts of the events it was written
// from, and each event of the scenario beyond those is put back at its step, after the text's
// own events of that step. Answers { problems, stepsBefore, kept }: kept, the texts of the
// events done live that were put back.
export function takeEventText(text, shown) {
  const typed = state.module.parseEventList(
    text,
    state.words.limits.maxSteps,
    state.scenario.framesPerSecond,
    true,
  );
  if (typed.problems.length > 0) {
    return { problems: typed.problems, stepsBefore: null, kept: [] };
  }
  const unmatched = new Map();
  for (const shownText of shown) {
    unmatched.set(shownText, (unmatched.get(shownText) ?? 0) + 1);
  }
  const since = state.scenario.events.filter((event) => {
    const left = unmatched.get(event.text) ?? 0;
    unmatched.set(event.text, left - 1);
    return left <= 0;
  });
  let whole = text;
  if (since.length > 0) {
    const ordered = typed.applyOrder.map((index) => typed.events[index]);
    const merged = [...ordered, ...since]
      .map((event, order) => ({ event, order }))
      .sort((a, b) => a.event.step - b.event.step || a.order - b.order)
      .map(({ event }) => event);
    whole = eventListText(merged);
  }
  const taken = takeEvents(state, whole);
  if (taken.problems.length === 0) {
    replay();
    notify("scenario");
  }
  return { ...taken, kept: since.map((event) => event.text) };
}

export function removeEvent(index) {
  const done = index < state.run.next;
  removeScenarioEvent(state, index);
  if (done) {
    replay();
  } else {
    // The band edge is looked for up to the next event.
    state.run.edge = undefined;
  }
  notify("scenario");
}

export function clearEvents() {
  clearScenarioEvents(state);
  replay();
  notify("scenario");
}

// Something done live, recorded into the scenario (recording.js).
export function recordEvent(name, args = []) {
  endDrag();
  const applied = recordLive(state, name, args);
  afterRecording(applied, { inserted: state.run.next - 1 });
  return applied;
}

// A drag's new position: within one step, however many moves it makes, one event. The movement
// as the drag found it in this step is kept in a copy; each newer position takes the live run
// back to that copy and is done in the place of the one before, so that the one event recorded
// gives exactly what was seen. Answers as recordEvent, with `again` true for such a position.
// A burst of nudges along one axis (`burst`, its name) is one event in the same way.
export function recordDrag(name, args, burst = "drag") {
  const { module, run, scenario, selection } = state;
  const drag = selection.drag;
  const events = scenario.events;
  if (
    drag &&
    drag.burst === burst &&
    run.next > 0 &&
    events[run.next - 1] === drag.event &&
    drag.event.step === run.step + 1
  ) {
    const copy = module.cloneRuntime(drag.copy);
    if (copy) {
      const applied = recordAgain(state, copy, name, args);
      if (!applied.problem) {
        drag.event = applied.event;
      }
      afterRecording(applied, { replaced: run.next - 1 });
      return { ...applied, again: true };
    }
  }
  endDrag();
  const copy = module.cloneRuntime(run.object);
  const applied = recordLive(state, name, args);
  if (copy && !applied.problem) {
    selection.drag = { copy, event: applied.event, burst };
  } else if (copy) {
    module.deleteRuntime(copy);
  }
  afterRecording(applied, { inserted: run.next - 1 });
  return applied;
}

// An event done live and recorded: the scenario's listeners are told where it went (detail
// { inserted } or { replaced }, the index of its event), so that they may show that alone.
function afterRecording(applied, where) {
  if (!applied.problem) {
    notify("live");
    notify("scenario", { live: true, ...where });
  }
}

// The drag is over, or something else was done: the next position is an event of its own.
export function endDrag() {
  const { selection } = state;
  if (selection.drag) {
    state.module.deleteRuntime(selection.drag.copy);
    selection.drag = null;
  }
}

export function setDragging(dragging) {
  state.selection.dragging = dragging;
  if (!dragging) {
    endDrag();
  }
}

export function setPointer(world) {
  state.selection.pointer = world;
}

// The running movement read by a getter code, which records nothing.
export function readCode(code) {
  return state.module.readCode(state.run.object, code);
}

export function setPlaying(playing) {
  state.playback.playing = playing;
  state.playback.accumulated = 0;
  notify("playback");
}

// Steps per second, whatever the frame rate.
export function setRate(rate) {
  state.playback.rate = rate;
  state.playback.speed = null;
  notify("playback");
}

// A speed against the game's frame rate (one of Speeds): at 1, the game's own.
export function setSpeed(speed) {
  state.playback.speed = speed;
  notify("playback");
}

// One step, paused.
export function stepOnce() {
  setPlaying(false);
  stepRun(state.module, state.run, state.scenario.events, state.scenario.framesPerSecond);
  render();
}

// The scenario played from step 0.
export function restart() {
  restartRun();
}

// The live run run on by that many steps at once (the browser tests' interface).
export function advance(steps) {
  for (let i = 0; i < steps; i += 1) {
    stepRun(state.module, state.run, state.scenario.events, state.scenario.framesPerSecond);
  }
  render();
}

// A frame `elapsed` milliseconds after the last: the steps owed at the rate while playing, the
// survey played on for a slice, then the frame drawn.
export function tick(elapsed) {
  const { playback } = state;
  if (playback.playing) {
    playback.accumulated += (elapsed * store.rate) / 1000;
    const steps = Math.floor(playback.accumulated);
    playback.accumulated -= steps;
    for (let i = 0; i < steps; i += 1) {
      stepRun(state.module, state.run, state.scenario.events, state.scenario.framesPerSecond);
    }
  }
  surveySlice();
  render();
}

// The survey of the scenario as it stands, made when first asked for.
function currentSurvey() {
  if (!state.survey) {
    state.survey = newSurvey(state.module, state.definition, state.scenario.steps);
  }
  return state.survey;
}

function dropSurvey() {
  if (state.survey) {
    deleteSurvey(state.module, state.survey);
    state.survey = null;
  }
}

// The survey played on for a slice of a frame, until it reaches the scenario's steps; the
// timeline is told of the edges it found.
function surveySlice() {
  const current = currentSurvey();
  if (surveyDone(current)) {
    return;
  }
  const { events, framesPerSecond } = state.scenario;
  const until = performance.now() + SurveySlice;
  do {
    surveyTo(state.module, current, events, framesPerSecond, current.step + SurveyChunk);
  } while (!surveyDone(current) && performance.now() < until);
  notify("surveyed");
}

// The live run placed at a step, at once: played on from where it stands when that is nearest,
// else from the survey's nearest copy far enough before the step that the trail the view keeps
// is the one a run of that many steps leaves. No event changes.
export function goToStep(step) {
  endDrag();
  const { module, run, scenario } = state;
  const target = Math.max(0, Math.min(step, state.words.limits.maxSteps));
  const from = Math.max(0, target - TrailKept);
  const current = currentSurvey();
  surveyTo(module, current, scenario.events, scenario.framesPerSecond, from);
  const copy = copyBefore(current, from);
  if (!(run.step <= target && run.step >= (copy ? copy.step : 0))) {
    const object = copy ? module.cloneRuntime(copy.object) : null;
    if (!object) {
      restartRun();
    } else {
      module.deleteRuntime(run.object);
      Object.assign(run, {
        object,
        step: copy.step,
        next: copy.next,
        history: newHistory(),
        jumped: false,
        moving: 0,
        edge: undefined,
        placement: null,
        acted: false,
      });
      for (const event of scenario.events.slice(0, copy.next)) {
        run.lines.set(event, current.lines.get(event));
      }
    }
  }
  playTo(state, target);
  state.playback.accumulated = 0;
  notify("live");
  render();
}

// An event chosen (on the timeline), or none.
export function selectEvent(index) {
  state.selection.event = index;
  notify("selected", index);
}

// The event at that index moved to another step, written as it was: as a time when it was
// written as one and the step has a time that reads back exactly, else as the step. The live run
// plays again. Answers the problems, none when it moved.
export function moveEvent(index, step) {
  const { events, framesPerSecond } = state.scenario;
  const event = events[index];
  const head = event.text.slice(0, event.text.lastIndexOf("@"));
  let text = `${head}@${step}`;
  if (event.time !== null && framesPerSecond > 0) {
    const timed = `${head}@${(step - 1) / framesPerSecond}s`;
    const read = state.module.parseEventList(
      timed,
      state.words.limits.maxSteps,
      framesPerSecond,
      true,
    );
    if (read.problems.length === 0 && read.events[0].step === step) {
      text = timed;
    }
  }
  const moved = events.map((other) => (other === event ? { ...event, text, step } : other));
  const ordered = moved
    .map((other, order) => ({ other, order }))
    .sort((a, b) => a.other.step - b.other.step || a.order - b.order)
    .map(({ other }) => other);
  const taken = takeEvents(state, eventListText(ordered));
  if (taken.problems.length === 0) {
    replay();
    notify("scenario");
    selectEvent(state.scenario.events.findIndex((other) => other.text === text));
  }
  return taken.problems;
}

// The frame drawn now: the picture and the readout show the same record.
export function render() {
  notify("frame", state.module.snapshot(state.run.object));
}
