// Playback's controls: play and pause, one step, restart (the scenario played from step 0), the
// speed against the game's frame rate (by default its own: a second of the game in a second) or
// the rate in steps per second, each the store's action; the buttons and fields show the store's
// playback (its "playback" topic).

import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import {
  MaxRate,
  MinRate,
  restart,
  setPlaying,
  setRate,
  setSpeed,
  stepOnce,
  store,
  subscribe,
} from "./store.js";

function showPlayback() {
  const button = $("play");
  const playing = String(store.playing);
  if (button.getAttribute("aria-pressed") !== playing) {
    button.textContent = store.playing ? "Pause" : "Play";
    button.setAttribute("aria-pressed", playing);
  }
  $("rate").value = String(store.rate);
  $("rate-number").value = String(store.rate);
  $("speed").value = store.speed === null ? "rate" : String(store.speed);
}

// A rate outside 1 to 240 is kept within, and said so.
function wireRate() {
  messagePlace("control:rate", $("rate-message"));
  const show = (rate) => {
    setRate(rate);
  };
  $("rate").addEventListener("input", () => {
    clearMessage("control:rate");
    show(Number($("rate").value));
  });
  const typed = () => {
    const text = $("rate-number").value;
    const { minArgument, maxArgument } = store.words.limits;
    const number = store.module.parseNumber(text, minArgument, maxArgument);
    if (number.problem) {
      showMessage(
        "control:rate",
        `Steps per second: ${number.problem}; it stays ${store.rate}.`,
        "error",
      );
      show(store.rate);
      return;
    }
    const rate = Math.min(MaxRate, Math.max(MinRate, number.value));
    if (rate !== number.value) {
      showMessage(
        "control:rate",
        `"${text.trim()}" is outside ${MinRate} to ${MaxRate} steps per second: ` +
          `the rate is ${rate}.`,
        "warning",
      );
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
  $("speed").addEventListener("change", () => {
    const chosen = $("speed").value;
    if (chosen === "rate") {
      setRate(store.rate);
    } else {
      setSpeed(Number(chosen));
    }
  });
  subscribe("playback", showPlayback);
  subscribe("scenario", showPlayback);
  $("play").addEventListener("click", () => setPlaying(!store.playing));
  $("step-once").addEventListener("click", stepOnce);
  $("restart").addEventListener("click", restart);
}
