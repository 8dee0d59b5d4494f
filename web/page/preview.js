// The live preview: the movement module's own definition and runtime code, compiled to
// WebAssembly, driven the way the host drives it. Everything the page shows comes from the
// module: the form from its property table and texts, each position from its Move.

// The build writes the module here, as base64, so that the page opens from disk.
const WASM_BASE64 = "__WASM_BASE64__";

// The host's row types in the property table.
const TypeText = 1;
const TypeList = 7;
const TypeCheckBox = 10;
const TypeNumber = 12;
const TypeFolder = 14;
// The table's row fields, as the web host numbers them.
const RowPropId = 0;
const RowNameId = 1;
const RowInfoId = 2;
const RowType = 3;

// The names the command line gives the settings (mvxhost run --set), by property identifier.
// Radius and starting angle are kept unsigned by the definition.
const SettingNames = new Map([
  [0x52004, "moveAtStart"],
  [0x52005, "centreX"],
  [0x52006, "centreY"],
  [0x52007, "radius"],
  [0x52008, "angularVelocity"],
  [0x52009, "startAngle"],
  [0x5200a, "spiralVelocity"],
  [0x5200b, "minSpiralRadius"],
  [0x5200c, "maxSpiralRadius"],
  [0x5200d, "onCompletion"],
]);
const UnsignedSettings = new Set(["radius", "startAngle"]);
// The completion actions, numbered as the module numbers them; any other value is none.
const CompletionStop = 0;
const CompletionReset = 1;
const CompletionReverseMovement = 3;
const CompletionWords = ["stop", "reset", "reverse-spiral", "reverse-movement"];
const SwitchWords = new Map([["on", 1], ["off", 0], ["true", 1], ["false", 0], ["yes", 1], ["no", 0]]);
const DefaultSteps = 100;
const MaxSteps = 1000000;

// The action codes by name, as the command line takes them.
const ActionNames = new Map([
  [2345, "setCentreX"], [2346, "setCentreY"], [2347, "setAngularVelocity"], [2348, "setAngle"],
  [2349, "setRadius"], [2350, "setSpiralVelocity"], [2351, "setMinSpiralRadius"],
  [2352, "setMaxSpiralRadius"], [2353, "setOnCompletion"], [2354, "getCentreX"],
  [2355, "getCentreY"], [2356, "getAngularVelocity"], [2357, "getAngle"], [2358, "getRadius"],
  [2359, "getSpiralVelocity"], [2360, "getMinSpiralRadius"], [2361, "getMaxSpiralRadius"],
]);
const ActionCodes = new Map([...ActionNames].map(([code, name]) => [name, code]));
const FirstGetCode = 2354;

const RadToDeg = 57.29577951471995; // degrees per radian, for the readout only
const LookAheadSteps = 100000;

// ---------------------------------------------------------------------------------------------
// The WebAssembly module and its C interface.

class MovementModule {
  constructor(instance) {
    this.api = instance.exports;
    if (this.api._initialize) {
      this.api._initialize();
    }
  }

  // The memory may grow with any call that allocates: take a fresh view each time.
  bytes() {
    return new Uint8Array(this.api.memory.buffer);
  }

  cString(address) {
    const bytes = this.bytes();
    let end = address;
    while (bytes[end] !== 0) {
      end += 1;
    }
    return new TextDecoder("latin1").decode(bytes.subarray(address, end));
  }

  text(id) {
    const address = this.api.LoadText(id);
    return address ? this.cString(address) : "";
  }

  withBuffer(size, use) {
    const address = this.api.AllocateBuffer(size);
    if (!address) {
      throw new Error("the module is out of memory");
    }
    try {
      return use(address);
    } finally {
      this.api.ReleaseBuffer(address);
    }
  }

  saveRecord(definition) {
    const size = this.api.SaveRecord(definition, 0);
    return this.withBuffer(size, (address) => {
      this.api.SaveRecord(definition, address);
      return this.bytes().slice(address, address + size);
    });
  }

  // True when the definition took the record; it keeps its settings otherwise.
  loadRecord(definition, record) {
    return this.withBuffer(record.length, (address) => {
      this.bytes().set(record, address);
      return this.api.LoadRecord(definition, address, record.length) === 1;
    });
  }

  propertyText(definition, propId) {
    const capacity = 256;
    return this.withBuffer(capacity, (address) => {
      const size = this.api.GetPropertyText(definition, propId, address, capacity);
      return size > 0 && size <= capacity ? this.cString(address) : "";
    });
  }

  // The sheet's rows, read from the module's property table.
  sheetRows() {
    const rows = [];
    const count = this.api.PropertyRows();
    for (let row = 0; row < count; row += 1) {
      const field = (index) => this.api.PropertyRowField(row, index) >>> 0;
      const nameId = field(RowNameId);
      const infoId = field(RowInfoId);
      const entry = {
        propId: field(RowPropId),
        nameId,
        infoId,
        name: this.text(nameId),
        info: infoId ? this.text(infoId) : "",
        type: field(RowType),
        minimum: this.api.PropertyMinimum(row),
        maximum: this.api.PropertyMaximum(row),
        items: [],
        itemIds: [],
      };
      // A list row's items run up to the first 0.
      for (let item = 0, id; (id = this.api.PropertyListItem(row, item)) !== 0; item += 1) {
        entry.itemIds.push(id);
        entry.items.push(this.text(id));
      }
      entry.setting = SettingNames.get(entry.propId) || null;
      rows.push(entry);
    }
    return rows;
  }

  // A setting's value as the definition holds it, unsigned where the definition keeps it so.
  setting(definition, row) {
    if (row.type === TypeCheckBox) {
      return this.api.GetPropertyCheck(definition, row.propId);
    }
    const bits = this.api.GetPropertyNumber(definition, row.propId);
    return UnsignedSettings.has(row.setting) ? bits >>> 0 : bits;
  }

  setSetting(definition, row, value) {
    if (row.type === TypeCheckBox) {
      this.api.SetPropertyCheck(definition, row.propId, value);
    } else {
      this.api.SetPropertyNumber(definition, row.propId, value | 0);
    }
  }

  // The runtime movement's record, for the picture, its markers and the readout.
  snapshot(object) {
    const api = this.api;
    return {
      stopped: api.RuntimeStopped(object),
      onCompletion: api.RuntimeOnCompletion(object),
      centreX: api.RuntimeCentreX(object),
      centreY: api.RuntimeCentreY(object),
      minSpiralRadius: api.RuntimeMinSpiralRadius(object),
      maxSpiralRadius: api.RuntimeMaxSpiralRadius(object),
      angularStep: api.RuntimeAngularStep(object),
      spiralStep: api.RuntimeSpiralStep(object),
      radius: api.RuntimeRadius(object),
      angle: api.RuntimeAngle(object),
    };
  }

  // A runtime movement made and initialised by the definition, as the host does at frame start.
  startRuntime(definition) {
    const object = this.api.CreateRuntime(definition);
    if (!object) {
      throw new Error("the module is out of memory");
    }
    this.api.InitializeRuntime(object, definition);
    return object;
  }
}

async function loadModule() {
  const binary = Uint8Array.from(atob(WASM_BASE64), (c) => c.charCodeAt(0));
  const { instance } = await WebAssembly.instantiate(binary, {});
  return new MovementModule(instance);
}

// ---------------------------------------------------------------------------------------------
// What happened in a step, told from the runtime record before and after it, as mvxhost run
// tells it from the module's read-backs: only a completion action stops, resets or reverses the
// spiral inside Move.

function sameMotion(a, b) {
  return a.centreX === b.centreX && a.centreY === b.centreY &&
    a.minSpiralRadius === b.minSpiralRadius && a.maxSpiralRadius === b.maxSpiralRadius &&
    a.angularStep === b.angularStep && a.spiralStep === b.spiralStep &&
    a.radius === b.radius && a.angle === b.angle;
}

function hasCompletionAction(onCompletion) {
  return onCompletion >= CompletionStop && onCompletion <= CompletionReverseMovement;
}

function oppositeSigns(a, b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

function stepEvent(before, after, moved, initial) {
  if (!moved) {
    return null;
  }
  if (after.stopped) {
    return "stopped";
  }
  if (before.spiralStep === 0) {
    return null;
  }
  if (after.onCompletion === CompletionReset) {
    const inverted = after.minSpiralRadius > after.maxSpiralRadius;
    return sameMotion(after, initial) && (!sameMotion(before, after) || inverted) ? "reset" : null;
  }
  if (oppositeSigns(before.spiralStep, after.spiralStep)) {
    const movement = after.onCompletion === CompletionReverseMovement || oppositeSigns(before.angularStep, after.angularStep);
    return movement ? "movement reversed" : "spiral reversed";
  }
  return null;
}

// ---------------------------------------------------------------------------------------------
// Parsing what an author writes: whole numbers as the command line reads them, settings, steps
// and actions.

function parseWhole(text, minimum, maximum) {
  const match = /^([+-]?)(0[xX][0-9a-fA-F]+|[0-9]+)$/.exec(text.trim());
  if (!match) {
    return null;
  }
  const magnitude = Number(match[2].startsWith("0x") || match[2].startsWith("0X")
    ? parseInt(match[2].slice(2), 16) : parseInt(match[2], 10));
  if (magnitude > 0xffffffff) {
    return null;
  }
  const value = match[1] === "-" ? -magnitude : magnitude;
  return value >= minimum && value <= maximum ? value : null;
}

function parseSettingValue(setting, text) {
  if (setting === "onCompletion" && CompletionWords.includes(text)) {
    return CompletionWords.indexOf(text);
  }
  if (setting === "moveAtStart" && SwitchWords.has(text)) {
    return SwitchWords.get(text);
  }
  if (UnsignedSettings.has(setting) && !text.startsWith("-")) {
    return parseWhole(text, 0, 0xffffffff);
  }
  return parseWhole(text, -0x80000000, 0x7fffffff);
}

function parseCode(text) {
  const trimmed = text.trim();
  return ActionCodes.has(trimmed) ? ActionCodes.get(trimmed) : parseWhole(trimmed, -0x80000000, 0x7fffffff);
}

// Actions as CODE:PARAM@STEP, comma-separated; the good ones, and a message for each bad one.
function parseActions(text, steps) {
  const actions = [];
  const problems = [];
  for (const part of text.split(",").map((p) => p.trim()).filter((p) => p !== "")) {
    const match = /^([^:@]+):([^:@]+)@([^:@]+)$/.exec(part);
    const code = match ? parseCode(match[1]) : null;
    const parameter = match ? parseWhole(match[2], -0x80000000, 0x7fffffff) : null;
    const step = match ? parseWhole(match[3], 1, 0xffffffff) : null;
    if (code === null || parameter === null || step === null) {
      problems.push(`"${part}" is not CODE:PARAM@STEP (a code number or name, a whole parameter, a step from 1)`);
    } else if (step > steps) {
      problems.push(`"${part}" comes after the last step (${steps})`);
    } else {
      actions.push({ code, parameter, step });
    }
  }
  return { actions, problems };
}

// An action as CODE:PARAM@STEP, the form the link and the command line both take.
function formatAction(action) {
  return `${action.code}:${action.parameter}@${action.step}`;
}

function formatActions(actions) {
  return actions.map(formatAction).join(",");
}

// Actions in the order of their steps, the written order within a step.
function scheduleActions(actions) {
  return actions.map((action, index) => ({ action, index }))
    .sort((a, b) => a.action.step - b.action.step || a.index - b.index)
    .map((entry) => entry.action);
}

// ---------------------------------------------------------------------------------------------
// A whole run from step 1, as mvxhost run makes it: a new runtime movement initialised from the
// definition, each action applied before its step, then Move.

function runFromStart(module, definition, steps, actions) {
  const api = module.api;
  const object = module.startRuntime(definition);
  const pending = scheduleActions(actions);
  const lines = ["step,x,y,moving"];
  let next = 0;
  try {
    for (let step = 1; step <= steps; step += 1) {
      for (; next < pending.length && pending[next].step === step; next += 1) {
        api.Action(object, pending[next].code, pending[next].parameter);
      }
      const moving = api.Move(object);
      lines.push(`${step},${api.ObjectX(object)},${api.ObjectY(object)},${moving}`);
    }
  } finally {
    api.DeleteRuntime(object);
  }
  return lines.join("\n") + "\n";
}

// ---------------------------------------------------------------------------------------------
// The page.

const page = {
  module: null,
  definition: 0,
  defaults: new Map(),
  rows: [],
  steps: DefaultSteps,
  actions: [],
  live: null,
  playing: true,
  rate: 60,
  view: { centreX: 0, centreY: 0, scale: 1 },
  dragging: false,
  pointerWorld: null,
};

const $ = (id) => document.getElementById(id);

function showMessage(text, kind = "info") {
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

// --- the form, built from the property table ---

function fieldId(row) {
  return `setting-${row.setting || row.propId.toString(16)}`;
}

function buildForm() {
  const form = $("sheet");
  let group = null;
  for (const row of page.rows) {
    if (row.type === TypeFolder) {
      group = document.createElement("fieldset");
      const legend = document.createElement("legend");
      legend.textContent = row.name;
      legend.dataset.textId = String(row.nameId);
      group.append(legend);
      if (row.info) {
        const info = document.createElement("p");
        info.className = "group-info";
        info.textContent = row.info;
        info.dataset.textId = String(row.infoId);
        group.append(info);
      }
      form.append(group);
      continue;
    }
    const field = document.createElement("div");
    field.className = `field type-${row.type}`;
    const id = fieldId(row);
    const label = document.createElement("label");
    label.htmlFor = id;
    label.textContent = row.name;
    label.dataset.textId = String(row.nameId);
    let control;
    if (row.type === TypeCheckBox) {
      control = document.createElement("input");
      control.type = "checkbox";
      control.addEventListener("change", () => editSetting(row, control.checked ? 1 : 0));
    } else if (row.type === TypeNumber) {
      control = document.createElement("input");
      control.type = "number";
      control.step = "1";
      control.min = String(row.minimum);
      control.max = String(row.maximum);
      control.inputMode = "numeric";
      control.addEventListener("input", () => {
        const value = parseWhole(control.value, row.minimum, row.maximum);
        if (value !== null) {
          editSetting(row, value, { keepInput: true });
        }
      });
      control.addEventListener("change", () => {
        // The host's sheet keeps an edit within the row's range.
        const typed = Number(control.value);
        if (control.value.trim() === "" || !Number.isFinite(typed)) {
          showSetting(row);
          return;
        }
        editSetting(row, Math.min(row.maximum, Math.max(row.minimum, Math.trunc(typed))));
      });
    } else if (row.type === TypeList) {
      control = document.createElement("select");
      row.items.forEach((text, index) => {
        const option = document.createElement("option");
        option.value = String(index);
        option.textContent = text;
        option.dataset.textId = String(row.itemIds[index]);
        control.append(option);
      });
      control.addEventListener("change", () => editSetting(row, Number(control.value)));
    } else if (row.type === TypeText) {
      control = document.createElement("output");
      control.textContent = page.module.propertyText(page.definition, row.propId);
    } else {
      continue; // a row type this page does not show
    }
    control.id = id;
    const help = document.createElement("p");
    help.className = "help";
    help.id = `${id}-help`;
    help.textContent = row.info;
    if (row.infoId) {
      help.dataset.textId = String(row.infoId);
    }
    const warning = document.createElement("p");
    warning.className = "field-warning";
    warning.id = `${id}-warning`;
    warning.hidden = true;
    if (control.tagName !== "OUTPUT") {
      control.setAttribute("aria-describedby", `${help.id} ${warning.id}`);
    }
    if (row.type === TypeCheckBox) {
      field.append(control, label, help, warning);
    } else {
      field.append(label, control, help, warning);
    }
    row.control = control;
    row.warning = warning;
    (group || form).append(field);
  }
}

function rangeWarning(row, value) {
  if (row.type === TypeNumber && (value < row.minimum || value > row.maximum)) {
    return `${value} is outside the sheet's range ${row.minimum} to ${row.maximum}: the host's ` +
      "sheet would not accept it. The module runs it as it is.";
  }
  if (row.type === TypeList && (value < 0 || value >= row.items.length)) {
    return `${value} is none of the sheet's ${row.items.length} choices: the host's sheet would ` +
      "not offer it. The module runs it as it is (no completion action).";
  }
  return "";
}

function showSetting(row) {
  if (!row.setting) {
    return;
  }
  const value = page.module.setting(page.definition, row);
  const control = row.control;
  if (row.type === TypeCheckBox) {
    control.checked = value !== 0;
  } else if (row.type === TypeList) {
    let outside = control.querySelector("option[data-outside]");
    if (value >= 0 && value < row.items.length) {
      if (outside) {
        outside.remove();
      }
      control.value = String(value);
    } else {
      if (!outside) {
        outside = document.createElement("option");
        outside.dataset.outside = "true";
        control.append(outside);
      }
      outside.value = String(value);
      outside.textContent = `${value} (not on the sheet)`;
      control.value = String(value);
    }
  } else {
    control.value = String(value);
  }
  const warning = rangeWarning(row, value);
  row.warning.textContent = warning;
  row.warning.hidden = warning === "";
  control.classList.toggle("outside-range", warning !== "");
}

function showAllSettings() {
  page.rows.forEach(showSetting);
}

function editSetting(row, value, { keepInput = false } = {}) {
  page.module.setSetting(page.definition, row, value);
  if (!keepInput) {
    showSetting(row);
  } else {
    const warning = rangeWarning(row, page.module.setting(page.definition, row));
    row.warning.textContent = warning;
    row.warning.hidden = warning === "";
  }
  settingsChanged();
}

function settingsChanged() {
  restartLive();
  updateLink();
}

// --- the shareable link ---

function settingText(row, value) {
  if (row.setting === "onCompletion" && hasCompletionAction(value)) {
    return CompletionWords[value];
  }
  if (row.setting === "moveAtStart") {
    return value ? "on" : "off";
  }
  return String(value);
}

// The settings that differ from the defaults, as [name, text] in the sheet's order.
function changedSettings() {
  const changed = [];
  for (const row of page.rows) {
    if (!row.setting) {
      continue;
    }
    const value = page.module.setting(page.definition, row);
    if (value !== page.defaults.get(row.setting)) {
      changed.push([row.setting, settingText(row, value)]);
    }
  }
  return changed;
}

function queryText() {
  const parts = changedSettings();
  if (page.steps !== DefaultSteps) {
    parts.push(["steps", String(page.steps)]);
  }
  if (page.actions.length > 0) {
    parts.push(["actions", formatActions(page.actions)]);
  }
  const encode = (text) => encodeURIComponent(text).replace(/%2C/g, ",").replace(/%3A/g, ":").replace(/%40/g, "@");
  return parts.map(([name, value]) => `${name}=${encode(value)}`).join("&");
}

function updateLink() {
  const query = queryText();
  try {
    history.replaceState(null, "", query ? `?${query}` : location.pathname);
  } catch {
    // Some browsers refuse to rewrite a file's address; the link button still works.
  }
  $("command-line").textContent = commandLine();
}

function commandLine() {
  const words = ["wine mvxhost.exe run orvant-circular.mvx"];
  for (const [name, text] of changedSettings()) {
    words.push(`--set ${name}=${text}`);
  }
  words.push(`--steps ${page.steps}`);
  for (const action of page.actions) {
    words.push(`--action ${formatAction(action)}`);
  }
  words.push("--csv run.csv");
  return words.join(" ");
}

// Settings, steps and actions from the address; each malformed value is reported and leaves
// its setting at the default.
function applyQuery(search) {
  const params = new URLSearchParams(search);
  const byName = new Map(page.rows.filter((r) => r.setting).map((r) => [r.setting, r]));
  let actionsText = "";
  for (const [name, text] of params) {
    if (name === "steps") {
      const steps = parseWhole(text, 0, MaxSteps);
      if (steps === null) {
        showMessage(`Link: steps=${text} is not a whole number from 0 to ${MaxSteps}; using ${DefaultSteps}.`, "error");
      } else {
        page.steps = steps;
      }
    } else if (name === "actions") {
      actionsText = text;
    } else if (byName.has(name)) {
      const row = byName.get(name);
      const value = parseSettingValue(name, text);
      if (value === null) {
        showMessage(`Link: ${name}=${text} is not a value for ${row.name}; it keeps its default, ` +
          `${settingText(row, page.defaults.get(name))}.`, "error");
      } else {
        page.module.setSetting(page.definition, row, value);
      }
    } else {
      showMessage(`Link: "${name}" is not a setting; it is ignored.`, "error");
    }
  }
  const { actions, problems } = parseActions(actionsText, page.steps);
  page.actions = actions;
  for (const problem of problems) {
    showMessage(`Link: action ${problem}; it is left out.`, "error");
  }
  $("run-steps").value = String(page.steps);
  $("run-actions").value = actionsText === "" ? "" : formatActions(actions);
}

// --- the live run ---

function restartLive() {
  const module = page.module;
  if (page.live) {
    module.api.DeleteRuntime(page.live.object);
  }
  const object = module.startRuntime(page.definition);
  const initial = module.snapshot(object);
  page.live = {
    object,
    step: 0,
    initial,
    // The record as the last step left it; stale once an action or a control has run since.
    state: initial,
    acted: false,
    pending: scheduleActions(page.actions),
    next: 0,
    xs: new Int32Array(4096),
    ys: new Int32Array(4096),
    count: 0,
    drawn: 0,
    bounds: null,
    markers: [],
    reversal: null,
    moving: 0,
    edge: undefined,
  };
  page.accumulated = 0;
  fitView();
}

function addTrailPoint(x, y) {
  const live = page.live;
  if (live.count === live.xs.length) {
    const xs = new Int32Array(live.xs.length * 2);
    const ys = new Int32Array(live.ys.length * 2);
    xs.set(live.xs);
    ys.set(live.ys);
    live.xs = xs;
    live.ys = ys;
  }
  live.xs[live.count] = x;
  live.ys[live.count] = y;
  live.count += 1;
  const b = live.bounds;
  live.bounds = b
    ? { minX: Math.min(b.minX, x), maxX: Math.max(b.maxX, x), minY: Math.min(b.minY, y), maxY: Math.max(b.maxY, y) }
    : { minX: x, maxX: x, minY: y, maxY: y };
}

function stepLive() {
  const { api } = page.module;
  const live = page.live;
  const step = live.step + 1;
  for (; live.next < live.pending.length && live.pending[live.next].step === step; live.next += 1) {
    const action = live.pending[live.next];
    api.Action(live.object, action.code, action.parameter);
    live.edge = undefined;
    live.acted = true;
  }
  const before = live.acted ? page.module.snapshot(live.object) : live.state;
  const moved = api.Move(live.object);
  const x = api.ObjectX(live.object);
  const y = api.ObjectY(live.object);
  live.step = step;
  live.moving = moved;
  if (moved) {
    addTrailPoint(x, y);
    if (live.reversal) {
      live.markers.push({ ...live.reversal, x, y });
      live.reversal = null;
    }
  }
  const after = page.module.snapshot(live.object);
  live.state = after;
  live.acted = false;
  const event = stepEvent(before, after, moved, live.initial);
  if (event === "stopped" || event === "reset") {
    live.markers.push({ kind: event, step, x, y });
  } else if (event) {
    live.reversal = { kind: event, step };
  }
  if (event) {
    live.edge = undefined;
  }
}

// The step at which the spiral next leaves its band, found by stepping a copy of the running
// movement with the module's own Move and telling each step as the live run tells it; null when
// there is no spiral or no edge within reach. The state is the live movement's record now.
function bandEdge(state) {
  const live = page.live;
  if (live.edge !== undefined) {
    return live.edge;
  }
  const module = page.module;
  const { api } = module;
  live.edge = null;
  if (state.spiralStep === 0 || state.stopped) {
    return live.edge;
  }
  const copy = api.CloneRuntime(live.object);
  if (!copy) {
    return live.edge;
  }
  try {
    const nextAction = live.next < live.pending.length ? live.pending[live.next].step : Infinity;
    const limit = Math.min(LookAheadSteps, nextAction - live.step - 1);
    let before = module.snapshot(copy);
    for (let ahead = 1; ahead <= limit; ahead += 1) {
      const moved = api.Move(copy);
      const after = module.snapshot(copy);
      const kind = stepEvent(before, after, moved, live.initial);
      if (kind) {
        live.edge = { step: live.step + ahead, kind };
        break;
      }
      before = after;
    }
  } finally {
    api.DeleteRuntime(copy);
  }
  return live.edge;
}

// --- the picture ---

const canvas = $("view");
const context = canvas.getContext("2d");
const trailLayer = document.createElement("canvas");
const trailContext = trailLayer.getContext("2d");
const colours = {
  background: "#fbfcfe",
  grid: "#e6eaf0",
  axis: "#c5ccd8",
  band: "rgba(79, 125, 243, 0.10)",
  bandEdge: "rgba(79, 125, 243, 0.45)",
  circle: "rgba(32, 41, 58, 0.25)",
  trail: "#4f7df3",
  centre: "#20293a",
  object: "#f26b3a",
  stopped: "#d63a3a",
  reset: "#2f9e6b",
  reversed: "#9b5de5",
  label: "#5b6577",
};

function motionExtent() {
  const live = page.live;
  const s = live.initial;
  let reach = Math.abs(s.radius);
  if (s.spiralStep !== 0) {
    reach = Math.max(reach, Math.min(Math.max(s.maxSpiralRadius, s.minSpiralRadius), 20000));
  }
  reach = Math.max(reach, 10);
  let box = { minX: s.centreX - reach, maxX: s.centreX + reach, minY: s.centreY - reach, maxY: s.centreY + reach };
  const b = live.bounds;
  if (b) {
    box = {
      minX: Math.min(box.minX, b.minX), maxX: Math.max(box.maxX, b.maxX),
      minY: Math.min(box.minY, b.minY), maxY: Math.max(box.maxY, b.maxY),
    };
  }
  return box;
}

function fitView() {
  const box = motionExtent();
  const width = canvas.width || 1;
  const height = canvas.height || 1;
  const spanX = Math.max(box.maxX - box.minX, 1);
  const spanY = Math.max(box.maxY - box.minY, 1);
  page.view = {
    centreX: (box.minX + box.maxX) / 2,
    centreY: (box.minY + box.maxY) / 2,
    scale: Math.min(width / spanX, height / spanY) * 0.86,
  };
  redrawTrail();
}

function toCanvas(x, y) {
  const v = page.view;
  return [(x - v.centreX) * v.scale + canvas.width / 2, (y - v.centreY) * v.scale + canvas.height / 2];
}

function toWorld(px, py) {
  const v = page.view;
  return [(px - canvas.width / 2) / v.scale + v.centreX, (py - canvas.height / 2) / v.scale + v.centreY];
}

function insideView(x, y) {
  const [px, py] = toCanvas(x, y);
  const margin = 4 * devicePixelRatio;
  return px >= margin && py >= margin && px <= canvas.width - margin && py <= canvas.height - margin;
}

function redrawTrail() {
  trailLayer.width = canvas.width;
  trailLayer.height = canvas.height;
  if (page.live) {
    page.live.drawn = 0;
    extendTrail();
  }
}

// Draws the points not yet on the trail layer; the path breaks where a position wraps at the
// host's 16-bit limit.
function extendTrail() {
  const live = page.live;
  if (live.count - live.drawn < 1) {
    return;
  }
  const ctx = trailContext;
  ctx.strokeStyle = colours.trail;
  ctx.lineWidth = 1.6 * devicePixelRatio;
  ctx.lineJoin = "round";
  ctx.lineCap = "round";
  ctx.beginPath();
  let start = Math.max(live.drawn - 1, 0);
  let [px, py] = toCanvas(live.xs[start], live.ys[start]);
  ctx.moveTo(px, py);
  for (let i = start + 1; i < live.count; i += 1) {
    const [qx, qy] = toCanvas(live.xs[i], live.ys[i]);
    if (Math.abs(live.xs[i] - live.xs[i - 1]) > 32768 || Math.abs(live.ys[i] - live.ys[i - 1]) > 32768) {
      ctx.moveTo(qx, qy);
    } else {
      ctx.lineTo(qx, qy);
    }
    px = qx;
    py = qy;
  }
  if (live.count === 1) {
    ctx.lineTo(px + 0.01, py);
  }
  ctx.stroke();
  live.drawn = live.count;
}

function gridSpacing() {
  const target = 70 * devicePixelRatio / page.view.scale;
  const power = 10 ** Math.floor(Math.log10(target));
  for (const step of [1, 2, 5, 10]) {
    if (step * power >= target) {
      return step * power;
    }
  }
  return 10 * power;
}

function drawGrid() {
  const ctx = context;
  const spacing = gridSpacing();
  const [left, top] = toWorld(0, 0);
  const [right, bottom] = toWorld(canvas.width, canvas.height);
  ctx.lineWidth = 1;
  ctx.font = `${11 * devicePixelRatio}px system-ui, sans-serif`;
  ctx.fillStyle = colours.label;
  for (let x = Math.ceil(left / spacing) * spacing; x <= right; x += spacing) {
    const [px] = toCanvas(x, 0);
    ctx.strokeStyle = x === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(Math.round(px) + 0.5, 0);
    ctx.lineTo(Math.round(px) + 0.5, canvas.height);
    ctx.stroke();
    ctx.fillText(String(x), px + 3 * devicePixelRatio, canvas.height - 5 * devicePixelRatio);
  }
  for (let y = Math.ceil(top / spacing) * spacing; y <= bottom; y += spacing) {
    const [, py] = toCanvas(0, y);
    ctx.strokeStyle = y === 0 ? colours.axis : colours.grid;
    ctx.beginPath();
    ctx.moveTo(0, Math.round(py) + 0.5);
    ctx.lineTo(canvas.width, Math.round(py) + 0.5);
    ctx.stroke();
    ctx.fillText(String(y), 4 * devicePixelRatio, py - 4 * devicePixelRatio);
  }
}

function drawMarker(marker) {
  const ctx = context;
  const [px, py] = toCanvas(marker.x, marker.y);
  const r = 6 * devicePixelRatio;
  ctx.lineWidth = 2 * devicePixelRatio;
  if (marker.kind === "stopped") {
    ctx.fillStyle = colours.stopped;
    ctx.fillRect(px - r, py - r, 2 * r, 2 * r);
  } else if (marker.kind === "reset") {
    ctx.strokeStyle = colours.reset;
    ctx.beginPath();
    ctx.arc(px, py, r, 0, 2 * Math.PI);
    ctx.stroke();
  } else {
    ctx.fillStyle = colours.reversed;
    ctx.beginPath();
    ctx.moveTo(px, py - r);
    ctx.lineTo(px + r, py);
    ctx.lineTo(px, py + r);
    ctx.lineTo(px - r, py);
    ctx.closePath();
    ctx.fill();
  }
}

function draw(state = page.module.snapshot(page.live.object)) {
  const ctx = context;
  const live = page.live;
  const { api } = page.module;
  ctx.fillStyle = colours.background;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  drawGrid();
  const [cx, cy] = toCanvas(state.centreX, state.centreY);
  const scale = page.view.scale;
  if (state.spiralStep !== 0) {
    const inner = Math.max(state.minSpiralRadius, 0) * scale;
    const outer = Math.max(state.maxSpiralRadius, 0) * scale;
    ctx.fillStyle = colours.band;
    ctx.beginPath();
    ctx.arc(cx, cy, Math.max(inner, outer), 0, 2 * Math.PI);
    ctx.arc(cx, cy, Math.min(inner, outer), 0, 2 * Math.PI, true);
    ctx.fill("evenodd");
    ctx.strokeStyle = colours.bandEdge;
    ctx.setLineDash([6 * devicePixelRatio, 4 * devicePixelRatio]);
    ctx.lineWidth = 1 * devicePixelRatio;
    for (const r of [inner, outer]) {
      ctx.beginPath();
      ctx.arc(cx, cy, r, 0, 2 * Math.PI);
      ctx.stroke();
    }
    ctx.setLineDash([]);
  }
  ctx.strokeStyle = colours.circle;
  ctx.lineWidth = 1 * devicePixelRatio;
  ctx.beginPath();
  ctx.arc(cx, cy, Math.abs(state.radius) * scale, 0, 2 * Math.PI);
  ctx.stroke();
  ctx.drawImage(trailLayer, 0, 0);
  const arm = 7 * devicePixelRatio;
  ctx.strokeStyle = colours.centre;
  ctx.lineWidth = 2 * devicePixelRatio;
  ctx.beginPath();
  ctx.moveTo(cx - arm, cy);
  ctx.lineTo(cx + arm, cy);
  ctx.moveTo(cx, cy - arm);
  ctx.lineTo(cx, cy + arm);
  ctx.stroke();
  for (const marker of live.markers) {
    drawMarker(marker);
  }
  if (live.step > 0) {
    const [ox, oy] = toCanvas(api.ObjectX(live.object), api.ObjectY(live.object));
    ctx.fillStyle = colours.object;
    ctx.strokeStyle = "#ffffff";
    ctx.lineWidth = 2 * devicePixelRatio;
    ctx.beginPath();
    ctx.arc(ox, oy, 7 * devicePixelRatio, 0, 2 * Math.PI);
    ctx.fill();
    ctx.stroke();
  }
  if (page.pointerWorld) {
    const [wx, wy] = page.pointerWorld;
    const text = `(${Math.trunc(wx)}, ${Math.trunc(wy)})`;
    ctx.font = `${12 * devicePixelRatio}px ui-monospace, monospace`;
    ctx.fillStyle = colours.label;
    ctx.textAlign = "right";
    ctx.fillText(text, canvas.width - 8 * devicePixelRatio, 16 * devicePixelRatio);
    ctx.textAlign = "left";
  }
}

// --- the readout ---

const readoutFields = [
  ["step", "Step"],
  ["position", "Position"],
  ["radius", "Radius"],
  ["angle", "Angle"],
  ["moving", "Moving"],
  ["speed", "Speed"],
  ["edge", "Band edge"],
];

function buildReadout() {
  const list = $("readout");
  for (const [key, title] of readoutFields) {
    const wrapper = document.createElement("div");
    const term = document.createElement("dt");
    term.textContent = title;
    const value = document.createElement("dd");
    value.id = `readout-${key}`;
    wrapper.append(term, value);
    list.append(wrapper);
  }
}

function edgeText(state) {
  if (state.spiralStep === 0) {
    return "no spiral";
  }
  if (state.stopped) {
    return "stopped";
  }
  // Without a completion action the spiral runs past its band and no step could be found.
  if (!hasCompletionAction(state.onCompletion)) {
    return "no completion action";
  }
  const edge = bandEdge(state);
  if (!edge) {
    return `not within ${LookAheadSteps.toLocaleString("en")} steps`;
  }
  const what = { stopped: "stops", reset: "resets", "spiral reversed": "spiral turns", "movement reversed": "turns back" }[edge.kind];
  return `step ${edge.step} (${what})`;
}

function setText(id, text) {
  const element = $(id);
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

function updateReadout(state = page.module.snapshot(page.live.object)) {
  const live = page.live;
  const { api } = page.module;
  const speed = String(api.GetSpeed(live.object));
  setText("readout-step", String(live.step));
  setText("readout-position", live.step > 0 ? `(${api.ObjectX(live.object)}, ${api.ObjectY(live.object)})` : "not placed yet");
  setText("readout-radius", `${state.radius.toFixed(2)} px`);
  setText("readout-angle", `${(state.angle * RadToDeg).toFixed(2)}°`);
  setText("readout-moving", live.step === 0 ? (state.stopped ? "no (stopped)" : "yes") : (live.moving ? "yes" : "no"));
  setText("readout-speed", speed);
  setText("readout-edge", edgeText(state));
  setText("speed-readback", speed);
  for (const [code, cell] of page.getterCells) {
    setText(cell.id, String(api.Action(live.object, code, 0)));
  }
}

// --- the controls that act on the running movement ---

function buildActionTables() {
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

function wireControls() {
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

// --- the frame loop ---

let lastFrame = 0;

function frame(time) {
  const elapsed = lastFrame ? Math.min(time - lastFrame, 100) : 0;
  lastFrame = time;
  if (page.playing) {
    page.accumulated += (elapsed * page.rate) / 1000;
    const steps = Math.floor(page.accumulated);
    page.accumulated -= steps;
    for (let i = 0; i < steps; i += 1) {
      stepLive();
    }
  }
  render();
  requestAnimationFrame(frame);
}

function render() {
  const live = page.live;
  if (live.count > 0 && !insideView(live.xs[live.count - 1], live.ys[live.count - 1])) {
    fitView();
  } else {
    extendTrail();
  }
  // The picture and the readout show the same record.
  const state = page.module.snapshot(live.object);
  draw(state);
  updateReadout(state);
}

function resizeCanvas() {
  const rect = canvas.getBoundingClientRect();
  const width = Math.max(1, Math.round(rect.width * devicePixelRatio));
  const height = Math.max(1, Math.round(rect.height * devicePixelRatio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    if (page.live) {
      fitView();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The test interface and start-up.

function csv() {
  return runFromStart(page.module, page.definition, page.steps, page.actions);
}

function recordHex() {
  return Array.from(page.module.saveRecord(page.definition), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function start() {
  page.module = await loadModule();
  const module = page.module;
  page.definition = module.api.CreateDefinition();
  page.rows = module.sheetRows();
  for (const row of page.rows) {
    if (row.setting) {
      page.defaults.set(row.setting, module.setting(page.definition, row));
    }
  }
  const address = module.api.MovementName();
  const name = address ? module.cString(address) : "";
  if (name) {
    $("movement-name").textContent = name;
    document.title = `${name}: live preview`;
  }
  buildForm();
  buildReadout();
  buildActionTables();
  applyQuery(location.search);
  showAllSettings();
  wireControls();
  resizeCanvas();
  new ResizeObserver(resizeCanvas).observe(canvas);
  restartLive();
  updateLink();
  render();
  requestAnimationFrame(frame);
}

const ready = start();
ready.catch((error) => showMessage(`The preview could not start: ${error.message}`, "error"));

window.circularPreview = {
  ready,
  csv,
  recordHex,
  // Runs the live movement on by that many steps at once, as if played.
  advance(steps) {
    for (let i = 0; i < steps; i += 1) {
      stepLive();
    }
    render();
  },
  step: () => page.live.step,
};
