// The live preview: the movement module's own definition and runtime code, compiled to
// WebAssembly, driven the way the host drives it. Everything the page shows comes from the
// module: the form from its property table and texts, each position from its Move.
// This entry starts the page and gives the browser tests their interface (window.circularPreview);
// each part of the page is a module of its own, which the build puts into one script.

import { buildActionTables, wireControls } from "./controls.js";
import { frame, render } from "./frame_loop.js";
import { applyQuery, updateLink } from "./link.js";
import { restartLive, stepLive } from "./live_run.js";
import { showMessage } from "./messages.js";
import { loadModule } from "./module_bridge.js";
import { page, $ } from "./page_state.js";
import { buildReadout } from "./readout.js";
import { buildForm, showAllSettings } from "./sheet_form.js";
import { canvas } from "./canvas_space.js";
import { nextPlacement } from "./look_ahead.js";
import { firstKeptMarker, firstKeptPoint } from "./run_history.js";
import { frameDrawn, resizeCanvas } from "./view.js";
import { csv } from "./whole_run.js";

function recordHex() {
  return Array.from(page.module.saveRecord(page.definition), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function start() {
  page.module = await loadModule();
  const module = page.module;
  page.definition = module.api.CreateDefinition();
  page.rows = module.sheetRows();
  for (const row of page.rows) {
    if (row.setting) {
      page.defaults.set(row.setting, module.setting(page.definition, row));
    }
  }
  const address = module.api.MovementName();
  const name = address ? module.cString(address) : "";
  if (name) {
    $("movement-name").textContent = name;
    document.title = `${name}: live preview`;
  }
  buildForm();
  buildReadout();
  buildActionTables();
  applyQuery(location.search);
  showAllSettings();
  wireControls();
  resizeCanvas();
  new ResizeObserver(resizeCanvas).observe(canvas);
  restartLive();
  updateLink();
  render();
  requestAnimationFrame(frame);
}

const ready = start();
ready.catch((error) => showMessage("start", `The preview could not start: ${error.message}`, "error"));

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
};
