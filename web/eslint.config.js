// The linter's rules for the page's modules, its tests and its benchmarks: ESLint's recommended
// rules, and a few more that this tree keeps; scripts/quality.sh runs it as a gate, failing on
// any finding. Each rule turned off says why.
import js from "@eslint/js";
import globals from "globals";

// What this tree holds to beyond the recommended rules, everywhere.
const house = {
  // One equality: == would compare a field's text with a number after converting it.
  eqeqeq: "error",
  "no-var": "error",
  "prefer-const": "error",
  curly: "error",
  "no-implicit-coercion": ["error", { allow: ["!!"] }],
  "no-param-reassign": "error",
  "no-throw-literal": "error",
  "object-shorthand": "error",
  "no-unused-vars": ["error", { args: "after-used", caughtErrors: "none" }],
};

// The store's parts (store.js), which it alone imports.
const storeParts = [
  "checkpoints.js",
  "scenario.js",
  "live_run.js",
  "look_ahead.js",
  "recording.js",
  "replay.js",
  "whole_run.js",
];

export default [
  { ignores: ["node_modules/"] },
  js.configs.recommended,
  { rules: house },
  {
    // The page's modules, which the build puts into one script for the browser.
    files: ["page/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
    rules: {
      // A line a reader takes in without scrolling sideways; the formatter leaves texts whole.
      "max-len": ["error", { code: 100, ignoreUrls: true }],
      // The store owns the page's state: its parts are its alone to import, and no module
      // assigns into what it holds.
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              group: storeParts.map((part) => `./${part}`),
              message: "a part of the store: ask the store (store.js) instead",
            },
          ],
        },
      ],
      "no-restricted-syntax": [
        "error",
        {
          selector: "AssignmentExpression > MemberExpression.left Identifier[name='store']",
          message: "the store's state changes by its actions alone",
        },
        {
          selector: "UpdateExpression > MemberExpression Identifier[name='store']",
          message: "the store's state changes by its actions alone",
        },
      ],
      // The build puts every module into one scope: a local named as another's top-level name
      // would read as that one.
      "no-shadow": "error",
    },
  },
  {
    // The store and its parts import one another.
    files: storeParts.map((part) => `page/${part}`).concat("page/store.js"),
    rules: { "no-restricted-imports": "off" },
  },
  {
    // The tests and the benchmarks run in Node, and hand the browser functions to run in the page.
    files: ["tests/**/*.mjs", "bench/**/*.mjs", "eslint.config.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
];
