// The settings form, built from the module's property table and texts: each edit goes to the
// definition, each value shown is read back from it, with a message beside the field where the
// host's sheet would not take it, where an edit was kept within the sheet's range, or where the
// stored flags say more than the sheet shows. A typed number is read by the module, as every
// number on the page is. Each change is the store's action (editSetting); the form shows the
// store's settings (its "settings" topic), a field being typed in left as typed.

import { clearMessage, flagsKey, linkKey, messagePlace, showMessage } from "./messages.js";
import { $, settingFieldId } from "./page_elements.js";
import { editSetting, store, subscribe } from "./store.js";

// Each row's field, and what a field being typed in held before the typing.
const controls = new Map();
const beforeTyping = new Map();

export function buildForm() {
  subscribe("settings", showAllSettings);
  const form = $("sheet");
  let group = null;
  for (const row of store.rows) {
    if (row.kind === "folder") {
      group = document.createElement("fieldset");
      const legend = document.createElement("legend");
      legend.textContent = row.name;
      legend.dataset.textId = String(row.nameId);
      group.append(legend);
      if (row.info) {
        const info = document.createElement("p");
        info.className = "group-info";
        info.textContent = row.info;
        info.dataset.textId = String(row.infoId);
        group.append(info);
      }
      form.append(group);
      continue;
    }
    const field = document.createElement("div");
    field.className = `field type-${row.kind}`;
    const id = settingFieldId(row);
    const label = document.createElement("label");
    label.htmlFor = id;
    label.textContent = row.name;
    label.dataset.textId = String(row.nameId);
    let control;
    if (row.kind === "checkBox") {
      control = document.createElement("input");
      control.type = "checkbox";
      control.addEventListener("change", () => editField(row, control.checked ? 1 : 0));
    } else if (row.kind === "number") {
      // Text, so that what was typed can be quoted back; the range is the sheet's.
      control = document.createElement("input");
      control.type = "text";
      // A phone's numeric keypad has no minus sign: signed fields take the full keyboard.
      control.inputMode = row.minimum < 0 ? "text" : "numeric";
      control.className = "number";
      control.spellcheck = false;
      control.addEventListener("input", () => {
        // What the field held before the typing, which a text that is no number leaves it at.
        if (!beforeTyping.has(row)) {
          beforeTyping.set(row, store.module.setting(store.definition, row));
        }
        const typed = store.module.parseNumber(control.value, row.minimum, row.maximum);
        if (!typed.problem) {
          editField(row, typed.value);
        }
      });
      control.addEventListener("change", () => commitNumber(row));
    } else if (row.kind === "list") {
      control = document.createElement("select");
      row.items.forEach((text, index) => {
        const option = document.createElement("option");
        option.value = String(index);
        option.textContent = text;
        option.dataset.textId = String(row.itemIds[index]);
        control.append(option);
      });
      control.addEventListener("change", () => editField(row, Number(control.value)));
    } else if (row.kind === "text") {
      control = document.createElement("output");
      control.textContent = store.module.propertyText(store.definition, row.propId);
    } else {
      continue; // a row type this page does not show
    }
    control.id = id;
    const help = document.createElement("p");
    help.className = "help";
    help.id = `${id}-help`;
    const info = document.createElement("span");
    info.textContent = row.info;
    if (row.infoId) {
      info.dataset.textId = String(row.infoId);
    }
    help.append(info);
    if (row.kind === "number") {
      const range = document.createElement("span");
      range.className = "range";
      range.textContent = `Sheet: ${row.minimum} to ${row.maximum}.`;
      help.append(" ", range);
    }
    const warning = document.createElement("p");
    warning.className = "field-warning";
    warning.id = `${id}-warning`;
    warning.hidden = true;
    if (row.setting) {
      messagePlace(row.kind === "checkBox" ? flagsKey : settingKey(row), warning);
    }
    if (control.tagName !== "OUTPUT") {
      control.setAttribute("aria-describedby", `${help.id} ${warning.id}`);
    }
    if (row.kind === "checkBox") {
      field.append(control, label, help, warning);
    } else {
      field.append(label, control, help, warning);
    }
    controls.set(row, control);
    (group || form).append(field);
  }
}

function settingKey(row) {
  return `setting:${row.setting.name}`;
}

// What the field says of the value the definition holds: "" when the host's sheet shows it as
// it is.
function settingWarning(row, value) {
  if (row.kind === "number" && (value < row.minimum || value > row.maximum)) {
    return (
      `${value} is outside the sheet's range ${row.minimum} to ${row.maximum}: the host's ` +
      "sheet would not accept it. The module runs it as it is."
    );
  }
  if (row.kind === "list" && (value < 0 || value >= row.items.length)) {
    return (
      `${value} is none of the sheet's ${row.items.length} choices: the host's sheet would ` +
      "not offer it. The module runs it as it is (no completion action)."
    );
  }
  return "";
}

function showWarning(row, value) {
  if (row.kind === "checkBox") {
    // The check box's message is the flags word's (stored_flags.js).
    return;
  }
  const warning = settingWarning(row, value);
  if (warning) {
    showMessage(settingKey(row), warning, "warning");
  } else {
    clearMessage(settingKey(row));
  }
  controls.get(row).classList.toggle("outside-range", warning !== "");
}

function showSetting(row) {
  if (!row.setting) {
    return;
  }
  if (beforeTyping.has(row)) {
    // Being typed in: the field keeps what was typed, its message follows the value.
    showWarning(row, store.module.setting(store.definition, row));
    return;
  }
  const value = store.module.setting(store.definition, row);
  const control = controls.get(row);
  if (row.kind === "checkBox") {
    control.checked = value !== 0;
  } else if (row.kind === "list") {
    let outside = control.querySelector("option[data-outside]");
    if (value >= 0 && value < row.items.length) {
      if (outside) {
        outside.remove();
      }
      control.value = String(value);
    } else {
      if (!outside) {
        outside = document.createElement("option");
        outside.dataset.outside = "true";
        control.append(outside);
      }
      outside.value = String(value);
      outside.textContent = `${value} (not on the sheet)`;
      control.value = String(value);
    }
  } else {
    control.value = String(value);
  }
  showWarning(row, value);
}

function showAllSettings() {
  store.rows.forEach(showSetting);
}

// A number field left or confirmed: the host's sheet keeps an edit within the row's range, and
// the field says so; what is no number leaves the setting as it was.
// A value taken at a half-typed keystroke ("12" of "12.5") does not outlive the typing: the
// setting goes back to what it was before.
function commitNumber(row) {
  const text = controls.get(row).value;
  const before = beforeTyping.get(row);
  beforeTyping.delete(row);
  const { minArgument, maxArgument } = store.words.limits;
  const typed = store.module.parseNumber(text, minArgument, maxArgument);
  if (typed.problem) {
    if (before !== undefined && before !== store.module.setting(store.definition, row)) {
      editField(row, before);
    } else {
      showSetting(row);
    }
    showMessage(
      settingKey(row),
      `${row.name}: ${typed.problem}; it keeps ${heldValue(row)}.`,
      "error",
    );
    return;
  }
  const kept = Math.min(row.maximum, Math.max(row.minimum, typed.value));
  editField(row, kept);
  if (kept !== typed.value) {
    showMessage(
      settingKey(row),
      `"${text.trim()}" is outside the sheet's range ${row.minimum} to ${row.maximum}: ` +
        `the host's sheet keeps ${kept}.`,
      "warning",
    );
  }
}

function heldValue(row) {
  return String(store.module.setting(store.definition, row));
}

function editField(row, value) {
  // The author has set what a message of the link was about.
  clearMessage(linkKey(row.setting.name));
  editSetting(row, value);
}
