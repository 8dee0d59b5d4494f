// The picture of the scenario's run as mvxhost run --svg draws it (the module's own picture:
// the centre, the band, the start, each marker with its caption, the legend), exported as the
// SVG itself and as a PNG at twice its size for places that take no SVG. Both carry the
// scenario's link, the SVG in its metadata and the PNG in a text chunk, so that the page opens
// the run again from either.

import {
  LinkKeyword,
  PngSignature,
  compressPixels,
  endChunk,
  headerChunk,
  joined,
  pngChunk,
  readPngChunks,
  textChunk,
} from "./png_chunks.js";
import { PictureRaster } from "./picture_raster.js";
import { store } from "./store.js";

// The PNG is drawn at this many pixels for each of the picture's.
export const PngScale = 2;
// The most pixels a side of the PNG: what every browser's canvas holds. A picture whose legend
// lists hundreds of events is taller than that at twice its size; its SVG holds it whole.
const PngMostSide = 16384;

// The PNG's size for the picture: { width, height }; throws where it would be too large to draw.
export function pngSize(picture) {
  const width = picture.width * PngScale;
  const height = picture.height * PngScale;
  if (width > PngMostSide || height > PngMostSide) {
    const figure = (n) => n.toLocaleString("en-US");
    throw new Error(
      `at twice its size it would be ${figure(width)} × ${figure(height)} pixels, more than ` +
        `the ${figure(PngMostSide)} a side a PNG is drawn at here; the SVG holds it whole`,
    );
  }
  return { width, height };
}

// The scenario's link as a file carries it: the query alone, which opens it on any copy of the
// page and names no folder of the author's; of the scenario as it stands, or of `query`.
export function sharedLink(query = store.written().query) {
  return `?${query}`;
}

// The picture of the scenario as it stands, with time ticks on its path every `ticks` ("1s", or
// steps; "" for none): { svg, width, height, toPicture } or throws with the problems the module
// found.
export function scenarioPicture(ticks) {
  const picture = store.module.picture(store.written().query, { ticks });
  if (picture.problems) {
    throw new Error(picture.problems.map((problem) => problem.text).join("; "));
  }
  return picture;
}

// The picture's SVG drawn onto a canvas of that size.
export async function drawnPicture(picture, width, height) {
  const url = URL.createObjectURL(new Blob([picture.svg], { type: "image/svg+xml" }));
  try {
    const image = new Image(width, height);
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    context.drawImage(image, 0, 0, width, height);
    return canvas;
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The image data (one zlib stream) of a PNG the browser's encoder made, when it writes pixels as
// the page's files hold them (8-bit RGBA, not interlaced); else null.
export async function browserImageData(blob) {
  if (!blob) {
    return null;
  }
  const chunks = readPngChunks(new Uint8Array(await blob.arrayBuffer()));
  const [header] = chunks;
  if (header.type !== "IHDR" || header.data[8] !== 8 || header.data[9] !== 6 || header.data[12]) {
    return null;
  }
  return joined(chunks.filter((chunk) => chunk.type === "IDAT").map((chunk) => chunk.data));
}

// The canvas's pixels as a PNG's image data: from the browser's own encoder, quick at any size,
// where it can; else deflated here.
export async function canvasImageData(canvas) {
  const data = await browserImageData(
    await new Promise((resolve) => canvas.toBlob(resolve, "image/png")),
  );
  if (data) {
    return data;
  }
  const { width, height } = canvas;
  const pixels = canvas.getContext("2d").getImageData(0, 0, width, height).data;
  return compressPixels(pixels, width * 4, { x: 0, y: 0, width, height });
}

// A still PNG of pixels of that size, from their image data, with the link in its text.
export function linkedPng(width, height, imageData, link) {
  return joined([
    PngSignature,
    headerChunk(width, height),
    textChunk(LinkKeyword, link),
    pngChunk("IDAT", imageData),
    endChunk(),
  ]);
}

// A still PNG of the canvas's pixels, with the link in its text.
export async function pngOfCanvas(canvas, link) {
  return linkedPng(canvas.width, canvas.height, await canvasImageData(canvas), link);
}

// The picture at `scale` canvas pixels to each of its own, drawn by PictureRaster, as a picture
// worker draws it; by the browser where PictureRaster refuses it.
export async function pictureCanvas(picture, scale) {
  const canvas = document.createElement("canvas");
  canvas.width = picture.width * scale;
  canvas.height = picture.height * scale;
  try {
    PictureRaster.paint(canvas.getContext("2d"), picture.svg, scale);
    return canvas;
  } catch {
    return drawnPicture(picture, canvas.width, canvas.height);
  }
}
