// The scenario's part of the page: its steps, its events as one text ("Actions before steps") and
// as a list to read, each with its line once done and a button that removes it, a button that
// clears them all, the forms an event takes (from the module's vocabulary), and the field that
// opens a pasted link or query. The text and the list are the one scenario: what is recorded live
// shows in both, and an edit of either plays the live run again. A typed text and a pasted link
// are taken whole or not at all: one that does not read changes nothing, and stays to be fixed.
// What was done live while a typed text waited is kept when the text is taken, and the field says
// so. The panel shows the store's scenario (its "scenario" topic), the list at each frame.

import { stepsTaken } from "./live_report.js";
import {
  clearMessage,
  formatCount,
  linkKey,
  liveKey,
  messagePlace,
  showMessage,
  showMessageLines,
} from "./messages.js";
import { $, pageAddress } from "./page_elements.js";
import {
  changeSteps,
  clearEvents,
  openQuery,
  removeEvent,
  store,
  subscribe,
  takeEventText,
} from "./store.js";

// The list shows this many events about the live run's step; the text holds them all.
const ListedEvents = 200;

// The list's events as last shown, and whether their lines changed since.
const eventsShown = { events: null, from: 0, next: -1, lines: -1 };

// The events' text as last written into the field, and the texts of the events it was written
// from: what the scenario holds beyond them when a typed text is taken was done live since.
let writtenText = "";
let writtenEvents = [];
// A text the author typed that did not read whole: the field keeps it, marked, until it is fixed
// or the events are cleared.
let refusedText = null;

// The scenario shown again: its text (unless the author is typing in it), its list and the steps.
function showScenario({ text = false } = {}) {
  const field = $("run-actions");
  if (text || (document.activeElement !== field && refusedText === null)) {
    const written = store.written();
    if (field.value !== written.events) {
      field.value = written.events;
    }
    writtenText = written.events;
    writtenEvents = store.scenario.events.map((event) => event.text);
  }
  $("run-steps").value = String(store.scenario.steps);
  eventsShown.events = null;
  showEventList();
}

// The list, drawn again when the scenario or the lines of its done events changed (the style sheet
// lays it out only while it is on screen). An empty list is no tab stop.
function showEventList() {
  const { events } = store.scenario;
  const live = store.run;
  if (eventsShown.events === events && eventsShown.next === live.next && eventsShown.lines === live.lines.size) {
    return;
  }
  const list = $("scenario-events");
  if (events.length === 0) {
    list.removeAttribute("tabindex");
  } else if (!list.hasAttribute("tabindex")) {
    list.tabIndex = 0;
  }
  const from = Math.max(0, Math.min(live.next - ListedEvents / 2, events.length - ListedEvents));
  const to = Math.min(events.length, from + ListedEvents);
  const items = [];
  for (let index = from; index < to; index += 1) {
    items.push(eventItem(events[index], index));
  }
  list.replaceChildren(...items);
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
  item.className = index < store.run.next ? "done" : "waiting";
  const text = document.createElement("code");
  text.textContent = event.text;
  const line = document.createElement("span");
  line.className = "event-line";
  line.textContent = store.run.lines.get(event) || "not done yet";
  const remove = document.createElement("button");
  remove.type = "button";
  remove.textContent = "Remove";
  remove.setAttribute("aria-label", `Remove ${event.text}`);
  remove.addEventListener("click", () => removeEvent(index));
  item.append(text, " ", line, " ", remove);
  return item;
}


function showEventProblems(problems) {
  if (problems.length === 0) {
    clearMessage("run:actions");
    return;
  }
  showMessage("run:actions", problems.map((problem) => problem.text).join("; ") + ".", "warning");
}

function wireSteps() {
  messagePlace(liveKey, $("live-message"));
  const field = $("run-steps");
  messagePlace("run:steps", $("run-steps-message"));
  const { maxSteps } = store.words.limits;
  const read = () => {
    const typed = store.module.parseNumber(field.value, 0, maxSteps);
    if (typed.problem) {
      showMessage("run:steps", `Steps: ${typed.problem}; they stay ${store.scenario.steps}.`, "error");
      field.value = String(store.scenario.steps);
      return;
    }
    clearMessage("run:steps");
    clearMessage(linkKey("steps"));
    showEventProblems(changeSteps(typed.value));
  };
  field.addEventListener("change", read);
  field.addEventListener("input", () => {
    if (!store.module.parseNumber(field.value, 0, maxSteps).problem) {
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
    const count = store.scenario.events.length;
    showMessage("run:actions", `${problems.map((problem) => problem.text).join("; ")}. The scenario stays as it was ` +
      `(${formatCount(count)} ${count === 1 ? "event" : "events"}, listed below) until every event in the text reads.`, "error");
  };
  const read = () => {
    if (field.value === writtenText && refusedText === null) {
      return;
    }
    const text = field.value;
    const taken = takeEventText(text, writtenEvents);
    if (taken.problems.length > 0) {
      refuse(text, taken.problems);
      return;
    }
    acceptText();
    showScenario({ text: true });
    clearMessage(linkKey("actions"));
    const said = [];
    if (taken.kept.length > 0) {
      const count = taken.kept.length;
      const listed = taken.kept.length > 3 ? `${taken.kept.slice(0, 3).join(", ")} and ${formatCount(count - 3)} more` :
        taken.kept.join(", ");
      said.push(`Kept ${formatCount(count)} ${count === 1 ? "event" : "events"} done live since the text was typed, ` +
        `at ${count === 1 ? "its step" : "their steps"}: ${listed}.`);
    }
    if (taken.stepsBefore !== null) {
      const last = store.scenario.events.reduce((step, event) => Math.max(step, event.step), 0);
      said.push(stepsTaken(last, taken.stepsBefore));
    }
    if (said.length > 0) {
      showMessage("run:actions", said.join(" "));
    } else {
      clearMessage("run:actions");
    }
  };
  field.addEventListener("change", read);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      read();
    }
  });
  $("clear-events").addEventListener("click", () => {
    acceptText();
    clearEvents();
    clearMessage("run:actions");
    showScenario({ text: true });
  });
}

// The forms of every event, from the vocabulary: action codes by name (or number), then the
// host's controls with what each does.
function showEventForms() {
  const list = $("event-forms");
  const entries = [];
  for (const action of store.words.actions) {
    entries.push([action.form, `${action.getter ? "reads" : "sets"} ${action.code}, in ${action.unit}`]);
  }
  for (const control of store.words.controls) {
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

// The part of a pasted text before its query when it is not this page's address (quoted, cut to
// a length a message can hold), or null for a query alone or this page's own address: only the
// query is read, whatever address it came with.
function otherAddress(text) {
  const question = text.indexOf("?");
  const address = question < 0 ? "" : text.slice(0, question);
  if (address === "" || address === pageAddress()) {
    return null;
  }
  return address.length > 80 ? `${address.slice(0, 80)}…` : address;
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
    const problems = store.module.queryProblems(text);
    if (problems.length > 0) {
      field.setAttribute("aria-invalid", "true");
      showMessageLines("paste", [`Not opened, and nothing changed: ${problems[0].text}.`,
        ...problems.slice(1).map((problem) => `${problem.text}.`)], "error",
      (count) => `${formatCount(count)} more ${count === 1 ? "problem" : "problems"}.`);
      return;
    }
    acceptText();
    openQuery(text);
    showScenario({ text: true });
    field.value = "";
    field.removeAttribute("aria-invalid");
    const { events, steps } = store.scenario;
    const opened = `${formatCount(events.length)} ${events.length === 1 ? "event" : "events"} over ` +
      `${formatCount(steps)} ${steps === 1 ? "step" : "steps"}`;
    const elsewhere = otherAddress(text);
    showMessage("paste", elsewhere === null ? `Opened: ${opened}.` :
      `Opened the query alone, from ? on: "${elsewhere}" is not this page's address, and was not used. ${opened}.`);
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
  subscribe("scenario", () => showScenario());
  subscribe("frame", showEventList);
}
