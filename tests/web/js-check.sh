#!/usr/bin/env bash
# The page's JavaScript, the browser tests' and the bench's, checked by ESLint
# (eslint.config.mjs) and kept to Prettier's format (.prettierrc.json), both
# as tests/web/package-lock.json pins them, from QW_NODE_MODULES (scripts/web
# installs them). Without them nothing is checked: a failure under CI, and
# said loudly outside it. `--fix` formats the files instead.
# Usage: js-check.sh ROOT [--fix]
set -euo pipefail
root="$1"
modules="${QW_NODE_MODULES:-}/node_modules"
if [ ! -d "$modules/eslint" ] || [ ! -d "$modules/prettier" ]; then
  if [ -n "${CI:-}" ]; then
    echo "FAIL: the JavaScript cannot be checked: ESLint or Prettier missing in QW_NODE_MODULES='${QW_NODE_MODULES:-}'" >&2
    exit 1
  fi
  echo "SKIPPED: the JavaScript check: ESLint or Prettier missing in QW_NODE_MODULES='${QW_NODE_MODULES:-}'"
  exit 77
fi
cd "$root"
files=(src/platform/os/web/*.js tests/web/*.mjs bench/web/*.mjs eslint.config.mjs)
if [ "${2:-}" = --fix ]; then
  node "$modules/prettier/bin/prettier.cjs" --log-level warn --write "${files[@]}"
fi
node "$modules/eslint/bin/eslint.js" --max-warnings 0 "${files[@]}"
node "$modules/prettier/bin/prettier.cjs" --check "${files[@]}"
