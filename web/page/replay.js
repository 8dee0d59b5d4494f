// The live run played again from step 0 to the step it had reached, with the scenario as it
// stands after an edit of its events or steps, so that the live run is always the scenario's.

import { endDrag } from "./drag_event.js";
import { restartLive, stepLive } from "./live_run.js";
import { page } from "./page_state.js";
import { clearScenarioEvents, removeScenarioEvent } from "./scenario.js";

export function replayLive() {
  endDrag();
  const reached = page.live ? page.live.step : 0;
  restartLive();
  for (let step = 0; step < reached; step += 1) {
    stepLive();
  }
}

// One event left out of the scenario; the live run plays again when it was already done.
export function removeEvent(index) {
  const done = index < page.live.next;
  removeScenarioEvent(index);
  if (done) {
    replayLive();
  } else {
    // The band edge is looked for up to the next event.
    page.live.edge = undefined;
  }
}

export function clearEvents() {
  clearScenarioEvents();
  replayLive();
}
