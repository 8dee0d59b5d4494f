// The picture's own inputs, recorded as the host's controls that place the object (from the
// module's vocabulary): a drag moves the object as the host does when an event moves it, one
// event a step however many pointer moves it makes; an arrow key moves it along one axis from
// where the next step would place it (Shift: by 10). Space plays or pauses, "." takes one step.

import { canvas, toWorld } from "./canvas_space.js";
import { record } from "./controls.js";
import { nextPlacement } from "./look_ahead.js";
import { page } from "./page_state.js";
import { setPlaying, stepOnce } from "./playback.js";
import { updateReadout } from "./readout.js";
import { endDrag, recordDrag } from "./scenario.js";
import { showRecorded } from "./scenario_panel.js";

// The control that places the object along these axes ("x", "y" or "xy").
function placing(axes) {
  return page.words.controls.find((control) => control.places === axes);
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
    const from = () => nextPlacement() || page.module.position(page.live.object);
    const moves = {
      ArrowLeft: () => [alongX, from().x - by],
      ArrowRight: () => [alongX, from().x + by],
      ArrowUp: () => [alongY, from().y - by],
      ArrowDown: () => [alongY, from().y + by],
    };
    if (moves[event.key]) {
      event.preventDefault();
      const [control, value] = moves[event.key]();
      record(control.name, [value]);
    } else if (event.key === " ") {
      event.preventDefault();
      setPlaying(!page.playing);
    } else if (event.key === ".") {
      stepOnce();
    }
  });
}
