// The scenario's part of the page: its steps, its events as one text ("Actions before steps") and
// as a list to read, each with its line once done and a button that removes it, a button that
// clears them all, the forms an event takes (from the module's vocabulary), and the field that
// opens a pasted link or query. The text and the list are the one scenario: what is recorded live
// shows in both, and an edit of either plays the live run again. A typed text and a pasted link
// are taken whole or not at all: one that does not read changes nothing, and stays to be fixed.

import { showUnits } from "./author_units.js";
import { endDrag } from "./drag_event.js";
import { linkKey, applyQueryText, updateLink } from "./link.js";
import { restartLive } from "./live_run.js";
import { clearMessage, formatCount, messagePlace, showMessage, showMessageLines } from "./messages.js";
import { $ } from "./page_elements.js";
import { page } from "./page_state.js";
import { clearEvents, removeEvent, replayLive } from "./replay.js";
import { setSteps, takeEvents } from "./scenario.js";
import { showAllSettings } from "./sheet_form.js";
import { showStepsCover, wireStepsCover } from "./steps_cover.js";
import { showFlags } from "./stored_flags.js";

// The list shows this many events about the live run's step; the text holds them all.
const ListedEvents = 200;

// The list's events as last shown, and whether their lines changed since.
const eventsShown = { events: null, from: 0, next: -1, lines: -1 };

// The events' text as last written into the field.
let writtenText = "";
// A text the author typed that did not read whole: the field keeps it, marked, until it is fixed
// or the events are cleared.
let refusedText = null;

// The scenario shown again: its text (unless the author is typing in it), its list, the steps,
// the link and the command line, and the author's units at its frame rate.
export function showScenario({ text = false } = {}) {
  const written = updateLink();
  const field = $("run-actions");
  if (text || (document.activeElement !== field && refusedText === null)) {
    field.value = written.events;
    writtenText = written.events;
  }
  $("run-steps").value = String(page.scenario.steps);
  eventsShown.events = null;
  showEventList();
  showUnits();
  showStepsCover();
  return written;
}

// The list, drawn again when the scenario or the lines of its done events changed.
export function showEventList() {
  const { events } = page.scenario;
  const live = page.live;
  if (eventsShown.events === events && eventsShown.next === live.next && eventsShown.lines === live.lines.size) {
    return;
  }
  const from = Math.max(0, Math.min(live.next - ListedEvents / 2, events.length - ListedEvents));
  const to = Math.min(events.length, from + ListedEvents);
  const items = [];
  for (let index = from; index < to; index += 1) {
    items.push(eventItem(events[index], index));
  }
  $("scenario-events").replaceChildren(...items);
  const before = from;
  const after = events.length - to;
  // Rewritten only when its words change, not as each step goes by.
  const count = $("scenario-count");
  const counted = events.length === 0 ? "No events: the run is the settings alone." :
    `${formatCount(events.length)} ${events.length === 1 ? "event" : "events"}` +
    (before + after > 0 ? `, of which ${formatCount(to - from)} are listed (${formatCount(before)} before them, ` +
      `${formatCount(after)} after; the text above holds them all)` : "") + ".";
  if (count.textContent !== counted) {
    count.textContent = counted;
  }
  $("clear-events").disabled = events.length === 0;
  eventsShown.events = events;
  eventsShown.next = live.next;
  eventsShown.lines = live.lines.size;
}

function eventItem(event, index) {
  const item = document.createElement("li");
  item.className = index < page.live.next ? "done" : "waiting";
  const text = document.createElement("code");
  text.textContent = event.text;
  const line = document.createElement("span");
  line.className = "event-line";
  line.textContent = page.live.lines.get(event) || "not done yet";
  const remove = document.createElement("button");
  remove.type = "button";
  remove.textContent = "Remove";
  remove.setAttribute("aria-label", `Remove ${event.text}`);
  remove.addEventListener("click", () => {
    removeEvent(index);
    showScenario();
  });
  item.append(text, " ", line, " ", remove);
  return item;
}

// A settings change: the live run starts again with the scenario.
export function settingsChanged() {
  endDrag();
  restartLive();
  showFlags();
  showScenario();
}

// What recording an event done live gave: the scenario shown, and the steps' message when the
// event took the steps with it.
export function showRecorded(applied) {
  if (applied.problem) {
    return;
  }
  if (applied.stepsBefore !== null) {
    showMessage(liveKey, stepsTaken(applied.event.step, applied.stepsBefore));
  }
  showScenario();
}

// What the live run's controls said last: beside the picture and its controls.
export const liveKey = "live";

function stepsTaken(step, before) {
  return `The event at step ${formatCount(step)} is past the ${formatCount(before)} steps: they are ` +
    `${formatCount(page.scenario.steps)} now, so that the export, the link and the command line cover it.`;
}

function showEventProblems(problems) {
  if (problems.length === 0) {
    clearMessage("run:actions");
    return;
  }
  showMessage("run:actions", problems.map((problem) => problem.text).join("; ") + ".", "warning");
}

// A new frame rate: the events written as times name other steps, so they are read again and the
// live run plays again.
export function frameRateChanged() {
  const { events, beyond } = page.scenario;
  if (![...events, ...beyond].some((event) => event.time !== null)) {
    return;
  }
  showEventProblems(setSteps(page.scenario.steps));
  replayLive();
}

function wireSteps() {
  messagePlace(liveKey, $("live-message"));
  const field = $("run-steps");
  messagePlace("run:steps", $("run-steps-message"));
  const read = () => {
    const typed = page.module.parseSteps(field.value, page.scenario.framesPerSecond);
    if (typed.problem) {
      showMessage("run:steps", `Steps: ${typed.problem}; they stay ${page.scenario.steps}.`, "error");
      field.value = String(page.scenario.steps);
      return;
    }
    clearMessage("run:steps");
    clearMessage(linkKey("steps"));
    const before = page.scenario.events.length;
    showEventProblems(setSteps(typed.value));
    if (page.scenario.events.length !== before) {
      replayLive();
    }
    showScenario();
  };
  field.addEventListener("change", read);
  field.addEventListener("input", () => {
    if (!page.module.parseSteps(field.value, page.scenario.framesPerSecond).problem) {
      clearMessage("run:steps");
    }
  });
}

// The events' field holds the scenario's text again.
function acceptText() {
  refusedText = null;
  $("run-actions").removeAttribute("aria-invalid");
}

// The events' field: its text taken once every event in it reads; until then the field keeps what
// was typed, marked, and the scenario stays as it was.
function wireEventText() {
  const field = $("run-actions");
  messagePlace("run:actions", $("run-actions-warning"));
  const refuse = (text, problems) => {
    refusedText = text;
    field.setAttribute("aria-invalid", "true");
    const count = page.scenario.events.length;
    showMessage("run:actions", `${problems.map((problem) => problem.text).join("; ")}. The scenario stays as it was ` +
      `(${formatCount(count)} ${count === 1 ? "event" : "events"}, listed below) until every event in the text reads.`, "error");
  };
  const read = () => {
    if (field.value === writtenText && refusedText === null) {
      return;
    }
    const taken = takeEvents(field.value);
    if (taken.problems.length > 0) {
      refuse(field.value, taken.problems);
      return;
    }
    acceptText();
    clearMessage(linkKey("actions"));
    if (taken.stepsBefore !== null) {
      const last = page.scenario.events.reduce((step, event) => Math.max(step, event.step), 0);
      showMessage("run:actions", stepsTaken(last, taken.stepsBefore));
    } else {
      clearMessage("run:actions");
    }
    replayLive();
    showScenario({ text: true });
  };
  field.addEventListener("change", read);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      read();
    }
  });
  $("clear-events").addEventListener("click", () => {
    clearEvents();
    acceptText();
    clearMessage("run:actions");
    showScenario({ text: true });
  });
}

// The forms of every event, from the vocabulary: action codes by name (or number), then the
// host's controls with what each does.
function showEventForms() {
  const list = $("event-forms");
  const entries = [];
  for (const action of page.words.actions) {
    entries.push([action.form, `${action.getter ? "reads" : "sets"} ${action.code}, in ${action.unit}`]);
  }
  for (const control of page.words.controls) {
    entries.push([control.form, control.meaning]);
  }
  for (const [form, meaning] of entries) {
    const term = document.createElement("dt");
    const code = document.createElement("code");
    code.textContent = form;
    term.append(code);
    const description = document.createElement("dd");
    description.textContent = meaning;
    list.append(term, description);
  }
}

function wirePaste() {
  const field = $("paste-link");
  messagePlace("paste", $("paste-message"));
  const open = () => {
    const text = field.value.trim();
    if (text === "") {
      showMessage("paste", "Paste a link to this page, or its query (from ?), first.", "error");
      return;
    }
    // Read whole first, into a definition of its own: a text that is not all a link of this
    // page changes nothing, and stays in the field to be fixed.
    const problems = page.module.queryProblems(text);
    if (problems.length > 0) {
      field.setAttribute("aria-invalid", "true");
      showMessageLines("paste", [`Not opened, and nothing changed: ${problems[0].text}.`,
        ...problems.slice(1).map((problem) => `${problem.text}.`)], "error",
      (count) => `${formatCount(count)} more ${count === 1 ? "problem" : "problems"}.`);
      return;
    }
    endDrag();
    applyQueryText(text);
    acceptText();
    showAllSettings();
    restartLive();
    showFlags();
    showScenario({ text: true });
    field.value = "";
    field.removeAttribute("aria-invalid");
    const { events, steps } = page.scenario;
    showMessage("paste", `Opened: ${formatCount(events.length)} ${events.length === 1 ? "event" : "events"} over ` +
      `${formatCount(steps)} ${steps === 1 ? "step" : "steps"}.`);
  };
  $("open-link").addEventListener("click", open);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      open();
    }
  });
  field.addEventListener("input", () => {
    field.removeAttribute("aria-invalid");
    clearMessage("paste");
  });
}

export function wireScenarioPanel() {
  wireSteps();
  wireEventText();
  showEventForms();
  wirePaste();
  wireStepsCover(showScenario);
}
