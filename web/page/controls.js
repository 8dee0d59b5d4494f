// The controls: the host calls on the running movement (stop, start, reverse, speed, any action,
// dragging and the arrow keys on the canvas), play, step and rate, the run for export and link,
// and the imports and exports of records, CSV and pictures. A field's message shows beside it and
// goes once the field holds what it needs.

import { ActionNames, FirstGetCode, parseActions, parseCode, parseWhole } from "./author_text.js";
import { canvas, toWorld } from "./canvas_space.js";
import { render } from "./frame_loop.js";
import { updateLink } from "./link.js";
import { hostCall, restartLive, stepLive } from "./live_run.js";
import { nextPlacement } from "./look_ahead.js";
import { clearMessage, formatCount, messagePlace, showMessage, showMessageLines } from "./messages.js";
import { MaxSteps, page, $ } from "./page_state.js";
import { updateReadout } from "./readout.js";
import { settingsChanged, showAllSettings } from "./sheet_form.js";
import { flagsBeyondSheet } from "./stored_flags.js";
import { draw, fitView } from "./view.js";
import { csv } from "./whole_run.js";

const parseParameter = (text) => parseWhole(text, -0x80000000, 0x7fffffff);

// A text field's own message: shown beside it, cleared by a good value.
function fieldMessage(key, input, place, isGood) {
  messagePlace(key, place);
  input.addEventListener("input", () => {
    if (isGood(input.value)) {
      clearMessage(key);
    }
  });
}

// Enter in any of the fields does what the button does.
function applyOnEnter(fields, apply) {
  for (const field of fields) {
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        apply();
      }
    });
  }
}

export function buildActionTables() {
  const setBody = $("set-actions").querySelector("tbody");
  const getBody = $("get-actions").querySelector("tbody");
  page.getterCells = new Map();
  for (const [code, name] of ActionNames) {
    const row = document.createElement("tr");
    const title = document.createElement("th");
    title.scope = "row";
    title.innerHTML = `<span class="code-name"></span> <span class="code-number"></span>`;
    title.querySelector(".code-name").textContent = name;
    title.querySelector(".code-number").textContent = String(code);
    row.append(title);
    if (code < FirstGetCode) {
      const paramCell = document.createElement("td");
      const input = document.createElement("input");
      input.type = "text";
      input.inputMode = "numeric";
      input.spellcheck = false;
      input.value = "0";
      input.id = `action-${code}`;
      input.setAttribute("aria-label", `Parameter for ${name} (${code})`);
      paramCell.append(input);
      const buttonCell = document.createElement("td");
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = "Apply";
      button.setAttribute("aria-label", `Apply ${name} (${code})`);
      // The row's message, in a row of its own below it.
      const messageRow = document.createElement("tr");
      messageRow.className = "message-row";
      messageRow.hidden = true;
      const messageCell = document.createElement("td");
      messageCell.colSpan = 3;
      const message = document.createElement("p");
      message.className = "field-warning";
      message.id = `action-${code}-message`;
      messageCell.append(message);
      messageRow.append(messageCell);
      input.setAttribute("aria-describedby", message.id);
      const key = `action:${code}`;
      messagePlace(key, message, messageRow);
      input.addEventListener("input", () => {
        if (parseParameter(input.value) !== null) {
          clearMessage(key);
        }
      });
      const apply = () => {
        const parameter = parseParameter(input.value);
        if (parameter === null) {
          showMessage(key, `${name}: "${input.value}" is not a whole 32-bit number.`, "error");
          return;
        }
        clearMessage(key);
        intervene((api, object) => api.Action(object, code, parameter));
      };
      button.addEventListener("click", apply);
      applyOnEnter([input], apply);
      buttonCell.append(button);
      row.append(paramCell, buttonCell);
      setBody.append(row, messageRow);
    } else {
      const value = document.createElement("td");
      value.id = `getter-${code}`;
      value.className = "number";
      row.append(value);
      getBody.append(row);
      page.getterCells.set(code, value);
    }
  }
}

// A host call between two steps, shown at once.
function intervene(call) {
  const result = hostCall(call);
  updateReadout();
  return result;
}

function wireHostCalls() {
  $("control-stop").addEventListener("click", () => intervene((api, object) => api.Stop(object)));
  $("control-start").addEventListener("click", () => intervene((api, object) => api.Start(object)));
  $("control-reverse").addEventListener("click", () => intervene((api, object) => api.Reverse(object)));

  // The box follows GetSpeed (readout.js) until the author types in it, and again once applied.
  const speedBox = $("speed-value");
  fieldMessage("control:speed", speedBox, $("speed-message"), (text) => parseParameter(text) !== null);
  speedBox.addEventListener("input", () => {
    speedBox.dataset.typed = "";
  });
  const setSpeed = () => {
    const speed = parseParameter(speedBox.value);
    if (speed === null) {
      showMessage("control:speed", `Set speed: "${speedBox.value}" is not a whole 32-bit number.`, "error");
      return;
    }
    clearMessage("control:speed");
    delete speedBox.dataset.typed;
    intervene((api, object) => api.SetSpeed(object, speed));
  };
  $("control-speed").addEventListener("click", setSpeed);
  applyOnEnter([speedBox], setSpeed);

  const anyCode = $("any-code");
  const anyParameter = $("any-parameter");
  const anyGood = () => parseCode(anyCode.value) !== null && parseParameter(anyParameter.value) !== null;
  fieldMessage("control:any", anyCode, $("any-message"), anyGood);
  fieldMessage("control:any", anyParameter, $("any-message"), anyGood);
  const applyAny = () => {
    const code = parseCode(anyCode.value);
    const parameter = parseParameter(anyParameter.value);
    if (code === null || parameter === null) {
      const bad = code === null ? `code "${anyCode.value}"` : `parameter "${anyParameter.value}"`;
      showMessage("control:any", `Action: the ${bad} is not a whole 32-bit number.`, "error");
      return;
    }
    clearMessage("control:any");
    $("any-result").textContent = String(intervene((api, object) => api.Action(object, code, parameter)));
  };
  $("any-apply").addEventListener("click", applyAny);
  applyOnEnter([anyCode, anyParameter], applyAny);
}

// The rate is whole steps per second, 1 to 240; a value outside is kept within, and said so.
const MinRate = 1;
const MaxRate = 240;

function wireRate() {
  messagePlace("control:rate", $("rate-message"));
  const show = (rate) => {
    page.rate = rate;
    $("rate").value = String(rate);
    $("rate-number").value = String(rate);
  };
  $("rate").addEventListener("input", () => {
    clearMessage("control:rate");
    show(Number($("rate").value));
  });
  const typed = () => {
    const text = $("rate-number").value.trim();
    const value = Number(text);
    if (text === "" || !Number.isFinite(value)) {
      showMessage("control:rate", `"${text}" is not a number of steps per second; it stays ${page.rate}.`, "error");
      show(page.rate);
      return;
    }
    const whole = Math.round(value);
    const rate = Math.min(MaxRate, Math.max(MinRate, whole));
    if (rate !== whole) {
      showMessage("control:rate", `"${text}" is outside ${MinRate} to ${MaxRate} steps per second: the rate is ${rate}.`, "warning");
    } else {
      clearMessage("control:rate");
    }
    show(rate);
  };
  $("rate-number").addEventListener("change", typed);
  applyOnEnter([$("rate-number")], typed);
}

export function wireControls() {
  wireHostCalls();
  wireRate();
  $("play").addEventListener("click", () => setPlaying(!page.playing));
  $("step-once").addEventListener("click", () => {
    setPlaying(false);
    stepLive();
    render();
  });
  $("restart").addEventListener("click", () => restartLive());
  $("fit-view").addEventListener("click", () => fitView());
  const runSteps = $("run-steps");
  fieldMessage("run:steps", runSteps, $("run-steps-message"), (text) => parseWhole(text, 0, MaxSteps) !== null);
  runSteps.addEventListener("change", () => {
    const steps = parseWhole(runSteps.value, 0, MaxSteps);
    if (steps === null) {
      showMessage("run:steps", `Steps: "${runSteps.value}" is not a whole number from 0 to ${MaxSteps}; ` +
        `they stay ${page.steps}.`, "error");
      runSteps.value = String(page.steps);
      return;
    }
    clearMessage("run:steps");
    clearMessage("link:steps");
    page.steps = steps;
    readRunActions();
  });
  messagePlace("run:actions", $("run-actions-warning"));
  $("run-actions").addEventListener("change", () => {
    clearMessage("link:actions");
    readRunActions();
  });

  $("copy-link").addEventListener("click", async () => {
    updateLink();
    try {
      await navigator.clipboard.writeText(location.href);
      showMessage("copy-link", "The link to these settings is on the clipboard.");
    } catch {
      showMessage("copy-link", `Link to these settings: ${location.href}`);
    }
  });
  $("export-record").addEventListener("click", () => {
    download(new Blob([page.module.saveRecord(page.definition)], { type: "application/octet-stream" }), "circular.bin");
  });
  $("export-csv").addEventListener("click", () => {
    download(new Blob([csv()], { type: "text/csv" }), "circular.csv");
  });
  $("export-png").addEventListener("click", () => {
    draw();
    canvas.toBlob((blob) => download(blob, "circular.png"), "image/png");
  });
  $("record-file").addEventListener("change", async () => {
    const file = $("record-file").files[0];
    if (file) {
      await importRecord(file);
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
      const others = files.length > 1
        ? ` Of the ${formatCount(files.length)} files dropped, only the first was read; drop one record at a time.` : "";
      await importRecord(files[0], others);
    }
  });

  wireCanvas();
}

function readRunActions() {
  const { actions, problems } = parseActions($("run-actions").value, page.steps);
  showMessageLines("run:actions", problems.map((problem) => `Action ${problem}; it is left out.`), "warning",
    (count) => `${formatCount(count)} more actions were left out.`);
  page.actions = actions;
  settingsChanged();
}

function wireCanvas() {
  const moveTo = (event) => {
    const rect = canvas.getBoundingClientRect();
    const [x, y] = toWorld((event.clientX - rect.left) * devicePixelRatio, (event.clientY - rect.top) * devicePixelRatio);
    page.pointerWorld = [x, y];
    if (page.dragging) {
      // As the host does when an event moves the object: the movement shifts its centre.
      intervene((api, object) => api.SetPosition(object, Math.trunc(x), Math.trunc(y)));
    }
  };
  canvas.addEventListener("pointerdown", (event) => {
    page.dragging = true;
    canvas.setPointerCapture(event.pointerId);
    canvas.classList.add("dragging");
    moveTo(event);
  });
  canvas.addEventListener("pointermove", moveTo);
  const release = () => {
    page.dragging = false;
    canvas.classList.remove("dragging");
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("pointerleave", () => {
    page.pointerWorld = null;
  });
  canvas.addEventListener("keydown", (event) => {
    const by = event.shiftKey ? 10 : 1;
    // One axis at a time, as a host moves an object along x or y, from where the next step
    // would place it: so a key after a drag moves on from the drag.
    const from = () => nextPlacement() || { x: page.module.api.ObjectX(page.live.object), y: page.module.api.ObjectY(page.live.object) };
    const moves = {
      ArrowLeft: (api, object) => api.SetXPosition(object, from().x - by),
      ArrowRight: (api, object) => api.SetXPosition(object, from().x + by),
      ArrowUp: (api, object) => api.SetYPosition(object, from().y - by),
      ArrowDown: (api, object) => api.SetYPosition(object, from().y + by),
    };
    if (moves[event.key]) {
      event.preventDefault();
      intervene(moves[event.key]);
    } else if (event.key === " ") {
      event.preventDefault();
      setPlaying(!page.playing);
    } else if (event.key === ".") {
      setPlaying(false);
      stepLive();
      render();
    }
  });
}

function setPlaying(playing) {
  page.playing = playing;
  const button = $("play");
  button.textContent = playing ? "Pause" : "Play";
  button.setAttribute("aria-pressed", String(playing));
  page.accumulated = 0;
}

function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

const MaxRecordFile = 1 << 20;

// One record file read into the definition; `others` says what else was dropped with it.
async function importRecord(file, others = "") {
  if (file.size > MaxRecordFile) {
    showMessage("record", `${file.name} is far too large for a stored record (${file.size} bytes); the settings are unchanged.${others}`, "error");
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (!page.module.loadRecord(page.definition, bytes)) {
    const version = bytes.length > 0 ? `, version byte ${bytes[0]}` : "";
    showMessage("record", `The module refused ${file.name} (${bytes.length} bytes${version}): a stored record is ` +
      `41 bytes with version byte 0. The settings are unchanged.${others}`, "error");
    return;
  }
  showAllSettings();
  settingsChanged();
  const flags = flagsBeyondSheet() === null ? "" : " Its flags say more than Move at Start: see beside it.";
  showMessage("record", `Loaded the settings from ${file.name}.${flags}${others}`, others || flags ? "warning" : "info");
  // The settings no longer come from the address.
  for (const row of page.rows) {
    if (row.setting) {
      clearMessage(`link:${row.setting}`);
    }
  }
}
