// The bridge to the movement module: the inlined WebAssembly loaded and started, and its C
// interface in the page's terms: texts, stored records, the sheet's rows and settings, the
// runtime movement's record as a snapshot. Also the module's own numbering of row types and
// completion actions, and the settings' names by property identifier.

// The build writes the module here, as base64, so that the page opens from disk.
const WASM_BASE64 = "__WASM_BASE64__";

// The host's row types in the property table.
export const TypeText = 1;
export const TypeList = 7;
export const TypeCheckBox = 10;
export const TypeNumber = 12;
export const TypeFolder = 14;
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
export const UnsignedSettings = new Set(["radius", "startAngle"]);
// The completion actions, numbered as the module numbers them; any other value is none.
const CompletionStop = 0;
export const CompletionReset = 1;
export const CompletionReverseMovement = 3;

// The sheet's Move at Start is bit 0 of the stored flags word.
export const MoveAtStartFlag = 1;

export function hasCompletionAction(onCompletion) {
  return onCompletion >= CompletionStop && onCompletion <= CompletionReverseMovement;
}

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

export async function loadModule() {
  const binary = Uint8Array.from(atob(WASM_BASE64), (c) => c.charCodeAt(0));
  const { instance } = await WebAssembly.instantiate(binary, {});
  return new MovementModule(instance);
}
