// The live preview: the movement module's own definition and runtime code, compiled to
// WebAssembly, driven the way the host drives it. Everything the page shows comes from the
// module: the form from its property table and texts, the authors' words from its vocabulary,
// each position from its Move.
// This entry starts the page: the store (store.js) takes the module, each panel is built and
// subscribes to what it shows, then the address's query opens the scenario; and it hands its
// start to the browser tests' interface (test_interface.js). Each part of the page is a module
// of its own, which the build puts into one script.

import { buildUnits, wireFrameRate } from "./author_units.js";
import { wireCanvas } from "./canvas_input.js";
import { buildControls, wireControls } from "./controls.js";
import { wireFileDrop } from "./file_drop.js";
import { wireFormationPanel } from "./formation_panel.js";
import { frame } from "./frame_loop.js";
import { wireLink } from "./link.js";
import { showMessage } from "./messages.js";
import { loadModule } from "./module_bridge.js";
import { $ } from "./page_elements.js";
import { wirePlayback } from "./playback.js";
import { buildReadout, wireReadout } from "./readout.js";
import { followLayout } from "./reading_order.js";
import { wireFiles } from "./record_files.js";
import { wireScenarioPanel } from "./scenario_panel.js";
import { wireSharePanel } from "./share_panel.js";
import { buildForm } from "./sheet_form.js";
import { wireWantedSpiral } from "./spiral_helper.js";
import { wireStepsCover } from "./steps_cover.js";
import { openQuery, render, startWith, store } from "./store.js";
import { wireFlags } from "./stored_flags.js";
import { wireTimeline } from "./timeline.js";
import { exposeTestInterface } from "./test_interface.js";
import { wireView } from "./view.js";
import { wireWantedTurn } from "./wanted_turn.js";

async function start() {
  startWith(await loadModule());
  const name = store.module.movementName();
  if (name) {
    $("movement-name").textContent = name;
    document.title = `${name}: live preview`;
  }
  buildForm();
  buildUnits();
  buildReadout();
  buildControls();
  wireLink();
  wireFlags();
  wireFrameRate();
  wireStepsCover();
  wireScenarioPanel();
  wireReadout();
  wireControls();
  wirePlayback();
  wireCanvas();
  wireFiles();
  wireFormationPanel();
  wireFileDrop();
  wireSharePanel();
  wireView();
  wireTimeline();
  openQuery(location.search);
  wireWantedTurn();
  wireWantedSpiral();
  render();
  requestAnimationFrame(frame);
}

followLayout();
const ready = start();
ready.catch((error) =>
  showMessage("page:start", `The preview could not start: ${error.message}`, "error"),
);
exposeTestInterface(ready);
