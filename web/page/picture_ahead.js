// The picture of the scenario as it stands, drawn ahead by a worker of its own once the scenario
// has settled, so that exporting it only writes bytes: the module's answer (the SVG text), then
// its PNG, drawn by PictureRaster in the same worker, so that neither holds up the page. One
// picture is held, the latest asked for. Without a worker the picture is drawn on the page when
// it is asked for.

import { shapedPicture, startPictureWorker } from "./module_bridge.js";
import {
  PngScale,
  browserImageData,
  linkedPng,
  pictureCanvas,
  pngOfCanvas,
  pngSize,
  sharedLink,
} from "./picture_export.js";
import { PictureRaster } from "./picture_raster.js";
import { store } from "./store.js";

// How long the scenario stays as it is before its picture is drawn ahead: edits that follow one
// another (a drag, typing) have it drawn once.
const SettleMs = 300;

const ahead = {
  worker: null,
  // The worker's jobs, one at a time: { held, message, done(data), lost() }.
  running: null,
  waiting: [],
  sent: 0, // the id of the last job sent
  // The picture held: { key, query, ticks, wanted (an export waits for it), answer (a promise of
  // the module's answer), workerFile (a promise of its PNG file from the worker, once asked for) }.
  held: null,
  timer: 0,
};

// Sends the next job when the worker is free.
function sendJob() {
  if (!ahead.worker || ahead.running || !ahead.waiting.length) {
    return;
  }
  const job = ahead.waiting.shift();
  ahead.sent += 1;
  job.id = ahead.sent;
  ahead.running = job;
  ahead.worker.postMessage({ id: job.id, ...job.message });
}

function queueJob(job) {
  ahead.waiting.push(job);
  sendJob();
}

// The worker's answer to the job it was sent.
function answered({ data }) {
  const job = ahead.running;
  if (!data.id || job?.id !== data.id) {
    return;
  }
  ahead.running = null;
  job.done(data);
  sendJob();
}

// A worker that could not start or stopped: its jobs are done here.
function workerLost() {
  const jobs = [ahead.running, ...ahead.waiting].filter(Boolean);
  ahead.worker = null;
  ahead.running = null;
  ahead.waiting = [];
  for (const job of jobs) {
    job.lost();
  }
}

// Settles `held.answer` with the module's answer drawn here, or with what it threw.
function answerHere(held) {
  try {
    held.resolve(store.module.pictureAnswer(held.query, held.ticks));
  } catch (error) {
    held.reject(error);
  }
}

function heldPicture(query, ticks) {
  const key = `${ticks}\n${query}`;
  if (ahead.held?.key === key) {
    return ahead.held;
  }
  const held = { key, query, ticks, wanted: false, workerFile: null };
  held.answer = new Promise((resolve, reject) => {
    held.resolve = resolve;
    held.reject = reject;
  });
  // One that nobody asks for may fail unheard.
  held.answer.catch(() => {});
  // Jobs not yet sent for the picture held before give way, unless an export waits for it.
  const before = ahead.held;
  ahead.waiting = ahead.waiting.filter((job) => job.held !== before || before.wanted);
  ahead.held = held;
  if (ahead.worker) {
    queueJob({
      held,
      message: { query, ticks },
      done: (data) => (data.error ? held.reject(new Error(data.error)) : held.resolve(data.answer)),
      lost: () => answerHere(held),
    });
  } else {
    answerHere(held);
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

// The browser's PNG of the picture as the worker drew it, or null: no worker, or it failed.
function workerPng(held, picture) {
  if (!ahead.worker) {
    return Promise.resolve(null);
  }
  return new Promise((resolve) => {
    queueJob({
      held,
      message: { png: PngScale, svg: picture.svg, width: picture.width, height: picture.height },
      done: (data) => resolve(data.png ?? null),
      lost: () => resolve(null),
    });
  });
}

// The held picture's PNG file from the worker's pixels, with the link added, made once; null
// where there is no worker or it did not draw them.
function workerFile(held) {
  if (!held.workerFile) {
    held.workerFile = pictureOf(held).then(async (picture) => {
      const { width, height } = pngSize(picture);
      const imageData = await browserImageData(await workerPng(held, picture));
      return (
        imageData &&
        new Blob([linkedPng(width, height, imageData, sharedLink(held.query))], {
          type: "image/png",
        })
      );
    });
    // Asked for again after a failure, it is made again.
    held.workerFile.catch(() => {
      held.workerFile = null;
    });
  }
  return held.workerFile;
}

// The held picture's PNG at twice its size: the worker's, else drawn here.
async function pngOf(held) {
  const made = await workerFile(held);
  if (made) {
    return made;
  }
  const canvas = await pictureCanvas(await pictureOf(held), PngScale);
  return new Blob([await pngOfCanvas(canvas, sharedLink(held.query))], { type: "image/png" });
}

function wantedNow(ticks) {
  const held = heldPicture(store.written().query, ticks);
  held.wanted = true;
  return held;
}

// The scenario's picture as an SVG file, with time ticks on its path every `ticks` ("1s", or
// steps; "" for none); throws with the problems the module found.
export async function svgBlob(ticks) {
  const picture = await pictureOf(wantedNow(ticks));
  return new Blob([picture.svg], { type: "image/svg+xml" });
}

export function pngBlob(ticks) {
  return pngOf(wantedNow(ticks));
}

// Draws the picture of the scenario as it will stand, with those ticks, once it has stayed so
// for a moment, then its PNG; with a worker, for neither costs the page more than a moment.
export function drawPictureAhead(ticks) {
  clearTimeout(ahead.timer);
  if (!ahead.worker) {
    return;
  }
  ahead.timer = setTimeout(() => {
    const held = heldPicture(store.written().query, ticks());
    held.answer.then(
      () => {
        if (ahead.held === held) {
          workerFile(held).catch(() => {});
        }
      },
      () => {},
    );
  }, SettleMs);
}

// Starts the worker that draws the pictures ahead; the page draws them itself without one.
export function startPictureAhead() {
  try {
    ahead.worker = startPictureWorker(store.module, PictureRaster);
  } catch {
    return;
  }
  ahead.worker.addEventListener("message", answered);
  ahead.worker.addEventListener("error", workerLost);
}
