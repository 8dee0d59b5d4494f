// The exports that share a run: the scenario file, the picture as SVG and PNG, and the
// animation, with the animation's frame rate and span, and the size it will have, said before
// it is made. Each file carries the scenario's link (file_drop.js opens it again).

import {
  AnimationMaker,
  FrameFractions,
  MaxAnimationBytes,
  animationPlan,
} from "./animation_export.js";
import { formatCount, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { drawPictureAhead, pngBlob, startPictureAhead, svgBlob } from "./picture_ahead.js";
import { download } from "./record_files.js";
import { onFrameRate, store, subscribe } from "./store.js";

const ShareKey = "share";
// The name the scenario file's own command gives it.
export const ScenarioFileName = "circular-scenario.txt";

function sizeText(bytes) {
  if (bytes < 1024) {
    return `${formatCount(bytes)} bytes`;
  }
  if (bytes < 1024 * 1024) {
    return `${(bytes / 1024).toFixed(1)} KB`;
  }
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

// The animation's options as the fields say them: { from, to, every, ticks } or { problem }.
function animationOptions() {
  const { steps } = store.scenario;
  const read = (id, fallback) => {
    const text = $(id).value.trim();
    return text === "" ? fallback : Number(text);
  };
  const from = read("animation-from", 1);
  const to = Math.min(read("animation-to", steps), steps);
  return {
    from,
    to,
    every: Number($("animation-every").value),
    ticks: $("picture-ticks").value.trim(),
  };
}

function fillFrameRates() {
  const select = $("animation-every");
  const fps = store.scenario.framesPerSecond;
  const chosen = select.value || "1";
  select.replaceChildren();
  for (const every of FrameFractions) {
    const option = document.createElement("option");
    option.value = String(every);
    const rate = fps / every;
    const shown = Number.isInteger(rate) ? String(rate) : rate.toFixed(2);
    option.textContent =
      every === 1 ? `${shown} per second (the game's)` : `${shown} per second (1 step in ${every})`;
    select.append(option);
  }
  select.value = chosen;
}

// The animation's estimate waits this long after the last change of its fields.
const EstimateDelay = 400;
const estimating = { timer: 0, asked: 0 };

function planText(plan) {
  return (
    `${formatCount(plan.frames)} ${plan.frames === 1 ? "frame" : "frames"}, ` +
    `${plan.seconds.toFixed(2)} s`
  );
}

// The frames and time of the animation as the fields stand; its size is estimated (by drawing a
// few of its frames) once the fields have been still a moment, or when it is exported.
function showPlan() {
  const plan = animationPlan(animationOptions());
  $("animation-estimate").textContent = plan.problem
    ? `Not possible: ${plan.problem}.`
    : `${planText(plan)}; its size is estimated when you export it.`;
}

function estimateSoon() {
  showPlan();
  clearTimeout(estimating.timer);
  const asked = ++estimating.asked;
  estimating.timer = setTimeout(async () => {
    const options = animationOptions();
    if (animationPlan(options).problem) {
      return;
    }
    try {
      const maker = await AnimationMaker.start(options);
      const estimate = maker.estimate();
      // Only the estimate of the fields as they still stand.
      if (asked === estimating.asked) {
        $("animation-estimate").textContent =
          `${planText(maker.plan)}, about ${sizeText(estimate)}.`;
      }
    } catch {
      // Said when it is exported.
    }
  }, EstimateDelay);
}

async function exportAnimation() {
  const button = $("export-apng");
  button.disabled = true;
  try {
    const maker = await AnimationMaker.start(animationOptions());
    const estimate = maker.estimate();
    const { frames } = maker.plan;
    if (estimate > MaxAnimationBytes) {
      throw new Error(
        `it would be about ${sizeText(estimate)}, more than the ${sizeText(MaxAnimationBytes)} ` +
          "an animation may be: choose a shorter span, or fewer frames per second",
      );
    }
    const about = `${formatCount(frames)} frames, about ${sizeText(estimate)}`;
    estimating.asked += 1;
    $("animation-estimate").textContent = `${planText(maker.plan)}, about ${sizeText(estimate)}.`;
    showMessage(ShareKey, `Making the animation: ${about}…`);
    const bytes = await maker.make((done) =>
      showMessage(ShareKey, `Making the animation: ${formatCount(done)} of ${about}…`),
    );
    download(new Blob([bytes], { type: "image/apng" }), "circular.apng");
    showMessage(
      ShareKey,
      `Saved circular.apng: ${formatCount(frames)} frames, ${sizeText(bytes.length)}.`,
    );
  } catch (error) {
    showMessage(ShareKey, `The animation was not made: ${error.message}.`, "error");
  } finally {
    button.disabled = false;
  }
}

async function exportPicture(make, name) {
  try {
    download(await make($("picture-ticks").value.trim()), name);
  } catch (error) {
    showMessage(ShareKey, `The picture was not made: ${error.message}.`, "error");
  }
}

export function wireSharePanel() {
  messagePlace(ShareKey, $("share-message"));
  fillFrameRates();
  showPlan();
  // The picture is drawn ahead for the scenario and ticks as they stand.
  startPictureAhead();
  const pictureTicks = () => $("picture-ticks").value.trim();
  drawPictureAhead(pictureTicks);
  $("picture-ticks").addEventListener("input", () => drawPictureAhead(pictureTicks));
  // A change of the scenario makes the estimate old: it is made again when asked.
  subscribe("scenario", () => {
    estimating.asked += 1;
    showPlan();
    drawPictureAhead(pictureTicks);
  });
  onFrameRate(() => {
    fillFrameRates();
    showPlan();
  });
  for (const id of ["animation-every", "animation-from", "animation-to", "picture-ticks"]) {
    $(id).addEventListener("input", estimateSoon);
  }
  $("export-scenario").addEventListener("click", () => {
    download(
      new Blob([store.scenarioFile(ScenarioFileName)], { type: "text/plain" }),
      ScenarioFileName,
    );
  });
  $("export-svg").addEventListener("click", () => exportPicture(svgBlob, "circular.svg"));
  $("export-png").addEventListener("click", () => exportPicture(pngBlob, "circular.png"));
  $("export-apng").addEventListener("click", exportAnimation);
}
