// Playback of the live run: play and pause, one step, restart (the scenario played from step 0),
// the rate in steps per second, and fitting the view.

import { endDrag } from "./drag_event.js";
import { render } from "./frame_loop.js";
import { restartLive, stepLive } from "./live_run.js";
import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { page } from "./page_state.js";
import { fitView } from "./view.js";

// The rate is whole steps per second, 1 to 240; a value outside is kept within, and said so.
const MinRate = 1;
const MaxRate = 240;

export function setPlaying(playing) {
  page.playing = playing;
  const button = $("play");
  button.textContent = playing ? "Pause" : "Play";
  button.setAttribute("aria-pressed", String(playing));
  page.accumulated = 0;
}

export function stepOnce() {
  setPlaying(false);
  stepLive();
  render();
}

function wireRate() {
  messagePlace("control:rate", $("rate-message"));
  const show = (rate) => {
    page.rate = rate;
    $("rate").value = String(rate);
    $("rate-number").value = String(rate);
  };
  $("rate").addEventListener("input", () => {
    clearMessage("control:rate");
    show(Number($("rate").value));
  });
  const typed = () => {
    const text = $("rate-number").value;
    const { minArgument, maxArgument } = page.words.limits;
    const number = page.module.parseNumber(text, minArgument, maxArgument);
    if (number.problem) {
      showMessage("control:rate", `Steps per second: ${number.problem}; it stays ${page.rate}.`, "error");
      show(page.rate);
      return;
    }
    const rate = Math.min(MaxRate, Math.max(MinRate, number.value));
    if (rate !== number.value) {
      showMessage("control:rate", `"${text.trim()}" is outside ${MinRate} to ${MaxRate} steps per second: the rate is ${rate}.`, "warning");
    } else {
      clearMessage("control:rate");
    }
    show(rate);
  };
  $("rate-number").addEventListener("change", typed);
  $("rate-number").addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      typed();
    }
  });
}

export function wirePlayback() {
  wireRate();
  $("play").addEventListener("click", () => setPlaying(!page.playing));
  $("step-once").addEventListener("click", stepOnce);
  $("restart").addEventListener("click", () => {
    endDrag();
    restartLive();
  });
  $("fit-view").addEventListener("click", () => fitView());
  $("refit-offer").addEventListener("click", () => {
    fitView();
    $("refit-offer").hidden = true;
    $("view").focus();
  });
}
