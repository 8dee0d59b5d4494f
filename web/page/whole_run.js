// The run for export: the scenario run from step 1 as mvxhost run makes it, a new runtime
// movement initialised from the definition, each event done before its step's Move, into the
// CSV that the export and the test interface give. One of the store's parts (store.js): it takes
// the store's state, and changes none of it.

// The whole run of the scenario, as mvxhost run --csv writes it.
export function csv(state) {
  const { module } = state;
  const { steps, events } = state.scenario;
  const object = module.startRuntime(state.definition);
  const lines = [state.words.csvHeader];
  let next = 0;
  try {
    for (let step = 1; step <= steps; step += 1) {
      for (; next < events.length && events[next].step === step; next += 1) {
        module.applyEvent(object, events[next].text, state.scenario.framesPerSecond);
      }
      const { moved } = module.stepRuntime(object);
      const { x, y } = module.position(object);
      lines.push(`${step},${x},${y},${moved}`);
    }
  } finally {
    module.deleteRuntime(object);
  }
  return lines.join("\n") + "\n";
}
