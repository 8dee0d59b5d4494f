// The page's messages, each under a key: a new message replaces the one its key had, and goes
// when its key is cleared (the author fixed the cause) or the reader dismisses it. A key may have
// a place beside its field; the others show in the list above the page, the newest few at once
// and the older ones behind a line that counts them. A message of many like lines shows its first
// few and one line that counts the rest. Each new text is also said once in the page's one polite
// live region, and a message the author's own click or key caused is brought into view when it
// shows out of sight.

import { $ } from "./page_elements.js";

// At most this many messages show in the list at once, and this many lines of one message.
const ShownMessages = 4;
const ShownLines = 2;

// The list's messages by key, oldest first: their elements.
const listed = new Map();
// The places beside fields, by key: the element that holds the text and the one shown or hidden.
const places = new Map();
let showingAll = false;
// The text each key last showed, so that the same message shown again is not said again.
const said = new Map();

// Said once by screen readers, politely: the one live region of the page.
export function announce(text) {
  const region = $("announcer");
  // Emptied first, so that the same words said again are heard again.
  region.textContent = "";
  requestAnimationFrame(() => {
    region.textContent = text;
  });
}

// Scrolled only as far as it takes to show the message whole: one cut by the screen's edge is not
// read either.
function scrollIntoSight(element) {
  const rect = element.getBoundingClientRect();
  if (rect.top < 0 || rect.bottom > innerHeight) {
    element.scrollIntoView({ block: "nearest" });
  }
}

// A new message said (unless told to show it silently: a drag's message as it changes with every
// step, said once when the drag began), and brought into view when the author's action caused it
// out of sight.
function bringIntoView(element, text, key, silently) {
  if (said.get(key) === text) {
    return;
  }
  said.set(key, text);
  if (!silently) {
    announce(text);
  }
  if (navigator.userActivation?.isActive) {
    scrollIntoSight(element);
  }
}

// The key's message brought into view, for an action that leaves no mark the browser keeps (a
// file dropped anywhere on the page, a file picked after its dialog).
export function revealMessage(key) {
  const element = places.get(key)?.box ?? listed.get(key);
  if (element && !element.hidden) {
    scrollIntoSight(element);
  }
}

export function messagePlace(key, element, box = element) {
  places.set(key, { element, box });
}

export function showMessage(key, text, kind = "info", { silently = false } = {}) {
  showMessageLines(key, [text], kind, undefined, { silently });
}

// Lines of one kind under one key: the first few, and more(count) saying how many more there are
// ("1,998 more actions were left out").
export function showMessageLines(
  key,
  lines,
  kind = "info",
  more = (count) => `${formatCount(count)} more.`,
  { silently = false } = {},
) {
  if (lines.length === 0) {
    clearMessage(key);
    return;
  }
  const texts =
    lines.length > ShownLines
      ? [...lines.slice(0, ShownLines), more(lines.length - ShownLines)]
      : lines;
  const lineElements = texts.map((text) => {
    const line = document.createElement("span");
    line.className = "message-line";
    line.textContent = text;
    return line;
  });
  const place = places.get(key);
  if (place) {
    place.element.replaceChildren(...lineElements);
    place.element.dataset.kind = kind;
    place.box.hidden = false;
    bringIntoView(place.box, texts.join(" "), key, silently);
    return;
  }
  listed.get(key)?.remove();
  listed.delete(key);
  const item = document.createElement("div");
  item.className = `message ${kind}`;
  item.dataset.key = key;
  const body = document.createElement("p");
  body.className = "message-text";
  body.append(...lineElements);
  const close = document.createElement("button");
  close.type = "button";
  close.className = "dismiss";
  close.textContent = "Dismiss";
  close.setAttribute(
    "aria-label",
    `Dismiss: ${texts[0].length > 80 ? `${texts[0].slice(0, 80)}…` : texts[0]}`,
  );
  close.addEventListener("click", () => clearMessage(key));
  item.append(body, close);
  $("messages").append(item);
  listed.set(key, item);
  arrangeList();
  bringIntoView(item, texts.join(" "), key, silently);
}

export function clearMessage(key) {
  said.delete(key);
  const place = places.get(key);
  if (place) {
    if (!place.box.hidden) {
      place.box.hidden = true;
      place.element.replaceChildren();
    }
    return;
  }
  const item = listed.get(key);
  if (item) {
    item.remove();
    listed.delete(key);
    arrangeList();
  }
}

// A count as the messages write it: 1,998.
export function formatCount(count) {
  return count.toLocaleString("en");
}

// The newest few messages show; a line above them counts the older ones and shows them on demand.
function arrangeList() {
  const items = [...listed.values()];
  const hidden = showingAll ? 0 : Math.max(0, items.length - ShownMessages);
  items.forEach((item, index) => {
    item.hidden = index < hidden;
  });
  let counter = $("messages-more");
  if (items.length <= ShownMessages) {
    counter?.remove();
    showingAll = false;
    return;
  }
  if (!counter) {
    counter = document.createElement("p");
    counter.id = "messages-more";
    counter.className = "messages-more";
    const button = document.createElement("button");
    button.type = "button";
    button.addEventListener("click", () => {
      showingAll = !showingAll;
      arrangeList();
    });
    counter.append(document.createElement("span"), " ", button);
  }
  const older = items.length - ShownMessages;
  counter.firstChild.textContent = showingAll
    ? `All ${formatCount(items.length)} messages are shown.`
    : `${formatCount(older)} older ${older === 1 ? "message is" : "messages are"} not shown.`;
  counter.lastChild.textContent = showingAll ? "Show the newest only" : "Show all";
  $("messages").prepend(counter);
}

// What the live run's controls said last: beside the picture and its controls.
export const liveKey = "live";

// The message key of a link's problem of that kind: a setting's name, "steps", "actions",
// "record", "keys".
export function linkKey(kind) {
  return `link:${kind}`;
}

// The message beside Move at Start's check box: the stored flags word's.
export const flagsKey = "setting:flags";
