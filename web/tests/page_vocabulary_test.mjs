// The page's script holds none of the authors' words: no setting, action, control or completion
// name as a string literal, and no action code or setting property as a number. (The switch's
// words, "on", "yes", "true" and the like, are everyday words of the page's prose; the page keeps
// no table of them, and the check box needs none.) The words
// come from the built module's own vocabulary, so that this check follows the C++ that defines
// them. The scripts are read by a small scanner of JavaScript's literals (strings, template
// texts, numbers; comments and regular expressions skipped), itself tried on fixtures first.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { previewVocabulary } from "./support/preview_wasm.mjs";

const pageFolder = fileURLToPath(new URL("../page/", import.meta.url));

// The string and number literals of a script: [{ kind: "string" | "number", value, line }].
function literals(source) {
  const found = [];
  let at = 0;
  let line = 1;
  // Whether a "/" here starts a regular expression rather than a division.
  let regexAllowed = true;
  const peek = (offset = 0) => source[at + offset];
  const advance = () => {
    if (source[at] === "\n") {
      line += 1;
    }
    at += 1;
  };
  const quoted = (quote) => {
    const start = line;
    let value = "";
    advance();
    while (at < source.length && peek() !== quote) {
      if (peek() === "\\") {
        advance();
        value += peek() === "n" ? "\n" : peek();
      } else {
        value += peek();
      }
      advance();
    }
    advance();
    found.push({ kind: "string", value, line: start });
  };
  // A template's texts between its ${...} parts, each a literal; the parts scanned as code.
  const template = () => {
    advance();
    let value = "";
    let start = line;
    while (at < source.length && peek() !== "`") {
      if (peek() === "\\") {
        advance();
        value += peek();
        advance();
      } else if (peek() === "$" && peek(1) === "{") {
        found.push({ kind: "string", value, line: start });
        value = "";
        advance();
        advance();
        code("}");
        advance();
        start = line;
      } else {
        value += peek();
        advance();
      }
    }
    advance();
    found.push({ kind: "string", value, line: start });
    regexAllowed = false;
  };
  const regex = () => {
    advance();
    let inClass = false;
    while (at < source.length && (inClass || peek() !== "/")) {
      if (peek() === "\\") {
        advance();
      } else if (peek() === "[") {
        inClass = true;
      } else if (peek() === "]") {
        inClass = false;
      }
      advance();
    }
    advance();
    while (/[a-z]/i.test(peek() ?? "")) {
      advance();
    }
    regexAllowed = false;
  };
  // Code up to the closing character at this depth (or the end).
  function code(closing) {
    let depth = 0;
    while (at < source.length) {
      const c = peek();
      if (c === closing && depth === 0) {
        return;
      }
      if (c === "/" && peek(1) === "/") {
        while (at < source.length && peek() !== "\n") {
          advance();
        }
      } else if (c === "/" && peek(1) === "*") {
        while (at < source.length && !(peek() === "*" && peek(1) === "/")) {
          advance();
        }
        advance();
        advance();
      } else if (c === '"' || c === "'") {
        quoted(c);
        regexAllowed = false;
      } else if (c === "`") {
        template();
      } else if (c === "/") {
        if (regexAllowed) {
          regex();
        } else {
          advance();
          regexAllowed = true;
        }
      } else if (/[0-9]/.test(c) || (c === "." && /[0-9]/.test(peek(1) ?? ""))) {
        const match =
          /^(0[xX][0-9a-fA-F_]+|0[bB][01_]+|0[oO][0-7_]+|[0-9_]*\.?[0-9_]+(?:[eE][+-]?[0-9]+)?)n?/.exec(
            source.slice(at),
          );
        found.push({ kind: "number", value: Number(match[1].replace(/_/g, "")), line });
        for (let i = 0; i < match[0].length; i += 1) {
          advance();
        }
        regexAllowed = false;
      } else if (/[A-Za-z_$]/.test(c)) {
        const word = /^[\w$]+/.exec(source.slice(at))[0];
        for (let i = 0; i < word.length; i += 1) {
          advance();
        }
        // After these words an expression starts; after any other name, a division.
        regexAllowed = [
          "return",
          "typeof",
          "case",
          "do",
          "else",
          "in",
          "of",
          "new",
          "delete",
          "void",
          "throw",
          "yield",
          "await",
        ].includes(word);
      } else {
        if (c === "{" || c === "(" || c === "[") {
          depth += 1;
        } else if (c === "}" || c === ")" || c === "]") {
          depth -= 1;
        }
        if (!/\s/.test(c)) {
          regexAllowed = !(c === ")" || c === "]" || c === "}");
        }
        advance();
      }
    }
  }
  code(null);
  return found;
}

// What in the literals is one of the words: a literal that is a word, a literal that holds a word
// written like a name (with a capital or a hyphen: setRadius, reverse-spiral, which prose never
// holds) among its tokens, or a number that is a code or a property.
function vocabularyIn(found, words, numbers) {
  const named = [...words].filter((word) => /[A-Z-]/.test(word));
  const hits = [];
  for (const literal of found) {
    if (literal.kind === "number") {
      if (numbers.has(literal.value)) {
        hits.push(`line ${literal.line}: ${literal.value}`);
      }
      continue;
    }
    const tokens = new Set(literal.value.split(/[^A-Za-z0-9-]+/));
    const word = words.has(literal.value) ? literal.value : named.find((name) => tokens.has(name));
    if (word !== undefined) {
      hits.push(`line ${literal.line}: ${JSON.stringify(literal.value)} (${word})`);
    }
  }
  return hits;
}

describe("the scanner finds the words where a script would hold them", () => {
  const words = new Set(["radius", "setRadius", "stop", "reverse-spiral"]);
  const numbers = new Set([2349, 0x52007]);
  const cases = [
    { name: "a string that is a word", source: 'const a = "radius";', hits: 1 },
    { name: "in single quotes, with an escape", source: "f('st\\op');", hits: 1 },
    { name: "a template that is a word", source: "x = `stop`;", hits: 1 },
    { name: "a name among a template's texts", source: "x = `${a}:setRadius@${b}`;", hits: 1 },
    { name: "a hyphenated word in a text", source: 'm("the reverse-spiral way")', hits: 1 },
    {
      name: "a code, in decimal or hexadecimal",
      source: "if (c === 2349 || p === 0x52007) {}",
      hits: 2,
    },
    { name: "a template inside a template's part", source: "x = `a${f(`stop`)}b`;", hits: 1 },
    { name: "prose holding a plain word", source: 'm("stop the run on the left")', hits: 0 },
    { name: "an id holding a word", source: '$("control-stop")', hits: 0 },
    { name: "comments", source: '// "radius"\n/* setRadius 2349 */ const b = 1;', hits: 0 },
    {
      name: "a regular expression",
      source: 'const r = /"radius"/g; s.replace(/stop|2349/, "");',
      hits: 0,
    },
    {
      name: "a division is no regular expression",
      source: 'const q = a / 2 / b; const w = "radius";',
      hits: 1,
    },
    {
      name: "names and properties of the code",
      source: "const radius = o.setRadius + stop;",
      hits: 0,
    },
  ];
  for (const { name, source, hits } of cases) {
    test(name, () => {
      assert.equal(vocabularyIn(literals(source), words, numbers).length, hits, source);
    });
  }
});

describe("the page's scripts", () => {
  let words;
  let numbers;
  before(async () => {
    const vocabulary = previewVocabulary();
    words = new Set([
      ...vocabulary.settings.map((s) => s.name),
      ...vocabulary.actions.map((a) => a.name),
      ...vocabulary.controls.map((c) => c.name),
      ...vocabulary.completions.map((c) => c.word),
    ]);
    numbers = new Set([
      ...vocabulary.actions.map((a) => a.code),
      ...vocabulary.settings.map((s) => s.propId),
    ]);
    assert.ok(words.size >= 38, `the vocabulary gave ${words.size} words`);
  });

  const scripts = readdirSync(pageFolder)
    .filter((file) => file.endsWith(".js"))
    .sort();
  test("are all read", () => {
    assert.ok(
      scripts.includes("module_bridge.js") && scripts.includes("scenario.js"),
      scripts.join(", "),
    );
  });
  for (const file of scripts) {
    test(`${file} holds none of the vocabulary`, () => {
      const found = literals(readFileSync(join(pageFolder, file), "utf8"));
      assert.ok(found.length > 0, "the scanner found no literal at all");
      assert.deepEqual(vocabularyIn(found, words, numbers), []);
    });
  }
});
