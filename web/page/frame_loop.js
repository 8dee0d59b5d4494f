// The frame loop: the live run stepped at the chosen rate while it plays, and each frame's picture
// and readout drawn from one record, with the lines of the events done since.

import { stepLive } from "./live_run.js";
import { page } from "./page_state.js";
import { updateReadout } from "./readout.js";
import { showEventList } from "./scenario_panel.js";
import { draw, followRun } from "./view.js";

let lastFrame = 0;

export function frame(time) {
  const elapsed = lastFrame ? Math.min(time - lastFrame, 100) : 0;
  lastFrame = time;
  if (page.playing) {
    page.accumulated += (elapsed * page.rate) / 1000;
    const steps = Math.floor(page.accumulated);
    page.accumulated -= steps;
    for (let i = 0; i < steps; i += 1) {
      stepLive();
    }
  }
  render();
  requestAnimationFrame(frame);
}

export function render() {
  followRun();
  // The picture and the readout show the same record.
  const state = page.module.snapshot(page.live.object);
  draw(state);
  updateReadout(state);
  showEventList();
}
