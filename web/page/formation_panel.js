// The objects panel: how many objects of the movement the scenario has and how their Starting
// Angles and radii are spread, read by the module as a link's objects=, spread= and spreadRadius=
// (so its words and refusals are the link's and mvxhost's), with the angles used and the gaps
// between them; which object the settings, the readout and the host's controls act on; and, for
// the host's sheet, the settings in which each object differs from the first and every object's
// stored record in one download. What the sheet and the readout show says which object it is.

import { download } from "./record_files.js";
import { clearMessage, messagePlace, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { chooseObject, setFormation, store, subscribe } from "./store.js";
import { zipArchive } from "./zip_archive.js";

const formationKey = "formation";

// The words a link writes for the fields: a single angle is a whole turn from it.
function spreadKeys() {
  const objects = $("formation-objects").value.trim();
  const keys = [`objects=${encodeURIComponent(objects)}`];
  const angles = $("formation-spread").value.trim();
  if (angles !== "") {
    if (angles.includes(":")) {
      keys.push(`spread=${encodeURIComponent(angles)}`);
    } else {
      const from = store.module.parseNumber(angles, 0, 359);
      if (from.problem) {
        return { problem: `Starting Angles: ${from.problem}` };
      }
      keys.push(`spread=${from.value}:${from.value + 360}`);
    }
  }
  const radii = $("formation-radii").value.trim();
  if (radii !== "") {
    keys.push(`spreadRadius=${encodeURIComponent(radii)}`);
  }
  return { query: keys.join("&") };
}

// A refusal as the module words it for a link, without what a link then does instead: here
// nothing changes.
function refusal(text) {
  return text.replace(/; [^;]*$/, "");
}

// The fields taken: the objects and spreads the module reads from them, each object's own
// settings kept; or a message, and nothing changed.
function applyFields() {
  const keys = spreadKeys();
  let problems = [];
  if (keys.problem) {
    problems = [keys.problem];
  } else {
    const parsed = store.module.parseQuery(keys.query);
    problems = parsed.problems.map((problem) => refusal(problem.text));
    if (problems.length === 0) {
      const { objects, spread, spreadRadius } = parsed.formation;
      problems = setFormation({
        objects,
        spread,
        spreadRadius,
        changes: store.formation.changes,
      }).map((problem) => problem.text);
    }
  }
  if (problems.length > 0) {
    showMessage(formationKey, `${problems.join("; ")}. The objects are as they were.`, "error");
    return;
  }
  clearMessage(formationKey);
}

// The fields and what they give, as the scenario holds them.
function showFormation() {
  const { formation } = store;
  const several = formation.objects > 1;
  $("formation-objects").value = String(formation.objects);
  $("formation-spread").value = formation.spread ?? "";
  $("formation-radii").value = formation.spreadRadius ?? "";
  const said = store.module.parseQuery(
    `objects=${formation.objects}` +
      (formation.spread ? `&spread=${formation.spread}` : "") +
      (formation.spreadRadius ? `&spreadRadius=${formation.spreadRadius}` : ""),
  ).formation;
  $("formation-spread-text").textContent = [said.angleSpreadText, said.radiusSpreadText]
    .filter((text) => text)
    .map((text) => `${text}.`)
    .join(" ");
  $("formation-choice").hidden = !several;
  $("formation-choice-hint").hidden = !several;
  $("formation-sheet").hidden = !several;
  showChoice();
  if (several) {
    showDifferences();
  }
}

function showChoice() {
  const { objects } = store;
  const select = $("formation-chosen");
  if (select.options.length !== objects + 1) {
    const options = [new Option(`every object (all ${objects})`, "0")];
    for (let object = 1; object <= objects; object += 1) {
      options.push(new Option(`object ${object} alone`, String(object)));
    }
    select.replaceChildren(...options);
  }
  select.value = store.actsOnEvery ? "0" : String(store.chosenObject);
  const several = objects > 1;
  const chosen = store.chosenObject;
  $("readout-object").hidden = !several;
  $("readout-object").textContent = `Object ${chosen} of ${objects}`;
  $("sheet-objects").hidden = !several;
  $("sheet-objects").textContent = store.actsOnEvery
    ? `These settings are every object's (all ${objects}; object ${chosen}'s shown): ` +
      "an edit gives every object the value."
    : `These settings are object ${chosen}'s alone, of ${objects}: an edit changes it alone.`;
}

// For each object, the settings in which it differs from object 1, to type into its sheet.
function showDifferences() {
  const differences = store.objectDifferences();
  $("formation-same").textContent =
    differences.length === 0
      ? `Every object has object 1's settings.`
      : `Every setting not listed is object 1's; each object listed differs in these:`;
  $("formation-differences").replaceChildren(
    ...differences.map(({ object, rows }) => {
      const item = document.createElement("li");
      const settings = rows.map((row) => `${row.name} ${row.text}`).join(", ");
      item.textContent = `Object ${object}: ${settings}`;
      return item;
    }),
  );
}

// Every object's record, named by its number as mvxhost run --save names them.
function exportRecords() {
  const files = store
    .objectRecords()
    .map((bytes, index) => ({ name: `circular-${index + 1}.rec`, bytes }));
  download(new Blob([zipArchive(files)], { type: "application/zip" }), "circular-records.zip");
}

export function wireFormationPanel() {
  messagePlace(formationKey, $("formation-message"));
  $("formation-apply").addEventListener("click", applyFields);
  for (const id of ["formation-objects", "formation-spread", "formation-radii"]) {
    $(id).addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        applyFields();
      }
    });
  }
  $("formation-chosen").addEventListener("change", () => {
    chooseObject(Number($("formation-chosen").value));
  });
  $("export-records").addEventListener("click", exportRecords);
  subscribe("settings", showFormation);
  showFormation();
}
