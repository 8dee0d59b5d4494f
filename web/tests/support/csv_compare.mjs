// Compares two CSV texts line by line and names the first step where they part.
import assert from "node:assert/strict";

export function assertSameCsv(actual, expected, what) {
  const got = actual.split("\n");
  const want = expected.split("\n");
  for (let i = 0; i < Math.max(got.length, want.length); i += 1) {
    if (got[i] !== want[i]) {
      const place = i === 0 ? "the header" : `step ${i}`;
      assert.fail(`${what}: the page and the real module differ at ${place}: ` +
        `page ${JSON.stringify(got[i] ?? "(no line)")}, module ${JSON.stringify(want[i] ?? "(no line)")}`);
    }
  }
}

// The query that gives the page a case's settings, steps and actions.
export function caseQuery({ settings = {}, steps, actions = [] }, codeText = (a) => String(a.code)) {
  const parts = Object.entries(settings).map(([name, value]) => `${name}=${encodeURIComponent(value)}`);
  if (steps !== undefined) {
    parts.push(`steps=${steps}`);
  }
  if (actions.length > 0) {
    parts.push(`actions=${actions.map((a) => `${codeText(a)}:${a.parameter}@${a.step}`).join(",")}`);
  }
  return parts.length > 0 ? `?${parts.join("&")}` : "";
}
