// The files the page opens, by its file input or dropped anywhere on it: a stored record loads
// its settings; a picture or an animation the page exported (SVG, PNG, APNG) and a scenario file
// open the scenario they carry, as its link would. A file that carries no link, a damaged one, or
// a link the page refuses gets its message beside the drop zone and changes nothing.

import { formatCount, revealMessage, showMessage } from "./messages.js";
import { $ } from "./page_elements.js";
import { LinkKeyword, readPngChunks, pngText } from "./png_chunks.js";
import { importRecord } from "./record_files.js";
import { openLink } from "./scenario_panel.js";
import { store } from "./store.js";

// Far beyond what the page exports at its limits; the file is read whole.
const MaxSharedFile = 256 << 20;
// As mvxhost reads a scenario file.
const MaxScenarioFile = 16 << 20;
const OpenedKey = "record";

// What the file is: by its name's ending, else by its first bytes.
async function kindOf(file) {
  const name = file.name.toLowerCase();
  for (const [ending, kind] of [
    [".rec", "record"],
    [".bin", "record"],
    [".png", "png"],
    [".apng", "png"],
    [".svg", "svg"],
    [".txt", "scenario"],
  ]) {
    if (name.endsWith(ending)) {
      return kind;
    }
  }
  const head = new Uint8Array(await file.slice(0, 64).arrayBuffer());
  if (head.length >= 4 && head[0] === 137 && head[1] === 80 && head[2] === 78 && head[3] === 71) {
    return "png";
  }
  if (file.size === store.words.limits.recordSize || head.includes(0)) {
    return "record";
  }
  const text = new TextDecoder().decode(head).trimStart();
  return text.startsWith("<") ? "svg" : "scenario";
}

function refuse(file, why, others) {
  showMessage(OpenedKey, `Not opened, and nothing changed: ${file.name} ${why}.${others}`, "error");
}

// The link the picture's metadata holds, from its query on; null when it holds none.
function svgLink(text) {
  const svg = new DOMParser().parseFromString(text, "image/svg+xml");
  if (svg.querySelector("parsererror") || svg.documentElement.localName !== "svg") {
    throw new Error("is not a picture the page can read (its SVG is damaged)");
  }
  const metadata = svg.querySelector("metadata");
  const link = metadata ? metadata.textContent.trim() : "";
  return link === "" ? null : link;
}

// The link a file carries, or throws with what is wrong with it.
async function linkOf(file, kind) {
  if (file.size > (kind === "scenario" ? MaxScenarioFile : MaxSharedFile)) {
    throw new Error(
      `is far too large to be a file the page wrote (${formatCount(file.size)} bytes)`,
    );
  }
  if (kind === "png") {
    let chunks;
    try {
      chunks = readPngChunks(new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      throw new Error(`could not be read: ${error.message}`);
    }
    const link = pngText(chunks, LinkKeyword);
    if (link === null) {
      throw new Error(
        `carries no link (no "${LinkKeyword}" text): ` +
          "only a picture the page exported opens its run",
      );
    }
    return link;
  }
  const text = await file.text();
  if (kind === "svg") {
    const link = svgLink(text);
    if (link === null) {
      throw new Error(
        "carries no link in its metadata: only a picture the page exported opens its run",
      );
    }
    return link;
  }
  const read = store.module.scenarioFileQuery(text, store.written().query);
  if (read.problems.length > 0) {
    const [first] = read.problems;
    const more =
      read.problems.length > 1 ? ` (and ${formatCount(read.problems.length - 1)} more)` : "";
    throw new Error(`is not a scenario the page can open: ${first.kind}: ${first.text}${more}`);
  }
  return read.query;
}

// One file opened; `others` says what else was dropped with it.
export async function openFile(file, others = "") {
  const kind = await kindOf(file);
  if (kind === "record") {
    await importRecord(file, others);
    return;
  }
  let link;
  try {
    link = await linkOf(file, kind);
  } catch (error) {
    refuse(file, error.message, others);
    return;
  }
  openLink(link, OpenedKey, file.name);
}

export function wireFileDrop() {
  $("record-file").addEventListener("change", async () => {
    const file = $("record-file").files[0];
    if (file) {
      await openFile(file);
      revealMessage(OpenedKey);
    }
    $("record-file").value = "";
  });
  const zone = document.body;
  zone.addEventListener("dragover", (event) => {
    event.preventDefault();
    $("drop-zone").classList.add("dragging");
  });
  zone.addEventListener("dragleave", () => $("drop-zone").classList.remove("dragging"));
  zone.addEventListener("drop", async (event) => {
    event.preventDefault();
    $("drop-zone").classList.remove("dragging");
    const files = event.dataTransfer.files;
    if (files.length > 0) {
      const others =
        files.length > 1
          ? ` Of the ${formatCount(files.length)} files dropped, only the first was read; ` +
            "drop one file at a time."
          : "";
      await openFile(files[0], others);
      revealMessage(OpenedKey);
    }
  });
}
