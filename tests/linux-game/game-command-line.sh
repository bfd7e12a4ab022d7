#!/usr/bin/env bash
# The game's command line, without a display: --help and --version answer
# with status 0 and open no window (without a display a window would end in
# "Kein Bildschirm gefunden" with status 255); anything else but one position
# file is refused with a message and status 2; a help that cannot be written
# is no success. The file itself is game-files.sh's.
#   game-command-line.sh GAME-EXECUTABLE
set -uo pipefail
game="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run ARG...: the game without a display; sets `status`, output in $out.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
}

run --version
[ "$status" = 0 ] || fail "--version ended with status $status: $(cat "$out/stderr")"
grep -Eqx 'quarzwiesel [0-9]+\.[0-9]+(\.[0-9]+)?' "$out/stdout" || fail "--version printed '$(cat "$out/stdout")'"
[ -s "$out/stderr" ] && fail "--version wrote to standard error: $(cat "$out/stderr")"

run --help
[ "$status" = 0 ] || fail "--help ended with status $status: $(cat "$out/stderr")"
head -n1 "$out/stdout" | grep -qx 'Aufruf: quarzwiesel \[--help | --version | DATEI\]' || fail "--help begins '$(head -n1 "$out/stdout")'"
for word in QW_SCALE Beispiel-Situationen quarzwiesel-cli; do
  grep -q -- "$word" "$out/stdout" || fail "--help does not mention $word"
done
[ -s "$out/stderr" ] && fail "--help wrote to standard error: $(cat "$out/stderr")"

# Refused: an unknown option, and a second file (named as the first that is
# not the one file the game takes).
for wrong in --hilfe -v "a.txt b.txt"; do
  read -ra words <<<"$wrong"
  run "${words[@]}"
  [ "$status" = 2 ] || fail "'$wrong' ended with status $status, not 2"
  grep -qx "quarzwiesel: unbekannte Angabe '${words[0]}'" "$out/stderr" || fail "'$wrong' was refused with: $(cat "$out/stderr")"
  [ -s "$out/stdout" ] && fail "'$wrong' wrote to standard output: $(cat "$out/stdout")"
done

if [ -w /dev/full ]; then
  status=0
  "$game" --help >/dev/full 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "--help into a full disk ended with status $status, not 1"
fi

[ "$failures" = 0 ] && echo "all checks passed"
exit $((failures > 0))
