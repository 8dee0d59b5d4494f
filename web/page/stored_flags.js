// The stored flags word where the settings cannot say it (neither 0 nor 1): the sheet's Move at
// Start shows one bit of it, while the module starts the movement moving only when the whole word
// is 1, as mvxhost run warns. The link and the command line then carry the stored record itself
// (record=HEX, --record-hex HEX), so that they give the page's run; the check box says so.

// It follows the store's settings.

import { clearMessage, flagsKey, showMessage } from "./messages.js";
import { store, subscribe } from "./store.js";

// What the sheet, the module and the link make of the flags word; "" for a word the settings say.
function flagsWarning() {
  if (!store.written().needsRecord) {
    return "";
  }
  const module = store.module;
  const flags = module.definitionFlags(store.definition);
  const probe = module.startRuntime(store.definition);
  const stopped = module.snapshot(probe).stopped !== 0;
  module.deleteRuntime(probe);
  const box = store.rows.find((row) => row.kind === "checkBox");
  const ticked = module.setting(store.definition, box) !== 0;
  const hex = `0x${flags.toString(16).toUpperCase().padStart(8, "0")}`;
  return (
    `The stored flags are ${hex}, not exactly 1: the host's sheet shows Move at Start ` +
    `${ticked ? "ticked" : "not ticked"} (bit 0 alone), but the module starts the movement ` +
    `${stopped ? "stopped" : "moving"}. The settings cannot say such a word: ` +
    "the link and the command line carry the stored record itself (record= and --record-hex), " +
    "and give this run."
  );
}

function showFlags() {
  const warning = flagsWarning();
  if (warning) {
    showMessage(flagsKey, warning, "warning");
  } else {
    clearMessage(flagsKey);
  }
}

// An event done live changes no setting, so the warning stands.
export function wireFlags() {
  subscribe("scenario", (change) => {
    if (!change?.live) {
      showFlags();
    }
  });
}
