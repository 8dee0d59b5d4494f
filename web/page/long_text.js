// A long text in a bounded box: the command lines, the query and what was copied keep a few
// lines' height however many events they hold, so that the page does not grow with them. A
// button under the box shows the whole text (scrolled within a larger bound) and hides it again;
// it shows only while the text does not fit. A box off screen is not laid out (the style sheet's
// content-visibility), and its fit is measured once it comes into view.

import { formatCount } from "./messages.js";

// Each box's button, by the box.
const toggles = new Map();
// The boxes whose fit is measured at the next frame they are on screen, once for all the changes.
const unmeasured = new Set();
const onScreen = new Set();
const sight = new IntersectionObserver((entries) => {
  for (const entry of entries) {
    if (entry.isIntersecting) {
      onScreen.add(entry.target);
    } else {
      onScreen.delete(entry.target);
    }
  }
  measureSoon();
});

let scheduled = false;

function measureSoon() {
  if (!scheduled) {
    scheduled = true;
    requestAnimationFrame(measure);
  }
}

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
  sight.observe(box);
  return toggle;
}

function label(box, toggle) {
  const expanded = box.classList.contains("expanded");
  toggle.setAttribute("aria-expanded", String(expanded));
  toggle.textContent = expanded ? "Show less" : `Show all (${formatCount(box.textContent.length)} characters)`;
}

// The box's lines told from its width alone, off screen, where its text is not laid out: as many
// characters a line as its monospaced font fits, filled to the edge (the measure, once on screen,
// says exactly).
function mayOverflow(box) {
  const style = getComputedStyle(box);
  const perLine = Math.max(1, Math.floor(box.clientWidth / (0.6 * parseFloat(style.fontSize))));
  const lines = box.textContent.split("\n").reduce((sum, line) => sum + Math.max(1, Math.ceil(line.length / perLine)), 0);
  return lines > Number(style.webkitLineClamp || 3);
}

function measure() {
  scheduled = false;
  for (const box of unmeasured) {
    const toggle = toggleFor(box);
    const expanded = box.classList.contains("expanded");
    if (box.hidden || expanded) {
      toggle.hidden = box.hidden;
    } else if (onScreen.has(box)) {
      toggle.hidden = box.scrollHeight <= box.clientHeight + 1;
    } else {
      // Measured again once it comes into view.
      toggle.hidden = !mayOverflow(box);
      label(box, toggle);
      continue;
    }
    label(box, toggle);
    unmeasured.delete(box);
  }
}

// The box's text, and whether it needs its button; the same for a box shown or hidden since.
export function setLongText(box, text) {
  if (box.textContent !== text) {
    box.textContent = text;
  }
  toggleFor(box);
  unmeasured.add(box);
  measureSoon();
}
