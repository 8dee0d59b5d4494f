// The picture of the scenario as it stands, drawn ahead by a worker of its own once the scenario
// has settled, so that exporting it only writes bytes; and its PNG, made from it in the page's
// idle time. One picture is held, the latest asked for: its module's answer (the SVG text) and
// its PNG file. Without a worker the picture is drawn on the page when it is asked for.

import { shapedPicture, startPictureWorker } from "./module_bridge.js";
import { PngScale, drawnPicture, pngOfCanvas, sharedLink } from "./picture_export.js";
import { store } from "./store.js";

// How long the scenario stays as it is before its picture is drawn ahead: edits that follow one
// another (a drag, typing) have it drawn once.
const SettleMs = 300;
// The longest SVG whose PNG is made ahead. The browser decodes and rasterises an SVG on the
// page's own thread, each in one go, in time that grows with the SVG's length: one this long
// takes some 20 ms, short enough not to hold up a click or a frame. A longer one's PNG is made
// when asked for.
const PngAheadText = 64 * 1024;

const ahead = {
  worker: null,
  busy: false, // the worker is drawing a picture
  sent: 0, // the id of the last one asked of it
  // The picture held: { key, query, ticks, id, answer (a promise of the module's answer),
  // png (a promise of its PNG file, once asked for) }.
  held: null,
  timer: 0,
};

function drawnHere(query, ticks) {
  return store.module.pictureAnswer(query, ticks);
}

// Asks the worker for the held picture when it is free and has not been asked for it.
function askWorker() {
  const { held } = ahead;
  if (!ahead.worker || ahead.busy || !held || held.id) {
    return;
  }
  ahead.sent += 1;
  held.id = ahead.sent;
  ahead.busy = true;
  ahead.worker.postMessage({ id: held.id, query: held.query, ticks: held.ticks });
}

// The worker's answer: for the picture held, unless another has been asked for since.
function answered({ data }) {
  if (!data.id) {
    return;
  }
  ahead.busy = false;
  const { held } = ahead;
  if (held?.id === data.id) {
    if (data.error) {
      held.reject(new Error(data.error));
    } else {
      held.resolve(data.answer);
    }
  }
  askWorker();
}

// A worker that could not start or stopped: the picture waiting for it is drawn here.
function workerLost() {
  ahead.worker = null;
  ahead.busy = false;
  const { held } = ahead;
  if (held?.id && !held.done) {
    try {
      held.resolve(drawnHere(held.query, held.ticks));
    } catch (error) {
      held.reject(error);
    }
  }
}

function heldPicture(query, ticks) {
  const key = `${ticks}\n${query}`;
  if (ahead.held?.key === key) {
    return ahead.held;
  }
  const held = { key, query, ticks, id: 0, png: null, done: false };
  held.answer = new Promise((resolve, reject) => {
    held.resolve = (answer) => {
      held.done = true;
      resolve(answer);
    };
    held.reject = (error) => {
      held.done = true;
      reject(error);
    };
  });
  // One that nobody asks for may fail unheard.
  held.answer.catch(() => {});
  ahead.held = held;
  if (ahead.worker) {
    askWorker();
  } else {
    try {
      held.resolve(drawnHere(query, ticks));
    } catch (error) {
      held.reject(error);
    }
  }
  return held;
}

async function pictureOf(held) {
  const picture = shapedPicture(await held.answer);
  if (picture.problems) {
    throw new Error(picture.problems.map((problem) => problem.text).join("; "));
  }
  return picture;
}

// The held picture's PNG at twice its size, made once.
function pngOf(held) {
  if (!held.png) {
    held.png = pictureOf(held).then(async (picture) => {
      const canvas = await drawnPicture(
        picture,
        picture.width * PngScale,
        picture.height * PngScale,
      );
      return new Blob([await pngOfCanvas(canvas, sharedLink(held.query))], { type: "image/png" });
    });
    // Asked for again after a failure, it is made again.
    held.png.catch(() => {
      held.png = null;
    });
  }
  return held.png;
}

function heldNow(ticks) {
  return heldPicture(store.written().query, ticks);
}

// The scenario's picture as an SVG file, with time ticks on its path every `ticks` ("1s", or
// steps; "" for none); throws with the problems the module found.
export async function svgBlob(ticks) {
  const picture = await pictureOf(heldNow(ticks));
  return new Blob([picture.svg], { type: "image/svg+xml" });
}

export function pngBlob(ticks) {
  return pngOf(heldNow(ticks));
}

// Draws the picture of the scenario as it will stand, with those ticks, once it has stayed so
// for a moment; then, for a picture short enough, its PNG when the page is idle.
export function drawPictureAhead(ticks) {
  clearTimeout(ahead.timer);
  ahead.timer = setTimeout(() => {
    const held = heldNow(ticks());
    const makePng = () => {
      if (ahead.held === held) {
        pngOf(held).catch(() => {});
      }
    };
    held.answer.then(
      (answer) => {
        if (!answer.problems && answer.svg.length <= PngAheadText) {
          // A browser with no idle callbacks makes it once the task at hand is done.
          (window.requestIdleCallback ?? setTimeout)(makePng);
        }
      },
      () => {},
    );
  }, SettleMs);
}

// Starts the worker that draws the pictures ahead; the page draws them itself without one.
export function startPictureAhead() {
  try {
    ahead.worker = startPictureWorker(store.module);
  } catch {
    return;
  }
  ahead.worker.addEventListener("message", answered);
  ahead.worker.addEventListener("error", workerLost);
}
