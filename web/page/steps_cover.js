// Whether the scenario's Steps cover what the author set up: the spiral's band edge, found by the
// module as mvxhost info finds it, and the events that a link or fewer Steps left out, which the
// module read but kept aside (scenario.js). When either lies past the Steps, the run for the CSV,
// the link and the command line ends before it: the offer beside Steps says so and extends them
// to the last of them, taking the events with it. An event typed past the Steps takes them with
// it already.

import { formatCount } from "./messages.js";
import { $ } from "./page_elements.js";
import { changeSteps, store, subscribe } from "./store.js";

// The band's edge of the settings last asked about, by their stored record: a search may run a
// million steps of the module, and the scenario is shown again far more often than it changes.
const edgeShown = { record: null, edge: null };

function settingsEdge() {
  const record = store.module.saveRecord(store.definition).join(",");
  if (edgeShown.record !== record) {
    edgeShown.record = record;
    edgeShown.edge = store.module.bandEdgeMeaning(store.definition, store.scenario.framesPerSecond);
  }
  return edgeShown.edge;
}

// What lies past the Steps: { edge, events, last } (edge null when the Steps reach it or no
// completion action applies there, last the step to extend them to), or null when nothing does.
function uncovered() {
  const { steps, beyond } = store.scenario;
  const found = settingsEdge();
  const edge = found.step !== null && found.acts && found.step > steps ? found.step : null;
  const last = beyond.reduce((step, event) => Math.max(step, event.step), edge ?? 0);
  return last > steps ? { edge, events: beyond, last } : null;
}

function plural(count, one, many) {
  return `${formatCount(count)} ${count === 1 ? one : many}`;
}

// The offer shown again for the scenario as it stands.
function showStepsCover() {
  const offer = $("steps-cover");
  const past = uncovered();
  if (past === null) {
    offer.hidden = true;
    return;
  }
  const parts = [];
  if (past.edge !== null) {
    parts.push(`the band's edge, at step ${formatCount(past.edge)}`);
  }
  if (past.events.length > 0) {
    const latest = past.events.reduce((a, b) => (b.step > a.step ? b : a));
    parts.push(
      `${plural(past.events.length, "event", "events")} left out, the last ${latest.text}`,
    );
  }
  $("steps-cover-text").textContent =
    `Past the ${plural(store.scenario.steps, "step", "steps")}: ` +
    `${parts.join("; ")}. The CSV, the link and the command line end before them.`;
  $("steps-cover-extend").textContent = `Extend Steps to ${formatCount(past.last)}`;
  offer.hidden = false;
}

// The offer follows the store's scenario.
export function wireStepsCover() {
  subscribe("scenario", showStepsCover);
  $("steps-cover-extend").addEventListener("click", () => {
    const past = uncovered();
    if (past !== null) {
      changeSteps(past.last);
    }
  });
}
