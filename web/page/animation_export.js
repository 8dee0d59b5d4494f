// The run as an animated PNG: the picture's marks, the object at each step of the span chosen
// (its position from the module's run, placed by the picture's own mapping) and, beside it, the
// step and its time; one frame every `every` steps, each shown for `every` frames of the game
// (APNG delays are fractions: every/fps seconds, exact at any frame rate). The first frame is the
// whole picture; each frame after it holds only the part that changed, its unchanged pixels
// transparent, so that a long run stays small. The file carries the scenario's link.

import { canvasImageData, drawnPicture, scenarioPicture, sharedLink } from "./picture_export.js";
import {
  LinkKeyword,
  PngSignature,
  animationChunk,
  compressPixels,
  endChunk,
  frameControlChunk,
  frameDataChunk,
  headerChunk,
  joined,
  pngChunk,
  textChunk,
} from "./png_chunks.js";
import { store } from "./store.js";

// At most this many frames (a minute at 60 frames per second), and a file of at most this size.
export const MaxFrames = 3600;
export const MaxAnimationBytes = 64 << 20;
// One frame every this many steps: the game's frame rate, a half of it, ...
export const FrameFractions = [1, 2, 3, 4, 5, 6, 10];
// The label beside the object that says the step and the time.
const LabelHeight = 18;
const AnimatedObjectRadius = 5;
// Frames sampled over the span to estimate the file's size.
const SampleFrames = 8;

// The frames of a span: the steps from `from` to `to`, one every `every`: { steps, seconds }
// or { problem }.
export function animationPlan({ from, to, every }) {
  const { steps, framesPerSecond } = store.scenario;
  if (steps === 0) {
    return { problem: "the run has no steps to animate" };
  }
  if (!(Number.isInteger(from) && Number.isInteger(to) && from >= 1 && to <= steps && from <= to)) {
    return { problem: `the span is steps 1 to ${steps} at most, its first no later than its last` };
  }
  const frames = Math.floor((to - from) / every) + 1;
  if (frames > MaxFrames) {
    return {
      problem:
        `${frames} frames is more than the ${MaxFrames} an animation may hold: ` +
        "choose a shorter span, or fewer frames per second",
    };
  }
  return { frames, seconds: (frames * every) / framesPerSecond };
}

// The positions of the object at the frames' steps, from the scenario's run.
function framePositions({ from, every }, frames) {
  const positions = new Int32Array(frames * 2);
  const last = from + (frames - 1) * every;
  store.playRun((step, x, y) => {
    if (step >= from && step <= last && (step - from) % every === 0) {
      const frame = (step - from) / every;
      positions[frame * 2] = x;
      positions[frame * 2 + 1] = y;
    }
  });
  return positions;
}

function union(a, b) {
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return {
    x,
    y,
    width: Math.max(a.x + a.width, b.x + b.width) - x,
    height: Math.max(a.y + a.height, b.y + b.height) - y,
  };
}

function clamped(box, width, height) {
  const x = Math.max(0, Math.min(width - 1, Math.floor(box.x)));
  const y = Math.max(0, Math.min(height - 1, Math.floor(box.y)));
  return {
    x,
    y,
    width: Math.max(1, Math.min(width, Math.ceil(box.x + box.width)) - x),
    height: Math.max(1, Math.min(height, Math.ceil(box.y + box.height)) - y),
  };
}

// Draws the frames, one at a time, onto a canvas of the picture's size.
class FramePainter {
  constructor(picture, base, framesPerSecond) {
    this.picture = picture;
    this.base = base;
    this.width = picture.width;
    this.height = picture.height;
    this.canvas = document.createElement("canvas");
    this.canvas.width = this.width;
    this.canvas.height = this.height;
    this.context = this.canvas.getContext("2d", { willReadFrequently: true });
    this.context.font = "12px sans-serif";
    this.context.textBaseline = "middle";
    this.fps = framesPerSecond;
    // Where the last frame drew the object and its label, to be drawn over by the next.
    this.drawn = null;
  }

  // The label's box beside the object, below and to its right unless the picture ends there.
  labelBox(px, py, label) {
    const width = Math.ceil(this.context.measureText(label).width) + 8;
    const gap = AnimatedObjectRadius + 4;
    const x = px + gap + width <= this.width ? px + gap : px - gap - width;
    const y = py + gap + LabelHeight <= this.height ? py + gap : py - gap - LabelHeight;
    return clamped({ x, y, width, height: LabelHeight }, this.width, this.height);
  }

  // The frame at that step drawn over the last: the picture put back where the object and its
  // label were, then the object and, beside it, the step and its time. Answers the rectangles
  // that may have changed.
  paint(step, x, y) {
    const { context, width, height, picture } = this;
    const [px, py] = picture.toPicture(x, y);
    const object = clamped(
      {
        x: px - AnimatedObjectRadius - 2,
        y: py - AnimatedObjectRadius - 2,
        width: 2 * AnimatedObjectRadius + 4,
        height: 2 * AnimatedObjectRadius + 4,
      },
      width,
      height,
    );
    const label = `step ${step} · ${store.module.timeText(step, this.fps).seconds}`;
    const text = this.labelBox(px, py, label);
    if (this.drawn) {
      for (const { x: bx, y: by, width: bw, height: bh } of [this.drawn.object, this.drawn.text]) {
        context.drawImage(this.base, bx, by, bw, bh, bx, by, bw, bh);
      }
    } else {
      context.drawImage(this.base, 0, 0);
    }
    context.beginPath();
    context.arc(px, py, AnimatedObjectRadius, 0, 2 * Math.PI);
    context.fillStyle = "#d9480f";
    context.fill();
    context.lineWidth = 1.5;
    context.strokeStyle = "#1f2933";
    context.stroke();
    context.fillStyle = "#ffffff";
    context.fillRect(text.x, text.y, text.width, text.height);
    context.fillStyle = "#1f2933";
    context.fillText(label, text.x + 4, text.y + LabelHeight / 2);
    const parts = this.drawn
      ? [union(this.drawn.object, this.drawn.text), union(object, text)]
      : [{ x: 0, y: 0, width, height }];
    this.drawn = { object, text };
    return parts.map((part) => clamped(part, width, height));
  }
}

// The changed pixels of the parts of the canvas, against the frame before (which they update),
// put into `frame` (of the canvas's size, transparent elsewhere): answers the rectangle that
// holds them, or null when nothing changed.
function changedPixels(context, parts, previous, frame, width, first) {
  let [left, top, right, bottom] = [width, Infinity, -1, -1];
  for (const part of parts) {
    const pixels = context.getImageData(part.x, part.y, part.width, part.height).data;
    for (let row = 0; row < part.height; row += 1) {
      const y = part.y + row;
      let at = (y * width + part.x) * 4;
      let i = row * part.width * 4;
      for (let x = part.x; x < part.x + part.width; x += 1, i += 4, at += 4) {
        if (
          !first &&
          pixels[i] === previous[at] &&
          pixels[i + 1] === previous[at + 1] &&
          pixels[i + 2] === previous[at + 2] &&
          pixels[i + 3] === previous[at + 3]
        ) {
          continue;
        }
        for (let k = 0; k < 4; k += 1) {
          previous[at + k] = pixels[i + k];
          frame[at + k] = pixels[i + k];
        }
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  if (right < 0) {
    return null;
  }
  return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

// The animation's maker: its frames' positions, the picture drawn once, and the frames encoded
// one at a time, each against the one before.
export class AnimationMaker {
  // The scenario as it stands is read at once, before the picture is drawn: its picture, its
  // link, its rate and the object's positions all belong to the one scenario.
  static async start(options) {
    const plan = animationPlan(options);
    if (plan.problem) {
      throw new Error(plan.problem);
    }
    const maker = new AnimationMaker(options, plan, scenarioPicture(options.ticks));
    const { picture } = maker;
    maker.base = await drawnPicture(picture, picture.width, picture.height);
    // The first frame, the whole picture, from the browser's own encoder.
    const painter = new FramePainter(picture, maker.base, maker.framesPerSecond);
    painter.paint(options.from, maker.positions[0], maker.positions[1]);
    maker.firstFrame = await canvasImageData(painter.canvas);
    return maker;
  }

  constructor(options, plan, picture) {
    this.options = options;
    this.plan = plan;
    this.picture = picture;
    this.positions = framePositions(options, plan.frames);
    this.link = sharedLink();
    this.framesPerSecond = store.scenario.framesPerSecond;
    this.base = null;
    this.firstFrame = null;
  }

  stepOf(frame) {
    return this.options.from + frame * this.options.every;
  }

  // The encoder of frames from the first, in order.
  encoder() {
    const painter = new FramePainter(this.picture, this.base, this.framesPerSecond);
    const { width, height } = painter;
    const previous = new Uint8Array(width * height * 4);
    const delay = [this.options.every, this.framesPerSecond];
    let sequence = 0;
    // The changed pixels of a frame, transparent elsewhere; cleared again after each frame.
    const changed = new Uint8Array(width * height * 4);
    return (frame) => {
      const parts = painter.paint(
        this.stepOf(frame),
        this.positions[frame * 2],
        this.positions[frame * 2 + 1],
      );
      const first = frame === 0;
      // A frame where nothing changed still shows for its time: one transparent pixel.
      const area = changedPixels(painter.context, parts, previous, changed, width, first) ?? {
        x: 0,
        y: 0,
        width: 1,
        height: 1,
      };
      const data =
        first && this.firstFrame
          ? this.firstFrame
          : compressPixels(changed, width * 4, area, first);
      for (let row = 0; row < area.height; row += 1) {
        const at = ((area.y + row) * width + area.x) * 4;
        changed.fill(0, at, at + area.width * 4);
      }
      const control = frameControlChunk(sequence, area, delay[0], delay[1], !first);
      sequence += 1;
      if (first) {
        return [control, pngChunk("IDAT", data)];
      }
      const chunk = frameDataChunk(sequence, data);
      sequence += 1;
      return [control, chunk];
    };
  }

  head(frames) {
    const { width } = this.picture;
    return [
      PngSignature,
      headerChunk(width, this.picture.height),
      animationChunk(frames),
      textChunk(LinkKeyword, this.link),
    ];
  }

  // The file's size, estimated from the first frame and a few frames spread over the span.
  estimate() {
    const { frames } = this.plan;
    const sizeOf = (parts) => parts.reduce((sum, part) => sum + part.length, 0);
    let bytes = sizeOf(this.head(frames)) + 12;
    const encode = this.encoder();
    bytes += sizeOf(encode(0));
    if (frames > 1) {
      const samples = Math.min(SampleFrames, frames - 1);
      let sampled = 0;
      for (let n = 0; n < samples; n += 1) {
        const frame = 1 + Math.floor((n * (frames - 1)) / samples);
        // Each sampled frame after the one before it, as the file has them.
        if (frame > 1) {
          encode(frame - 1);
        }
        sampled += sizeOf(encode(frame));
      }
      bytes += Math.round((sampled / samples) * (frames - 1));
    }
    return bytes;
  }

  // The whole file, `progress(done)` told between batches of frames.
  async make(progress = () => {}) {
    const { frames } = this.plan;
    const parts = this.head(frames);
    const encode = this.encoder();
    let bytes = 0;
    for (let frame = 0; frame < frames; frame += 1) {
      for (const part of encode(frame)) {
        parts.push(part);
        bytes += part.length;
      }
      if (bytes > MaxAnimationBytes) {
        throw new Error(
          `the animation passed ${MaxAnimationBytes >> 20} MB ` +
            `at frame ${frame + 1} of ${frames}: ` +
            "choose a shorter span, or fewer frames per second",
        );
      }
      if (frame % 60 === 59) {
        progress(frame + 1);
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    }
    parts.push(endChunk());
    return joined(parts);
  }
}
