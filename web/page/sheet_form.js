// The settings form, built from the module's property table and texts: each edit goes to the
// definition, each value shown is read back from it, with a warning where the host's sheet would
// not take it; a change starts the live run again and updates the link.

import { parseWhole } from "./author_text.js";
import { updateLink } from "./link.js";
import { restartLive } from "./live_run.js";
import { TypeCheckBox, TypeFolder, TypeList, TypeNumber, TypeText } from "./module_bridge.js";
import { page, $ } from "./page_state.js";

function fieldId(row) {
  return `setting-${row.setting || row.propId.toString(16)}`;
}

export function buildForm() {
  const form = $("sheet");
  let group = null;
  for (const row of page.rows) {
    if (row.type === TypeFolder) {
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
    field.className = `field type-${row.type}`;
    const id = fieldId(row);
    const label = document.createElement("label");
    label.htmlFor = id;
    label.textContent = row.name;
    label.dataset.textId = String(row.nameId);
    let control;
    if (row.type === TypeCheckBox) {
      control = document.createElement("input");
      control.type = "checkbox";
      control.addEventListener("change", () => editSetting(row, control.checked ? 1 : 0));
    } else if (row.type === TypeNumber) {
      control = document.createElement("input");
      control.type = "number";
      control.step = "1";
      control.min = String(row.minimum);
      control.max = String(row.maximum);
      control.inputMode = "numeric";
      control.addEventListener("input", () => {
        const value = parseWhole(control.value, row.minimum, row.maximum);
        if (value !== null) {
          editSetting(row, value, { keepInput: true });
        }
      });
      control.addEventListener("change", () => {
        // The host's sheet keeps an edit within the row's range.
        const typed = Number(control.value);
        if (control.value.trim() === "" || !Number.isFinite(typed)) {
          showSetting(row);
          return;
        }
        editSetting(row, Math.min(row.maximum, Math.max(row.minimum, Math.trunc(typed))));
      });
    } else if (row.type === TypeList) {
      control = document.createElement("select");
      row.items.forEach((text, index) => {
        const option = document.createElement("option");
        option.value = String(index);
        option.textContent = text;
        option.dataset.textId = String(row.itemIds[index]);
        control.append(option);
      });
      control.addEventListener("change", () => editSetting(row, Number(control.value)));
    } else if (row.type === TypeText) {
      control = document.createElement("output");
      control.textContent = page.module.propertyText(page.definition, row.propId);
    } else {
      continue; // a row type this page does not show
    }
    control.id = id;
    const help = document.createElement("p");
    help.className = "help";
    help.id = `${id}-help`;
    help.textContent = row.info;
    if (row.infoId) {
      help.dataset.textId = String(row.infoId);
    }
    const warning = document.createElement("p");
    warning.className = "field-warning";
    warning.id = `${id}-warning`;
    warning.hidden = true;
    if (control.tagName !== "OUTPUT") {
      control.setAttribute("aria-describedby", `${help.id} ${warning.id}`);
    }
    if (row.type === TypeCheckBox) {
      field.append(control, label, help, warning);
    } else {
      field.append(label, control, help, warning);
    }
    row.control = control;
    row.warning = warning;
    (group || form).append(field);
  }
}

function rangeWarning(row, value) {
  if (row.type === TypeNumber && (value < row.minimum || value > row.maximum)) {
    return `${value} is outside the sheet's range ${row.minimum} to ${row.maximum}: the host's ` +
      "sheet would not accept it. The module runs it as it is.";
  }
  if (row.type === TypeList && (value < 0 || value >= row.items.length)) {
    return `${value} is none of the sheet's ${row.items.length} choices: the host's sheet would ` +
      "not offer it. The module runs it as it is (no completion action).";
  }
  return "";
}

function showSetting(row) {
  if (!row.setting) {
    return;
  }
  const value = page.module.setting(page.definition, row);
  const control = row.control;
  if (row.type === TypeCheckBox) {
    control.checked = value !== 0;
  } else if (row.type === TypeList) {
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
  const warning = rangeWarning(row, value);
  row.warning.textContent = warning;
  row.warning.hidden = warning === "";
  control.classList.toggle("outside-range", warning !== "");
}

export function showAllSettings() {
  page.rows.forEach(showSetting);
}

function editSetting(row, value, { keepInput = false } = {}) {
  page.module.setSetting(page.definition, row, value);
  if (!keepInput) {
    showSetting(row);
  } else {
    const warning = rangeWarning(row, page.module.setting(page.definition, row));
    row.warning.textContent = warning;
    row.warning.hidden = warning === "";
  }
  settingsChanged();
}

export function settingsChanged() {
  restartLive();
  updateLink();
}
