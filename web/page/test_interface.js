// The browser tests' interface to the page, window.circularPreview: the page's start to wait
// for, the whole run's CSV and the record, the live run, the scenario and what the view holds,
// read as the page holds them, each object's run and where the picture draws it; and a way to
// run the live movement on at once.

import { toCanvas, viewScale } from "./canvas_space.js";
import { scenarioPicture } from "./picture_export.js";
import { firstKeptMarker, firstKeptPoint } from "./run_history.js";
import { advance, store } from "./store.js";
import { frameDrawn, objectsDrawn } from "./view.js";

function hex(bytes) {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

function recordHex() {
  return hex(store.module.saveRecord(store.definition));
}

// A live run where it stands: its step, the object's place, whether the last step moved, and the
// runtime movement's record.
function runState(live) {
  const { module } = store;
  return {
    step: live.step,
    ...module.position(live.object),
    moving: live.moving,
    ...module.snapshot(live.object),
  };
}

// The interface, given the promise of the page's start.
export function exposeTestInterface(ready) {
  window.circularPreview = {
    ready,
    csv: () => store.csv(),
    playRun: () => store.playRun(),
    recordHex,
    // Runs the live movement on by that many steps at once, as if played.
    advance,
    step: () => store.run.step,
    // The live run where it stands: its step, the object's place, whether the last step moved, and
    // the runtime movement's record.
    liveState: () => runState(store.run),
    // The objects: how many, the one chosen and whether what is done acts on every object, each
    // object's live run as liveState gives it, where the last frame drew each (canvas pixels),
    // and each object's record.
    objects() {
      return {
        objects: store.objects,
        chosen: store.chosenObject,
        every: store.actsOnEvery,
        states: store.runs.map(runState),
        drawnAt: [...objectsDrawn],
        recordsHex: store.objectRecords().map(hex),
      };
    },
    // The scenario as the page holds it and writes it: steps, events, query and command line.
    scenario() {
      const { query, commandLine, commandLineWine, needsRecord } = store.written();
      const { steps, events } = store.scenario;
      return {
        steps,
        events: events.map((event) => event.text),
        query,
        commandLine,
        commandLineWine,
        needsRecord,
      };
    },
    // What the view holds of the live run: markers seen and kept, the markers the last frame drew
    // one by one, the positions kept; and how often the band's edge was looked for.
    viewLoad() {
      const history = store.run.history;
      return {
        markers: history.markerCount,
        markersKept: history.markerCount - firstKeptMarker(history),
        markersDrawnAlone: frameDrawn.markersAlone,
        pointsKept: history.points - firstKeptPoint(history),
        lookAheads: store.run.lookAheads,
      };
    },
    // The band edges, stops and starts the survey found, and the step it reached.
    surveyed: () => store.surveyed,
    // Where the module's next step will place the object, as the picture shows it while paused.
    nextPlacement: () => store.nextPlacement(),
    // A point of the movement's space on the canvas, in the canvas's own pixels; and the view's
    // scale, canvas pixels per pixel of the movement.
    canvasPoint: (x, y) => toCanvas(x, y),
    viewScale,
    // A point of the movement's space in the exported picture's pixels, and the picture's size.
    picturePoint: (x, y) => scenarioPicture("").toPicture(x, y),
    pictureSize: () => {
      const { width, height } = scenarioPicture("");
      return { width, height };
    },
    // Each object's colour in the exported picture, object 1 first.
    pictureColours: () => scenarioPicture("").colours,
  };
}
