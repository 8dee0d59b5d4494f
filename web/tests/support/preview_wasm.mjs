// The page's WebAssembly module in Node, without a browser: built by the web preset
// (PREVIEW_WASM), instantiated with no imports as the page does, and its JSON answers read.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

// The module's exports, initialised.
export function previewExports(path = process.env.PREVIEW_WASM) {
  const module = new WebAssembly.Module(readFileSync(path));
  const api = new WebAssembly.Instance(module, {}).exports;
  api._initialize?.();
  return api;
}

// The zero-terminated ASCII text at an address of the module's memory.
export function textAt(api, address) {
  const bytes = new Uint8Array(api.memory.buffer);
  let end = address;
  while (bytes[end] !== 0) {
    end += 1;
  }
  return new TextDecoder("ascii").decode(bytes.subarray(address, end));
}

// The module's own vocabulary: settings, action codes, controls, completion words, limits.
export function previewVocabulary(api = previewExports()) {
  return JSON.parse(textAt(api, api.ScenarioVocabulary()));
}

// An export's answer: the texts put into buffers of the module's, the call given their
// (address, length) pairs, and the malloc'ed JSON it gives back read (printable ASCII, as the
// page reads it) and released.
export function jsonAnswer(api, call, ...texts) {
  const encoder = new TextEncoder();
  const buffers = texts.map((text) => {
    const bytes = encoder.encode(text);
    const address = api.AllocateBuffer(bytes.length);
    new Uint8Array(api.memory.buffer).set(bytes, address);
    return [address, bytes.length];
  });
  try {
    const address = call(...buffers);
    assert.notEqual(address, 0, "the export gave no text");
    const text = textAt(api, address);
    api.ReleaseBuffer(address);
    assert.match(text, /^[\x20-\x7e]*$/, "the JSON is printable ASCII");
    return JSON.parse(text);
  } finally {
    for (const [address] of buffers) {
      api.ReleaseBuffer(address);
    }
  }
}

// The scenario as the exports write it back, its link and command lines: the link's settings
// (`query`) applied to a definition of their own, then formatted with the steps, the frame rate,
// the events' texts and the formation's keys (`formation`, the link's own by default).
export function formationText(api, { query, steps, framesPerSecond, events, formation = query }) {
  const definition = api.CreateDefinition();
  try {
    jsonAnswer(api, (q) => api.ApplyQueryText(definition, ...q), query);
    return jsonAnswer(
      api,
      (e, f) => api.FormatFormationText(definition, steps, framesPerSecond, ...e, ...f),
      events,
      formation,
    );
  } finally {
    api.DeleteDefinition(definition);
  }
}
