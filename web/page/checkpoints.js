// Copies of the scenario's run at every so many steps, one of the store's parts (store.js), so
// that the live run is placed at a far step by playing on from the nearest copy before it rather
// than from step 0. The copies are made by a run of their own (the survey), which plays the
// scenario ahead a slice at a time between frames, or at once as far as a placing needs; on its
// way it notes the band edges it passes for the timeline. The survey holds as long as the
// scenario and the settings it ran do: the store makes a new one after a change of them, or, when
// the scenario changed from a step on (an event done live), takes it back to before that step.
// Each function takes the module; the survey is a value.

import { forObject, otherObjectsLine } from "./formation.js";
import { StartedByEvent, StoppedByEvent } from "./run_history.js";

// The copies kept at most: past them, every other one goes and the spacing doubles.
const MostCopies = 256;
// The band edges noted at most; past them, every other one goes.
const MostEdges = 2048;

// A survey of the run of the definition up to `steps`, from step 0, as object `number` runs it.
export function newSurvey(module, definition, steps, number = 1) {
  const object = module.startRuntime(definition);
  let spacing = 1024;
  while (spacing * MostCopies < steps) {
    spacing *= 2;
  }
  const start = module.cloneRuntime(object);
  return {
    object,
    number,
    step: 0,
    next: 0,
    steps,
    spacing,
    copies: start ? [{ step: 0, next: 0, object: start }] : [],
    // Each done event's line, by the event, as the live run keeps them.
    lines: new Map(),
    // The band edges and the stops and starts passed: { step, kind }, in step order.
    edges: [],
    edgeGap: 1,
  };
}

export function deleteSurvey(module, survey) {
  module.deleteRuntime(survey.object);
  for (const copy of survey.copies) {
    module.deleteRuntime(copy.object);
  }
}

function noteEdge(survey, step, kind) {
  const { edges } = survey;
  if (edges.length > 0 && step - edges[edges.length - 1].step < survey.edgeGap) {
    return;
  }
  edges.push({ step, kind });
  if (edges.length > MostEdges) {
    survey.edges = edges.filter((_, index) => index % 2 === 0);
    survey.edgeGap *= 2;
  }
}

function keepCopy(module, survey) {
  const object = module.cloneRuntime(survey.object);
  if (!object) {
    return;
  }
  survey.copies.push({ step: survey.step, next: survey.next, object });
  if (survey.copies.length > MostCopies) {
    survey.spacing *= 2;
    survey.copies = survey.copies.filter((copy) => {
      const kept = copy.step % survey.spacing === 0;
      if (!kept) {
        module.deleteRuntime(copy.object);
      }
      return kept;
    });
  }
}

// The survey played on to step `to` (at most its steps), as the live run plays: events before
// their step's Move.
export function surveyTo(module, survey, events, framesPerSecond, to) {
  const last = Math.min(to, survey.steps);
  const { object } = survey;
  while (survey.step < last) {
    const step = survey.step + 1;
    if (survey.next < events.length && events[survey.next].step === step) {
      const stopped = module.snapshot(object).stopped;
      for (; survey.next < events.length && events[survey.next].step === step; survey.next += 1) {
        const event = events[survey.next];
        if (forObject(event, survey.number)) {
          survey.lines.set(event, module.applyEvent(object, event.text, framesPerSecond).line);
        } else {
          survey.lines.set(event, otherObjectsLine(event));
        }
      }
      const now = module.snapshot(object).stopped;
      if (now !== stopped) {
        noteEdge(survey, step, now ? StoppedByEvent : StartedByEvent);
      }
    }
    const { kind } = module.stepRuntime(object);
    survey.step = step;
    if (kind !== 0) {
      noteEdge(survey, step, kind);
    }
    if (step % survey.spacing === 0) {
      keepCopy(module, survey);
    }
  }
}

// The survey taken back to before `step`, for a scenario whose events changed from that step on
// and that now has `steps`: what it did before the step stands, since an event changes nothing
// before its step. Played on from its last copy before the step when it had gone past it; its
// copies, edges and lines from there on are dropped. Answers false when there is no copy to go
// back to or no memory for it, or when its edges were thinned (those it kept from before the step
// are not those a survey made anew keeps): the survey must then be made anew.
export function surveyBefore(module, survey, events, step, steps) {
  survey.steps = steps;
  if (survey.step < step) {
    return true;
  }
  if (survey.edgeGap > 1) {
    return false;
  }
  const copy = copyBefore(survey, step - 1);
  const object = copy ? module.cloneRuntime(copy.object) : null;
  if (!object) {
    return false;
  }
  module.deleteRuntime(survey.object);
  survey.object = object;
  survey.step = copy.step;
  survey.next = copy.next;
  survey.copies = survey.copies.filter((kept) => {
    if (kept.step <= copy.step) {
      return true;
    }
    module.deleteRuntime(kept.object);
    return false;
  });
  survey.edges = survey.edges.filter((edge) => edge.step <= copy.step);
  survey.lines = new Map(
    events.slice(0, copy.next).map((event) => [event, survey.lines.get(event)]),
  );
  return true;
}

// The survey's nearest copy at or before the step: { step, next, object }, or undefined when
// there was no memory for even the first.
export function copyBefore(survey, step) {
  let best = survey.copies[0];
  for (const copy of survey.copies) {
    if (copy.step <= step && copy.step > best.step) {
      best = copy;
    }
  }
  return best;
}

export function surveyDone(survey) {
  return survey.step >= survey.steps;
}
