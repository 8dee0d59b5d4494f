// The scenario's part of the page: its steps, its events as one text ("Actions before steps") and
// as a list to read, each with its line once done and a button that removes it, a button that
// clears them all, the forms an event takes (from the module's vocabulary), and the field that
// opens a pasted link or query. The text and the list are the one scenario: what is recorded live
// shows in both, and an edit of either plays the live run again.

import { showUnits } from "./author_units.js";
import { linkKey, applyQueryText, updateLink } from "./link.js";
import { restartLive } from "./live_run.js";
import { clearMessage, formatCount, messagePlace, showMessage } from "./messages.js";
import { page, $ } from "./page_state.js";
import { clearEvents, endDrag, readEvents, removeEvent, replayLive, setSteps } from "./scenario.js";
import { showAllSettings } from "./sheet_form.js";
import { showStepsCover, wireStepsCover } from "./steps_cover.js";
import { showFlags } from "./stored_flags.js";

// The list shows this many events about the live run's step; the text holds them all.
const ListedEvents = 200;

// The list's events as last shown, and whether their lines changed since.
const eventsShown = { events: null, from: 0, next: -1, lines: -1 };

// The events' text as last written into the field.
let writtenText = "";

// The scenario shown again: its text (unless the author is typing in it), its list, the steps,
// the link and the command line, and the author's units at its frame rate.
export function showScenario({ text = false } = {}) {
  const written = updateLink();
  const field = $("run-actions");
  if (text || document.activeElement !== field) {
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
  const count = $("scenario-count");
  count.textContent = events.length === 0 ? "No events: the run is the settings alone." :
    `${formatCount(events.length)} ${events.length === 1 ? "event" : "events"}` +
    (before + after > 0 ? `, of which ${formatCount(to - from)} eventsShown (${formatCount(before)} before, ` +
      `${formatCount(after)} after; the text above holds them all)` : "") + ".";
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
    showMessage("run:steps", `The event at step ${applied.event.step} is past the ${formatCount(applied.stepsBefore)} ` +
      `steps: they are ${formatCount(page.scenario.steps)} now, so that the export, the link and the command line cover it.`);
  }
  showScenario();
}

function showEventProblems(problems) {
  if (problems.length === 0) {
    clearMessage("run:actions");
    return;
  }
  showMessage("run:actions", problems.map((problem) => problem.text).join("; ") + ".", "warning");
}

function wireSteps() {
  const field = $("run-steps");
  messagePlace("run:steps", $("run-steps-message"));
  const { maxSteps } = page.words.limits;
  const read = () => {
    const typed = page.module.parseNumber(field.value, 0, maxSteps);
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
    if (!page.module.parseNumber(field.value, 0, maxSteps).problem) {
      clearMessage("run:steps");
    }
  });
}

function wireEventText() {
  const field = $("run-actions");
  messagePlace("run:actions", $("run-actions-warning"));
  const read = () => {
    if (field.value === writtenText) {
      return;
    }
    clearMessage(linkKey("actions"));
    showEventProblems(readEvents(field.value));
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
    clearMessage("run:actions");
    showScenario();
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
    endDrag();
    const parsed = applyQueryText(text);
    showAllSettings();
    restartLive();
    showFlags();
    showScenario();
    field.value = "";
    const problems = parsed.problems.length;
    showMessage("paste", `Opened: ${formatCount(page.scenario.events.length)} events over ${formatCount(page.scenario.steps)} ` +
      `steps${problems ? `; see the ${problems === 1 ? "message" : "messages"} above for what was not taken` : ""}.`,
    problems ? "warning" : "info");
  };
  $("open-link").addEventListener("click", open);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      open();
    }
  });
  field.addEventListener("input", () => clearMessage("paste"));
}

export function wireScenarioPanel() {
  wireSteps();
  wireEventText();
  showEventForms();
  wirePaste();
  wireStepsCover(showScenario);
}
