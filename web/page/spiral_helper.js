// The spiral helper beside the turn helper: the radius from one value to another in a time gives
// the start radius, the band between the two and the Spiral Velocity to type at the game's frame
// rate, worked out by the module as mvxhost info --want-spiral works it out. The sheet takes whole
// values only, so the answer names the value that would be exact and the nearest whole values
// with the times they really give; a button puts the chosen one, the radius and the band into
// their fields, as if typed there.

import { choiceItem } from "./choice_list.js";
import { clearMessage, linkKey, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { editSetting, onFrameRate, store } from "./store.js";

const spiralKey = "wanted:spiral";
const fieldIds = { from: "spiral-from", to: "spiral-to", seconds: "spiral-seconds" };

// The answer last shown, whose choices the radio buttons hold.
let spiralAnswer = null;

function settingRow(propId) {
  return store.rows.find((row) => row.propId === propId) || null;
}

function spiralFieldLabel(field) {
  return document.querySelector(`label[for="${fieldIds[field]}"]`).textContent;
}

// The answer for what the fields hold now, at the scenario's frame rate.
export function showWantedSpiral() {
  const worked = store.module.wantedSpiral(
    $("spiral-from").value,
    $("spiral-to").value,
    $("spiral-seconds").value,
    store.scenario.framesPerSecond,
  );
  const choices = $("spiral-choices");
  const apply = $("spiral-apply");
  for (const id of Object.values(fieldIds)) {
    $(id).removeAttribute("aria-invalid");
  }
  if (worked.problem) {
    spiralAnswer = null;
    $(fieldIds[worked.field]).setAttribute("aria-invalid", "true");
    showMessage(spiralKey, `${spiralFieldLabel(worked.field)}: ${worked.problem}.`, "error");
    $("spiral-answer").textContent = "";
    choices.replaceChildren();
    apply.disabled = true;
    return;
  }
  clearMessage(spiralKey);
  spiralAnswer = worked;
  $("spiral-answer").textContent = `${worked.text}.`;
  const items = worked.choices.map((choice, index) => choiceItem("spiral-choice", choice, index));
  choices.replaceChildren(...items);
  const rows = [
    ...worked.settings.map((setting) => settingRow(setting.propId)),
    settingRow(worked.propId),
  ];
  apply.disabled = worked.choices.length === 0 || rows.some((row) => !row);
}

function applySpiralChoice() {
  const chosen = document.querySelector('input[name="spiral-choice"]:checked');
  if (!spiralAnswer || !chosen) {
    return;
  }
  const values = [
    ...spiralAnswer.settings,
    { propId: spiralAnswer.propId, value: Number(chosen.value) },
  ];
  const put = [];
  for (const { propId, value } of values) {
    const row = settingRow(propId);
    // As if typed into its field: a message of the link about it goes.
    clearMessage(linkKey(row.setting.name));
    editSetting(row, value);
    put.push(`${row.name} ${store.module.setting(store.definition, row)}`);
  }
  $("spiral-result").textContent = `Now ${put.join(", ")}.`;
}

export function wireWantedSpiral() {
  messagePlace(spiralKey, $("spiral-message"));
  const refresh = () => {
    $("spiral-result").textContent = "";
    showWantedSpiral();
  };
  for (const id of Object.values(fieldIds)) {
    $(id).addEventListener("input", refresh);
  }
  $("spiral-apply").addEventListener("click", applySpiralChoice);
  onFrameRate(refresh);
  showWantedSpiral();
}
