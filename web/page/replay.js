// The live run placed at a step, one of the store's parts (store.js): played from step 0 with
// the scenario as it stands, so that the live run is always the scenario's, after an edit of its
// events or steps (to the step it had reached) or wherever it is asked to stand.

import { stepRuns } from "./live_run.js";

// The store's runs, at step 0, played on to that step together.
export function playTo(state, step) {
  for (let at = state.run.step; at < step; at += 1) {
    stepRuns(state.module, state.runs, state.scenario.events, state.scenario.framesPerSecond);
  }
}
