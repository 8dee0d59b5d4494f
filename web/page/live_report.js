// What recording an event done live gave, said where the author looks: the module's warning or
// refusal beside the control that did it (by default beside the picture), and, when the event
// took the Steps with it, that message beside the picture.

import { clearMessage, formatCount, liveKey, showMessage } from "./messages.js";
import { store } from "./store.js";

export function stepsTaken(step, before) {
  return (
    `The event at step ${formatCount(step)} is past the ${formatCount(before)} steps: they are ` +
    `${formatCount(store.scenario.steps)} now, so that the export, the link and the command ` +
    "line cover it."
  );
}

// `silently`: shown without being said again, as a drag's later positions are.
export function reportRecorded(applied, key = liveKey, { silently = false } = {}) {
  // The live controls share one place: what it said of the control before goes.
  clearMessage(liveKey);
  if (applied.problem) {
    showMessage(key, `${applied.problem}.`, "error");
    return;
  }
  if (applied.warning) {
    showMessage(key, `${applied.warning}.`, "warning");
  } else if (key !== liveKey) {
    clearMessage(key);
  }
  if (applied.stepsBefore !== null) {
    showMessage(liveKey, stepsTaken(applied.event.step, applied.stepsBefore), "info", { silently });
  }
}
