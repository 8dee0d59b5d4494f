// The scenario's objects, one of the store's parts (store.js): 1 to 64 objects of the one
// movement, as the host holds them. Each object has its own definition (its own stored record),
// made from the scenario's settings as the host makes one per object, then given its own: the
// spreads' Starting Angles and radii, and the settings typed for it alone. The formation is kept
// in the words a link writes (objects=8&spread=0:360&spreadRadius=40:80&3.radius=120), which
// the module reads and checks, so that the page, the link and mvxhost share one rule.

// One object with the scenario's settings: a scenario as it was before several objects.
export function singleFormation() {
  return { objects: 1, spread: null, spreadRadius: null, changes: [] };
}

// The formation of a query the module read; each object's own setting as { object, name, text }.
export function formationOfQuery(parsed) {
  const { objects, spread, spreadRadius, changes } = parsed.formation;
  return {
    objects,
    spread,
    spreadRadius,
    changes: changes.map(({ object, setting }) => ({
      object,
      name: setting.name,
      text: setting.text,
    })),
  };
}

export function isSingleFormation(formation) {
  return (
    formation.objects === 1 &&
    formation.spread === null &&
    formation.spreadRadius === null &&
    formation.changes.length === 0
  );
}

// The formation in a link's keys; "" for a single object.
export function formationQuery(formation) {
  if (isSingleFormation(formation)) {
    return "";
  }
  const keys = [`objects=${formation.objects}`];
  if (formation.spread !== null) {
    keys.push(`spread=${encodeURIComponent(formation.spread)}`);
  }
  if (formation.spreadRadius !== null) {
    keys.push(`spreadRadius=${encodeURIComponent(formation.spreadRadius)}`);
  }
  for (const { object, name, text } of formation.changes) {
    keys.push(`${object}.${name}=${encodeURIComponent(text)}`);
  }
  return keys.join("&");
}

// Whether an event is done to object `number`: an event for every object, or its own.
export function forObject(event, number) {
  return !event.target || event.target === number;
}

// What an object's run says of an event for another object alone, where mvxhost prints the line
// of an event it did.
export function otherObjectsLine(event) {
  return `for object ${event.target} alone`;
}

// Each object's definition, object 1's first: the scenario's definition copied through its
// stored record, as the host copies one per object, then made that object's own.
export function objectDefinitions(module, base, formation) {
  const record = module.saveRecord(base);
  const query = formationQuery(formation);
  const definitions = [];
  for (let object = 1; object <= formation.objects; object += 1) {
    const definition = module.createDefinition();
    module.loadRecord(definition, record);
    if (query) {
      module.applyObjectSettings(definition, query, object);
    }
    definitions.push(definition);
  }
  return definitions;
}

export function deleteDefinitions(module, definitions) {
  for (const definition of definitions) {
    module.deleteDefinition(definition);
  }
}

// The names of the settings the spreads give each object: { angle, radius }, as the module
// applies them.
export function spreadSettingNames(module) {
  const scratch = module.createDefinition();
  try {
    const { settings } = module.applyObjectSettings(
      scratch,
      "objects=2&spread=0:360&spreadRadius=10:20",
      1,
    );
    return { angle: settings[0].name, radius: settings[1].name };
  } finally {
    module.deleteDefinition(scratch);
  }
}

// A setting's value as a link writes it: the number, the completion's word, on or off.
export function settingValueText(words, setting, value) {
  if (setting.kind === "completion") {
    const completion = words.completions.find((c) => c.value === value);
    return completion ? completion.word : String(value);
  }
  if (setting.kind === "switch") {
    return value ? "on" : "off";
  }
  return String(value);
}

// The formation with object `object`'s own value of a setting (text null: none of its own).
export function withObjectSetting(formation, object, name, text) {
  const changes = formation.changes.filter(
    (change) => !(change.object === object && change.name === name),
  );
  if (text !== null) {
    changes.push({ object, name, text });
  }
  return { ...formation, changes };
}

// The formation with no object's own value of a setting, nor a spread of it: every object then
// takes the scenario's.
export function withoutObjectSetting(formation, name, spreadNames) {
  return {
    ...formation,
    spread: name === spreadNames.angle ? null : formation.spread,
    spreadRadius: name === spreadNames.radius ? null : formation.spreadRadius,
    changes: formation.changes.filter((change) => change.name !== name),
  };
}

// The formation's problems with the events of the scenario, read by the module as a link's
// keys: a setting or an event for an object it does not have, a spread it refuses.
export function formationProblems(module, formation, scenario, maxSteps) {
  const events = scenario.events.map((event) => event.text).join(",");
  const query = [
    formationQuery(formation) || "objects=1",
    `steps=${maxSteps}`,
    `fps=${scenario.framesPerSecond}`,
    `actions=${encodeURIComponent(events)}`,
  ].join("&");
  return module.parseQuery(query).problems;
}

// What sets each object apart from object 1, in the host's sheet's words: for each other object,
// the rows whose values differ, [{ object, rows: [{ name, text }] }], only those with any.
export function objectDifferences(module, rows, definitions) {
  const shown = (definition, row) =>
    row.kind === "list"
      ? module.propertyText(definition, row.propId) || String(module.setting(definition, row))
      : row.kind === "checkBox"
        ? module.setting(definition, row)
          ? "on"
          : "off"
        : String(module.setting(definition, row));
  const valued = rows.filter((row) => row.setting !== null);
  const differences = [];
  for (let index = 1; index < definitions.length; index += 1) {
    const differing = valued
      .filter(
        (row) => module.setting(definitions[index], row) !== module.setting(definitions[0], row),
      )
      .map((row) => ({ name: row.name, text: shown(definitions[index], row) }));
    if (differing.length > 0) {
      differences.push({ object: index + 1, rows: differing });
    }
  }
  return differences;
}
