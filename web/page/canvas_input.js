// The picture's own inputs, recorded as the host's controls that place the object (from the
// module's vocabulary): a drag moves the object as the host does when an event moves it, one
// event a step however many pointer moves it makes; an arrow key moves it one pixel along one
// axis from where the next step would place it (Shift: 10), with the request that the module,
// tried on copies of the run, lands there; a burst of nudges along one axis at one step is one
// event, which lands where the nudges took the object. A stopped object, which the module places
// only once it moves again, is moved as a moving one: from where its first step once started will
// place it, and the request is the one that lands there then. Space plays or pauses, "." takes
// one step. With several objects, a click on an object chooses it, and the drag and the keys act
// on the chosen object alone, or on every object when every object is chosen.

import { toWorld } from "./canvas_space.js";
import { reportRecorded } from "./live_report.js";
import { canvas } from "./page_elements.js";
import {
  chooseObject,
  recordDrag,
  setDragging,
  setPlaying,
  setPointer,
  stepOnce,
  store,
} from "./store.js";
import { objectsDrawn } from "./view.js";
import { ObjectRadius } from "./view_palette.js";

// The object under a point of the canvas (its own pixels), nearest first: its number, or 0.
function objectAt(px, py) {
  let nearest = 0;
  let distance = (ObjectRadius + 3) * devicePixelRatio;
  objectsDrawn.forEach((at, index) => {
    if (at) {
      const away = Math.hypot(at[0] - px, at[1] - py);
      if (away <= distance) {
        nearest = index + 1;
        distance = away;
      }
    }
  });
  return nearest;
}

// The control that places the object along these axes ("x", "y" or "xy").
function placing(axes) {
  return store.words.controls.find((control) => control.places === axes);
}

// The requests tried about the wanted place, nearest first and on the side of the move first:
// the module lands a request nearer zero than asked by up to a pixel or so.
const RequestOffsets = [0, 1, -1, 2, -2, 3, -3];

// The request to the control along `axis` that makes the next moving step place the object `by`
// pixels on from where it would place it; each tried on a copy of the run, done, started when
// stopped, and stepped by the module. The nearest landing counts when none lands exactly.
function requestFor(control, axis, by) {
  const { module, run } = store;
  const target = (store.placementOnceMoving() || module.position(run.object))[axis] + by;
  const landing = (request) => {
    const landed = store.landingOnceMoving({ name: control.name, args: [request] });
    return landed === null ? null : landed[axis];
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
  // Whether this drag has said that it took the Steps with it: said once, however many steps the
  // drag goes on past them.
  let saidSteps = false;
  const moveTo = (event) => {
    const rect = canvas.getBoundingClientRect();
    const [x, y] = toWorld(
      (event.clientX - rect.left) * devicePixelRatio,
      (event.clientY - rect.top) * devicePixelRatio,
    );
    setPointer([x, y]);
    if (store.dragging) {
      const applied = recordDrag(both.name, [Math.trunc(x), Math.trunc(y)]);
      reportRecorded(applied, undefined, { silently: saidSteps });
      saidSteps ||= !applied.problem && applied.stepsBefore !== null;
    }
  };
  canvas.addEventListener("pointerdown", (event) => {
    if (store.objects > 1) {
      const rect = canvas.getBoundingClientRect();
      const clicked = objectAt(
        (event.clientX - rect.left) * devicePixelRatio,
        (event.clientY - rect.top) * devicePixelRatio,
      );
      if (clicked !== 0 && (store.actsOnEvery || clicked !== store.chosenObject)) {
        // A click that chooses an object moves nothing.
        chooseObject(clicked);
        return;
      }
    }
    saidSteps = false;
    setDragging(true);
    canvas.setPointerCapture(event.pointerId);
    canvas.classList.add("dragging");
    moveTo(event);
  });
  canvas.addEventListener("pointermove", moveTo);
  const release = () => {
    setDragging(false);
    canvas.classList.remove("dragging");
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("pointerleave", () => {
    setPointer(null);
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
      const request = requestFor(control, axis, pixels);
      reportRecorded(recordDrag(control.name, [request], `nudge ${axis}`));
    } else if (event.key === " ") {
      event.preventDefault();
      setPlaying(!store.playing);
    } else if (event.key === ".") {
      stepOnce();
    }
  });
}
