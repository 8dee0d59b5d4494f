// The page's shared state: the module, the definition the sheet edits, the scenario (its steps,
// frame rate and events, scenario.js), the live run and the view, read and written by every other
// part of the page.

export const page = {
  module: null,
  // The module's vocabulary (module_bridge.js), kept here for every part of the page to read.
  words: null,
  definition: 0,
  // The record of a definition with the default settings, which a pasted link starts from.
  defaultRecord: null,
  rows: [],
  scenario: { steps: 0, framesPerSecond: 0, events: [] },
  live: null,
  playing: true,
  rate: 60,
  view: { centreX: 0, centreY: 0, scale: 1 },
  dragging: false,
  pointerWorld: null,
  // Steps owed to the live run by the frame loop, in parts of a step.
  accumulated: 0,
  // The readout's cells for the getter actions, by action code.
  getterCells: new Map(),
};
