// The page's messages: a line of information or an error, shown until the reader dismisses it.

import { $ } from "./page_state.js";

export function showMessage(text, kind = "info") {
  const item = document.createElement("p");
  item.className = `message ${kind}`;
  item.textContent = text;
  const close = document.createElement("button");
  close.type = "button";
  close.className = "dismiss";
  close.textContent = "Dismiss";
  close.setAttribute("aria-label", `Dismiss: ${text}`);
  close.addEventListener("click", () => item.remove());
  item.append(close);
  $("messages").append(item);
}
