#!/usr/bin/env bash
# quarzwiesel-cli show reads position files as the game does: good files as
# position lines, refused or unreadable ones as the game's message, and it
# goes on with the next file.
# Usage: show.sh CLI
set -euo pipefail
CLI="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# The first move of red in column 3, with LF line ends and text after the cells.
printf 'kopf\n--\n0000000\n0000000\n0000000\n0000000\n0000000\n0001000xyz\n--\n2 ist am Zug\n' >"$dir/gut.txt"
# A piece above an empty cell in column 4.
printf 'kopf\r\n--\r\n0000000\r\n0000000\r\n0000000\r\n0000000\r\n0000100\r\n0000000\r\n--\r\n1 ist am Zug\r\n' >"$dir/schwebt.txt"

status=0
"$CLI" show "$dir/gut.txt" "$dir/schwebt.txt" "$dir/fehlt.txt" "$dir/gut.txt" >"$dir/out" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "show with refused files exited with $status, expected 2"
expected='0000000/0000000/0000000/0000000/0000000/0001000 2'
[ "$(cat "$dir/out")" = "$expected"$'\n'"$expected" ] || fail "show printed: $(cat "$dir/out")"
grep -q "schwebt.txt\" konnte nicht geladen werden:" "$dir/err" || fail "no refusal for the floating piece: $(cat "$dir/err")"
grep -q "^Zeile 7, Spalte 5: Der Stein schwebt" "$dir/err" || fail "the refusal does not name line and column: $(cat "$dir/err")"
grep -q "fehlt.txt: no such file" "$dir/err" || fail "no message for a missing file: $(cat "$dir/err")"

# What cannot be read is named for what it is, and the good files around it are
# still shown: a folder, a device, a file the system gives out no bytes of.
status=0
"$CLI" show "$dir/gut.txt" "$dir" /dev/null /proc/self/mem "$dir/gut.txt" >"$dir/out" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "show with unreadable files exited with $status, expected 2"
[ "$(cat "$dir/out")" = "$expected"$'\n'"$expected" ] || fail "show around unreadable files printed: $(cat "$dir/out")"
grep -q "^$dir: is a folder" "$dir/err" || fail "a folder is not named as one: $(cat "$dir/err")"
grep -q "^/dev/null: is not a regular file" "$dir/err" || fail "a device is not named as one: $(cat "$dir/err")"
grep -q "^Zeile 1: .*Lesefehler" "$dir/err" || fail "a read error is not reported: $(cat "$dir/err")"

"$CLI" show "$dir/gut.txt" >/dev/null || fail "show of a good file did not exit 0"
echo "show: all checks passed"
