// The browser tests' interface to the page, window.circularPreview: the page's start to wait
// for, the whole run's CSV and the record, the live run, the scenario and what the view holds,
// read as the page holds them; and a way to run the live movement on at once.

import { toCanvas } from "./canvas_space.js";
import { render } from "./frame_loop.js";
import { stepLive } from "./live_run.js";
import { nextPlacement } from "./look_ahead.js";
import { page } from "./page_state.js";
import { firstKeptMarker, firstKeptPoint } from "./run_history.js";
import { formatScenario } from "./scenario.js";
import { frameDrawn } from "./view.js";
import { csv, playRun } from "./whole_run.js";

function recordHex() {
  return Array.from(page.module.saveRecord(page.definition), (b) => b.toString(16).padStart(2, "0")).join("");
}

// The interface, given the promise of the page's start.
export function exposeTestInterface(ready) {
  window.circularPreview = {
    ready,
    csv,
    // The export's run without its text: the floor the CSV export's benchmark sets it beside.
    playRun: () => playRun(() => {}),
    recordHex,
    // Runs the live movement on by that many steps at once, as if played.
    advance(steps) {
      for (let i = 0; i < steps; i += 1) {
        stepLive();
      }
      render();
    },
    step: () => page.live.step,
    // The live run where it stands: its step, the object's place, whether the last step moved, and
    // the runtime movement's record.
    liveState() {
      const live = page.live;
      return { step: live.step, ...page.module.position(live.object), moving: live.moving, ...page.module.snapshot(live.object) };
    },
    // The scenario as the page holds it and writes it: steps, events, query and command line.
    scenario() {
      const { query, commandLine, commandLineWine, needsRecord } = formatScenario();
      return {
        steps: page.scenario.steps, events: page.scenario.events.map((event) => event.text), query, commandLine, commandLineWine, needsRecord,
      };
    },
    // What the view holds of the live run: markers seen and kept, the markers the last frame drew
    // one by one, the positions kept; and how often the band's edge was looked for.
    viewLoad() {
      const history = page.live.history;
      return {
        markers: history.markerCount,
        markersKept: history.markerCount - firstKeptMarker(history),
        markersDrawnAlone: frameDrawn.markersAlone,
        pointsKept: history.points - firstKeptPoint(history),
        lookAheads: page.live.lookAheads,
      };
    },
    // Where the module's next step will place the object, as the picture shows it while paused.
    nextPlacement: () => nextPlacement(),
    // A point of the movement's space on the canvas, in the canvas's own pixels; and the view's
    // scale, canvas pixels per pixel of the movement.
    canvasPoint: (x, y) => toCanvas(x, y),
    viewScale: () => page.view.scale,
  };
}
