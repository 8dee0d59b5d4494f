// Whether the scenario's Steps cover what the settings set up: when the spiral's band edge, found
// by the module as mvxhost info finds it, lies past them, the run for the CSV, the link and the
// command line ends before its completion action. The offer beside Steps says so and extends them
// to that step. An event past the Steps takes them with it already (scenario.js).

import { page, $ } from "./page_state.js";
import { setSteps } from "./scenario.js";

// The band's edge of the settings last asked about, by their stored record: a search may run a
// million steps of the module, and the scenario is shown again far more often than it changes.
const edgeShown = { record: null, edge: null };

function settingsEdge() {
  const record = page.module.saveRecord(page.definition).join(",");
  if (edgeShown.record !== record) {
    edgeShown.record = record;
    edgeShown.edge = page.module.bandEdgeMeaning(page.definition, page.scenario.framesPerSecond);
  }
  return edgeShown.edge;
}

// The step the Steps should reach, or null when they cover it.
function uncoveredStep() {
  const edge = settingsEdge();
  return edge.step !== null && edge.acts && edge.step > page.scenario.steps ? edge.step : null;
}

// The offer shown again for the scenario as it stands.
export function showStepsCover() {
  const offer = $("steps-cover");
  const step = uncoveredStep();
  if (step === null) {
    offer.hidden = true;
    return;
  }
  const { steps } = page.scenario;
  $("steps-cover-text").textContent = `The band's edge is at step ${step}, past the ${steps} ` +
    `${steps === 1 ? "step" : "steps"} of the run: the CSV, the link and the command line end before its completion action.`;
  $("steps-cover-extend").textContent = `Extend Steps to ${step}`;
  offer.hidden = false;
}

// `showScenario` shows the scenario again once the Steps changed.
export function wireStepsCover(showScenario) {
  $("steps-cover-extend").addEventListener("click", () => {
    const step = uncoveredStep();
    if (step !== null) {
      setSteps(step);
      showScenario();
    }
  });
}
