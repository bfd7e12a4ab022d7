#!/usr/bin/env bash
# Golden runs of quarzwiesel-cli: its output must not change by a single move.
# Usage: golden.sh CLI GOLDEN_DIR
set -euo pipefail
CLI="$1"
GOLDEN="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The opening of a run of games: state (tables, random numbers) carries over.
"$CLI" selfplay 40 >"$out/selfplay40.txt"
diff -u "$GOLDEN/selfplay40.txt" "$out/selfplay40.txt" || fail "selfplay 40 differs"

# Positions of every stage, one process, state carrying from line to line.
"$CLI" bestmove <"$GOLDEN/positions.txt" >"$out/bestmove.txt"
diff -u "$GOLDEN/bestmove.txt" "$out/bestmove.txt" || fail "bestmove differs"

# Blank lines and Windows line ends are taken in stride.
printf '\n0000000/0000000/0000000/0000000/0000000/0001000 2\r\n   \n0000000/0000000/0000000/0002000/0001000/0211100 2\n' \
  | "$CLI" bestmove >"$out/lenient.txt"
printf '3\n5\n' | diff - "$out/lenient.txt" || fail "blank lines or CR not skipped"

# bestmove, fed the boards of selfplay's games in order, plays the same moves:
# the two subcommands keep one state in the same way.
positions_of_games <"$out/selfplay40.txt" >"$out/gamepositions.txt"
"$CLI" bestmove <"$out/gamepositions.txt" >"$out/replayed.txt"
cut -d' ' -f1 "$out/selfplay40.txt" | fold -w1 | diff - "$out/replayed.txt" >/dev/null \
  || fail "bestmove on selfplay's positions does not replay its moves"

# explain: the account for people, and always the column bestmove gives.
"$CLI" explain <"$GOLDEN/explain-input.txt" >"$out/explain.txt"
diff -u "$GOLDEN/explain.txt" "$out/explain.txt" || fail "explain differs"
grep '^=> ' "$out/explain.txt" | sed 's/.* column \([0-6]\)\.$/\1/' >"$out/explained-columns.txt"
"$CLI" bestmove <"$GOLDEN/explain-input.txt" | diff - "$out/explained-columns.txt" \
  || fail "explain and bestmove disagree"

echo "golden runs: ok"
