// The shareable link and the command line: the settings that differ from the defaults, the steps
// and the actions, written into the address and as an mvxhost run command; and read back from the
// address at start-up.

import { formatAction, formatActions, parseActions, parseSettingValue, parseWhole, settingText } from "./author_text.js";
import { formatCount, showMessage, showMessageLines } from "./messages.js";
import { DefaultSteps, MaxSteps, page, $ } from "./page_state.js";

// The settings that differ from the defaults, as [name, text] in the sheet's order.
function changedSettings() {
  const changed = [];
  for (const row of page.rows) {
    if (!row.setting) {
      continue;
    }
    const value = page.module.setting(page.definition, row);
    if (value !== page.defaults.get(row.setting)) {
      changed.push([row.setting, settingText(row, value)]);
    }
  }
  return changed;
}

// A stored flags word beyond the sheet's bit (flagsBeyondSheet in stored_flags.js) is not in the
// link or the command line yet: they will carry the record itself (record=HEX, --record).
function queryText() {
  const parts = changedSettings();
  if (page.steps !== DefaultSteps) {
    parts.push(["steps", String(page.steps)]);
  }
  if (page.actions.length > 0) {
    parts.push(["actions", formatActions(page.actions)]);
  }
  const encode = (text) => encodeURIComponent(text).replace(/%2C/g, ",").replace(/%3A/g, ":").replace(/%40/g, "@");
  return parts.map(([name, value]) => `${name}=${encode(value)}`).join("&");
}

export function updateLink() {
  const query = queryText();
  try {
    history.replaceState(null, "", query ? `?${query}` : location.pathname);
  } catch {
    // Some browsers refuse to rewrite a file's address; the link button still works.
  }
  $("command-line").textContent = commandLine();
}

function commandLine() {
  const words = ["wine mvxhost.exe run orvant-circular.mvx"];
  for (const [name, text] of changedSettings()) {
    words.push(`--set ${name}=${text}`);
  }
  words.push(`--steps ${page.steps}`);
  for (const action of page.actions) {
    words.push(`--action ${formatAction(action)}`);
  }
  words.push("--csv run.csv");
  return words.join(" ");
}

// Settings, steps and actions from the address; each malformed value is reported and leaves
// its setting at the default.
export function applyQuery(search) {
  const params = new URLSearchParams(search);
  const byName = new Map(page.rows.filter((r) => r.setting).map((r) => [r.setting, r]));
  let actionsText = "";
  const unknown = [];
  for (const [name, text] of params) {
    if (name === "steps") {
      const steps = parseWhole(text, 0, MaxSteps);
      if (steps === null) {
        showMessage("link:steps", `Link: steps=${text} is not a whole number from 0 to ${MaxSteps}; using ${DefaultSteps}.`, "error");
      } else {
        page.steps = steps;
      }
    } else if (name === "actions") {
      actionsText = text;
    } else if (byName.has(name)) {
      const row = byName.get(name);
      const value = parseSettingValue(name, text);
      if (value === null) {
        showMessage(`link:${name}`, `Link: ${name}=${text} is not a value for ${row.name}; it keeps its default, ` +
          `${settingText(row, page.defaults.get(name))}.`, "error");
      } else {
        page.module.setSetting(page.definition, row, value);
      }
    } else {
      unknown.push(`Link: "${name}" is not a setting; it is ignored.`);
    }
  }
  const { actions, problems } = parseActions(actionsText, page.steps);
  page.actions = actions;
  showMessageLines("link:unknown", unknown, "error", (count) => `${formatCount(count)} more names were ignored.`);
  showMessageLines("link:actions", problems.map((problem) => `Link: action ${problem}; it is left out.`), "error",
    (count) => `${formatCount(count)} more actions were left out.`);
  $("run-steps").value = String(page.steps);
  $("run-actions").value = actionsText === "" ? "" : formatActions(actions);
}
