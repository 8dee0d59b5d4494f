// The scenario's part of the page: its steps, its events as one text ("Actions before steps") and
// as a list to read, each with its line once done and a button that removes it, a button that
// clears them all, the forms an event takes (from the module's vocabulary), and the field that
// opens a pasted link or query. The text and the list are the one scenario: what is recorded live
// shows in both, and an edit of either plays the live run again. A typed text and a pasted link
// are taken whole or not at all: one that does not read changes nothing, and stays to be fixed.
// What was done live while a typed text waited is kept when the text is taken, and the field says
// so. The panel shows the store's scenario (its "scenario" topic), the list at each frame but those
// that the playing run steps to while the list is off screen.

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

// Whether the events' field is on screen, and whether its text is behind the scenario: a text of
// thousands of events is laid out again whenever it is written, so that, off screen, it is written
// once the field comes into view or takes the focus.
let fieldInView = true;
let fieldBehind = false;

function writeEventText() {
  const field = $("run-actions");
  const written = store.written();
  if (field.value !== written.events) {
    field.value = written.events;
  }
  writtenText = written.events;
  writtenEvents = store.scenario.events.map((event) => event.text);
  fieldBehind = false;
}

// The field's text written once the next frame is drawn, if it is still behind then: writing the
// scenario of thousands of events, and laying out its text, would hold up the frame that shows an
// event done live.
let fieldAfterFrame = false;

function writeEventTextAfterFrame() {
  if (fieldAfterFrame) {
    return;
  }
  fieldAfterFrame = true;
  requestAnimationFrame(() =>
    setTimeout(() => {
      fieldAfterFrame = false;
      const free = document.activeElement !== $("run-actions") && refusedText === null;
      if (fieldBehind && fieldInView && free) {
        writeEventText();
      }
    }),
  );
}

// The scenario shown again: its text (unless the author is typing in it; after the next frame for
// an event done live), its list and the steps; `change`, the store's word of an event done live,
// lets the list change that event's item alone.
function showScenario({ text = false, change = null } = {}) {
  const field = $("run-actions");
  const free = document.activeElement !== field && refusedText === null;
  if (text || (free && fieldInView && !change?.live)) {
    writeEventText();
  } else if (free) {
    fieldBehind = true;
    if (fieldInView) {
      writeEventTextAfterFrame();
    }
  }
  $("run-steps").value = String(store.scenario.steps);
  if (!(change && showLiveEvent(change))) {
    eventsShown.events = null;
  }
  showEventList();
}

// An event done live shown in the list as it stands, by its item alone: answers false when the
// list must be built again (its window moves, or the event went before it).
function showLiveEvent({ inserted, replaced }) {
  const { events } = store.scenario;
  const live = store.run;
  const list = $("scenario-events");
  const { from } = eventsShown;
  const index = inserted ?? replaced;
  if (
    eventsShown.events !== events ||
    listWindow(live.next, events.length) !== from ||
    index < from
  ) {
    return false;
  }
  const to = Math.min(events.length, from + ListedEvents);
  if (index < to) {
    const item = eventItem(events[index], index);
    if (inserted === undefined) {
      list.children[index - from].replaceWith(item);
    } else {
      list.insertBefore(item, list.children[index - from] ?? null);
    }
  }
  while (list.children.length > to - from) {
    list.lastElementChild.remove();
  }
  if (list.children.length !== to - from) {
    return false;
  }
  showCount(events, from, to);
  eventsShown.next = live.next;
  eventsShown.lines = live.lines.size;
  return true;
}

// Whether the list is on screen. The frames the playing run steps to leave the list off screen as
// it stands: with thousands of events done one after another it would be laid out again at every
// frame. It catches up at the first frame once it comes into view or the run pauses, and at once
// when something done (a step, Go to) draws a frame.
let listInView = true;

function showEventListPlaying() {
  if (listInView || !store.playedFrame) {
    showEventList();
  }
}

function wireEventListSight() {
  new IntersectionObserver((entries) => {
    listInView = entries[entries.length - 1].isIntersecting;
  }).observe($("scenario-events"));
}

function wireEventTextSight() {
  const field = $("run-actions");
  const catchUp = () => {
    if (fieldBehind && refusedText === null) {
      writeEventText();
    }
  };
  new IntersectionObserver((entries) => {
    fieldInView = entries[entries.length - 1].isIntersecting;
    if (fieldInView) {
      catchUp();
    }
  }).observe(field);
  field.addEventListener("focus", catchUp);
}

// The list's window about the live run's next event, moved a quarter of its length at a time, so
// that as the run goes its items change in place and it is built again only when it moves.
function listWindow(next, count) {
  const quarter = ListedEvents / 4;
  const from = Math.floor((next - ListedEvents / 2) / quarter) * quarter;
  return Math.max(0, Math.min(from, count - ListedEvents));
}

// The list, built again when the scenario changed or its window moved; as the live run does its
// events, each item done since changes in place, with its line. An empty list is no tab stop.
function showEventList() {
  const { events } = store.scenario;
  const live = store.run;
  if (
    eventsShown.events === events &&
    eventsShown.next === live.next &&
    eventsShown.lines === live.lines.size
  ) {
    return;
  }
  const list = $("scenario-events");
  const from = listWindow(live.next, events.length);
  const to = Math.min(events.length, from + ListedEvents);
  const shownFrom = eventsShown.from;
  const shownTo = shownFrom + list.children.length;
  if (eventsShown.events === events && from < shownTo && to > shownFrom) {
    // The window moved on: the items that left it go, those that came in are added.
    for (let index = shownFrom; index < from; index += 1) {
      list.firstElementChild.remove();
    }
    for (let index = to; index < shownTo; index += 1) {
      list.lastElementChild.remove();
    }
    const before = [];
    for (let index = from; index < shownFrom; index += 1) {
      before.push(eventItem(events[index], index));
    }
    list.prepend(...before);
    const after = [];
    for (let index = shownTo; index < to; index += 1) {
      after.push(eventItem(events[index], index));
    }
    list.append(...after);
    if (from !== shownFrom || to !== shownTo) {
      showCount(events, from, to);
    }
    eventsShown.from = from;
    const first = Math.max(from, Math.min(eventsShown.next, live.next));
    const last = Math.min(to, Math.max(eventsShown.next, live.next));
    for (let index = first; index < last; index += 1) {
      showItemState(list.children[index - from], events[index], index);
    }
    eventsShown.next = live.next;
    eventsShown.lines = live.lines.size;
    return;
  }
  if (events.length === 0) {
    list.removeAttribute("tabindex");
  } else if (!list.hasAttribute("tabindex")) {
    list.tabIndex = 0;
  }
  const items = [];
  for (let index = from; index < to; index += 1) {
    items.push(eventItem(events[index], index));
  }
  list.replaceChildren(...items);
  showCount(events, from, to);
  eventsShown.events = events;
  eventsShown.from = from;
  eventsShown.next = live.next;
  eventsShown.lines = live.lines.size;
}

// The count above the list, and Clear all.
function showCount(events, from, to) {
  const before = from;
  const after = events.length - to;
  // Rewritten only when its words change, not as each step goes by.
  const count = $("scenario-count");
  const counted =
    events.length === 0
      ? "No events: the run is the settings alone."
      : `${formatCount(events.length)} ${events.length === 1 ? "event" : "events"}` +
        (before + after > 0
          ? `, of which ${formatCount(to - from)} are listed ` +
            `(${formatCount(before)} before them, ` +
            `${formatCount(after)} after; the text above holds them all)`
          : "") +
        ".";
  if (count.textContent !== counted) {
    count.textContent = counted;
  }
  $("clear-events").disabled = events.length === 0;
}

// An item's state: done (with the line it printed) or waiting, and chosen on the timeline.
function showItemState(item, event, index) {
  const className =
    (index < store.run.next ? "done" : "waiting") +
    (index === store.selectedEvent ? " selected" : "");
  if (item.className !== className) {
    item.className = className;
  }
  const line = item.querySelector(".event-line");
  const text = store.run.lines.get(event) || "not done yet";
  if (line.textContent !== text) {
    line.textContent = text;
  }
}

function eventItem(event, index) {
  const item = document.createElement("li");
  const text = document.createElement("code");
  text.textContent = event.text;
  const line = document.createElement("span");
  line.className = "event-line";
  const remove = document.createElement("button");
  remove.type = "button";
  remove.textContent = "Remove";
  remove.setAttribute("aria-label", `Remove ${event.text}`);
  // The item's place in the list says its event, however many came before it since it was built.
  remove.addEventListener("click", () => {
    removeEvent(eventsShown.from + [...item.parentNode.children].indexOf(item));
  });
  item.append(text, " ", line, " ", remove);
  showItemState(item, event, index);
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
  const read = () => {
    const typed = store.module.parseSteps(field.value, store.scenario.framesPerSecond);
    if (typed.problem) {
      showMessage(
        "run:steps",
        `Steps: ${typed.problem}; they stay ${store.scenario.steps}.`,
        "error",
      );
      field.value = String(store.scenario.steps);
      return;
    }
    clearMessage("run:steps");
    clearMessage(linkKey("steps"));
    showEventProblems(changeSteps(typed.value));
  };
  field.addEventListener("change", read);
  field.addEventListener("input", () => {
    if (!store.module.parseSteps(field.value, store.scenario.framesPerSecond).problem) {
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
    showMessage(
      "run:actions",
      `${problems.map((problem) => problem.text).join("; ")}. The scenario stays as it was ` +
        `(${formatCount(count)} ${count === 1 ? "event" : "events"}, listed below) ` +
        "until every event in the text reads.",
      "error",
    );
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
      const listed =
        taken.kept.length > 3
          ? `${taken.kept.slice(0, 3).join(", ")} and ${formatCount(count - 3)} more`
          : taken.kept.join(", ");
      said.push(
        `Kept ${formatCount(count)} ${count === 1 ? "event" : "events"} ` +
          "done live since the text was typed, " +
          `at ${count === 1 ? "its step" : "their steps"}: ${listed}.`,
      );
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
    entries.push([
      action.form,
      `${action.getter ? "reads" : "sets"} ${action.code}, in ${action.unit}`,
    ]);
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

// A link or its query opened as a pasted one is, its outcome shown as the message `key`, which
// names where the link came from (`source`: "" for the field, else a file's name). Read whole
// first, into a definition of its own: a text that is not all a link of this page changes
// nothing. Answers whether it opened.
export function openLink(text, key, source = "") {
  const from = source ? ` ${source}:` : "";
  const problems = store.module.queryProblems(text);
  if (problems.length > 0) {
    showMessageLines(
      key,
      [
        `Not opened, and nothing changed:${from} ${problems[0].text}.`,
        ...problems.slice(1).map((problem) => `${problem.text}.`),
      ],
      "error",
      (count) => `${formatCount(count)} more ${count === 1 ? "problem" : "problems"}.`,
    );
    return false;
  }
  acceptText();
  openQuery(text);
  showScenario({ text: true });
  const { events, steps } = store.scenario;
  const opened =
    `${formatCount(events.length)} ${events.length === 1 ? "event" : "events"} over ` +
    `${formatCount(steps)} ${steps === 1 ? "step" : "steps"}`;
  const elsewhere = source ? null : otherAddress(text);
  showMessage(
    key,
    elsewhere === null
      ? `Opened${source ? ` ${source}` : ""}: ${opened}.`
      : `Opened the query alone, from ? on: "${elsewhere}" is not this page's address, ` +
          `and was not used. ${opened}.`,
  );
  return true;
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
    // A text that is not all a link of this page stays in the field to be fixed.
    if (!openLink(text, "paste")) {
      field.setAttribute("aria-invalid", "true");
      return;
    }
    field.value = "";
    field.removeAttribute("aria-invalid");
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
  wireEventTextSight();
  wireEventListSight();
  subscribe("scenario", (change) => showScenario({ change }));
  subscribe("frame", showEventListPlaying);
  subscribe("selected", showSelected);
}

// The event chosen on the timeline marked in the list, and brought into its view.
function showSelected(index) {
  showEventList();
  const list = $("scenario-events");
  for (const item of list.querySelectorAll("li.selected")) {
    item.classList.remove("selected");
    item.removeAttribute("aria-current");
  }
  const item = index === null ? null : list.children[index - eventsShown.from];
  if (item) {
    item.classList.add("selected");
    item.setAttribute("aria-current", "true");
    item.scrollIntoView({ block: "nearest" });
  }
}
