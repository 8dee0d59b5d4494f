// The settings form, built from the module's property table and texts: each edit goes to the
// definition, each value shown is read back from it, with a message beside the field where the
// host's sheet would not take it, where an edit was kept within the sheet's range, or where the
// stored flags say more than the sheet shows. A typed number is read by the module, as every
// number on the page is. Each change is handed to the page (onChange), which starts the live run
// again and updates the link.

import { linkKey } from "./link.js";
import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { page } from "./page_state.js";
import { flagsKey } from "./stored_flags.js";

let changed = () => {};

function fieldId(row) {
  return `setting-${row.setting ? row.setting.name : row.propId.toString(16)}`;
}

export function buildForm({ onChange }) {
  changed = onChange;
  const form = $("sheet");
  let group = null;
  for (const row of page.rows) {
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
    const id = fieldId(row);
    const label = document.createElement("label");
    label.htmlFor = id;
    label.textContent = row.name;
    label.dataset.textId = String(row.nameId);
    let control;
    if (row.kind === "checkBox") {
      control = document.createElement("input");
      control.type = "checkbox";
      control.addEventListener("change", () => editSetting(row, control.checked ? 1 : 0));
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
        if (row.beforeTyping === undefined) {
          row.beforeTyping = page.module.setting(page.definition, row);
        }
        const typed = page.module.parseNumber(control.value, row.minimum, row.maximum);
        if (!typed.problem) {
          editSetting(row, typed.value, { keepInput: true });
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
      control.addEventListener("change", () => editSetting(row, Number(control.value)));
    } else if (row.kind === "text") {
      control = document.createElement("output");
      control.textContent = page.module.propertyText(page.definition, row.propId);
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
    row.control = control;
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
    return `${value} is outside the sheet's range ${row.minimum} to ${row.maximum}: the host's ` +
      "sheet would not accept it. The module runs it as it is.";
  }
  if (row.kind === "list" && (value < 0 || value >= row.items.length)) {
    return `${value} is none of the sheet's ${row.items.length} choices: the host's sheet would ` +
      "not offer it. The module runs it as it is (no completion action).";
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
  row.control.classList.toggle("outside-range", warning !== "");
}

function showSetting(row) {
  if (!row.setting) {
    return;
  }
  const value = page.module.setting(page.definition, row);
  const control = row.control;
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

export function showAllSettings() {
  page.rows.forEach(showSetting);
}

// A number field left or confirmed: the host's sheet keeps an edit within the row's range, and
// the field says so; what is no number leaves the setting as it was.
// A value taken at a half-typed keystroke ("12" of "12.5") does not outlive the typing: the
// setting goes back to what it was before.
function commitNumber(row) {
  const text = row.control.value;
  const before = row.beforeTyping;
  delete row.beforeTyping;
  const { minArgument, maxArgument } = page.words.limits;
  const typed = page.module.parseNumber(text, minArgument, maxArgument);
  if (typed.problem) {
    if (before !== undefined && before !== page.module.setting(page.definition, row)) {
      editSetting(row, before);
    } else {
      showSetting(row);
    }
    showMessage(settingKey(row), `${row.name}: ${typed.problem}; it keeps ${heldValue(row)}.`, "error");
    return;
  }
  const kept = Math.min(row.maximum, Math.max(row.minimum, typed.value));
  editSetting(row, kept);
  if (kept !== typed.value) {
    showMessage(settingKey(row), `"${text.trim()}" is outside the sheet's range ${row.minimum} to ${row.maximum}: ` +
      `the host's sheet keeps ${kept}.`, "warning");
  }
}

function heldValue(row) {
  return String(page.module.setting(page.definition, row));
}

// A value put into a setting from elsewhere on the page (the "I want" helper), as if typed into
// its field and confirmed.
export function putSetting(row, value) {
  editSetting(row, value);
}

function editSetting(row, value, { keepInput = false } = {}) {
  page.module.setSetting(page.definition, row, value);
  if (!keepInput) {
    showSetting(row);
  } else {
    showWarning(row, page.module.setting(page.definition, row));
  }
  // The author has set what a message of the link was about.
  clearMessage(linkKey(row.setting.name));
  changed();
}
