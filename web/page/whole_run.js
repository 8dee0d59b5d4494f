// The run for export: the settings, steps and actions of the link run from step 1 into the CSV
// that the export and the test interface give; and the order in which a run applies its actions,
// which the live run shares.

import { page } from "./page_state.js";

// Actions in the order of their steps, the written order within a step.
export function scheduleActions(actions) {
  return actions.map((action, index) => ({ action, index }))
    .sort((a, b) => a.action.step - b.action.step || a.index - b.index)
    .map((entry) => entry.action);
}

// A whole run from step 1, as mvxhost run makes it: a new runtime movement initialised from the
// definition, each action applied before its step, then Move.

function runFromStart(module, definition, steps, actions) {
  const api = module.api;
  const object = module.startRuntime(definition);
  const pending = scheduleActions(actions);
  const lines = ["step,x,y,moving"];
  let next = 0;
  try {
    for (let step = 1; step <= steps; step += 1) {
      for (; next < pending.length && pending[next].step === step; next += 1) {
        api.Action(object, pending[next].code, pending[next].parameter);
      }
      const moving = api.Move(object);
      lines.push(`${step},${api.ObjectX(object)},${api.ObjectY(object)},${moving}`);
    }
  } finally {
    api.DeleteRuntime(object);
  }
  return lines.join("\n") + "\n";
}

// The whole run of the settings, steps and actions the link holds, as mvxhost run --csv writes it.
export function csv() {
  return runFromStart(page.module, page.definition, page.steps, page.actions);
}
