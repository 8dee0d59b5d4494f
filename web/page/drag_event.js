// A drag on the canvas as the scenario holds it: within one step, however many moves it makes,
// it is one event. The movement as the drag found it in this step is kept in a copy; each newer
// position takes the live run back to that copy and is done in the place of the one before
// (recording.js), so that the one event recorded gives exactly what was seen.

import { page } from "./page_state.js";
import { recordAgain, recordLive } from "./recording.js";

let drag = null; // { copy, event }

export function recordDrag(name, args) {
  const live = page.live;
  const events = page.scenario.events;
  if (drag && live.next > 0 && events[live.next - 1] === drag.event && drag.event.step === live.step + 1) {
    const copy = page.module.cloneRuntime(drag.copy);
    if (copy) {
      const applied = recordAgain(copy, name, args);
      if (!applied.problem) {
        drag.event = applied.event;
      }
      return applied;
    }
  }
  endDrag();
  const copy = page.module.cloneRuntime(live.object);
  const applied = recordLive(name, args);
  if (copy && !applied.problem) {
    drag = { copy, event: applied.event };
  } else if (copy) {
    page.module.deleteRuntime(copy);
  }
  return applied;
}

// The drag is over, or something else was done: the next position is an event of its own.
export function endDrag() {
  if (drag) {
    page.module.deleteRuntime(drag.copy);
    drag = null;
  }
}
