// The stored flags word where it says more than the sheet's Move at Start: the sheet shows bit 0
// alone, while the module starts the movement moving only when the whole word is 1, as
// mvxhost run --record warns. The link and the command line cannot say such a word yet (they
// give Move at Start alone); flagsBeyondSheet tells when they will need to carry the record.

import { MoveAtStartFlag } from "./module_bridge.js";
import { page } from "./page_state.js";

// The flags word when it holds more than the sheet's bit, else null.
export function flagsBeyondSheet() {
  const flags = page.module.api.DefinitionFlags(page.definition) >>> 0;
  return (flags & ~MoveAtStartFlag) !== 0 ? flags : null;
}

// What the sheet, the module and the link make of such a word; "" for a word of the sheet's.
export function flagsWarning() {
  const flags = flagsBeyondSheet();
  if (flags === null) {
    return "";
  }
  const module = page.module;
  const probe = module.startRuntime(page.definition);
  const stopped = module.api.RuntimeStopped(probe) !== 0;
  module.api.DeleteRuntime(probe);
  const ticked = (flags & MoveAtStartFlag) !== 0;
  const hex = `0x${flags.toString(16).toUpperCase().padStart(8, "0")}`;
  let text = `The stored flags are ${hex}, not exactly 1: the host's sheet shows Move at Start ` +
    `${ticked ? "ticked" : "not ticked"} (bit 0 alone), but the module starts the movement ` +
    `${stopped ? "stopped" : "moving"}.`;
  if (ticked === stopped) {
    text += ` The link and the command line carry Move at Start alone, ${ticked ? "on" : "off"}: ` +
      `they run it ${ticked ? "moving" : "stopped"}.`;
  }
  return text;
}
