#!/usr/bin/env bash
# The Windows programs of a cross-build, run under Wine: the core's and the
# platform's unit tests, and quarzwiesel-cli.exe playing exactly the games
# the Linux tool plays.
# Usage: run.sh WINDOWS_BUILD [LINUX_CLI]
set -euo pipefail
build="$1"
linux_cli="${2:-}"
golden="$(cd "$(dirname "${BASH_SOURCE[0]}")/../cli/golden" && pwd)"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

wine_run="$build/wine-run"
[ -x "$wine_run" ] || fail "$wine_run is missing: Wine was not found when the build was configured"
# Console programs need no display; a DISPLAY inherited from elsewhere would
# only give Wine a screen to open windows on.
unset DISPLAY
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Wine's first start makes the prefix; once and alone, before tests start in
# parallel.
start=$SECONDS
"$wine_run" cmd /c exit >/dev/null 2>&1 || fail "Wine does not start"
echo "Wine prefix ready: $((SECONDS - start)) s"

start=$SECONDS
(cd "$build" && ctest --output-on-failure -j "$(nproc)") || fail "unit tests under Wine"
echo "Unit tests under Wine: $((SECONDS - start)) s"

# The console turns each line end into CR LF; the games themselves must be
# the same to the byte.
start=$SECONDS
"$wine_run" "$build/bin/quarzwiesel-cli.exe" selfplay 300 >"$out/windows.txt" || fail "quarzwiesel-cli.exe selfplay"
tr -d '\r' <"$out/windows.txt" >"$out/selfplay300.txt"
diff -u "$golden/selfplay300.txt" "$out/selfplay300.txt" >/dev/null \
  || fail "quarzwiesel-cli.exe selfplay 300 differs from the recorded games"
if [ -n "$linux_cli" ] && [ -x "$linux_cli" ]; then
  "$linux_cli" selfplay 300 | cmp - "$out/selfplay300.txt" \
    || fail "quarzwiesel-cli.exe selfplay 300 differs from $linux_cli"
  echo "selfplay 300 under Wine: as the Linux tool and as recorded ($((SECONDS - start)) s)"
elif [ -n "${CI:-}" ]; then
  fail "no Linux quarzwiesel-cli at '$linux_cli' to compare with"
else
  echo "selfplay 300 under Wine: as recorded ($((SECONDS - start)) s)"
  echo "NOT COMPARED with the Linux tool: '${linux_cli:-none given}' is not built"
fi
