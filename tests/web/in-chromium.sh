#!/usr/bin/env bash
# Runs one suite of the page's tests (node's test runner) in headless
# Chromium, with playwright-core from QW_NODE_MODULES (scripts/web installs
# it). Without either the page is untested: a failure under CI, and said
# loudly outside it.
# Usage: in-chromium.sh SUITE.test.mjs    (QW_SITE: the site)
set -euo pipefail
missing=""
[ -x "${QW_CHROMIUM:-/usr/bin/chromium}" ] || missing="Chromium (${QW_CHROMIUM:-/usr/bin/chromium})"
[ -d "${QW_NODE_MODULES:-}/node_modules/playwright-core" ] \
  || missing="${missing:+$missing and }playwright-core (QW_NODE_MODULES='${QW_NODE_MODULES:-}')"
if [ -n "$missing" ]; then
  if [ -n "${CI:-}" ]; then
    echo "FAIL: the page cannot be tested: $missing missing" >&2
    exit 1
  fi
  echo "SKIPPED: the page in the browser: $missing missing"
  exit 77
fi
exec node --test --test-reporter=tap "$1"
