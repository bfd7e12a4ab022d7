#!/usr/bin/env bash
# quarzwiesel-cli refuses bad calls and bad positions with status 2 and says
# why; lines before a bad one are answered.
# Usage: refusals.sh CLI VERSION
set -euo pipefail
CLI="$1"
VERSION="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

good='0000000/0000000/0000000/0000000/0000000/0001000 2'

# expect_status STATUS STDIN ARGS...: runs the tool, keeps stdout and stderr.
expect_status() {
  local want="$1" input="$2"
  shift 2
  local got=0
  printf '%s' "$input" | "$CLI" "$@" >"$out/stdout" 2>"$out/stderr" || got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited with $got, expected $want; stderr: $(cat "$out/stderr")"
}

# Input that cannot be read ends with a message and status 1, never as
# success (output that cannot be written: write_errors.sh).
got=0; "$CLI" bestmove </ >/dev/null 2>"$out/stderr" || got=$?
[ "$got" -eq 1 ] && grep -q "standard input cannot be read" "$out/stderr" ||
  fail "bestmove reading a folder exited with $got: $(cat "$out/stderr")"

# An endless line is refused after a few hundred bytes instead of being kept
# whole (the timeout only stops a broken tool that reads on for ever).
for command in bestmove explain; do
  got=0; timeout 120 "$CLI" $command </dev/zero >/dev/null 2>"$out/stderr" || got=$?
  [ "$got" -eq 2 ] && grep -q "line 1: the line is longer than" "$out/stderr" ||
    fail "$command on /dev/zero exited with $got: $(cat "$out/stderr")"
done

# A control byte of the input is named by its code, never echoed raw.
expect_status 2 $'0000000/0000000/0000000/0000000/0000000/000\033000 2\n' bestmove
grep -q "<byte 27>" "$out/stderr" || fail "the ESC byte is not named by its code: $(od -c "$out/stderr")"
! grep -q $'\033' "$out/stderr" || fail "the ESC byte reached standard error raw"

# Bad positions, one table row each: the line, and words the message must hold.
while IFS='|' read -r line words; do
  for command in bestmove explain; do
    expect_status 2 "$good"$'\n\n'"$line"$'\n'"$good"$'\n' "$command"
    grep -q "line 3: .*$words" "$out/stderr" || fail "$command on '$line': message '$(cat "$out/stderr")' lacks 'line 3' or '$words'"
    [ "$command" = explain ] || [ "$(cat "$out/stdout")" = 3 ] || fail "bestmove on '$line' printed: $(cat "$out/stdout")"
  done
done <<'TABLE'
0000000/0000000/0000000/0000000/0000000/0001000|characters
0000000/0000000/0000000/0000000/0000000/0001000 2 |characters
0000000/0000000/0000000/0000000/0000000/00010000 2|characters
0000000/0000000/0000000/0000000/0000000-0001000 2|'/' after row 1
0000000/0000000/0000000/0000000/0000000/0003000 2|'3' is not a cell
0000000/0000000/0000000/0000000/0000000/000a000 2|'a' is not a cell
0000000/0000000/0000000/0000000/0000000/0001000 0|side to move
0000000/0000000/0000000/0000000/0000000/0001000 3|side to move
0000000/0000000/0000000/0000000/0000000/0001000  2|characters
0000000/0000000/0000000/0000000/0001000/0000000 2|above an empty cell
1212121/2121212/1212121/1212121/2121212/1212121 1|board is full
TABLE

# Wrong calls: status 2 and a usage line on standard error.
expect_status 2 ""
grep -q '^usage: quarzwiesel-cli' "$out/stderr" || fail "no usage without a command"
expect_status 2 "" play
grep -q "unknown command 'play'" "$out/stderr" || fail "unknown command not named"
for args in "selfplay" "selfplay x" "selfplay -1" "selfplay 1 2" "selfplay 3x" "bestmove 1" "explain now"; do
  # shellcheck disable=SC2086
  expect_status 2 "" $args
  grep -q "^usage: quarzwiesel-cli ${args%% *}" "$out/stderr" || fail "'$args' gave no usage line"
done

# Help: on the tool and on every subcommand, to standard output, status 0.
expect_status 0 "" --help
for command in selfplay bestmove explain; do
  grep -q "^  $command" "$out/stdout" || fail "--help does not list $command"
done
grep -q "^ *quarzwiesel-cli --version$" "$out/stdout" || fail "--help does not mention --version"
for command in selfplay bestmove explain; do
  expect_status 0 "" "$command" --help
  grep -q "^usage: quarzwiesel-cli $command" "$out/stdout" || fail "$command --help shows no usage"
done

# The version of the build it came from, to standard output, status 0.
expect_status 0 "" --version
[ "$(cat "$out/stdout")" = "quarzwiesel-cli $VERSION" ] || fail "--version printed: $(cat "$out/stdout")"

# Empty input and zero games are fine and print nothing.
expect_status 0 "" bestmove
[ ! -s "$out/stdout" ] || fail "bestmove on empty input printed something"
expect_status 0 "" selfplay 0
[ ! -s "$out/stdout" ] || fail "selfplay 0 printed something"

echo "refusals: ok"
