#!/usr/bin/env bash
# A long run of games in one process: every game well formed and legal, and
# the whole run exactly as recorded. Under the sanitizer build this is the
# run that would show leaks and undefined behaviour. A tool built for Windows
# or the browser must besides play exactly the games of the Linux tool
# LINUX_CLI, built here and now; without one it is compared with the recording
# only, which fails under CI.
# Usage: selfplay_long.sh CLI GOLDEN_DIR GAMES [LINUX_CLI]
set -euo pipefail
CLI="$1"
GOLDEN="$2"
GAMES="$3"
LINUX_CLI="${4:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$CLI" selfplay "$GAMES" >"$out/games.txt"
[ "$(wc -l <"$out/games.txt")" -eq "$GAMES" ] || fail "expected $GAMES games"
grep -vqE '^[0-6]{7,42} [123]$' "$out/games.txt" && fail "a game line is malformed"
fault="$(check_games "$out/games.txt")" || fail "selfplay $GAMES: $fault"
head -n "$GAMES" "$GOLDEN/selfplay300.txt" | diff -u - "$out/games.txt" >/dev/null \
  || fail "selfplay $GAMES differs from the recorded games"
if [ $# -lt 4 ]; then
  echo "selfplay $GAMES: ok"
elif [ -x "$LINUX_CLI" ]; then
  "$LINUX_CLI" selfplay "$GAMES" | cmp - "$out/games.txt" || fail "selfplay $GAMES differs from $LINUX_CLI"
  echo "selfplay $GAMES: as the Linux tool and as recorded"
elif [ -n "${CI:-}" ]; then
  fail "no Linux quarzwiesel-cli at '$LINUX_CLI' to compare with"
else
  echo "selfplay $GAMES: as recorded"
  echo "NOT COMPARED with the Linux tool: '$LINUX_CLI' is not built"
fi
