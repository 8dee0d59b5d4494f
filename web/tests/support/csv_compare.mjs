// Compares two CSV texts line by line and names the first step where they part.
import assert from "node:assert/strict";

export function assertSameCsv(actual, expected, what) {
  const got = actual.split("\n");
  const want = expected.split("\n");
  for (let i = 0; i < Math.max(got.length, want.length); i += 1) {
    if (got[i] !== want[i]) {
      const place = i === 0 ? "the header" : `step ${i}`;
      assert.fail(
        `${what}: the page and the real module differ at ${place}: ` +
          `page ${JSON.stringify(got[i] ?? "(no line)")}, module ${JSON.stringify(want[i] ?? "(no line)")}`,
      );
    }
  }
}

// The query that gives the page a case's record (in hexadecimal), settings, steps, and actions
// or events (as authors write them).
export function caseQuery(
  { recordHex, settings = {}, steps, actions = [], events = [] },
  codeText = (a) => String(a.code),
) {
  const parts = recordHex ? [`record=${recordHex}`] : [];
  parts.push(
    ...Object.entries(settings).map(([name, value]) => `${name}=${encodeURIComponent(value)}`),
  );
  if (steps !== undefined) {
    parts.push(`steps=${steps}`);
  }
  const written = [...actions.map((a) => `${codeText(a)}:${a.parameter}@${a.step}`), ...events];
  if (written.length > 0) {
    parts.push(`actions=${written.map(encodeURIComponent).join(",")}`);
  }
  return parts.length > 0 ? `?${parts.join("&")}` : "";
}
