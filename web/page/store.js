// The page's one owner of its state: the module and what it offers (its vocabulary, the sheet's
// rows), the settings (the definition the sheet edits), the scenario, the live run, its playback,
// and what the author holds (a drag, the pointer). Only this module's actions change them; a
// panel reads them here and subscribes to the topics it shows, and is told after each action.
// The scenario's model (scenario.js), the live run (live_run.js, look_ahead.js), what is done
// live (recording.js) and played again (replay.js) are this store's parts, and imported by it
// alone. A run is placed at any step by playing it from step 0 (playTo); a run is a value of its
// own, so that each object of a scenario may have one.

import { deleteRun, newRun, stepRun } from "./live_run.js";
import { bandEdge, landingOnceMoving, nextPlacement, placementOnceMoving } from "./look_ahead.js";
import { recordAgain, recordLive } from "./recording.js";
import { playTo } from "./replay.js";
import {
  clearScenarioEvents,
  emptyScenario,
  eventListText,
  formatScenario,
  removeScenarioEvent,
  scenarioOfQuery,
  setSteps,
  takeEvents,
} from "./scenario.js";
import { csv, csvBlob, playRun } from "./whole_run.js";

// The rate is whole steps per second, 1 to 240.
export const MinRate = 1;
export const MaxRate = 240;

const state = {
  module: null,
  words: null,
  rows: [],
  // The record of a definition with the default settings, which a pasted link starts from.
  defaultRecord: null,
  definition: 0,
  scenario: emptyScenario(),
  run: null,
  playback: { playing: true, rate: 60, accumulated: 0 },
  // A drag in progress (drag), and the pointer over the picture in the movement's space.
  selection: { drag: null, dragging: false, pointer: null },
};

// The topics a panel may subscribe to:
//   settings  the definition changed (told with scenario: the scenario runs it)
//   scenario  the scenario changed: its steps, frame rate, events, or the settings it runs; for
//             an event done live, { live, inserted } or { live, replaced }, its event's index
//   run       the live run started again from step 0 (the view fits it)
//   live      something was done to the live run between two steps
//   playback  playing or paused, or the rate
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

// Every topic but a frame follows a change: the scenario is written again once asked.
function notify(topic, detail) {
  if (topic !== "frame") {
    version += 1;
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
  get rate() {
    return state.playback.rate;
  },
  get dragging() {
    return state.selection.dragging;
  },
  get pointer() {
    return state.selection.pointer;
  },
  // The scenario written by the module: { query, events, commandLine, needsRecord, problems }.
  written,
  csv: () => csv(state),
  // The export's CSV, held once by the Blob.
  csvBlob: () => csvBlob(state),
  // The export's run without its text: the floor the CSV export's benchmark sets it beside.
  playRun: () => playRun(state, () => {}),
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
  const before = state.scenario.events.length;
  const problems = setSteps(state, steps);
  if (state.scenario.events.length !== before) {
    replay();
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
export function recordDrag(name, args) {
  const { module, run, scenario, selection } = state;
  const drag = selection.drag;
  const events = scenario.events;
  if (
    drag &&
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
    selection.drag = { copy, event: applied.event };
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

export function setRate(rate) {
  state.playback.rate = rate;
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

// A frame `elapsed` milliseconds after the last: the steps owed at the rate while playing, then
// the frame drawn.
export function tick(elapsed) {
  const { playback } = state;
  if (playback.playing) {
    playback.accumulated += (elapsed * playback.rate) / 1000;
    const steps = Math.floor(playback.accumulated);
    playback.accumulated -= steps;
    for (let i = 0; i < steps; i += 1) {
      stepRun(state.module, state.run, state.scenario.events, state.scenario.framesPerSecond);
    }
  }
  render();
}

// The frame drawn now: the picture and the readout show the same record.
export function render() {
  notify("frame", state.module.snapshot(state.run.object));
}
