// A long text in a bounded box: the command lines, the query and what was copied keep a few
// lines' height however many events they hold, so that the page does not grow with them. A
// button under the box shows the whole text (scrolled within a larger bound) and hides it again;
// it shows only while the text does not fit.

import { formatCount } from "./messages.js";

// Each box's button, by the box.
const toggles = new Map();
// The boxes whose fit is measured at the next frame, once for all the changes of this one.
const unmeasured = new Set();

function toggleFor(box) {
  let toggle = toggles.get(box);
  if (toggle) {
    return toggle;
  }
  toggle = document.createElement("button");
  toggle.type = "button";
  toggle.className = "long-text-toggle";
  toggle.hidden = true;
  toggle.setAttribute("aria-controls", box.id);
  toggle.setAttribute("aria-expanded", "false");
  toggle.addEventListener("click", () => {
    const expanded = !box.classList.contains("expanded");
    box.classList.toggle("expanded", expanded);
    // Expanded, the box scrolls: the keyboard must reach it.
    if (expanded) {
      box.tabIndex = 0;
    } else {
      box.removeAttribute("tabindex");
    }
    label(box, toggle);
  });
  box.after(toggle);
  toggles.set(box, toggle);
  return toggle;
}

function label(box, toggle) {
  const expanded = box.classList.contains("expanded");
  toggle.setAttribute("aria-expanded", String(expanded));
  toggle.textContent = expanded ? "Show less" : `Show all (${formatCount(box.textContent.length)} characters)`;
}

function measure() {
  for (const box of unmeasured) {
    const toggle = toggleFor(box);
    const expanded = box.classList.contains("expanded");
    toggle.hidden = box.hidden || (!expanded && box.scrollHeight <= box.clientHeight + 1);
    label(box, toggle);
  }
  unmeasured.clear();
}

// The box's text, and whether it needs its button; the same for a box shown or hidden since.
export function setLongText(box, text) {
  if (box.textContent !== text) {
    box.textContent = text;
  }
  toggleFor(box);
  if (unmeasured.size === 0) {
    requestAnimationFrame(measure);
  }
  unmeasured.add(box);
}
