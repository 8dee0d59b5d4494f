// The author's units on the page: the one sentence that says a step is a frame of the game, the
// game's frame rate that every time is said at (the scenario's, which the link keeps as fps= when
// it is not the default; it changes no step), and beside each velocity of the sheet what its value
// means at that rate, with the step and the time at which the spiral first leaves its band, found
// by the module running its own steps. Every text is the module's, in mvxhost info's words.

import { linkKey } from "./link.js";
import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { page } from "./page_state.js";

// The texts beside the velocity fields, by the setting's property: { line, edge }.
const unitPlaces = new Map();
// What the texts were last shown for: the stored record and the frame rate.
const unitsShown = { key: null, framesPerSecond: 0 };
// What else says a time at the frame rate: told when the rate changes.
const frameRateListeners = [];

const frameRateKey = "frames:rate";

export function framesPerSecond() {
  return page.scenario.framesPerSecond;
}

export function onFrameRate(listener) {
  frameRateListeners.push(listener);
}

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
  $("frames-sentence").textContent = `${firstCapital(page.words.frames.sentence)}.`;
  const places = [
    ...page.module.velocityMeanings(page.definition, page.words.frames.defaultPerSecond).map(({ propId }) => [propId, "line"]),
    [page.module.bandEdgeMeaning(page.definition, page.words.frames.defaultPerSecond).propId, "edge"],
  ];
  for (const [propId, part] of places) {
    const row = page.rows.find((candidate) => candidate.propId === propId);
    if (!row || !row.control) {
      continue;
    }
    const base = row.control.id;
    const paragraph = unitParagraph(`${base}-${part === "line" ? "units" : "edge"}`, part === "line" ? "units" : "units band-edge");
    const help = $(`${base}-help`);
    const after = unitPlaces.get(propId)?.line ?? help;
    after.after(paragraph);
    const described = row.control.getAttribute("aria-describedby") ?? "";
    row.control.setAttribute("aria-describedby", `${described} ${paragraph.id}`.trim());
    unitPlaces.set(propId, { ...unitPlaces.get(propId), [part]: paragraph });
  }
}

function recordKey() {
  return page.module.saveRecord(page.definition).join(",");
}

// The texts beside the velocities brought up to the definition and the frame rate, and the frame
// rate's field to the scenario's (unless the author is typing in it).
export function showUnits() {
  const fps = framesPerSecond();
  const field = $("frame-rate");
  if (document.activeElement !== field || field.dataset.typed === undefined) {
    field.value = String(fps);
  }
  const key = `${recordKey()}@${fps}`;
  if (unitsShown.key === key) {
    return;
  }
  unitsShown.key = key;
  for (const { propId, text } of page.module.velocityMeanings(page.definition, fps)) {
    const place = unitPlaces.get(propId)?.line;
    if (place) {
      place.textContent = text;
    }
  }
  const edge = page.module.bandEdgeMeaning(page.definition, fps);
  const edgePlace = unitPlaces.get(edge.propId)?.edge;
  if (edgePlace) {
    edgePlace.textContent = edge.text;
    edgePlace.hidden = edge.text === "";
  }
  if (unitsShown.framesPerSecond !== fps) {
    unitsShown.framesPerSecond = fps;
    for (const listener of frameRateListeners) {
      listener(fps);
    }
  }
}

// The frame rate's field: a whole number of frames per second, read by the module as every number
// on the page; each rate taken goes to the scenario, and the page says its times again (onChange).
export function wireFrameRate({ onChange }) {
  const field = $("frame-rate");
  messagePlace(frameRateKey, $("frame-rate-message"));
  const { maxPerSecond } = page.words.frames;
  // A rate at which an event's time falls between two steps is not taken: the events stay.
  const betweenSteps = (value) => {
    const { events, beyond } = page.scenario;
    const timed = [...events, ...beyond].filter((event) => event.time !== null);
    return timed.length === 0 ? [] :
      page.module.parseEventList(timed.map((event) => event.text).join(","), page.words.limits.maxSteps, value, true).problems;
  };
  const take = (value) => {
    clearMessage(frameRateKey);
    clearMessage(linkKey("fps"));
    if (value !== page.scenario.framesPerSecond) {
      page.scenario.framesPerSecond = value;
      onChange();
    }
  };
  field.addEventListener("input", () => {
    field.dataset.typed = "";
    const typed = page.module.parseNumber(field.value, 1, maxPerSecond);
    if (!typed.problem && betweenSteps(typed.value).length === 0) {
      take(typed.value);
    }
  });
  field.addEventListener("change", () => {
    delete field.dataset.typed;
    const typed = page.module.parseNumber(field.value, 1, maxPerSecond);
    if (typed.problem) {
      const kept = page.module.timeText(0, page.scenario.framesPerSecond).framesPerSecond;
      showMessage(frameRateKey, `Frame rate: ${typed.problem}; the times stay at ${kept}.`, "error");
      field.value = String(page.scenario.framesPerSecond);
      return;
    }
    const between = betweenSteps(typed.value);
    if (between.length > 0) {
      const kept = page.module.timeText(0, page.scenario.framesPerSecond).framesPerSecond;
      showMessage(frameRateKey, `Frame rate: ${between[0].text}; the times stay at ${kept}.`, "error");
      field.value = String(page.scenario.framesPerSecond);
      return;
    }
    take(typed.value);
  });
}
