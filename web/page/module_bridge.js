// The bridge to the movement module, the one part of the page that talks to the WebAssembly: the
// inlined module loaded and started, and its C interface in the page's terms. The module gives
// the page all of the authors' words and rules (ScenarioVocabulary): the settings and which are
// unsigned, the completion and switch words, the action codes and the host's controls with their
// forms, the limits, and the property table's row types and fields. It parses every number,
// setting, event and link the page reads, formats the link and the command line, does each event
// to a runtime movement and tells what each step did. It says the author's units: what the
// velocities mean at the game's frame rate, when the spiral leaves its band, times in seconds and
// the value to type for a wanted turn, in mvxhost's words. Texts cross as UTF-8 in buffers the
// module allocates; answers come back as JSON texts.

// The build writes the module here, as base64, so that the page opens from disk.
const WASM_BASE64 = "__WASM_BASE64__";

class MovementModule {
  // `compiled`: the WebAssembly module the instance is of, for a worker to start another.
  constructor(instance, compiled = null) {
    this.api = instance.exports;
    this.compiled = compiled;
    if (this.api._initialize) {
      this.api._initialize();
    }
    this.vocabulary = this.json(() => this.api.ScenarioVocabulary());
    // The property table's row types by the names the vocabulary gives them.
    this.rowKinds = new Map(
      Object.entries(this.vocabulary.rowTypes).map(([kind, type]) => [type, kind]),
    );
    this.settingsByProperty = new Map(
      this.vocabulary.settings.map((setting) => [setting.propId, setting]),
    );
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

  movementName() {
    const address = this.api.MovementName();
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

  // Calls an export with each text as (address, length) in UTF-8, and reads the JSON it answers.
  json(call, ...texts) {
    const encoder = new TextEncoder();
    const buffers = [];
    try {
      for (const text of texts) {
        const bytes = encoder.encode(text);
        const address = this.api.AllocateBuffer(bytes.length);
        if (!address) {
          throw new Error("the module is out of memory");
        }
        buffers.push(address);
        this.bytes().set(bytes, address);
        buffers.push(bytes.length);
      }
      const answer = call(...buffers);
      if (!answer) {
        throw new Error("the module is out of memory");
      }
      try {
        return JSON.parse(this.cString(answer));
      } finally {
        this.api.ReleaseBuffer(answer);
      }
    } finally {
      for (let i = 0; i < buffers.length; i += 2) {
        this.api.ReleaseBuffer(buffers[i]);
      }
    }
  }

  // The definition the sheet edits, with the default settings.
  createDefinition() {
    const definition = this.api.CreateDefinition();
    if (!definition) {
      throw new Error("the module is out of memory");
    }
    return definition;
  }

  deleteDefinition(definition) {
    this.api.DeleteDefinition(definition);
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

  // The stored flags word whole, of which the sheet's Move at Start shows one bit.
  definitionFlags(definition) {
    return this.api.DefinitionFlags(definition) >>> 0;
  }

  propertyText(definition, propId) {
    const capacity = 256;
    return this.withBuffer(capacity, (address) => {
      const size = this.api.GetPropertyText(definition, propId, address, capacity);
      return size > 0 && size <= capacity ? this.cString(address) : "";
    });
  }

  // The sheet's rows, read from the module's property table: each with its kind ("number",
  // "list", "checkBox", "text", "folder") and, where it carries one, its setting.
  sheetRows() {
    const { rowFields } = this.vocabulary;
    const rows = [];
    const count = this.api.PropertyRows();
    for (let row = 0; row < count; row += 1) {
      const field = (index) => this.api.PropertyRowField(row, index) >>> 0;
      const nameId = field(rowFields.nameId);
      const infoId = field(rowFields.infoId);
      const propId = field(rowFields.propId);
      const type = field(rowFields.type);
      const entry = {
        propId,
        nameId,
        infoId,
        name: this.text(nameId),
        info: infoId ? this.text(infoId) : "",
        type,
        kind: this.rowKinds.get(type) || null,
        minimum: this.api.PropertyMinimum(row),
        maximum: this.api.PropertyMaximum(row),
        items: [],
        itemIds: [],
        setting: this.settingsByProperty.get(propId) || null,
      };
      // A list row's items run up to the first 0.
      for (let item = 0, id; (id = this.api.PropertyListItem(row, item)) !== 0; item += 1) {
        entry.itemIds.push(id);
        entry.items.push(this.text(id));
      }
      rows.push(entry);
    }
    return rows;
  }

  // A setting's value as the definition holds it, unsigned where the definition keeps it so.
  setting(definition, row) {
    if (row.kind === "checkBox") {
      return this.api.GetPropertyCheck(definition, row.propId);
    }
    const bits = this.api.GetPropertyNumber(definition, row.propId);
    return row.setting && row.setting.unsigned ? bits >>> 0 : bits;
  }

  setSetting(definition, row, value) {
    if (row.kind === "checkBox") {
      this.api.SetPropertyCheck(definition, row.propId, value);
    } else {
      this.api.SetPropertyNumber(definition, row.propId, value | 0);
    }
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

  // A copy that carries on from exactly where the object stands; null when memory is exhausted.
  cloneRuntime(object) {
    return this.api.CloneRuntime(object) || null;
  }

  deleteRuntime(object) {
    this.api.DeleteRuntime(object);
  }

  // One Move: whether it moved, and what the step did, as the index of its words in the
  // vocabulary's stepEvents (0: nothing to mark).
  stepRuntime(object) {
    const result = this.api.StepRuntime(object);
    return { moved: result & 1, kind: result >> 1 };
  }

  // Where the host's record has the object.
  position(object) {
    return { x: this.api.ObjectX(object), y: this.api.ObjectY(object) };
  }

  getSpeed(object) {
    return this.api.GetSpeed(object);
  }

  // A getter's value now, for the readout: reading changes nothing.
  readCode(object, code) {
    return this.api.Action(object, code, 0);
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

  // A link's query (or a whole address) applied to the definition: its record loaded, then its
  // settings; answers the steps, the events with the order they apply in, the formation of its
  // objects and the problems.
  applyQuery(definition, text) {
    return this.json(
      (address, length) => this.api.ApplyQueryText(definition, address, length),
      text,
    );
  }

  // A link's query read without a definition: as applyQuery answers, nothing applied.
  parseQuery(text) {
    return this.json((address, length) => this.api.ParseQueryText(address, length), text);
  }

  // The definition made object `object`'s (from 1) of the formation a query's objects=,
  // spread=, spreadRadius= and N.NAME= keys write: { settings, problems }.
  applyObjectSettings(definition, formationQuery, object) {
    return this.json(
      (address, length) => this.api.ApplyObjectSettings(definition, address, length, object),
      formationQuery,
    );
  }

  // What a link's query (or a whole address) would refuse, read into a definition of its own:
  // the problems, none when all of it reads.
  queryProblems(text) {
    const scratch = this.createDefinition();
    try {
      return this.applyQuery(scratch, text).problems;
    } finally {
      this.api.DeleteDefinition(scratch);
    }
  }

  // Events separated by commas, their times at the frame rate, those after the last step left
  // out; or, whole, taken whole or not at all, the problems then saying that they are refused.
  parseEventList(text, steps, framesPerSecond, whole = false) {
    const fps = frameRate(framesPerSecond);
    return this.json(
      (address, length) => this.api.ParseEventListText(address, length, steps, whole ? 1 : 0, fps),
      text,
    );
  }

  // A run's length as typed: steps, or a time at the frame rate ("8s"): { value } or { problem }.
  parseSteps(text, framesPerSecond) {
    const fps = frameRate(framesPerSecond);
    return this.json((address, length) => this.api.ParseStepsText(address, length, fps), text);
  }

  // A typed whole number within the range: { value } or { problem }, the problem quoting it.
  parseNumber(text, minimum, maximum) {
    return this.json(
      (address, length) => this.api.ParseNumberText(address, length, minimum, maximum),
      text,
    );
  }

  // The scenario written back: { query, events, commandLine, commandLineWine, needsRecord,
  // problems }.
  formatScenario(definition, steps, framesPerSecond, eventsText) {
    return this.json(
      (address, length) =>
        this.api.FormatScenarioText(definition, steps, framesPerSecond, address, length),
      eventsText,
    );
  }

  // The same, for several objects: the formation as a query's keys write it.
  formatFormation(definition, steps, framesPerSecond, eventsText, formationQuery) {
    return this.json(
      (address, length, formationAt, formationLength) =>
        this.api.FormatFormationText(
          definition,
          steps,
          framesPerSecond,
          address,
          length,
          formationAt,
          formationLength,
        ),
      eventsText,
      formationQuery,
    );
  }

  // The scenario as the file mvxhost run --scenario reads, the command in it naming the file
  // `name`: { file, problems }.
  scenarioFile(definition, steps, framesPerSecond, eventsText, name) {
    return this.json(
      (address, length, nameAddress, nameLength) =>
        this.api.FormatScenarioFileText(
          definition,
          steps,
          framesPerSecond,
          address,
          length,
          nameAddress,
          nameLength,
        ),
      eventsText,
      name,
    );
  }

  // The link that opens a scenario file: its own link line's, else `base`'s settings, steps and
  // frame rate, with the file's events: { query, linked, problems }.
  scenarioFileQuery(text, base) {
    return this.json(
      (address, length, baseAddress, baseLength) =>
        this.api.ReadScenarioFileText(address, length, baseAddress, baseLength),
      text,
      base,
    );
  }

  // The author's picture of a scenario given as its link query: the very SVG bytes that
  // `mvxhost run --svg` writes for the scenario's command line, with its size and the mapping of
  // a game point to the picture's pixels, for frames drawn over it. `ticks`: the time between
  // the trail's tick marks in the vocabulary's forms ("1s", or steps), "" for none. Answers
  // { svg, width, height, toPicture(x, y) -> [px, py], colours } or { problems: [{ kind, text }] };
  // colours: each object's "#rrggbb" in the picture, object 1 first, for frames drawn over it.
  picture(query, { ticks = "" } = {}) {
    return shapedPicture(this.pictureAnswer(query, ticks));
  }

  // The module's answer for the picture as it gives it, plain data that a worker can send:
  // shapedPicture makes it the picture that picture() gives.
  pictureAnswer(query, ticks = "") {
    return this.json(
      (address, length, ticksAddress, ticksLength) =>
        this.api.PictureText(address, length, ticksAddress, ticksLength),
      query,
      String(ticks),
    );
  }

  // Object `number`'s colour (from 1) in every picture the module draws: "#rrggbb".
  objectColour(number) {
    return this.cString(this.api.ObjectColour(number));
  }

  // What the sheet's velocities mean at the frame rate, as mvxhost info says it below their
  // rows: [{ propId, text }].
  velocityMeanings(definition, framesPerSecond) {
    return this.json(() => this.api.VelocityMeaningText(definition, framesPerSecond));
  }

  // When the spiral of the definition first leaves its band, found by running the module:
  // { propId, text } (text "" without a spiral). Up to a million steps of the module.
  bandEdgeMeaning(definition, framesPerSecond) {
    return this.json(() => this.api.BandEdgeText(definition, framesPerSecond));
  }

  // What the running movement's own velocities mean now: { angular, spiral }.
  liveMeaning(object, framesPerSecond) {
    return this.json(() => this.api.LiveMeaningText(object, framesPerSecond));
  }

  // The angle of the position shown, beside what getAngle reads now: { text }.
  angleShown(object) {
    return this.json(() => this.api.AngleText(object));
  }

  // Steps as seconds at the frame rate: { seconds, framesPerSecond }, both texts.
  timeText(steps, framesPerSecond) {
    return this.json(() => this.api.TimeText(steps, framesPerSecond));
  }

  // The value to type for one turn in the time typed (seconds per turn, or turns per second):
  // { propId, possible, text, choices: [{ value, text }] } or { problem }.
  wantedTurn(text, perSecond, clockwise, framesPerSecond) {
    return this.json(
      (address, length) =>
        this.api.WantedTurnText(
          address,
          length,
          perSecond ? 1 : 0,
          clockwise ? 1 : 0,
          framesPerSecond,
        ),
      text,
    );
  }

  // The spiral that takes the radius from one value to another in the time typed: { propId,
  // possible, text, settings: [{ propId, value }], choices: [{ value, text }] } or { problem,
  // field } (field "from", "to" or "seconds").
  wantedSpiral(from, to, seconds, framesPerSecond) {
    return this.json(
      (fromAt, fromLength, toAt, toLength, secondsAt, secondsLength) =>
        this.api.WantedSpiralText(
          fromAt,
          fromLength,
          toAt,
          toLength,
          secondsAt,
          secondsLength,
          framesPerSecond,
        ),
      from,
      to,
      seconds,
    );
  }

  // An event's text done to the runtime movement now: { event, result, readBack, line, warning }
  // or { problem }; its time and its line's at the frame rate.
  applyEvent(object, text, framesPerSecond) {
    const fps = frameRate(framesPerSecond);
    return this.json(
      (address, length) => this.api.ApplyEventText(object, address, length, fps),
      text,
    );
  }

  // The event of that name with its arguments at that step, done to the runtime movement now;
  // written for object `target` (from 1), or for every object (0).
  applyEventAt(object, name, step, args, framesPerSecond, target = 0) {
    const fps = frameRate(framesPerSecond);
    return this.json(
      (address, length) =>
        this.api.ApplyEventAt(
          object,
          address,
          length,
          step,
          args.length,
          args[0] ?? 0,
          args[1] ?? 0,
          fps,
          target,
        ),
      name,
    );
  }
}

// The picture that module.picture() gives, of the module's answer for it.
export function shapedPicture(answer) {
  if (answer.problems) {
    return { problems: answer.problems };
  }
  const { left, top, scale, drawLeft, drawTop } = answer.view;
  return {
    svg: answer.svg,
    width: answer.width,
    height: answer.height,
    toPicture: (x, y) => [drawLeft + (x - left) * scale, drawTop + (y - top) * scale],
    colours: answer.colours,
  };
}

// What a picture worker runs (in its own scope, with MovementModule and the raster written
// before it): it takes the compiled module first, then answers each { id, query, ticks } with
// { id, answer }, and each { id, png: scale, svg, width, height } with { id, png }, the
// browser's PNG (a Blob) of that picture drawn by the raster at that scale; or with
// { id, error } where the module or the raster threw.
function servePictures(scope, raster) {
  let started = null;
  const png = ({ png: scale, svg, width, height }) => {
    const canvas = new OffscreenCanvas(width * scale, height * scale);
    raster.paint(canvas.getContext("2d"), svg, scale);
    return canvas.convertToBlob({ type: "image/png" });
  };
  scope.addEventListener("message", async ({ data }) => {
    if (data.compiled) {
      started = WebAssembly.instantiate(data.compiled, {}).then(
        (instance) => new MovementModule(instance),
      );
      return;
    }
    const { id, query, ticks } = data;
    try {
      if (data.png) {
        scope.postMessage({ id, png: await png(data) });
      } else {
        const module = await started;
        scope.postMessage({ id, answer: module.pictureAnswer(query, ticks) });
      }
    } catch (error) {
      scope.postMessage({ id, error: error.message });
    }
  });
}

// The frame rate an event's time is read at: a whole number, never left out, which would read
// every time at another rate.
function frameRate(framesPerSecond) {
  if (!Number.isInteger(framesPerSecond)) {
    throw new TypeError(`a frame rate is a whole number, not ${framesPerSecond}`);
  }
  return framesPerSecond;
}

export async function loadModule() {
  const binary = Uint8Array.from(atob(WASM_BASE64), (c) => c.charCodeAt(0));
  const compiled = await WebAssembly.compile(binary);
  return new MovementModule(await WebAssembly.instantiate(compiled, {}), compiled);
}

// A worker with a module of its own, which draws pictures as picture workers do (servePictures)
// while the page goes on: the same class and the same compiled module, so the same bytes; and
// its PNGs with `raster`, a class that stands alone with a static paint(context, svg, scale).
export function startPictureWorker(module, raster) {
  const source = `${MovementModule}\n${raster}\n(${servePictures})(self, ${raster.name});\n`;
  const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
  let worker;
  try {
    worker = new Worker(url);
  } catch (error) {
    URL.revokeObjectURL(url);
    throw error;
  }
  // Its script is read once it has started: it answers or fails first.
  const revoke = () => URL.revokeObjectURL(url);
  worker.addEventListener("message", revoke, { once: true });
  worker.addEventListener("error", revoke, { once: true });
  worker.postMessage({ compiled: module.compiled });
  return worker;
}
