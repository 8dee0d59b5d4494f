// A long text in a bounded box: the command lines, the query and what was copied keep a few
// lines' height however many events they hold, so that the page does not grow with them. A
// button under the box shows the whole text (scrolled within a larger bound) and hides it again;
// it shows only while the text does not fit. Collapsed, a box lays out only the start of its
// text, as much as its few lines could ever show, so that a text of a hundred thousand characters
// is not laid out again with every change; expanded, the whole.

import { formatCount } from "./messages.js";

// More than three lines hold at the widest box, and few enough to lay out at once.
const CollapsedCharacters = 1000;

// Each box's button, by the box; each box's whole text.
const toggles = new Map();
const texts = new Map();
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
    showText(box);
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
  const { length } = texts.get(box) ?? "";
  toggle.textContent = expanded ? "Show less" : `Show all (${formatCount(length)} characters)`;
}

// The box holds its whole text in two parts: its start, as much as its few lines could ever
// show, and the rest, which is not laid out (hidden) until the box is expanded.
function parts(box) {
  if (box.childElementCount !== 2) {
    const start = document.createElement("span");
    const rest = document.createElement("span");
    box.replaceChildren(start, rest);
  }
  return [box.firstElementChild, box.lastElementChild];
}

function showText(box) {
  const text = texts.get(box) ?? "";
  const [start, rest] = parts(box);
  const head = text.slice(0, CollapsedCharacters);
  const tail = text.slice(CollapsedCharacters);
  if (start.textContent !== head) {
    start.textContent = head;
  }
  if (rest.textContent !== tail) {
    rest.textContent = tail;
  }
  rest.hidden = !box.classList.contains("expanded");
}

function measure() {
  for (const box of unmeasured) {
    const toggle = toggleFor(box);
    const expanded = box.classList.contains("expanded");
    const cut = (texts.get(box) ?? "").length > CollapsedCharacters;
    toggle.hidden = box.hidden || (!expanded && !cut && box.scrollHeight <= box.clientHeight + 1);
    label(box, toggle);
  }
  unmeasured.clear();
}

// The box's text, and whether it needs its button; the same for a box shown or hidden since.
export function setLongText(box, text) {
  texts.set(box, text);
  showText(box);
  toggleFor(box);
  if (unmeasured.size === 0) {
    requestAnimationFrame(measure);
  }
  unmeasured.add(box);
}
