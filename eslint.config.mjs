// ESLint's recommended checks for the page's JavaScript and for the browser
// tests and bench, with the globals each kind of file meets. ESLint and its
// parts come from the tests' node folder (QW_NODE_MODULES, tests/web/package.json).

import {createRequire} from "node:module";
import {join} from "node:path";
import {pathToFileURL} from "node:url";

const require = createRequire(join(process.env.QW_NODE_MODULES || ".", "node_modules") + "/");
const load = async (name) => (await import(pathToFileURL(require.resolve(name)).href)).default;
const js = await load("@eslint/js");
const globals = await load("globals");

export default [
  js.configs.recommended,
  {
    // A caught error is often let go on purpose, with a comment that says why.
    rules: {"no-unused-vars": ["error", {caughtErrors: "none"}]},
  },
  {
    // The page's scripts run inside emscripten's module (--pre-js), beside
    // its runtime.
    files: ["src/platform/os/web/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: {...globals.browser, Module: "writable", FS: "readonly", exit: "readonly"},
    },
  },
  {
    files: ["src/platform/os/web/service-worker.js"],
    languageOptions: {globals: globals.serviceworker},
  },
  {
    files: ["src/platform/os/web/review-worker.js"],
    languageOptions: {globals: globals.worker},
  },
  {
    // An emscripten library, read by its linker.
    files: ["src/platform/os/web/review-library.js"],
    languageOptions: {globals: {mergeInto: "readonly", LibraryManager: "readonly"}},
  },
  {
    // Node, and functions they hand to the page (page.evaluate), which meet
    // the page's globals.
    files: ["tests/web/*.mjs", "bench/web/*.mjs", "eslint.config.mjs"],
    languageOptions: {
      sourceType: "module",
      globals: {...globals.node, ...globals.browser, Module: "readonly", FS: "readonly"},
    },
  },
];
