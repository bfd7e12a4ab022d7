#!/usr/bin/env bash
# The real game on scaled desktops, in private Xvfbs of several sizes: with
# QW_SCALE=2 and 3 the start picture is the usual one enlarged without
# smoothing, pixel for pixel, and a click at the centre of each column drops
# the piece there; the X server's Xft.dpi of 192 doubles the window by itself;
# a QW_SCALE that does not fit the screen gives the largest scale that does;
# a QW_SCALE that is no whole number from 1 to 8 is refused with a message.
#   game-scale.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need compare xrdb
start_png="$(dirname "${BASH_SOURCE[0]}")/data/start.png"
folder="$(qw_game_folder)"

# start_scaled NAME: starts the game (its environment as the caller set it)
# and sets `win` once the first picture is on screen: (300, 30) lies on the
# background above the board at every scale from 1 to 3. The pointer waits in
# the screen's corner, outside the window, as in the reference picture.
start_scaled() {
  xdotool mousemove 4000 4000
  qw_run "$1" "$folder/$(basename "$QW_GAME_BUILT")"
  win="$(qw_window "$QW_TITLE")" || return 1
  qw_wait_pixel "$win" "$1" 300 30 "$QW_BROWN"
}

# stop NAME: the close box ends the game with status 0.
stop() { qw_close_window "$win"; qw_expect_exit "$1" 0; }

# expect_size NAME "WIDTH HEIGHT" WHAT
expect_size() { [ "$(qw_size "$1")" = "$2" ] || qw_fail "$3: the window is $(qw_size "$1"), not $2"; }

# shrunk NAME SCALE: the screenshot NAME brought back to the game's own pixels
# as NAME-1, for the checks that judge cells by their centres.
shrunk() {
  convert "$QW_TMP/$1.png" -sample "504x396!" "$QW_TMP/$1-1.png"
  echo '504 396' >"$QW_TMP/$1-1.size"
  convert "$QW_TMP/$1-1.png" -depth 8 "rgb:$QW_TMP/$1-1.rgb"
}

# 1. QW_SCALE=2 and 3 on a screen that holds both with a frame around.
qw_start_xvfb 1920x1440
for scale in 2 3; do
  name="spiel$scale"
  QW_SCALE=$scale start_scaled "$name" || qw_finish
  expect_size "$name" "$((504 * scale)) $((396 * scale))" "QW_SCALE=$scale"
  convert "$start_png" -sample "$((100 * scale))%" "$QW_TMP/erwartet$scale.png"
  differing="$(compare -metric AE "$QW_TMP/$name.png" "$QW_TMP/erwartet$scale.png" null: 2>&1)"
  [ "$differing" = 0 ] ||
    qw_fail "QW_SCALE=$scale: the start picture differs from start.png enlarged $scale times in $differing pixels"
  [ -s "$QW_TMP/$name.err" ] && qw_fail "QW_SCALE=$scale: the game wrote: $(cat "$QW_TMP/$name.err")"

  # A click at the centre of each column, in the window's pixels, drops the
  # side to move's piece into that column: red, yellow, red, ... along the
  # bottom row.
  row=0000000
  for column in 0 1 2 3 4 5 6; do
    qw_click "$win" $((scale * $(qw_cell_x "$column"))) $((scale * 200))
    row="${row:0:column}$((column % 2 + 1))${row:column+1}"
    want="0000000/0000000/0000000/0000000/0000000/$row"
    for ((i = 0; i < QW_TIMEOUT * 4; i++)); do
      qw_screenshot "$win" "zug$scale-$column"
      shrunk "zug$scale-$column"
      [ "$(qw_board "zug$scale-$column-1")" = "$want" ] && break
      sleep 0.25
    done
    qw_expect_board "zug$scale-$column-1" "$want" "QW_SCALE=$scale: a click on column $column"
  done
  stop "$name"
done

# 2. No QW_SCALE: the X server's Xft.dpi, as a desktop set to 200 % sets it.
echo 'Xft.dpi: 192' | xrdb -merge
start_scaled xft || qw_finish
expect_size xft '1008 792' 'Xft.dpi: 192'
stop xft
xrdb -load /dev/null

# 3. A QW_SCALE that is no whole number from 1 to 8 is refused with a
#    message, and the game opens at scale 1, even on a desktop that asks for 2.
for value in 0 9 2x ''; do
  name="abgelehnt${value:-leer}"
  QW_SCALE="$value" GDK_SCALE=2 start_scaled "$name" || qw_finish
  expect_size "$name" '504 396' "QW_SCALE='$value'"
  grep -q "^QW_SCALE=\"$value\" gilt nicht: erlaubt ist eine ganze Zahl von 1 bis 8\." "$QW_TMP/$name.err" ||
    qw_fail "QW_SCALE='$value' was not refused with the message; the game wrote: $(cat "$QW_TMP/$name.err")"
  stop "$name"
done
qw_stop_xvfb

# 4. QW_SCALE=3 on smaller screens: the largest scale that fits with a frame
#    around, 2 on 1280 x 1024, only 1 on 1024 x 768.
for screen in '1280x1024 1008 792' '1024x768 504 396'; do
  read -r size width height <<<"$screen"
  qw_start_xvfb "$size"
  QW_SCALE=3 start_scaled "klein$size" || qw_finish
  expect_size "klein$size" "$width $height" "QW_SCALE=3 on $size"
  stop "klein$size"
  qw_stop_xvfb
done
qw_finish
