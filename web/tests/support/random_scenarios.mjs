// Seeded random scenarios of the real module: settings (now and then a stored record whose flags
// word is 3), action codes by name and by number, getters, and every control of the host at
// random steps. The same seed gives the same cases on every machine, for the page's comparison
// with mvxhost and for the two hosts' comparison with each other.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export const CaseCount = 200;
export const Steps = 300;
const Seed = 0x5eed;
const flags3 = readFileSync(join(process.env.MVXHOST_TESTS, "records", "flags-3.rec")).toString(
  "hex",
);

// A small, fixed generator: the same seed gives the same cases on every machine.
export function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const between = (low, high) => low + Math.floor(next() * (high - low + 1));
  const chance = (p) => next() < p;
  const pick = (list) => list[Math.floor(next() * list.length)];
  return { between, chance, pick };
}

// Mostly what an author would set, now and then what only a record or an action can hold:
// values outside the sheet's ranges, an inverted band, centres where positions wrap.
export function randomSettings(r) {
  const settings = {};
  if (r.chance(0.7)) {
    settings.centreX = r.chance(0.1)
      ? r.pick([32767, -32768, 40000, -2147483648])
      : r.between(-800, 800);
  }
  if (r.chance(0.7)) {
    settings.centreY = r.chance(0.1) ? r.pick([32760, -40000, 2147483647]) : r.between(-800, 800);
  }
  if (r.chance(0.8)) {
    settings.radius = r.chance(0.05) ? r.pick([4294967295, 70000]) : r.between(0, 600);
  }
  if (r.chance(0.6)) {
    settings.startAngle = r.chance(0.1) ? r.pick([360, 720, 1000, 4294967295]) : r.between(0, 359);
  }
  if (r.chance(0.8)) {
    settings.angularVelocity = r.chance(0.1)
      ? r.pick([36000, -36000, 16001, 0])
      : r.between(-2000, 2000);
  }
  if (r.chance(0.75)) {
    settings.spiralVelocity = r.chance(0.1) ? r.pick([1, -1, 16000]) : r.between(-400, 400);
  }
  if (r.chance(0.6)) {
    settings.minSpiralRadius = r.chance(0.1) ? r.pick([-5, 700]) : r.between(0, 200);
  }
  if (r.chance(0.6)) {
    settings.maxSpiralRadius = r.chance(0.1) ? r.pick([-1, 3]) : r.between(100, 800);
  }
  if (r.chance(0.85)) {
    settings.onCompletion = r.chance(0.08) ? r.pick([7, -1]) : r.between(0, 3);
  }
  if (r.chance(0.15)) {
    settings.moveAtStart = "off";
  }
  return settings;
}

export function randomEvent(r, words) {
  const step = r.between(1, Steps);
  const value = () =>
    r.chance(0.1) ? r.pick([-2147483648, 2147483647, -1, 400]) : r.between(-600, 600);
  const kind = r.between(0, 9);
  if (kind <= 3) {
    // An action code, by its name or its number; now and then one the movement does not know.
    const action = r.pick(words.actions);
    const name = r.chance(0.5) ? action.name : String(action.code);
    if (r.chance(0.05)) {
      return `${r.pick([2344, 2362, 0])}:${value()}@${step}`;
    }
    return action.getter && r.chance(0.7) ? `${name}@${step}` : `${name}:${value()}@${step}`;
  }
  // A control, with as many arguments as it takes.
  const control = r.pick(words.controls);
  const place = () => r.between(-400, 800);
  const args = control.arguments.map(() => (control.places ? place() : value()));
  return [control.name, ...args].join(":") + `@${step}`;
}

// Where a scenario starts: now and then (with chance `recordChance`) from the stored record whose
// flags word is 3, with or without settings on top of it, else from random settings.
export function randomStart(r, recordChance) {
  const recordHex = r.chance(recordChance) ? flags3 : undefined;
  const settings = recordHex && r.chance(0.5) ? {} : randomSettings(r);
  if (recordHex) {
    // A flags word the settings cannot say.
    delete settings.moveAtStart;
  }
  return { recordHex, settings };
}

function randomCase(index, words) {
  const r = generator(Seed + index * 7919);
  const { recordHex, settings } = randomStart(r, 0.08);
  const events = Array.from({ length: r.between(0, 10) }, () => randomEvent(r, words));
  return { recordHex, settings, steps: Steps, events };
}

// The cases, from the page's vocabulary of actions and controls.
export function randomCases(words) {
  return Array.from({ length: CaseCount }, (_, index) => randomCase(index, words));
}
