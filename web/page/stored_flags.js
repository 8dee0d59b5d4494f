// The stored flags word where the settings cannot say it (neither 0 nor 1): the sheet's Move at
// Start shows one bit of it, while the module starts the movement moving only when the whole word
// is 1, as mvxhost run warns. The link and the command line then carry the stored record itself
// (record=HEX, --record-hex HEX), so that they give the page's run; the check box says so.

import { clearMessage, showMessage } from "./messages.js";
import { page } from "./page_state.js";
import { formatScenario } from "./scenario.js";

// The message beside the check box.
export const flagsKey = "setting:flags";

// What the sheet, the module and the link make of the flags word; "" for a word the settings say.
export function flagsWarning() {
  if (!formatScenario().needsRecord) {
    return "";
  }
  const module = page.module;
  const flags = module.definitionFlags(page.definition);
  const probe = module.startRuntime(page.definition);
  const stopped = module.snapshot(probe).stopped !== 0;
  module.deleteRuntime(probe);
  const box = page.rows.find((row) => row.kind === "checkBox");
  const ticked = module.setting(page.definition, box) !== 0;
  const hex = `0x${flags.toString(16).toUpperCase().padStart(8, "0")}`;
  return `The stored flags are ${hex}, not exactly 1: the host's sheet shows Move at Start ` +
    `${ticked ? "ticked" : "not ticked"} (bit 0 alone), but the module starts the movement ` +
    `${stopped ? "stopped" : "moving"}. The settings cannot say such a word: the link and the command ` +
    "line carry the stored record itself (record= and --record-hex), and give this run.";
}

export function showFlags() {
  const warning = flagsWarning();
  if (warning) {
    showMessage(flagsKey, warning, "warning");
  } else {
    clearMessage(flagsKey);
  }
}
