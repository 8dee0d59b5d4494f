// The "I want" helper beside the settings: a turn time (seconds per turn, or turns per second) and
// a direction give the value of Angular Velocity to type at the game's frame rate, worked out by
// the module as mvxhost info --want-turn works it out. The sheet takes whole values only, so the
// answer names the value that would be exact and the nearest whole values with the turn times they
// really give; a button puts the chosen one into the field, as if typed there.

import { choiceItem } from "./choice_list.js";
import { announce, clearMessage, linkKey, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { editSetting, onFrameRate, store } from "./store.js";

const wantedKey = "wanted:time";

// The answer last shown, whose choices the radio buttons hold.
let answer = null;

function angularRow() {
  return answer ? store.rows.find((row) => row.propId === answer.propId) : null;
}

// The answer for what the fields hold now, at the scenario's frame rate.
export function showWantedTurn() {
  // What the button put into the field last is no answer to the question asked now.
  $("wanted-result").textContent = "";
  const worked = store.module.wantedTurn(
    $("wanted-time").value,
    $("wanted-unit").value === "perSecond",
    $("wanted-direction").value === "clockwise",
    store.scenario.framesPerSecond,
  );
  const choices = $("wanted-choices");
  const apply = $("wanted-apply");
  if (worked.problem) {
    answer = null;
    showMessage(wantedKey, `Turn time: ${worked.problem}.`, "error");
    $("wanted-answer").textContent = "";
    choices.replaceChildren();
    apply.disabled = true;
    return;
  }
  clearMessage(wantedKey);
  answer = worked;
  $("wanted-answer").textContent = `${worked.text}.`;
  const items = worked.choices.map((choice, index) => choiceItem("wanted-choice", choice, index));
  choices.replaceChildren(...items);
  const row = angularRow();
  apply.disabled = worked.choices.length === 0 || !row;
  if (row) {
    apply.textContent = `Put into ${row.name}`;
  }
}

function applyChoice() {
  const row = angularRow();
  const chosen = document.querySelector('input[name="wanted-choice"]:checked');
  if (!row || !chosen) {
    return;
  }
  // As if typed into its field: a message of the link about it goes.
  clearMessage(linkKey(row.setting.name));
  editSetting(row, Number(chosen.value));
  $("wanted-result").textContent =
    `${row.name} is now ${store.module.setting(store.definition, row)}.`;
  announce($("wanted-result").textContent);
}

export function wireWantedTurn() {
  messagePlace(wantedKey, $("wanted-message"));
  for (const id of ["wanted-time", "wanted-unit", "wanted-direction"]) {
    $(id).addEventListener("input", showWantedTurn);
  }
  $("wanted-apply").addEventListener("click", applyChoice);
  onFrameRate(showWantedTurn);
  showWantedTurn();
}
