// What an author writes, as the command line reads and writes it: whole numbers, setting values,
// action codes by name, actions as CODE:PARAM@STEP, and a setting's value as text. The rest of the
// page reaches the words only through what this module exports.

import { hasCompletionAction, UnsignedSettings } from "./module_bridge.js";

// The completion actions' words, in the module's numbering.
const CompletionWords = ["stop", "reset", "reverse-spiral", "reverse-movement"];
const SwitchWords = new Map([["on", 1], ["off", 0], ["true", 1], ["false", 0], ["yes", 1], ["no", 0]]);

// The action codes by name, as the command line takes them.
export const ActionNames = new Map([
  [2345, "setCentreX"], [2346, "setCentreY"], [2347, "setAngularVelocity"], [2348, "setAngle"],
  [2349, "setRadius"], [2350, "setSpiralVelocity"], [2351, "setMinSpiralRadius"],
  [2352, "setMaxSpiralRadius"], [2353, "setOnCompletion"], [2354, "getCentreX"],
  [2355, "getCentreY"], [2356, "getAngularVelocity"], [2357, "getAngle"], [2358, "getRadius"],
  [2359, "getSpiralVelocity"], [2360, "getMinSpiralRadius"], [2361, "getMaxSpiralRadius"],
]);
const ActionCodes = new Map([...ActionNames].map(([code, name]) => [name, code]));
export const FirstGetCode = 2354;

export function parseWhole(text, minimum, maximum) {
  const match = /^([+-]?)(0[xX][0-9a-fA-F]+|[0-9]+)$/.exec(text.trim());
  if (!match) {
    return null;
  }
  const magnitude = Number(match[2].startsWith("0x") || match[2].startsWith("0X")
    ? parseInt(match[2].slice(2), 16) : parseInt(match[2], 10));
  if (magnitude > 0xffffffff) {
    return null;
  }
  const value = match[1] === "-" ? -magnitude : magnitude;
  return value >= minimum && value <= maximum ? value : null;
}

export function parseSettingValue(setting, text) {
  if (setting === "onCompletion" && CompletionWords.includes(text)) {
    return CompletionWords.indexOf(text);
  }
  if (setting === "moveAtStart" && SwitchWords.has(text)) {
    return SwitchWords.get(text);
  }
  if (UnsignedSettings.has(setting) && !text.startsWith("-")) {
    return parseWhole(text, 0, 0xffffffff);
  }
  return parseWhole(text, -0x80000000, 0x7fffffff);
}

export function parseCode(text) {
  const trimmed = text.trim();
  return ActionCodes.has(trimmed) ? ActionCodes.get(trimmed) : parseWhole(trimmed, -0x80000000, 0x7fffffff);
}

// Actions as CODE:PARAM@STEP, comma-separated; the good ones, and a message for each bad one.
export function parseActions(text, steps) {
  const actions = [];
  const problems = [];
  for (const part of text.split(",").map((p) => p.trim()).filter((p) => p !== "")) {
    const match = /^([^:@]+):([^:@]+)@([^:@]+)$/.exec(part);
    const code = match ? parseCode(match[1]) : null;
    const parameter = match ? parseWhole(match[2], -0x80000000, 0x7fffffff) : null;
    const step = match ? parseWhole(match[3], 1, 0xffffffff) : null;
    if (code === null || parameter === null || step === null) {
      problems.push(`"${part}" is not CODE:PARAM@STEP (a code number or name, a whole parameter, a step from 1)`);
    } else if (step > steps) {
      problems.push(`"${part}" comes after the last step (${steps})`);
    } else {
      actions.push({ code, parameter, step });
    }
  }
  return { actions, problems };
}

// An action as CODE:PARAM@STEP, the form the link and the command line both take.
export function formatAction(action) {
  return `${action.code}:${action.parameter}@${action.step}`;
}

export function formatActions(actions) {
  return actions.map(formatAction).join(",");
}

export function settingText(row, value) {
  if (row.setting === "onCompletion" && hasCompletionAction(value)) {
    return CompletionWords[value];
  }
  if (row.setting === "moveAtStart") {
    return value ? "on" : "off";
  }
  return String(value);
}
