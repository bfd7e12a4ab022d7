#!/usr/bin/env bash
# Whether two builds of the game show the same pictures, pixel for pixel: for
# work on speed that must change nothing a player sees. Called by
# scripts/bench pictures, about a minute.
#   same-pictures.sh BEFORE-GAME AFTER-GAME WATCH
#
# Each game plays the same game in a private Xvfb: the start picture with the
# pointer outside, the pointer over a column (the hovering piece), then
# "PC spielt" until the game is won or the board is full, and the result
# band. The opponent plays the same moves every time, so both games go
# through the same pictures. The watcher (watch.c) keeps every picture the
# window shows; both games must show the same resting pictures, and every
# picture of a fall that one game shows must be one the other shows too (at
# 40 ms a step the watcher may miss a step in either).
set -uo pipefail
before="$1" after="$2" watch="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/linux-game/game-lib.sh" "$before"
qw_start_xvfb
band_x=150 band_y=20  # in the result band, above the board

# play NAME GAME: plays the game and leaves its pictures in $QW_TMP/NAME/.
play() {
  local name="$1" game="$2" i
  QW_GAME_BUILT="$game"
  local folder
  folder="$(qw_game_folder)"
  mv "$folder" "$QW_TMP/spiel-$name"
  folder="$QW_TMP/spiel-$name"
  xdotool mousemove 1000 700
  qw_start_game "$name" "$folder" || return 1
  xdotool windowmove "$win" 0 0
  sleep 0.5
  mkdir -p "$QW_TMP/$name"
  "$watch" frames "$win" 60 "$QW_TMP/$name" &
  local watcher=$!
  sleep 0.5
  qw_screenshot "$win" "$name-start"
  qw_move "$win" "$(qw_cell_x 3)" 200
  sleep 0.5
  qw_screenshot "$win" "$name-hover"
  for ((i = 0; i < 42; i++)); do
    qw_click "$win" 40 30
    sleep 0.9
    qw_screenshot "$win" "$name-now"
    [ "$(qw_pixel "$name-now" "$band_x" "$band_y")" = "0 0 0" ] && break
  done
  sleep 0.5
  qw_screenshot "$win" "$name-end"
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
  kill "${QW_PID[$name]}" 2>/dev/null
  wait "${QW_PID[$name]}" 2>/dev/null
  unset "QW_PID[$name]"
  echo "$name: $i moves, $(find "$QW_TMP/$name" -name '*.ppm' | wc -l) pictures"
}

play before "$before" || qw_fail "the first game did not start"
play after "$after" || qw_fail "the second game did not start"

for moment in start hover end; do
  differing="$(compare -metric AE "$QW_TMP/before-$moment.png" "$QW_TMP/after-$moment.png" null: 2>&1)"
  if [ "$differing" = 0 ]; then
    echo "$moment: same picture"
  else
    qw_fail "$moment: $differing pixels differ"
  fi
done

# Every picture either game showed, by its pixels' hash.
hashes() { for f in "$QW_TMP/$1"/*.ppm; do sha256sum <"$f" | cut -c1-16; done | sort -u; }
hashes before >"$QW_TMP/before.hashes"
hashes after >"$QW_TMP/after.hashes"
only_after="$(comm -13 "$QW_TMP/before.hashes" "$QW_TMP/after.hashes" | wc -l)"
only_before="$(comm -23 "$QW_TMP/before.hashes" "$QW_TMP/after.hashes" | wc -l)"
echo "pictures: $(wc -l <"$QW_TMP/before.hashes") before, $(wc -l <"$QW_TMP/after.hashes") after;" \
  "$only_before only before, $only_after only after"
if [ "$only_after" -gt 0 ] && [ "$only_before" -gt 0 ]; then
  qw_fail "each game showed pictures the other did not"
fi
qw_finish
