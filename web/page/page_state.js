// The page's shared state: the module, the definition the sheet edits, the run for export and
// the link, the live run and the view, read and written by every other part of the page; and the
// page's elements by id.

// The steps of the run for export and link: mvxhost run's default, and the most the page takes.
export const DefaultSteps = 100;
export const MaxSteps = 1000000;

export const page = {
  module: null,
  definition: 0,
  defaults: new Map(),
  rows: [],
  steps: DefaultSteps,
  actions: [],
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

export const $ = (id) => document.getElementById(id);
