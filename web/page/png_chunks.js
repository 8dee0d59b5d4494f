// The framing of PNG and animated PNG files, written and read here: the signature, each chunk
// with its length and CRC, the header (IHDR), text (tEXt), and an animation's control (acTL),
// frame controls (fcTL) and frame data (fdAT). The image data itself is deflated by fflate.

import { zlibSync } from "fflate";

import { crc32 } from "./crc32.js";

export const PngSignature = new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]);
// The keyword of the text chunk that carries the scenario's link.
export const LinkKeyword = "preview link";

function latin1(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    if (code > 255) {
      throw new RangeError("a PNG text chunk holds Latin-1 text only");
    }
    bytes[i] = code;
  }
  return bytes;
}

// One chunk: length, type, data, and the CRC of type and data.
export function pngChunk(type, data) {
  const bytes = new Uint8Array(12 + data.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, data.length);
  bytes.set(latin1(type), 4);
  bytes.set(data, 8);
  view.setUint32(8 + data.length, crc32(bytes, 4, 8 + data.length));
  return bytes;
}

function fields(size, write) {
  const data = new Uint8Array(size);
  write(new DataView(data.buffer));
  return data;
}

// 8-bit RGBA, no interlace.
export function headerChunk(width, height) {
  return pngChunk(
    "IHDR",
    fields(13, (view) => {
      view.setUint32(0, width);
      view.setUint32(4, height);
      view.setUint8(8, 8);
      view.setUint8(9, 6);
    }),
  );
}

export function textChunk(keyword, text) {
  const key = latin1(keyword);
  const value = latin1(text);
  const data = new Uint8Array(key.length + 1 + value.length);
  data.set(key);
  data.set(value, key.length + 1);
  return pngChunk("tEXt", data);
}

export function animationChunk(frames, plays = 0) {
  return pngChunk(
    "acTL",
    fields(8, (view) => {
      view.setUint32(0, frames);
      view.setUint32(4, plays);
    }),
  );
}

// A frame's place and delay (delay / per seconds), left in place for the next (no disposal):
// only the part of the picture that changed need be in a frame. Blended over what is there, its
// transparent pixels keep the frame before; else its pixels replace it.
export function frameControlChunk(sequence, { x, y, width, height }, delay, per, over = false) {
  return pngChunk(
    "fcTL",
    fields(26, (view) => {
      view.setUint32(0, sequence);
      view.setUint32(4, width);
      view.setUint32(8, height);
      view.setUint32(12, x);
      view.setUint32(16, y);
      view.setUint16(20, delay);
      view.setUint16(22, per);
      view.setUint8(24, 0);
      view.setUint8(25, over ? 1 : 0);
    }),
  );
}

export function frameDataChunk(sequence, compressed) {
  const data = new Uint8Array(4 + compressed.length);
  new DataView(data.buffer).setUint32(0, sequence);
  data.set(compressed, 4);
  return pngChunk("fdAT", data);
}

// A rectangle of RGBA pixels (rows of `stride` bytes) as a PNG's compressed image data. A picture
// has each row filtered by its difference from the row above (filter Up), which keeps it small;
// a frame that is mostly transparent compresses as well unfiltered, and sooner.
export function compressPixels(rgba, stride, { x, y, width, height }, filterUp = true) {
  const rowBytes = width * 4;
  const filtered = new Uint8Array((rowBytes + 1) * height);
  for (let row = 0; row < height; row += 1) {
    const at = (y + row) * stride + x * 4;
    const out = row * (rowBytes + 1);
    if (row === 0 || !filterUp) {
      filtered.set(rgba.subarray(at, at + rowBytes), out + 1);
      continue;
    }
    filtered[out] = 2;
    for (let i = 0; i < rowBytes; i += 1) {
      filtered[out + 1 + i] = rgba[at + i] - rgba[at - stride + i];
    }
  }
  return zlibSync(filtered, filterUp ? { level: 6 } : { level: 6, mem: 4 });
}

export function endChunk() {
  return pngChunk("IEND", new Uint8Array(0));
}

// The chunks of a PNG file, each { type, data }; throws when the file is not a whole PNG (a
// wrong signature, a chunk cut short, a CRC that does not match).
export function readPngChunks(bytes) {
  if (bytes.length < 8 || PngSignature.some((byte, i) => bytes[i] !== byte)) {
    throw new Error("it is not a PNG file");
  }
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const chunks = [];
  let at = 8;
  while (at < bytes.length) {
    if (at + 12 > bytes.length) {
      throw new Error("the PNG file is cut short");
    }
    const length = view.getUint32(at);
    if (length > bytes.length - at - 12) {
      throw new Error("the PNG file is cut short");
    }
    const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
    if (crc32(bytes, at + 4, at + 8 + length) !== view.getUint32(at + 8 + length)) {
      throw new Error(`the PNG file is damaged (its ${type} chunk does not match its CRC)`);
    }
    chunks.push({ type, data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
    if (type === "IEND") {
      return chunks;
    }
  }
  throw new Error("the PNG file is cut short (no IEND)");
}

// The text of the tEXt chunk with that keyword, or null.
export function pngText(chunks, keyword) {
  for (const { type, data } of chunks) {
    if (type !== "tEXt") {
      continue;
    }
    const zero = data.indexOf(0);
    if (zero >= 0 && String.fromCharCode(...data.subarray(0, zero)) === keyword) {
      let text = "";
      for (const byte of data.subarray(zero + 1)) {
        text += String.fromCharCode(byte);
      }
      return text;
    }
  }
  return null;
}

// The bytes of the parts one after another.
export function joined(parts) {
  const total = parts.reduce((sum, part) => sum + part.length, 0);
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}
