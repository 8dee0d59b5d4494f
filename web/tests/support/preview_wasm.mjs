// The page's WebAssembly module in Node, without a browser: built by the web preset
// (PREVIEW_WASM), instantiated with no imports as the page does, and its JSON answers read.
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
