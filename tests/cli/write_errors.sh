#!/usr/bin/env bash
# Output that cannot be written ends quarzwiesel-cli at the first answer that
# does not arrive, whatever prints it: one message and status 1, never a
# success, and neither a long run nor endless input keeps the tool going.
# Usage: write_errors.sh CLI
set -euo pipefail
CLI="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

good='0000000/0000000/0000000/0000000/0000000/0001000 2'
printf 'kopf\n--\n0000000\n0000000\n0000000\n0000000\n0000000\n0001000\n--\n2 ist am Zug\n' >"$dir/gut.txt"
message='quarzwiesel-cli: standard output cannot be written: No space left on device'

# Each row runs the tool into /dev/full, its input either empty or the same
# position for ever; the timeout only stops a tool that would run on.
# arguments | input | what the row shows
while IFS='|' read -r args input what; do
  got=0
  if [ "$input" = endless ]; then
    # shellcheck disable=SC2086
    timeout 60 "$CLI" $args < <(yes "$good") >/dev/full 2>"$dir/err" || got=$?
  else
    # shellcheck disable=SC2086
    timeout 60 "$CLI" $args </dev/null >/dev/full 2>"$dir/err" || got=$?
  fi
  [ "$got" -ne 124 ] || fail "$what: '$args' into /dev/full still ran after 60 s"
  [ "$got" -eq 1 ] || fail "$what: '$args' into /dev/full exited with $got; stderr: $(head -c 300 "$dir/err")"
  [ "$(cat "$dir/err")" = "$message" ] || fail "$what: '$args' into /dev/full said: $(head -c 300 "$dir/err")"
done <<TABLE
selfplay 3|empty|a short run, whose lines the end of the run hands on
selfplay 1000000000|empty|a run far too long to finish stops at its first game
bestmove|endless|bestmove stops on endless input
explain|endless|explain stops on endless input
show $dir/gut.txt $dir/fehlt.txt|empty|show stops before the next file, so says nothing of the missing one
--help|empty|the tool's help
selfplay --help|empty|a command's help
--version|empty|the version
TABLE

echo "write errors: ok"
