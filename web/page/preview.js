// The live preview: the movement module's own definition and runtime code, compiled to
// WebAssembly, driven the way the host drives it. Everything the page shows comes from the
// module: the form from its property table and texts, the authors' words from its vocabulary,
// each position from its Move.
// This entry starts the page, and hands its start to the browser tests' interface
// (test_interface.js); each part of the page is a module of its own, which the build puts into
// one script.

import { buildUnits, wireFrameRate } from "./author_units.js";
import { wireCanvas } from "./canvas_input.js";
import { buildControls, wireControls } from "./controls.js";
import { frame, render } from "./frame_loop.js";
import { applyQueryText, wireLink } from "./link.js";
import { restartLive } from "./live_run.js";
import { showMessage } from "./messages.js";
import { loadModule } from "./module_bridge.js";
import { $, canvas } from "./page_elements.js";
import { page } from "./page_state.js";
import { wirePlayback } from "./playback.js";
import { buildReadout, updateReadout } from "./readout.js";
import { wireFiles } from "./record_files.js";
import { frameRateChanged, settingsChanged, showScenario, wireScenarioPanel } from "./scenario_panel.js";
import { buildForm, showAllSettings } from "./sheet_form.js";
import { wireWantedSpiral } from "./spiral_helper.js";
import { showFlags } from "./stored_flags.js";
import { exposeTestInterface } from "./test_interface.js";
import { resizeCanvas } from "./view.js";
import { wireWantedTurn } from "./wanted_turn.js";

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
      frameRateChanged();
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
exposeTestInterface(ready);
