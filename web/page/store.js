// The page's one owner of its state: the module and what it offers (its vocabulary, the sheet's
// rows), the settings (the definition the sheet edits), the scenario, the live run, its playback,
// and what the author holds (a drag, the pointer). Only this module's actions change them; a
// panel reads them here and subscribes to the topics it shows, and is told after each action.
// The scenario's model (scenario.js), the live run (live_run.js, look_ahead.js), what is done
// live (recording.js) and played again (replay.js) are this store's parts, and imported by it
// alone. A run is placed at any step by playing it from step 0 (playTo), or, far away, from the
// nearest of the copies the survey keeps (checkpoints.js); a run is a value of its own, and each
// object of the scenario (formation.js) has one, with its own definition. The chosen object's
// run and definition are what the readout, the settings form, the timeline and the host's
// controls show and act on; the settings and the controls act on it alone or on every object.

import {
  copyBefore,
  deleteSurvey,
  newSurvey,
  surveyBefore,
  surveyDone,
  surveyTo,
} from "./checkpoints.js";
import {
  deleteDefinitions,
  formationOfQuery,
  formationProblems,
  objectDefinitions,
  objectDifferences,
  settingValueText,
  singleFormation,
  spreadSettingNames,
  withObjectSetting,
  withoutObjectSetting,
} from "./formation.js";
import { deleteRun, newRun, stepRuns } from "./live_run.js";
import { bandEdge, landingOnceMoving, nextPlacement, placementOnceMoving } from "./look_ahead.js";
import { recordAgain, recordLive, targetedRuns } from "./recording.js";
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
  // The scenario's definition, which a link's settings and a record are read into.
  definition: 0,
  // The scenario's objects, and each object's own definition and live run, object 1's first;
  // `run` is the chosen object's.
  formation: singleFormation(),
  definitions: [],
  runs: [],
  // The object chosen (from 1), and whether the settings and the controls act on every object.
  chosen: { object: 1, every: true },
  // The settings the spreads give: { angle, radius }, by name.
  spreadNames: null,
  scenario: emptyScenario(),
  run: null,
  // The playback's speed against the game's frame rate, or null when it plays `rate` steps per
  // second whatever the frame rate.
  playback: { playing: true, speed: 1, rate: 60, accumulated: 0 },
  // A drag or a burst of nudges in progress (drag), the pointer over the picture in the
  // movement's space, and the event chosen on the timeline (its index, or null).
  selection: { drag: null, dragging: false, pointer: null, event: null },
  // Each object's run of the scenario played ahead, with its copies (checkpoints.js), object 1's
  // first; none until asked for, and again after a change of the scenario or the settings (but
  // for an event done live, which takes them back to before the event's step).
  surveys: [],
};

// The topics a panel may subscribe to:
//   settings  the definition changed (told with scenario: the scenario runs it)
//   scenario  the scenario changed: its steps, frame rate, events, or the settings it runs; for
//             an event done live, { live, step, inserted } or { live, step, replaced }, its
//             event's step and index
//   run       the live run started again from step 0 (the view fits it)
//   live      something was done to the live run between two steps
//   playback  playing or paused, the speed or the rate
//   selected  an event was chosen (on the timeline): its index, or null
//   frame     a frame to draw: the live run as it stands (the running movement's record)
//   opened    a link's query was read: what the module made of it
//   object    another object was chosen, or the settings and the controls act on another
//             (told with settings and scenario: the form and the timeline show its)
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

// Another object chosen: the settings and the scenario are shown again for it, and neither
// changed.
let choosing = false;

// Every other topic follows a change: the scenario is written again once asked.
function notify(topic, detail) {
  if (!unwritten.has(topic)) {
    version += 1;
  }
  if ((topic === "scenario" || topic === "settings") && !choosing) {
    if (detail?.live) {
      surveyBeforeStep(detail.step);
    } else {
      dropSurvey();
    }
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
  // Object `number`'s colour in the picture the page exports, for the live view to match.
  objectColour(number) {
    return state.module.objectColour(number);
  },
  get words() {
    return state.words;
  },
  get rows() {
    return state.rows;
  },
  // The chosen object's definition: what the form shows and the chosen object runs.
  get definition() {
    return state.definitions[state.chosen.object - 1] ?? state.definition;
  },
  // The scenario's definition, which every object starts from.
  get scenarioDefinition() {
    return state.definition;
  },
  get formation() {
    return state.formation;
  },
  get objects() {
    return state.formation.objects;
  },
  get runs() {
    return state.runs;
  },
  get chosenObject() {
    return state.chosen.object;
  },
  // Whether the settings and the host's controls act on every object rather than the chosen one.
  get actsOnEvery() {
    return state.chosen.every || state.formation.objects === 1;
  },
  // The object what is done live is recorded for: its number, or 0 for every object.
  get target() {
    return store.actsOnEvery ? 0 : state.chosen.object;
  },
  get spreadNames() {
    return state.spreadNames;
  },
  // Each object's stored record, object 1's first.
  objectRecords: () => state.definitions.map((definition) => state.module.saveRecord(definition)),
  // What sets each other object apart from object 1, in the sheet's words.
  objectDifferences: () => objectDifferences(state.module, state.rows, state.definitions),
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
  get playedFrame() {
    return playedFrame;
  },
  get selectedEvent() {
    return state.selection.event;
  },
  // The band edges, stops and starts of the scenario's run found so far, { step, kind } in step
  // order (thinned to a bound), and the step the survey reached.
  get surveyed() {
    const survey = state.surveys[state.chosen.object - 1];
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
  state.spreadNames = spreadSettingNames(module);
}

// Each object's definition made again from the scenario's and the formation.
function remakeDefinitions() {
  deleteDefinitions(state.module, state.definitions);
  state.definitions = objectDefinitions(state.module, state.definition, state.formation);
  state.chosen.object = Math.min(state.chosen.object, state.formation.objects);
}

// Each object keeps a share of the trail the view keeps for one, but never less than this many
// positions, a power of two.
const LeastTrailKept = 4096;

function trailKept(objects) {
  let kept = TrailKept;
  while (kept > LeastTrailKept && kept * objects > TrailKept) {
    kept /= 2;
  }
  return kept;
}

function restartRun() {
  endDrag();
  for (const run of state.runs) {
    deleteRun(state.module, run);
  }
  const kept = trailKept(state.definitions.length);
  state.runs = state.definitions.map((definition, index) =>
    newRun(state.module, definition, index + 1, kept),
  );
  state.run = state.runs[state.chosen.object - 1];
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
  // What was made from the definitions goes before they do.
  endDrag();
  dropSurvey();
  for (const run of state.runs) {
    deleteRun(state.module, run);
  }
  state.runs = [];
  remakeDefinitions();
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
  state.formation = formationOfQuery(parsed);
  state.chosen = { object: 1, every: true };
  notify("opened", parsed);
  settingsChanged();
  return parsed;
}

// Whether an edit of the settings is the chosen object's alone.
function editsOneObject() {
  return !store.actsOnEvery;
}

// The chosen object's own value of the row, as its definition holds `value`: none when it is the
// scenario's and no spread gives the setting.
function ownValueText(row, definition) {
  const { module, spreadNames, formation } = state;
  const value = module.setting(definition, row);
  const spread =
    (row.setting.name === spreadNames.angle && formation.spread !== null) ||
    (row.setting.name === spreadNames.radius && formation.spreadRadius !== null);
  if (!spread && value === module.setting(state.definition, row)) {
    return null;
  }
  return settingValueText(state.words, row.setting, value);
}

// A setting edited (as the sheet's field, or a helper that puts a value into it): the chosen
// object's own when the settings act on it alone, else the scenario's for every object, which
// then has no value of its own for it. A row that no link can say per object (row.setting null)
// is the scenario's.
export function editSetting(row, value) {
  const { module } = state;
  if (editsOneObject() && row.setting) {
    const own = state.definitions[state.chosen.object - 1];
    module.setSetting(own, row, value);
    state.formation = withObjectSetting(
      state.formation,
      state.chosen.object,
      row.setting.name,
      ownValueText(row, own),
    );
  } else {
    module.setSetting(state.definition, row, value);
    if (row.setting) {
      state.formation = withoutObjectSetting(state.formation, row.setting.name, state.spreadNames);
    }
  }
  settingsChanged();
}

// A stored record read: into the scenario's definition, or, when the settings act on the chosen
// object alone, as that object's own values of every setting in which it differs. False, and
// nothing changed, when the module refused it.
export function loadRecord(bytes) {
  const { module } = state;
  if (!editsOneObject()) {
    if (!module.loadRecord(state.definition, bytes)) {
      return false;
    }
    settingsChanged();
    return true;
  }
  const read = module.createDefinition();
  try {
    if (!module.loadRecord(read, bytes)) {
      return false;
    }
    const own = state.definitions[state.chosen.object - 1];
    for (const row of state.rows) {
      if (row.setting && module.setting(read, row) !== module.setting(own, row)) {
        state.formation = withObjectSetting(
          state.formation,
          state.chosen.object,
          row.setting.name,
          ownValueText(row, read),
        );
      }
    }
  } finally {
    module.deleteDefinition(read);
  }
  settingsChanged();
  return true;
}

// The problems of a formation with the scenario as it stands, as the module reads a link's
// words, the consequence a link would draw left off: none when it is taken.
function formationRefusals(formation, scenario = state.scenario) {
  return formationProblems(state.module, formation, scenario, state.words.limits.maxSteps).map(
    (problem) => ({ ...problem, text: problem.text.replace(/; [^;]*$/, "") }),
  );
}

// Another formation of objects (formation.js), taken whole or not at all: refused, with nothing
// changed, when it has a setting or the scenario an event for an object it would not have. The
// object chosen stays when there still is one. Answers the problems.
export function setFormation(formation) {
  const problems = formationRefusals(formation);
  if (problems.length > 0) {
    return problems;
  }
  state.formation = formation;
  if (formation.objects === 1) {
    state.chosen.every = true;
  }
  settingsChanged();
  return [];
}

// An object chosen (from 1) for the readout, the form and the controls to act on alone, or every
// object (0), the readout still showing the object chosen before.
export function chooseObject(object) {
  endDrag();
  if (object === 0) {
    state.chosen.every = true;
  } else {
    state.chosen = { object: Math.min(Math.max(object, 1), state.formation.objects), every: false };
    state.run = state.runs[state.chosen.object - 1];
  }
  choosing = true;
  try {
    notify("object");
    notify("settings");
    notify("scenario");
  } finally {
    choosing = false;
  }
  notify("surveyed");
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
    for (const { lines } of state.runs) {
      state.scenario.events.forEach((event, index) => {
        if (before[index] !== event && lines.has(before[index])) {
          lines.set(event, lines.get(before[index]));
          lines.delete(before[index]);
        }
      });
    }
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
  // An event for an object the scenario does not have is refused with the text.
  if (typed.events.some((event) => event.target)) {
    const refused = formationRefusals(state.formation, {
      events: typed.events,
      framesPerSecond: state.scenario.framesPerSecond,
    }).filter((problem) => problem.kind === "actions");
    if (refused.length > 0) {
      return { problems: refused, stepsBefore: null, kept: [] };
    }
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
  const applied = recordLive(state, name, args, store.target);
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
  const { target } = store;
  // Copies of the runs the event is done to, as they stand; null for each there was no memory for.
  const copiesOf = (runs) => runs.map((other) => [other, module.cloneRuntime(other.object)]);
  const deleteCopies = (copies) => {
    for (const [, copy] of copies) {
      if (copy) {
        module.deleteRuntime(copy);
      }
    }
  };
  if (
    drag &&
    drag.burst === burst &&
    drag.target === target &&
    run.next > 0 &&
    events[run.next - 1] === drag.event &&
    drag.event.step === run.step + 1
  ) {
    const copies = drag.copies.map(([other, copy]) => [other, module.cloneRuntime(copy)]);
    if (copies.every(([, copy]) => copy)) {
      const applied = recordAgain(state, copies, name, args, target);
      if (!applied.problem) {
        drag.event = applied.event;
      }
      afterRecording(applied, { replaced: run.next - 1 });
      return { ...applied, again: true };
    }
    deleteCopies(copies);
  }
  endDrag();
  const copies = copiesOf(targetedRuns(state, target));
  const applied = recordLive(state, name, args, target);
  if (copies.every(([, copy]) => copy) && !applied.problem) {
    selection.drag = { copies, event: applied.event, burst, target };
  } else {
    deleteCopies(copies);
  }
  afterRecording(applied, { inserted: run.next - 1 });
  return applied;
}

// An event done live and recorded: the scenario's listeners are told where it went (detail
// { inserted } or { replaced }, the index of its event), so that they may show that alone.
function afterRecording(applied, where) {
  if (!applied.problem) {
    notify("live");
    notify("scenario", { live: true, step: applied.event.step, ...where });
  }
}

// The drag is over, or something else was done: the next position is an event of its own.
export function endDrag() {
  const { selection } = state;
  if (selection.drag) {
    for (const [, copy] of selection.drag.copies) {
      state.module.deleteRuntime(copy);
    }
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
  stepRuns(state.module, state.runs, state.scenario.events, state.scenario.framesPerSecond);
  render();
}

// The scenario played from step 0.
export function restart() {
  restartRun();
}

// The live run run on by that many steps at once (the browser tests' interface).
export function advance(steps) {
  for (let i = 0; i < steps; i += 1) {
    stepRuns(state.module, state.runs, state.scenario.events, state.scenario.framesPerSecond);
  }
  render();
}

// Whether the frame being drawn is one that playing stepped the runs to, rather than one that
// something done asked for: a panel off screen may leave such a frame alone.
let playedFrame = false;

// A frame `elapsed` milliseconds after the last: the steps owed at the rate while playing, the
// survey played on for a slice, then the frame drawn.
export function tick(elapsed) {
  const { playback } = state;
  if (playback.playing) {
    playback.accumulated += (elapsed * store.rate) / 1000;
    const steps = Math.floor(playback.accumulated);
    playback.accumulated -= steps;
    for (let i = 0; i < steps; i += 1) {
      stepRuns(state.module, state.runs, state.scenario.events, state.scenario.framesPerSecond);
    }
  }
  surveySlice();
  playedFrame = playback.playing;
  try {
    render();
  } finally {
    playedFrame = false;
  }
}

// Each object's survey of the scenario as it stands, made when first asked for.
function currentSurveys() {
  if (state.surveys.length === 0) {
    state.surveys = state.definitions.map((definition, index) =>
      newSurvey(state.module, definition, state.scenario.steps, index + 1),
    );
  }
  return state.surveys;
}

function dropSurvey() {
  for (const survey of state.surveys) {
    deleteSurvey(state.module, survey);
  }
  state.surveys = [];
}

// The surveys kept up to an event done live at that step, or made anew when one cannot be.
function surveyBeforeStep(step) {
  const { surveys, scenario } = state;
  for (const survey of surveys) {
    if (!surveyBefore(state.module, survey, scenario.events, step, scenario.steps)) {
      dropSurvey();
      return;
    }
  }
}

// The surveys played on for a slice of a frame, the chosen object's first, until they reach the
// scenario's steps; the timeline is told of the edges the chosen one found.
function surveySlice() {
  const surveys = currentSurveys();
  const chosen = surveys[state.chosen.object - 1];
  const { events, framesPerSecond } = state.scenario;
  const until = performance.now() + SurveySlice;
  const reached = chosen.step;
  for (const survey of [chosen, ...surveys.filter((other) => other !== chosen)]) {
    while (!surveyDone(survey) && performance.now() < until) {
      surveyTo(state.module, survey, events, framesPerSecond, survey.step + SurveyChunk);
    }
  }
  if (chosen.step !== reached) {
    notify("surveyed");
  }
}

// The live runs placed at a step, at once: played on from where they stand when that is
// nearest, else each from its survey's copy at the same step, far enough before the step that
// the trail the view keeps is the one a run of that many steps leaves. No event changes.
export function goToStep(step) {
  endDrag();
  const { module, run, scenario } = state;
  const target = Math.max(0, Math.min(step, state.words.limits.maxSteps));
  const from = Math.max(0, target - run.history.kept);
  const surveys = currentSurveys();
  const chosen = surveys[state.chosen.object - 1];
  surveyTo(module, chosen, scenario.events, scenario.framesPerSecond, from);
  const copy = copyBefore(chosen, from);
  if (!(run.step <= target && run.step >= (copy ? copy.step : 0))) {
    // Every object's copy at that step: the runs go on together.
    const objects = state.runs.map((other, index) => {
      const survey = surveys[index];
      if (!copy) {
        return null;
      }
      surveyTo(module, survey, scenario.events, scenario.framesPerSecond, copy.step);
      const own = survey.copies.find((kept) => kept.step === copy.step);
      return own ? module.cloneRuntime(own.object) : null;
    });
    if (objects.some((object) => !object)) {
      for (const object of objects) {
        if (object) {
          module.deleteRuntime(object);
        }
      }
      restartRun();
    } else {
      state.runs.forEach((other, index) => {
        module.deleteRuntime(other.object);
        Object.assign(other, {
          object: objects[index],
          step: copy.step,
          next: copy.next,
          history: newHistory(other.history.kept),
          jumped: false,
          moving: 0,
          edge: undefined,
          placement: null,
          acted: false,
        });
        for (const event of scenario.events.slice(0, copy.next)) {
          other.lines.set(event, surveys[index].lines.get(event));
        }
      });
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
  const at = event.text.lastIndexOf("@");
  const head = event.text.slice(0, at);
  // The object it is for, after its step, stays.
  const hash = event.text.indexOf("#", at);
  const target = hash < 0 ? "" : event.text.slice(hash);
  let text = `${head}@${step}${target}`;
  if (event.time !== null && framesPerSecond > 0) {
    const timed = `${head}@${(step - 1) / framesPerSecond}s${target}`;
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
