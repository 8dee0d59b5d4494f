// The timeline under the picture: the whole run from step 0 to the scenario's Steps, a mark at
// each event and a tick at each band edge, stop and start the run reaches, and the step shown.
// A click or a drag on it, its keys and the Go to field (a step, or a time in seconds read as
// the vocabulary reads a run's length) place the live run at a step at once; none of them
// changes an event. A click on an event's mark chooses it in the event list; a drag of the mark
// moves the event to another step, a change of the scenario that the link then carries. The
// panel shows the store's run (its "frame" topic), scenario and survey.

import {
  allMarks,
  indexOfMark,
  insertMark,
  markAt,
  markCount,
  replaceMark,
  setMarks,
} from "./mark_groups.js";
import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { goToStep, moveEvent, selectEvent, store, subscribe } from "./store.js";
import { markerColour } from "./view_palette.js";

// A pointer that moves this far from where it went down drags; less is a click.
const DragPixels = 4;

const shown = { step: -1, steps: -1, time: "", position: "" };

// The run's span on the timeline: at least one step, so that an empty run still has a place.
function span() {
  return Math.max(1, store.scenario.steps);
}

function fraction(step) {
  return Math.min(1, Math.max(0, step / span()));
}

// The step under a point of the track, within 0 and the steps.
function stepAt(clientX) {
  const box = $("timeline-track").getBoundingClientRect();
  const at = box.width > 0 ? (clientX - box.left) / box.width : 0;
  return Math.round(Math.min(1, Math.max(0, at)) * span());
}

function writeTimelineText(id, text) {
  const element = $(id);
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

// The head and the words beside it follow the live run, rewritten only when they change.
function showStep() {
  const { run, module, scenario } = store;
  const track = $("timeline-track");
  if (shown.step !== run.step || shown.steps !== scenario.steps) {
    shown.step = run.step;
    shown.steps = scenario.steps;
    $("timeline-head").style.left = `${fraction(run.step) * 100}%`;
    track.setAttribute("aria-valuemax", String(scenario.steps));
    track.setAttribute("aria-valuenow", String(run.step));
    writeTimelineText("timeline-step", `${run.step.toLocaleString("en")} of ${scenario.steps}`);
  }
  const time = module.timeText(run.step, scenario.framesPerSecond).seconds;
  if (shown.time !== time) {
    shown.time = time;
    writeTimelineText("timeline-time", time);
    track.setAttribute("aria-valuetext", `step ${run.step}, ${time}`);
  }
  const { x, y } = module.position(run.object);
  writeTimelineText("timeline-position", run.step > 0 ? `(${x}, ${y})` : "not placed yet");
}

// The span the marks were laid out for, and each mark's step and text (its key).
const marksShown = { span: -1 };
const markKeys = new WeakMap();

// A mark for each event within the steps, at its step; the event's text is its name. The marks
// already there are kept where they still say the same, so that an event recorded among
// thousands adds one mark rather than laying them all out again.
function showMarks() {
  const marks = $("timeline-marks");
  const { events } = store.scenario;
  const kept = new Map();
  const width = span();
  if (marksShown.span === width) {
    for (const mark of allMarks(marks)) {
      const key = markKeys.get(mark);
      const same = kept.get(key);
      if (same) {
        same.push(mark);
      } else {
        kept.set(key, [mark]);
      }
    }
  }
  marksShown.span = width;
  setMarks(
    marks,
    events.map((event) => kept.get(markKey(event))?.shift() ?? newMark(event)),
  );
  showChosen(store.selectedEvent);
  shown.step = -1;
}

// An event done live ({ inserted } or { replaced }, its index): its mark alone put in or changed.
// Answers false when the marks must be shown again whole (the event took the steps with it, so
// that every mark moves, or the marks are not those of the events before it).
function showLiveMark({ inserted, replaced }) {
  const marks = $("timeline-marks");
  const { events } = store.scenario;
  const index = inserted ?? replaced;
  const before = inserted === undefined ? events.length : events.length - 1;
  if (marksShown.span !== span() || markCount(marks) !== before || index > before) {
    return false;
  }
  const mark = newMark(events[index]);
  if (inserted === undefined) {
    replaceMark(marks, index, mark);
  } else {
    insertMark(marks, index, mark);
  }
  showChosen(store.selectedEvent);
  shown.step = -1;
  return true;
}

function markKey(event) {
  return `${event.step} ${event.text}`;
}

function newMark(event) {
  // Not a control of its own inside the slider: the keyboard reaches the event in the list.
  const mark = document.createElement("span");
  mark.className = "timeline-mark";
  markKeys.set(mark, markKey(event));
  mark.style.left = `${fraction(event.step) * 100}%`;
  mark.title = `${event.text}: a click chooses it in the list, a drag moves it`;
  mark.setAttribute("aria-hidden", "true");
  return mark;
}

function showChosen(index) {
  for (const mark of $("timeline-marks").querySelectorAll(".chosen")) {
    mark.classList.remove("chosen");
  }
  const mark = index === null ? null : markAt($("timeline-marks"), index);
  mark?.classList.add("chosen");
}

// The edges' canvas as last drawn: its size in its own pixels (from the resize observer, so
// that drawing never asks for a layout), the span, and the edges and how many of them.
const edgesShown = { width: 0, height: 0, span: -1, edges: null, count: -1 };

function sizeEdges(width, height) {
  edgesShown.width = Math.max(1, Math.round(width * devicePixelRatio));
  edgesShown.height = Math.max(1, Math.round(height * devicePixelRatio));
  edgesShown.edges = null;
}

// The band edges, stops and starts the survey found, as ticks on the track's canvas; drawn
// again only when they, the span or the canvas's size changed.
function showEdges() {
  const canvas = $("timeline-edges");
  if (edgesShown.width === 0) {
    const box = canvas.getBoundingClientRect();
    sizeEdges(box.width, box.height);
  }
  const { width, height } = edgesShown;
  const { edges } = store.surveyed;
  if (
    edgesShown.edges === edges &&
    edgesShown.count === edges.length &&
    edgesShown.span === span()
  ) {
    return;
  }
  Object.assign(edgesShown, { edges, count: edges.length, span: span() });
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const context = canvas.getContext("2d");
  context.clearRect(0, 0, width, height);
  canvas.dataset.edges = String(edges.length);
  for (const { step, kind } of edges) {
    context.fillStyle = markerColour(kind);
    const x = Math.round(fraction(step) * (width - 1));
    context.fillRect(x, 0, Math.max(1, devicePixelRatio), height);
  }
}

// A drag of an event's mark: shown as it goes, taken when the pointer comes up; without a
// drag, a click that chooses the event and shows its step.
function wireMarks() {
  const marks = $("timeline-marks");
  marks.addEventListener("pointerdown", (down) => {
    const mark = down.target.closest(".timeline-mark");
    if (!mark) {
      return;
    }
    down.preventDefault();
    down.stopPropagation();
    mark.setPointerCapture(down.pointerId);
    const index = indexOfMark(marks, mark);
    let dragged = false;
    const move = (event) => {
      dragged ||= Math.abs(event.clientX - down.clientX) >= DragPixels;
      if (dragged) {
        const step = Math.max(1, stepAt(event.clientX));
        mark.style.left = `${fraction(step) * 100}%`;
        // No longer where its event stands: shown again, it is made anew.
        markKeys.delete(mark);
      }
    };
    const up = (event) => {
      mark.removeEventListener("pointermove", move);
      mark.removeEventListener("pointerup", up);
      mark.removeEventListener("pointercancel", up);
      if (!dragged || event.type === "pointercancel") {
        const { step } = store.scenario.events[index];
        goToStep(step);
        selectEvent(index);
        showMarks();
        return;
      }
      const step = Math.max(1, stepAt(event.clientX));
      const problems = moveEvent(index, step);
      if (problems.length > 0) {
        showMessage("timeline", problems.map((problem) => problem.text).join("; ") + ".", "error");
      } else {
        clearMessage("timeline");
      }
      showMarks();
    };
    mark.addEventListener("pointermove", move);
    mark.addEventListener("pointerup", up);
    mark.addEventListener("pointercancel", up);
  });
}

// A click or a drag on the track, and its keys: the live run at that step.
function wireTrack() {
  const track = $("timeline-track");
  track.addEventListener("pointerdown", (down) => {
    track.setPointerCapture(down.pointerId);
    goToStep(stepAt(down.clientX));
    const move = (event) => goToStep(stepAt(event.clientX));
    const up = () => {
      track.removeEventListener("pointermove", move);
      track.removeEventListener("pointerup", up);
      track.removeEventListener("pointercancel", up);
    };
    track.addEventListener("pointermove", move);
    track.addEventListener("pointerup", up);
    track.addEventListener("pointercancel", up);
  });
  track.addEventListener("keydown", (event) => {
    const step = store.run.step;
    const page = Math.max(1, Math.round(span() / 10));
    const keys = {
      ArrowLeft: step - 1,
      ArrowRight: step + 1,
      PageDown: step - page,
      PageUp: step + page,
      Home: 0,
      End: store.scenario.steps,
    };
    if (event.key in keys) {
      event.preventDefault();
      goToStep(Math.max(0, keys[event.key]));
    }
  });
}

// Go to: a step, or a time in seconds at the game's frame rate (2.5s is the step the readout
// shows at 2.5 s).
function wireGoTo() {
  const field = $("go-to");
  messagePlace("timeline", $("go-to-message"));
  const go = () => {
    const typed = store.module.parseSteps(field.value, store.scenario.framesPerSecond);
    if (typed.problem) {
      showMessage("timeline", `Go to: ${typed.problem}.`, "error");
      return;
    }
    clearMessage("timeline");
    goToStep(typed.value);
  };
  $("go-to-button").addEventListener("click", go);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      go();
    }
  });
}

export function wireTimeline() {
  wireMarks();
  wireTrack();
  wireGoTo();
  subscribe("scenario", (change) => {
    if (!(change?.live && showLiveMark(change))) {
      showMarks();
    }
    showEdges();
  });
  subscribe("surveyed", showEdges);
  subscribe("selected", showChosen);
  subscribe("frame", showStep);
  new ResizeObserver((entries) => {
    const { width, height } = entries[entries.length - 1].contentRect;
    sizeEdges(width, height);
    showEdges();
  }).observe($("timeline-edges"));
}
