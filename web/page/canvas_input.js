// The picture's own inputs, recorded as the host's controls that place the object (from the
// module's vocabulary): a drag moves the object as the host does when an event moves it, one
// event a step however many pointer moves it makes; an arrow key moves it one pixel along one
// axis from where the next step would place it (Shift: 10), with the request that the module,
// tried on copies of the run, lands there. Space plays or pauses, "." takes one step.

import { toWorld } from "./canvas_space.js";
import { record } from "./controls.js";
import { endDrag, recordDrag } from "./drag_event.js";
import { nextPlacement } from "./look_ahead.js";
import { canvas } from "./page_elements.js";
import { page } from "./page_state.js";
import { setPlaying, stepOnce } from "./playback.js";
import { updateReadout } from "./readout.js";
import { clearMessage, showMessage } from "./messages.js";
import { liveKey, showRecorded } from "./scenario_panel.js";

// The control that places the object along these axes ("x", "y" or "xy").
function placing(axes) {
  return page.words.controls.find((control) => control.places === axes);
}

// The requests tried about the wanted place, nearest first and on the side of the move first:
// the module lands a request nearer zero than asked by up to a pixel or so.
const RequestOffsets = [0, 1, -1, 2, -2, 3, -3];

// The request to the control along `axis` that makes the next step place the object `by` pixels
// on from where it would place it; each tried on a copy of the run, done and stepped by the
// module. The nearest landing counts when none lands exactly.
function requestFor(control, axis, by) {
  const module = page.module;
  const live = page.live;
  const target = (nextPlacement() || module.position(live.object))[axis] + by;
  const landing = (request) => {
    const copy = module.cloneRuntime(live.object);
    if (!copy) {
      return null;
    }
    try {
      if (module.applyEventAt(copy, control.name, live.step + 1, [request], page.scenario.framesPerSecond).problem) {
        return null;
      }
      module.stepRuntime(copy);
      return module.position(copy)[axis];
    } finally {
      module.deleteRuntime(copy);
    }
  };
  let best = { request: target, miss: Infinity };
  for (const offset of RequestOffsets) {
    const request = target + Math.sign(by) * offset;
    const landed = landing(request);
    if (landed === null) {
      continue;
    }
    const miss = Math.abs(landed - target);
    if (miss < best.miss) {
      best = { request, miss };
    }
    if (miss === 0) {
      break;
    }
  }
  return best.request;
}

export function wireCanvas() {
  const both = placing("xy");
  const alongX = placing("x");
  const alongY = placing("y");
  const moveTo = (event) => {
    const rect = canvas.getBoundingClientRect();
    const [x, y] = toWorld((event.clientX - rect.left) * devicePixelRatio, (event.clientY - rect.top) * devicePixelRatio);
    page.pointerWorld = [x, y];
    if (page.dragging) {
      const applied = recordDrag(both.name, [Math.trunc(x), Math.trunc(y)]);
      if (applied.problem) {
        showMessage(liveKey, `${applied.problem}.`, "error");
        return;
      }
      clearMessage(liveKey);
      updateReadout();
      showRecorded(applied);
    }
  };
  canvas.addEventListener("pointerdown", (event) => {
    page.dragging = true;
    canvas.setPointerCapture(event.pointerId);
    canvas.classList.add("dragging");
    moveTo(event);
  });
  canvas.addEventListener("pointermove", moveTo);
  const release = () => {
    page.dragging = false;
    endDrag();
    canvas.classList.remove("dragging");
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("pointerleave", () => {
    page.pointerWorld = null;
  });
  canvas.addEventListener("keydown", (event) => {
    const by = event.shiftKey ? 10 : 1;
    // From where the next step would place the object: so a key after a drag moves on from it.
    const moves = {
      ArrowLeft: [alongX, "x", -by],
      ArrowRight: [alongX, "x", by],
      ArrowUp: [alongY, "y", -by],
      ArrowDown: [alongY, "y", by],
    };
    if (moves[event.key]) {
      event.preventDefault();
      const [control, axis, pixels] = moves[event.key];
      record(control.name, [requestFor(control, axis, pixels)]);
    } else if (event.key === " ") {
      event.preventDefault();
      setPlaying(!page.playing);
    } else if (event.key === ".") {
      stepOnce();
    }
  });
}
