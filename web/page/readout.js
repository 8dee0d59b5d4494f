// The readout beside the picture: the live run's step and its time at the game's frame rate,
// position, radius, angle, motion, speed, what the running movement's own velocities mean now and
// the band edge's step and time, and the values the getter actions read back; and the Set speed
// box, which shows the speed GetSpeed reads unless the author has typed in it. Shown again at each
// frame, and at once when something is done to the live run.

import { $ } from "./page_elements.js";
import { store, subscribe } from "./store.js";

// The getter codes' cells (controls.js), by their code.
let getterCells = [];

// Each value's element id, its title, and its width: a time in two cells, a sentence ("wide") in
// the whole row.
const readoutFields = [
  ["readout-step", "Step"],
  ["readout-time", "Time", "double"],
  ["readout-position", "Position"],
  ["readout-radius", "Radius"],
  ["readout-angle", "Angle", "wide"],
  ["readout-moving", "Moving"],
  ["readout-speed", "Speed"],
  ["readout-turning", "Turning now", "wide"],
  ["readout-spiral", "Spiral now", "wide"],
  ["readout-edge", "Band edge", "wide"],
];

// The running movement's velocities said last, and for which steps and frame rate.
const liveShown = { key: null, meaning: null };

export function wireReadout() {
  getterCells = [...document.querySelectorAll("#get-actions td[data-code]")];
  subscribe("frame", updateReadout);
  subscribe("live", () => updateReadout());
  // A new frame rate says every time again; the run stays as it is.
  subscribe("scenario", () => updateReadout());
}

export function buildReadout() {
  const list = $("readout");
  for (const [id, title, width] of readoutFields) {
    const wrapper = document.createElement("div");
    if (width) {
      wrapper.className = width;
    }
    const term = document.createElement("dt");
    term.textContent = title;
    const value = document.createElement("dd");
    value.id = id;
    wrapper.append(term, value);
    list.append(wrapper);
  }
}

function edgeText(state) {
  if (state.spiralStep === 0) {
    return "no spiral";
  }
  if (state.stopped) {
    return "stopped";
  }
  // Without a completion action the spiral runs past its band and no step could be found.
  if (!store.words.completions.some((completion) => completion.value === state.onCompletion)) {
    return "no completion action";
  }
  const edge = store.bandEdge(state);
  if (!edge) {
    return "no memory to look ahead";
  }
  if (edge.step === null) {
    return `not by step ${edge.through}`;
  }
  const time = store.module.timeText(edge.step, store.scenario.framesPerSecond);
  const event = store.words.stepEvents[edge.kind];
  return `step ${edge.step} (${event}), ${time.seconds} at ${time.framesPerSecond}`;
}

// What the running movement's own steps mean, said again only when they or the rate change.
function liveMeaning(state) {
  const fps = store.scenario.framesPerSecond;
  const key = `${state.angularStep}/${state.spiralStep}@${fps}`;
  if (liveShown.key !== key) {
    liveShown.key = key;
    liveShown.meaning = store.module.liveMeaning(store.run.object, fps);
  }
  return liveShown.meaning;
}

function setText(id, text) {
  const element = $(id);
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

function updateReadout(state = store.snapshot()) {
  const live = store.run;
  const module = store.module;
  const speed = String(module.getSpeed(live.object));
  const { x, y } = module.position(live.object);
  setText("readout-step", String(live.step));
  setText("readout-time", module.timeText(live.step, store.scenario.framesPerSecond).seconds);
  setText("readout-position", live.step > 0 ? `(${x}, ${y})` : "not placed yet");
  setText("readout-radius", `${state.radius.toFixed(2)} px`);
  setText("readout-angle", module.angleShown(live.object).text);
  setText(
    "readout-moving",
    live.step === 0 ? (state.stopped ? "no (stopped)" : "yes") : live.moving ? "yes" : "no",
  );
  setText("readout-speed", speed);
  const meaning = liveMeaning(state);
  setText("readout-turning", meaning.angular);
  setText("readout-spiral", meaning.spiral);
  setText("readout-edge", edgeText(state));
  setText("speed-readback", speed);
  const speedBox = $("speed-value");
  if (
    speedBox.dataset.typed === undefined &&
    document.activeElement !== speedBox &&
    speedBox.value !== speed
  ) {
    speedBox.value = speed;
  }
  for (const cell of getterCells) {
    setText(cell.id, String(module.readCode(live.object, Number(cell.dataset.code))));
  }
}
