#!/usr/bin/env bash
# The browser edition's tests: quarzwiesel-cli built for the browser's engine
# and run in node must play exactly the games the Linux tool plays; then the
# game's page in headless Chromium (page.test.mjs, saves.test.mjs, visit.test.mjs).
# Usage: run.sh EMSCRIPTEN_BUILD SITE [LINUX_CLI]
set -euo pipefail
build="$1"
site="$2"
linux_cli="${3:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cli_tests="$here/../cli"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The tool's own scripts want one executable: node with the flag that keeps
# its fetch, which emscripten's code does not expect, out of the way.
tool="$build/bin/quarzwiesel-cli.js"
[ -f "$tool" ] || fail "$tool is missing"
cat >"$out/quarzwiesel-cli" <<EOF
#!/bin/sh
exec node --no-experimental-fetch "$tool" "\$@"
EOF
chmod +x "$out/quarzwiesel-cli"

start=$SECONDS
"$out/quarzwiesel-cli" selfplay 300 >"$out/selfplay300.txt" || fail "quarzwiesel-cli.js selfplay 300"
cmp "$cli_tests/golden/selfplay300.txt" "$out/selfplay300.txt" >/dev/null \
  || fail "quarzwiesel-cli.js selfplay 300 differs from the recorded games"
if [ -n "$linux_cli" ] && [ -x "$linux_cli" ]; then
  "$linux_cli" selfplay 300 | cmp - "$out/selfplay300.txt" \
    || fail "quarzwiesel-cli.js selfplay 300 differs from $linux_cli"
  echo "selfplay 300 in node: as the Linux tool and as recorded ($((SECONDS - start)) s)"
elif [ -n "${CI:-}" ]; then
  fail "no Linux quarzwiesel-cli at '$linux_cli' to compare with"
else
  echo "selfplay 300 in node: as recorded ($((SECONDS - start)) s)"
  echo "NOT COMPARED with the Linux tool: '${linux_cli:-none given}' is not built"
fi
# The recorded answers to positions and the hand-made tactics: the same
# opponent, state and all. (The tool's refusals of devices and unreadable
# files are the Linux tool's business: node's files are not the browser's.)
bash "$cli_tests/golden.sh" "$out/quarzwiesel-cli" "$cli_tests/golden"
bash "$cli_tests/tactics.sh" "$out/quarzwiesel-cli"

# The page in headless Chromium, with playwright-core from QW_NODE_MODULES
# (scripts/web installs it). Without either, the page is untested: a failure
# under CI, and said loudly outside it.
missing=""
[ -x "${QW_CHROMIUM:-/usr/bin/chromium}" ] || missing="Chromium (${QW_CHROMIUM:-/usr/bin/chromium})"
[ -d "${QW_NODE_MODULES:-}/node_modules/playwright-core" ] || missing="${missing:+$missing and }playwright-core (QW_NODE_MODULES)"
if [ -n "$missing" ]; then
  [ -n "${CI:-}" ] && fail "the page cannot be tested: $missing missing"
  echo "SKIPPED: the page in the browser: $missing missing"
  exit 0
fi
start=$SECONDS
QW_SITE="$site" node --test --test-reporter=tap "$here/page.test.mjs" "$here/saves.test.mjs" \
  "$here/visit.test.mjs" || fail "the page in headless Chromium"
echo "The page in headless Chromium: $((SECONDS - start)) s"
