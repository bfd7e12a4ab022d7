#!/usr/bin/env bash
# The build's copy of the examples beside the game: a file that is there (a
# position the player saved over an example) is never overwritten, a missing
# one comes back, in a second build as in the first.
#   copy-missing.sh CMAKE SOURCE-DIR
set -euo pipefail
cmake="$1" source="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
examples="$source/Beispiel-Situationen"
copy() { "$cmake" -DFROM="$examples" -DTO="$tmp/Beispiel-Situationen" -P "$source/cmake/CopyMissing.cmake"; }

copy
diff -r "$examples" "$tmp/Beispiel-Situationen" >/dev/null || { echo "FAIL: the first build did not copy every example"; exit 1; }

first="$(ls "$examples" | head -n1)"
last="$(ls "$examples" | tail -n1)"
echo "meine Stellung" >"$tmp/Beispiel-Situationen/$first"
rm "$tmp/Beispiel-Situationen/$last"
copy
[ "$(cat "$tmp/Beispiel-Situationen/$first")" = "meine Stellung" ] || { echo "FAIL: a rebuild overwrote the player's '$first'"; exit 1; }
cmp -s "$examples/$last" "$tmp/Beispiel-Situationen/$last" || { echo "FAIL: a rebuild did not bring back '$last'"; exit 1; }
echo "all checks passed"
