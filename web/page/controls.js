// The host's calls on the running movement, as the game makes them between two steps, all from
// the module's vocabulary: a button for each control that takes no argument, Set speed (the
// control whose value the movement reads back), a row for each set code with its parameter and
// Apply, the get codes read after every step, and any code by name or number. Each is done to the
// live run at once and recorded into the scenario at the step where it takes effect. A field's
// message shows beside it and goes once the field holds a number.

import { reportRecorded } from "./live_report.js";
import { clearMessage, liveKey, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { readCode, recordEvent, store } from "./store.js";

// A typed argument, read by the module as every number on the page: { value } or { problem }.
export function parseArgument(text) {
  const { minArgument, maxArgument } = store.words.limits;
  return store.module.parseNumber(text, minArgument, maxArgument);
}

// The event of that name with its arguments, done live and recorded; the key's message then says
// what the module made of it, beside the control that did it (by default, beside the picture).
// Anything else done ends a drag: the next position is an event of its own.
function record(name, args, key = liveKey) {
  const applied = recordEvent(name, args);
  reportRecorded(applied, key);
  return applied;
}

// A number field's message: shown beside it, cleared once the field holds a number.
function numberField(key, input, place, box = place) {
  messagePlace(key, place, box);
  input.addEventListener("input", () => {
    if (!parseArgument(input.value).problem) {
      clearMessage(key);
    }
  });
}

// Enter in any of the fields does what the button does.
function applyOnEnter(fields, apply) {
  for (const field of fields) {
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        apply();
      }
    });
  }
}

function capitalised(name) {
  return name.charAt(0).toUpperCase() + name.slice(1);
}

// A button for each control without arguments: Stop, Start, Reverse, Reset.
function buildControlButtons() {
  const row = $("control-buttons");
  for (const control of store.words.controls) {
    if (control.getter || control.arguments.length > 0) {
      continue;
    }
    const button = document.createElement("button");
    button.type = "button";
    button.id = `control-${control.name}`;
    button.textContent = capitalised(control.name);
    button.title = capitalised(control.meaning);
    button.addEventListener("click", () => record(control.name, []));
    row.append(button);
  }
}

// Set speed: the control whose value the movement reads back (its box follows that value in
// readout.js until the author types in it).
function wireSpeed() {
  const control = store.words.controls.find((c) => c.readBack !== null && c.arguments.length === 1);
  const box = $("speed-value");
  numberField("control:speed", box, $("speed-message"));
  box.addEventListener("input", () => {
    box.dataset.typed = "";
  });
  const apply = () => {
    const speed = parseArgument(box.value);
    if (speed.problem) {
      showMessage("control:speed", `Set speed: ${speed.problem}.`, "error");
      return;
    }
    delete box.dataset.typed;
    record(control.name, [speed.value], "control:speed");
  };
  $("control-speed").addEventListener("click", apply);
  applyOnEnter([box], apply);
}

function codeTitle(action) {
  const title = document.createElement("th");
  title.scope = "row";
  const name = document.createElement("span");
  name.className = "code-name";
  name.textContent = action.name;
  const number = document.createElement("span");
  number.className = "code-number";
  number.textContent = String(action.code);
  title.append(name, " ", number);
  return title;
}

function setCodeRow(action) {
  const { code, name } = action;
  const row = document.createElement("tr");
  const input = document.createElement("input");
  input.type = "text";
  // A parameter may be negative: a keypad without a minus sign could not type it.
  input.inputMode = "text";
  input.className = "number";
  input.spellcheck = false;
  input.value = "0";
  input.id = `action-${code}`;
  input.setAttribute("aria-label", `Parameter for ${name} (${code}), in ${action.unit}`);
  const paramCell = document.createElement("td");
  paramCell.append(input);
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = "Apply";
  button.setAttribute("aria-label", `Apply ${name} (${code})`);
  const buttonCell = document.createElement("td");
  buttonCell.append(button);
  row.append(codeTitle(action), paramCell, buttonCell);
  // The row's message, in a row of its own below it.
  const messageRow = document.createElement("tr");
  messageRow.className = "message-row";
  messageRow.hidden = true;
  const messageCell = document.createElement("td");
  messageCell.colSpan = 3;
  const message = document.createElement("p");
  message.className = "field-warning";
  message.id = `action-${code}-message`;
  messageCell.append(message);
  messageRow.append(messageCell);
  input.setAttribute("aria-describedby", message.id);
  const key = `action:${code}`;
  numberField(key, input, message, messageRow);
  const apply = () => {
    const parameter = parseArgument(input.value);
    if (parameter.problem) {
      showMessage(key, `${name}: ${parameter.problem}.`, "error");
      return;
    }
    record(name, [parameter.value], key);
  };
  button.addEventListener("click", apply);
  applyOnEnter([input], apply);
  return [row, messageRow];
}

// The set codes to apply and the get codes to read, from the vocabulary; each getter's cell
// holds its code (data-code), which the readout reads after every step.
function buildActionTables() {
  const setBody = $("set-actions").querySelector("tbody");
  const getBody = $("get-actions").querySelector("tbody");
  for (const action of store.words.actions) {
    if (!action.getter) {
      setBody.append(...setCodeRow(action));
      continue;
    }
    const row = document.createElement("tr");
    const value = document.createElement("td");
    value.id = `getter-${action.code}`;
    value.className = "number";
    value.dataset.code = String(action.code);
    row.append(codeTitle(action), value);
    getBody.append(row);
  }
}

// Any code, by an action code's name or by any number, with its parameter.
function wireAnyCode() {
  const codeField = $("any-code");
  const parameterField = $("any-parameter");
  const key = "control:any";
  messagePlace(key, $("any-message"));
  // { value, getter } or { problem }: a getter is read, not recorded, as the get codes' table is.
  const codeOf = (text) => {
    const action = store.words.actions.find((a) => a.name === text.trim());
    if (action) {
      return { value: action.name, getter: action.getter ? action.code : null };
    }
    const number = parseArgument(text);
    if (number.problem) {
      return { problem: `${number.problem}, nor an action code's name` };
    }
    const numbered = store.words.actions.find((a) => a.code === number.value);
    return { value: String(number.value), getter: numbered?.getter ? numbered.code : null };
  };
  for (const field of [codeField, parameterField]) {
    field.addEventListener("input", () => {
      if (!codeOf(codeField.value).problem && !parseArgument(parameterField.value).problem) {
        clearMessage(key);
      }
    });
  }
  const apply = () => {
    const code = codeOf(codeField.value);
    const parameter = parseArgument(parameterField.value);
    const problem = code.problem
      ? `the code ${code.problem}`
      : parameter.problem && `the parameter ${parameter.problem}`;
    if (problem) {
      showMessage(key, `Any code: ${problem}.`, "error");
      return;
    }
    if (code.getter !== null) {
      clearMessage(key);
      $("any-result").textContent = String(readCode(code.getter));
      return;
    }
    const applied = record(code.value, [parameter.value], key);
    if (!applied.problem) {
      $("any-result").textContent = String(applied.result);
    }
  };
  $("any-apply").addEventListener("click", apply);
  applyOnEnter([codeField, parameterField], apply);
}

export function buildControls() {
  buildControlButtons();
  buildActionTables();
}

export function wireControls() {
  wireSpeed();
  wireAnyCode();
}
