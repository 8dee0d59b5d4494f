// Seeded random scenarios for the author's picture: settings, now and then a stored record,
// action codes, controls, a few formations with events for one object, and time ticks. The same
// seed gives the same scenarios on every machine.
import { caseQuery } from "./csv_compare.mjs";
import { generator, randomEvent, randomStart, Steps } from "./random_scenarios.mjs";

// A formation now and then: its keys, and events aimed at one of its objects.
function randomFormation(r, events) {
  const objects = r.between(2, 8);
  const parts = [`objects=${objects}`];
  // A spread's two ends never meet: the vocabulary refuses an arc of 0 degrees and one radius.
  const apart = (from, to, next) => [from, to === from ? next(to) : to].join(":");
  parts.push(
    r.chance(0.6)
      ? "spread=0:360"
      : `spread=${apart(r.between(0, 359), r.between(1, 359), (to) => (to % 359) + 1)}`,
  );
  if (r.chance(0.4)) {
    parts.push(`spreadRadius=${apart(r.between(0, 100), r.between(20, 300), (to) => to + 1)}`);
  }
  if (r.chance(0.5)) {
    parts.push(`${r.between(1, objects)}.angularVelocity=${r.between(-900, 900)}`);
  }
  return {
    parts,
    events: events.map((event) => (r.chance(0.4) ? `${event}#${r.between(1, objects)}` : event)),
  };
}

// Scenario `index` of those that `seed` gives: its query and the ticks on its picture.
export function randomPictureScenario(seed, index, words) {
  const r = generator(seed + index * 7919);
  const { recordHex, settings } = randomStart(r, 0.1);
  let events = Array.from({ length: r.between(0, 8) }, () => randomEvent(r, words));
  let formation = [];
  if (r.chance(0.2)) {
    ({ parts: formation, events } = randomFormation(r, events));
  }
  const ticks = r.chance(0.3) ? r.pick(["1s", "0.5s", "45", "2s"]) : "";
  const query = caseQuery({ recordHex, settings, steps: r.between(Steps, 3 * Steps), events });
  const joined = [query.replace(/^\?/, ""), ...formation].filter((part) => part !== "");
  return { query: joined.join("&"), ticks };
}
