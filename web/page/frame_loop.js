// The frame loop: the browser's frames handed to the store, which steps the live run at the
// chosen rate while it plays and asks every panel that shows it to draw the frame.

import { tick } from "./store.js";

let lastFrame = 0;

export function frame(time) {
  const elapsed = lastFrame ? Math.min(time - lastFrame, 100) : 0;
  lastFrame = time;
  tick(elapsed);
  requestAnimationFrame(frame);
}
