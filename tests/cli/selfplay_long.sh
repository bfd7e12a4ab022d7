#!/usr/bin/env bash
# A long run of games in one process: every game well formed and legal, and
# the whole run exactly as recorded from the Linux tool (golden/README.md).
# Under the sanitizer build this is the run that would show leaks and
# undefined behaviour; built for Windows or the browser, it holds the tool to
# the Linux tool's games without a Linux build beside it.
# Usage: selfplay_long.sh CLI GOLDEN_DIR
set -euo pipefail
CLI="$1"
GOLDEN="$2"
GAMES=300
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$CLI" selfplay "$GAMES" >"$out/games.txt"
[ "$(wc -l <"$out/games.txt")" -eq "$GAMES" ] || fail "expected $GAMES games"
grep -vqE '^[0-6]{7,42} [123]$' "$out/games.txt" && fail "a game line is malformed"
fault="$(check_games "$out/games.txt")" || fail "selfplay $GAMES: $fault"
cmp "$GOLDEN/selfplay$GAMES.txt" "$out/games.txt" || fail "selfplay $GAMES differs from the recorded games"
echo "selfplay $GAMES: as recorded"
