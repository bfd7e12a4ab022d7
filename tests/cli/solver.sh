#!/usr/bin/env bash
# The perfect-play subcommands end to end: solve, analyse and review on
# positions whose scores can be told by hand (a win with the k-th own piece
# scores 22 - k), their refusals, and the blunders review finds. The search
# itself is checked against plain minimax in tests/solver.
# Usage: solver.sh CLI
set -euo pipefail
CLI="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Red to move with three in column 1 and yellow three in column 2.
three=0000000/0000000/0000000/1200000/1200000/1200000
# 36 pieces, red to move, columns 1 and 4 open: 4 holds the draw, 1 loses.
late=0120222/0120111/0210212/1122212/2112122/2112111

# solve: good lines are answered in order, bad ones named with their line on
# standard error, and the lines after a bad one still answered.
# input line | what standard output or standard error says of it
table=$(cat <<'TABLE'
121212|121212 18
  121212  |121212 18
1212123|1212123 18
743167375336532324672562716427261555|743167375336532324672562716427261555 0
THREE 1|THREE 1 18
LATE 1|LATE 1 0
1111111|line 7: move 7: column 1 is full
1212121|line 8: move 7 wins the game for red: the game is over
128|line 9: move 3: '8' is no column (1 to 7)
40|line 10: move 2: '0' is no column (1 to 7)
4 4|line 11: move 2: ' ' is no column (1 to 7)
ESC|line 12: move 1: '<byte 27>' is no column (1 to 7)
0000000/0000000/0000000/0000000/1000000/0000000 2|line 13: a piece floats above an empty cell in column 1
0000000/0000000/0000000/0000000/0000000/1100000 1|line 14: red to move with 2 pieces against 0: alternate moves never give that
0000000/0000000/1000000/1200000/1200000/1200000 2|line 15: red has four in a row: the game is over
0000000/0000000/0000000/0000000/0000000/0001000 3|line 16: the side to move must be 1 (red) or 2 (yellow), not '3'
LONG|line 17: the line is longer than 256 characters
1212123|1212123 18
TABLE
)
long=$(printf '1%.0s' $(seq 300))
expand() { sed -e "s#THREE#$three#g; s#LATE#$late#g; s#ESC#$(printf '\033')#; s#LONG#$long#"; }
cut -d'|' -f1 <<<"$table" | expand >"$out/input"
set +e
"$CLI" solve --memory 16 <"$out/input" >"$out/stdout" 2>"$out/stderr"
status=$?
set -e
[ "$status" = 2 ] || fail "solve with bad lines: status $status, expected 2"
cut -d'|' -f2 <<<"$table" | expand | grep -v '^line ' >"$out/want-stdout"
cut -d'|' -f2 <<<"$table" | grep '^line ' | sed 's/^/quarzwiesel-cli solve: /' >"$out/want-stderr"
diff -u "$out/want-stdout" "$out/stdout" || fail "solve's answers differ"
# (Windows ends the lines of its error stream with CR LF.)
tr -d '\r' <"$out/stderr" | diff -u "$out/want-stderr" - || fail "solve's messages differ"

# A position file, read as the game reads it; a path relative to the
# working folder, which Wine and node see as Linux does.
(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && "$CLI" solve --memory 16 "Beispiel-Situationen/Gelb muss blocken.txt") \
  >"$out/file" || fail "solve refused a shipped example"
[ "$(cat "$out/file")" = "Beispiel-Situationen/Gelb muss blocken.txt 2" ] || fail "solve FILE: $(cat "$out/file")"

# analyse: the score of each column from its mover, an x for a full one; the
# best column's score is the position's. In 121212 red wins in column 1,
# loses to yellow's fourth piece unless it blocks in column 2, and loses
# later if it does.
printf '%s 1\n121212\n' "$late" | "$CLI" analyse --memory 16 >"$out/analyse" || fail "analyse refused"
printf '%s 1 -3 x x 0 x x x\n121212 18 -3 -18 -18 -18 -18 -18\n' "$late" | diff -u - "$out/analyse" \
  || fail "analyse differs"

# review: in the first game red ignores its own four and yellow completes
# its; in the second red holds the draw and yellow throws it away.
printf '%s 1 32\n%s 1 41\n' "$three" "$late" | "$CLI" review --memory 16 >"$out/review" || fail "review refused"
diff -u - "$out/review" <<'WANT' || fail "review differs"
1 3 18 -18 blunder
2 2 18 18
blunders: red 1, yellow 0
1 4 0 0
2 1 0 -2 blunder
blunders: red 0, yellow 1
WANT

# Wrong calls: status 2 and the reason, nothing on standard output.
while IFS='|' read -r args want; do
  set +e
  # shellcheck disable=SC2086
  "$CLI" $args </dev/null >"$out/stdout" 2>"$out/stderr"
  status=$?
  set -e
  [ "$status" = 2 ] || fail "$args: status $status, expected 2"
  [ ! -s "$out/stdout" ] || fail "$args printed: $(cat "$out/stdout")"
  grep -qF -e "$want" "$out/stderr" || fail "$args: expected '$want' in: $(cat "$out/stderr")"
done <<'TABLE'
solve --memory 3|--memory takes a whole number of MiB from 4 to 1024, not '3'
analyse --memory lots|--memory takes a whole number of MiB from 4 to 1024, not 'lots'
solve --memory|--memory needs a size in MiB
review extra|takes the games on standard input, not 'extra'
TABLE

# review --selfplay checks the transcript's result against the moves.
set +e
printf '0101010 2\n' | "$CLI" review --selfplay --memory 16 >/dev/null 2>"$out/stderr"
status=$?
set -e
[ "$status" = 2 ] || fail "review --selfplay of a wrong result: status $status"
grep -qF "line 1: the result 2 is not what the moves give" "$out/stderr" || fail "$(cat "$out/stderr")"

echo "solver subcommands: all checks passed"
