// The live preview: the movement module's own definition and runtime code, compiled to
// WebAssembly, driven the way the host drives it. Everything the page shows comes from the
// module: the form from its property table and texts, the authors' words from its vocabulary,
// each position from its Move.
// This entry starts the page and gives the browser tests their interface (window.circularPreview);
// each part of the page is a module of its own, which the build puts into one script.

import { buildUnits, wireFrameRate } from "./author_units.js";
import { wireCanvas } from "./canvas_input.js";
import { canvas, toCanvas } from "./canvas_space.js";
import { buildControls, wireControls } from "./controls.js";
import { frame, render } from "./frame_loop.js";
import { applyQueryText, wireLink } from "./link.js";
import { restartLive, stepLive } from "./live_run.js";
import { nextPlacement } from "./look_ahead.js";
import { showMessage } from "./messages.js";
import { loadModule } from "./module_bridge.js";
import { page, $ } from "./page_state.js";
import { wirePlayback } from "./playback.js";
import { buildReadout, updateReadout } from "./readout.js";
import { wireFiles } from "./record_files.js";
import { firstKeptMarker, firstKeptPoint } from "./run_history.js";
import { formatScenario } from "./scenario.js";
import { settingsChanged, showScenario, wireScenarioPanel } from "./scenario_panel.js";
import { buildForm, showAllSettings } from "./sheet_form.js";
import { wireWantedSpiral } from "./spiral_helper.js";
import { showFlags } from "./stored_flags.js";
import { frameDrawn, resizeCanvas } from "./view.js";
import { wireWantedTurn } from "./wanted_turn.js";
import { csv } from "./whole_run.js";

function recordHex() {
  return Array.from(page.module.saveRecord(page.definition), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function start() {
  page.module = await loadModule();
  const module = page.module;
  page.words = module.vocabulary;
  page.definition = module.createDefinition();
  page.defaultRecord = module.saveRecord(page.definition);
  page.rows = module.sheetRows();
  const name = module.movementName();
  if (name) {
    $("movement-name").textContent = name;
    document.title = `${name}: live preview`;
  }
  buildForm({ onChange: settingsChanged });
  buildUnits();
  buildReadout();
  buildControls();
  applyQueryText(location.search);
  showAllSettings();
  wireControls();
  wirePlayback();
  wireCanvas();
  wireFiles();
  wireLink();
  wireScenarioPanel();
  // A new frame rate says every time again; the run stays as it is.
  wireFrameRate({
    onChange: () => {
      showScenario();
      updateReadout();
    },
  });
  wireWantedTurn();
  wireWantedSpiral();
  resizeCanvas();
  new ResizeObserver(resizeCanvas).observe(canvas);
  restartLive();
  showFlags();
  showScenario();
  render();
  requestAnimationFrame(frame);
}

const ready = start();
ready.catch((error) => showMessage("page:start", `The preview could not start: ${error.message}`, "error"));

window.circularPreview = {
  ready,
  csv,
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
