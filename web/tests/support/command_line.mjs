// The command the page shows, in both its forms: as typed at a Windows prompt in the download's
// folder, and on Linux through Wine. Both hold the same options, between the module and the CSV
// file, which the tests run with this machine's mvxhost.exe and module.
import assert from "node:assert/strict";

export function commandOptions({ commandLine, commandLineWine }) {
  const words = commandLine.split(" ");
  assert.deepEqual(words.slice(0, 3), ["mvxhost", "run", "orvant-circular.mvx"], commandLine);
  assert.deepEqual(words.slice(-2), ["--csv", "circular.csv"], commandLine);
  assert.equal(commandLineWine, `wine mvxhost.exe ${words.slice(1).join(" ")}`);
  return words.slice(3, -2);
}
