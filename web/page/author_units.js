// The author's units on the page: the one sentence that says a step is a frame of the game, the
// game's frame rate that every time is said at (the scenario's, which the link keeps as fps= when
// it is not the default; it changes no step), and beside each velocity of the sheet what its value
// means at that rate, with the step and the time at which the spiral first leaves its band, found
// by the module running its own steps. Every text is the module's, in mvxhost info's words. The
// texts show the store's scenario (its "scenario" topic); a new rate is the store's action.

import { clearMessage, linkKey, messagePlace, showMessage } from "./messages.js";
import { $, settingFieldId } from "./page_elements.js";
import { frameRateProblems, setFrameRate, store, subscribe } from "./store.js";

// The texts beside the velocity fields, by the setting's property: { line, edge }.
const unitPlaces = new Map();
// What the texts were last shown for: the stored record and the frame rate.
const unitsShown = { key: null };

const frameRateKey = "frames:rate";

function firstCapital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

function unitParagraph(id, className) {
  const paragraph = document.createElement("p");
  paragraph.className = className;
  paragraph.id = id;
  return paragraph;
}

// The sentence, and a place below each velocity's help for what its value means; after the form
// is built (sheet_form.js).
export function buildUnits() {
  $("frames-sentence").textContent = `${firstCapital(store.words.frames.sentence)}.`;
  const places = [
    ...store.module
      .velocityMeanings(store.definition, store.words.frames.defaultPerSecond)
      .map(({ propId }) => [propId, "line"]),
    [
      store.module.bandEdgeMeaning(store.definition, store.words.frames.defaultPerSecond).propId,
      "edge",
    ],
  ];
  for (const [propId, part] of places) {
    const row = store.rows.find((candidate) => candidate.propId === propId);
    const control = row && $(settingFieldId(row));
    if (!control) {
      continue;
    }
    const base = control.id;
    const paragraph = unitParagraph(
      `${base}-${part === "line" ? "units" : "edge"}`,
      part === "line" ? "units" : "units band-edge",
    );
    const help = $(`${base}-help`);
    const after = unitPlaces.get(propId)?.line ?? help;
    after.after(paragraph);
    const described = control.getAttribute("aria-describedby") ?? "";
    control.setAttribute("aria-describedby", `${described} ${paragraph.id}`.trim());
    unitPlaces.set(propId, { ...unitPlaces.get(propId), [part]: paragraph });
  }
}

function recordKey() {
  return store.module.saveRecord(store.definition).join(",");
}

// The texts beside the velocities brought up to the definition and the frame rate, and the frame
// rate's field to the scenario's (unless the author is typing in it).
function showUnits() {
  const fps = store.scenario.framesPerSecond;
  const field = $("frame-rate");
  if (document.activeElement !== field || field.dataset.typed === undefined) {
    field.value = String(fps);
  }
  const key = `${recordKey()}@${fps}`;
  if (unitsShown.key === key) {
    return;
  }
  unitsShown.key = key;
  for (const { propId, text } of store.module.velocityMeanings(store.definition, fps)) {
    const place = unitPlaces.get(propId)?.line;
    if (place) {
      place.textContent = text;
    }
  }
  const edge = store.module.bandEdgeMeaning(store.definition, fps);
  const edgePlace = unitPlaces.get(edge.propId)?.edge;
  if (edgePlace) {
    edgePlace.textContent = edge.text;
    edgePlace.hidden = edge.text === "";
  }
}

// The frame rate's field: a whole number of frames per second, read by the module as every number
// on the page; each rate taken goes to the scenario, and the page says its times again (onChange).
export function wireFrameRate() {
  subscribe("scenario", showUnits);
  const field = $("frame-rate");
  messagePlace(frameRateKey, $("frame-rate-message"));
  const { maxPerSecond } = store.words.frames;
  const take = (value) => {
    clearMessage(frameRateKey);
    clearMessage(linkKey("fps"));
    setFrameRate(value);
  };
  field.addEventListener("input", () => {
    field.dataset.typed = "";
    const typed = store.module.parseNumber(field.value, 1, maxPerSecond);
    if (!typed.problem && frameRateProblems(typed.value).length === 0) {
      take(typed.value);
    }
  });
  field.addEventListener("change", () => {
    delete field.dataset.typed;
    const typed = store.module.parseNumber(field.value, 1, maxPerSecond);
    if (typed.problem) {
      const kept = store.module.timeText(0, store.scenario.framesPerSecond).framesPerSecond;
      showMessage(
        frameRateKey,
        `Frame rate: ${typed.problem}; the times stay at ${kept}.`,
        "error",
      );
      field.value = String(store.scenario.framesPerSecond);
      return;
    }
    const between = frameRateProblems(typed.value);
    if (between.length > 0) {
      const kept = store.module.timeText(0, store.scenario.framesPerSecond).framesPerSecond;
      showMessage(
        frameRateKey,
        `Frame rate: ${between[0].text}; the times stay at ${kept}.`,
        "error",
      );
      field.value = String(store.scenario.framesPerSecond);
      return;
    }
    take(typed.value);
  });
}
