// The panels in the order the eye reads them, so that the keyboard's order follows it: wide, the
// settings, the picture with its readout, then the codes, the objects and the scenario, column by
// column; narrow (the style sheet's one column), the picture, the codes right under it, the
// readout, the settings, the objects and the scenario. The panels move between the two orders
// as the layout changes.

// The style sheet's one column, the same width as its own.
const Narrow = "(max-width: 759px)";

function arrange(narrow) {
  const main = document.querySelector("main.layout");
  const stageColumn = main.querySelector(".stage-column");
  const side = main.querySelector(".side");
  const sheet = main.querySelector(".panel.sheet");
  const stage = main.querySelector(".panel.stage");
  const readout = main.querySelector(".panel.readout-panel");
  const controls = main.querySelector(".panel.controls");
  const formation = main.querySelector(".panel.formation");
  const scenario = main.querySelector(".panel.scenario");
  // Moving a panel takes the focus from what it holds: given back after.
  const focused = document.activeElement;
  if (narrow) {
    stageColumn.append(stage, controls, readout);
    side.append(sheet, formation, scenario);
    main.append(stageColumn, side);
  } else {
    stageColumn.append(stage, readout);
    side.append(controls, formation, scenario);
    main.append(sheet, stageColumn, side);
  }
  if (focused && document.activeElement !== focused) {
    focused.focus({ preventScroll: true });
  }
}

export function followLayout() {
  const query = matchMedia(Narrow);
  arrange(query.matches);
  query.addEventListener("change", () => arrange(query.matches));
}
