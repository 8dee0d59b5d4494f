// What happened in a step, told from the runtime record before and after it, as mvxhost run
// tells it from the module's read-backs: only a completion action stops, resets or reverses the
// spiral inside Move. The live run and its looks ahead tell it alike.

import { CompletionReset, CompletionReverseMovement } from "./module_bridge.js";

export function sameMotion(a, b) {
  return a.centreX === b.centreX && a.centreY === b.centreY &&
    a.minSpiralRadius === b.minSpiralRadius && a.maxSpiralRadius === b.maxSpiralRadius &&
    a.angularStep === b.angularStep && a.spiralStep === b.spiralStep &&
    a.radius === b.radius && a.angle === b.angle;
}

function oppositeSigns(a, b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

export function stepEvent(before, after, moved, initial) {
  if (!moved) {
    return null;
  }
  if (after.stopped) {
    return "stopped";
  }
  if (before.spiralStep === 0) {
    return null;
  }
  if (after.onCompletion === CompletionReset) {
    const inverted = after.minSpiralRadius > after.maxSpiralRadius;
    return sameMotion(after, initial) && (!sameMotion(before, after) || inverted) ? "reset" : null;
  }
  if (oppositeSigns(before.spiralStep, after.spiralStep)) {
    const movement = after.onCompletion === CompletionReverseMovement || oppositeSigns(before.angularStep, after.angularStep);
    return movement ? "movement reversed" : "spiral reversed";
  }
  return null;
}
