// The run for export: the scenario run from step 1 as mvxhost run makes it, a new runtime
// movement initialised from the definition, each event done before its step's Move, into the
// CSV that the export and the test interface give. One of the store's parts (store.js): it takes
// the store's state, and changes none of it.

import { forObject, isSingleFormation } from "./formation.js";

// The CSV is made in a buffer of at most this size, handed on each time it is full: a million
// steps make 17 MB of text, held once, by the Blob the export gives.
const BufferBytes = 1 << 22;
const RowBytes = 60; // five numbers of at most 11 characters, with their separators

// Plays the scenario's run, telling `visit` each step's row; with several objects, each object's
// run after the one before's, as mvxhost's CSV holds them (the object from 1 last).
export function playRun(state, visit) {
  const { module } = state;
  const { steps, events, framesPerSecond } = state.scenario;
  state.definitions.forEach((definition, index) => {
    const number = index + 1;
    const object = module.startRuntime(definition);
    let next = 0;
    try {
      for (let step = 1; step <= steps; step += 1) {
        for (; next < events.length && events[next].step === step; next += 1) {
          if (forObject(events[next], number)) {
            module.applyEvent(object, events[next].text, framesPerSecond);
          }
        }
        const { moved } = module.stepRuntime(object);
        const { x, y } = module.position(object);
        visit(step, x, y, moved, number);
      }
    } finally {
      module.deleteRuntime(object);
    }
  });
}

// Writes `value`'s decimal digits into `buffer` at `at`, as mvxhost writes them; returns the
// place after them.
function putNumber(buffer, at, value) {
  let rest = value;
  let place = at;
  if (rest < 0) {
    buffer[place++] = 45; // -
    rest = -rest;
  }
  const first = place;
  do {
    const tenth = rest > 0x7fffffff ? Math.floor(rest / 10) : (rest / 10) | 0;
    buffer[place++] = 48 + rest - tenth * 10;
    rest = tenth;
  } while (rest !== 0);
  for (let i = first, j = place - 1; i < j; i += 1, j -= 1) {
    const digit = buffer[i];
    buffer[i] = buffer[j];
    buffer[j] = digit;
  }
  return place;
}

// The CSV's bytes, as mvxhost run --csv writes them, handed to `take` a buffer at a time (the
// view is written over once `take` returns). Digits are written by hand: a string per row would
// make the text twice over.
function writeCsv(state, take) {
  // Several objects' rows begin with the object's number, as mvxhost run writes them.
  const numbered = !isSingleFormation(state.formation);
  const rows = (state.scenario.steps + 2) * state.definitions.length;
  const buffer = new Uint8Array(Math.min(BufferBytes, rows * RowBytes));
  const header = new TextEncoder().encode(`${numbered ? "object," : ""}${state.words.csvHeader}\n`);
  buffer.set(header);
  let used = header.length;
  playRun(state, (step, x, y, moved, object) => {
    if (used + RowBytes > buffer.length) {
      take(buffer.subarray(0, used));
      used = 0;
    }
    let at = used;
    if (numbered) {
      at = putNumber(buffer, at, object);
      buffer[at++] = 44; // ,
    }
    at = putNumber(buffer, at, step);
    buffer[at++] = 44; // ,
    at = putNumber(buffer, at, x);
    buffer[at++] = 44;
    at = putNumber(buffer, at, y);
    buffer[at++] = 44;
    at = putNumber(buffer, at, moved);
    buffer[at++] = 10; // \n
    used = at;
  });
  take(buffer.subarray(0, used));
}

// The whole run's CSV for the export: the Blob holds the only copy of the text.
export function csvBlob(state) {
  const parts = [];
  writeCsv(state, (bytes) => parts.push(new Blob([bytes])));
  return new Blob(parts, { type: "text/csv" });
}

// The same CSV as text, for the test interface.
export function csv(state) {
  const decoder = new TextDecoder();
  let text = "";
  writeCsv(state, (bytes) => {
    text += decoder.decode(bytes, { stream: true });
  });
  return text + decoder.decode();
}
