// The controls: the host calls on the running movement (stop, start, reverse, speed, any action,
// dragging and the arrow keys on the canvas), play, step and rate, the run for export and link,
// and the imports and exports of records, CSV and pictures.

import { ActionNames, FirstGetCode, parseActions, parseCode, parseWhole } from "./author_text.js";
import { render } from "./frame_loop.js";
import { updateLink } from "./link.js";
import { restartLive, stepLive } from "./live_run.js";
import { showMessage } from "./messages.js";
import { MaxSteps, page, $ } from "./page_state.js";
import { updateReadout } from "./readout.js";
import { settingsChanged, showAllSettings } from "./sheet_form.js";
import { canvas, draw, fitView, toWorld } from "./view.js";
import { csv } from "./whole_run.js";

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
      input.type = "number";
      input.value = "0";
      input.id = `action-${code}`;
      input.setAttribute("aria-label", `Parameter for ${name} (${code})`);
      paramCell.append(input);
      const buttonCell = document.createElement("td");
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = "Apply";
      button.setAttribute("aria-label", `Apply ${name} (${code})`);
      button.addEventListener("click", () => {
        const parameter = parseWhole(input.value, -0x80000000, 0x7fffffff);
        if (parameter === null) {
          showMessage(`${name}: "${input.value}" is not a whole 32-bit number.`, "error");
          return;
        }
        intervene(() => page.module.api.Action(page.live.object, code, parameter));
      });
      buttonCell.append(button);
      row.append(paramCell, buttonCell);
      setBody.append(row);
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

// A host call between two steps; the look-ahead starts again from the new state.
function intervene(call) {
  const result = call();
  page.live.edge = undefined;
  page.live.acted = true;
  updateReadout();
  return result;
}

export function wireControls() {
  const api = () => page.module.api;
  const object = () => page.live.object;
  $("control-stop").addEventListener("click", () => intervene(() => api().Stop(object())));
  $("control-start").addEventListener("click", () => intervene(() => api().Start(object())));
  $("control-reverse").addEventListener("click", () => intervene(() => api().Reverse(object())));
  $("control-speed").addEventListener("click", () => {
    const speed = parseWhole($("speed-value").value, -0x80000000, 0x7fffffff);
    if (speed === null) {
      showMessage(`Set speed: "${$("speed-value").value}" is not a whole 32-bit number.`, "error");
      return;
    }
    intervene(() => api().SetSpeed(object(), speed));
  });
  $("any-apply").addEventListener("click", () => {
    const code = parseCode($("any-code").value);
    const parameter = parseWhole($("any-parameter").value, -0x80000000, 0x7fffffff);
    if (code === null || parameter === null) {
      showMessage("Action: the code and the parameter must be whole 32-bit numbers.", "error");
      return;
    }
    $("any-result").textContent = String(intervene(() => api().Action(object(), code, parameter)));
  });

  $("play").addEventListener("click", () => setPlaying(!page.playing));
  $("step-once").addEventListener("click", () => {
    setPlaying(false);
    stepLive();
    render();
  });
  $("restart").addEventListener("click", () => restartLive());
  $("fit-view").addEventListener("click", () => fitView());
  const setRate = (value) => {
    const rate = Math.min(240, Math.max(1, Math.round(Number(value)) || 60));
    page.rate = rate;
    $("rate").value = String(rate);
    $("rate-number").value = String(rate);
  };
  $("rate").addEventListener("input", () => setRate($("rate").value));
  $("rate-number").addEventListener("change", () => setRate($("rate-number").value));

  $("run-steps").addEventListener("change", () => {
    const steps = parseWhole($("run-steps").value, 0, MaxSteps);
    if (steps === null) {
      showMessage(`Steps: "${$("run-steps").value}" is not a whole number from 0 to ${MaxSteps}.`, "error");
      $("run-steps").value = String(page.steps);
      return;
    }
    page.steps = steps;
    readRunActions();
  });
  $("run-actions").addEventListener("change", readRunActions);

  $("copy-link").addEventListener("click", async () => {
    updateLink();
    try {
      await navigator.clipboard.writeText(location.href);
      showMessage("The link to these settings is on the clipboard.");
    } catch {
      showMessage(`Link to these settings: ${location.href}`);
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
    const file = event.dataTransfer.files[0];
    if (file) {
      await importRecord(file);
    }
  });

  wireCanvas();
}

function readRunActions() {
  const { actions, problems } = parseActions($("run-actions").value, page.steps);
  const warning = $("run-actions-warning");
  warning.textContent = problems.join("; ");
  warning.hidden = problems.length === 0;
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
      intervene(() => page.module.api.SetPosition(page.live.object, Math.trunc(x), Math.trunc(y)));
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
    const { api } = page.module;
    const object = page.live.object;
    // One axis at a time, as a host moves an object along x or y.
    const moves = {
      ArrowLeft: () => api.SetXPosition(object, api.ObjectX(object) - by),
      ArrowRight: () => api.SetXPosition(object, api.ObjectX(object) + by),
      ArrowUp: () => api.SetYPosition(object, api.ObjectY(object) - by),
      ArrowDown: () => api.SetYPosition(object, api.ObjectY(object) + by),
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

async function importRecord(file) {
  if (file.size > MaxRecordFile) {
    showMessage(`${file.name} is far too large for a stored record (${file.size} bytes); the settings are unchanged.`, "error");
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (!page.module.loadRecord(page.definition, bytes)) {
    const version = bytes.length > 0 ? `, version byte ${bytes[0]}` : "";
    showMessage(`The module refused ${file.name} (${bytes.length} bytes${version}): a stored record is ` +
      "41 bytes with version byte 0. The settings are unchanged.", "error");
    return;
  }
  showAllSettings();
  settingsChanged();
  showMessage(`Loaded the settings from ${file.name}.`);
}
