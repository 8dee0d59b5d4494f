// The link and the command line of the scenario, both written by the module: the page's address
// kept to the scenario, the command shown, the whole address or the query alone put on the
// clipboard; and the problems of a link's query (from the address at start-up, or pasted) that
// the store read, a message for each kind. It shows the store's scenario and settings.

import { setLongText } from "./long_text.js";
import { clearMessage, formatCount, linkKey, messagePlace, showMessage } from "./messages.js";
import { $, pageAddress } from "./page_elements.js";
import { store, subscribe } from "./store.js";

// The kinds of problem of the link read last, each shown as one message.
const shownProblems = new Set();

// What the module made of a link's query: its problems shown, those of the link before gone.
function showQueryProblems(parsed) {
  for (const kind of shownProblems) {
    clearMessage(linkKey(kind));
  }
  shownProblems.clear();
  for (const problem of parsed.problems) {
    showMessage(linkKey(problem.kind), `Link: ${problem.text}.`, "error");
    shownProblems.add(problem.kind);
  }
}

// The browser takes a few hundred changes of the address in a few seconds, then ignores them: the
// address follows the scenario at most a few times a second, the last change always written.
const AddressBurst = 50;
const AddressesPerSecond = 10;
const address = { tokens: AddressBurst, at: 0, timer: 0, query: null, afterFrame: false };

function writeAddress(query) {
  address.query = query;
  const now = performance.now();
  address.tokens = Math.min(
    AddressBurst,
    address.tokens + ((now - address.at) * AddressesPerSecond) / 1000,
  );
  address.at = now;
  if (address.timer) {
    return;
  }
  if (address.tokens >= 1) {
    address.tokens -= 1;
    replaceAddress(query);
    return;
  }
  address.timer = setTimeout(() => {
    address.timer = 0;
    writeAddress(address.query);
  }, 1000 / AddressesPerSecond);
}

function replaceAddress(query) {
  try {
    history.replaceState(null, "", query ? `?${query}` : location.pathname);
  } catch {
    // Some browsers refuse to rewrite a file's address; the copy buttons still work.
  }
}

// The link's boxes and the address brought up to the scenario: the address at once, unless a
// showing after the frame is on its way, which writes the scenario as it stands then.
function showLink() {
  const written = store.written();
  setLongText($("command-line"), written.commandLine);
  setLongText($("command-line-wine"), written.commandLineWine);
  setLongText($("link-query"), `?${written.query}`);
  if (!address.afterFrame) {
    writeAddress(written.query);
  }
  return written;
}

// The link shown a little later, well after the next frame: an event done live reaches the
// picture first (writing the scenario of thousands of events, and a long address, take a while).
function showLinkAfterFrame() {
  if (address.afterFrame) {
    return;
  }
  address.afterFrame = true;
  setTimeout(() => {
    address.afterFrame = false;
    showLink();
  }, 1000 / AddressesPerSecond);
}

// The link and the command line brought up to the scenario: at once when the author edited the
// scenario, after the next frame for an event done live.
function updateLink(change) {
  if (change?.live) {
    showLinkAfterFrame();
  } else {
    showLink();
  }
}

// What was copied shows in a bounded box under the message, however long it is.
async function copy(text, what) {
  const length = `${formatCount(text.length)} ${text.length === 1 ? "character" : "characters"}`;
  const box = $("copied-text");
  box.hidden = false;
  setLongText(box, text);
  try {
    await navigator.clipboard.writeText(text);
    showMessage("copy-link", `${what} is on the clipboard (${length}), shown below.`);
  } catch {
    showMessage(
      "copy-link",
      `${what} could not be put on the clipboard: copy it by hand from below (${length}).`,
      "warning",
    );
  }
}

export function wireLink() {
  subscribe("opened", showQueryProblems);
  subscribe("scenario", updateLink);
  messagePlace("copy-link", $("copy-message"));
  $("copy-link").addEventListener("click", () => {
    const { query } = showLink();
    copy(query ? `${pageAddress()}?${query}` : pageAddress(), "The link to this scenario");
  });
  $("copy-query").addEventListener("click", () => {
    const { query } = showLink();
    copy(`?${query}`, "The query, to put after your own preview.html,");
  });
}
