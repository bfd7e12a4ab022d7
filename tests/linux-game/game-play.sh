#!/usr/bin/env bash
# The real game in a private Xvfb, played as a person would: the start picture,
# keys that do nothing, a click on a column, "PC spielt", the notice of an
# unlabelled button, a won game with its band and the key that starts the next
# one, the drop sound, and the close box.
#   game-play.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need compare
qw_start_xvfb
folder="$(qw_game_folder)"

click_column() { local x y; read -r x y <<<"$(qw_over_column "$1")"; qw_click "$win" "$x" "$y"; }

# 1. The start picture. The pointer has not been in the window yet, so it
#    counts as (0, 0): "PC spielt" is framed and no piece hovers.
xdotool mousemove 1000 700
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$QW_TMP/klang.raw"
qw_start_game spiel "$folder" || qw_finish
[ "$(qw_size start)" = "504 396" ] || qw_fail "the window is $(qw_size start), not 504 396"
[ "$(xdotool getwindowname "$win")" = "$QW_TITLE" ] || qw_fail "window title '$(xdotool getwindowname "$win")'"
qw_expect_pixel start 300 30 "$QW_BROWN" 'background above the board'
qw_expect_pixel start 95 200 "$QW_BROWN" 'background between buttons and board'
qw_expect_board start "$EMPTY_BOARD" 'the board at start'
[ "$(qw_kind "$(qw_pixel start 166 361)")" = blau ] || qw_fail "board picture between the cells: $(qw_pixel start 166 361)"
for i in 0 1 2 3 4 5 6; do
  [ "$(qw_kind "$(qw_pixel start 47 $((4 + 56 * i + 6)))")" = hell ] || qw_fail "button $i: $(qw_pixel start 47 $((4 + 56 * i + 6)))"
done
for label in "PC_spielt 12 24 72" "Speichern 10 80 72" "Laden 27 136 40" "Neu 31 192 24"; do
  read -r text x y w <<<"$label"
  [ "$(qw_count start "$x" "$y" "$w" 16 '0 0 0')" -ge 15 ] || qw_fail "label $text is not drawn in black at ($x, $y)"
done
[ "$(qw_count start 10 248 76 16 '0 0 0')" -eq 0 ] || qw_fail "button 4 carries no label"
qw_expect_pixel start 0 30 '0 0 128' 'frame around "PC spielt": left bar'
qw_expect_pixel start 50 58 '0 0 128' 'frame around "PC spielt": bottom bar'
[ "$(qw_count start 112 2 378 54 '148 73 0')" -eq $((378 * 54)) ] || qw_fail "a piece hovers before the pointer came"
# The start picture as the game has always drawn it, pixel for pixel: work on
# speed or on the platform must not change what a player sees.
differing="$(compare -metric AE "$QW_TMP/start.png" "$(dirname "${BASH_SOURCE[0]}")/data/start.png" null: 2>&1)"
[ "$differing" = 0 ] || qw_fail "the start picture differs from tests/linux-game/data/start.png in $differing pixels"

# 2. Keys during play do nothing, Escape included.
qw_key "$win" Escape
qw_key "$win" a Return
sleep 0.5
kill -0 "${QW_PID[spiel]}" 2>/dev/null || qw_fail "a key ended the game"

# 3. A click on column 3 drops a red piece; then yellow hovers above the column.
click_column 3
qw_wait_board "$win" zug1 '0000000/0000000/0000000/0000000/0000000/0001000' 'a click on column 3'
qw_wait_kind "$win" schwebt "$(qw_cell_x 3)" 29 gelb
[ "$(tr -d '\0' <"$QW_TMP/klang.raw" 2>/dev/null | wc -c)" -gt 1000 ] || qw_fail "the drop sound was not played"

# 4. "PC spielt" answers for yellow: with at most two pieces on the board the
#    computer takes the middle column.
qw_click_button "$win" 0
qw_wait_board "$win" zug2 '0000000/0000000/0000000/0000000/0002000/0001000' '"PC spielt" for yellow'

# 5. The notice of button 5 closes with Return; the click is not replayed
#    over the board afterwards.
qw_click_button "$win" 5
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
qw_key "$box" Return
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do
  xdotool search --onlyvisible --name "^$QW_TITLE\$" 2>/dev/null | grep -qx "$box" || break
  sleep 0.2
done
qw_move "$win" "$(qw_cell_x 5)" 200
sleep 0.7
qw_screenshot "$win" nachhinweis
qw_expect_board nachhinweis '0000000/0000000/0000000/0000000/0002000/0001000' 'after the notice no piece is dropped'

# 6. Red wins in column 0; the band shows the result, a key starts the next
#    game with yellow, the loser, to move.
# Each click waits for its piece to land: a click made during the fall would
# act later, at wherever the pointer is then.
moves=(
  "0 0000000/0000000/0000000/0000000/0002000/1001000"
  "1 0000000/0000000/0000000/0000000/0002000/1201000"
  "0 0000000/0000000/0000000/0000000/1002000/1201000"
  "1 0000000/0000000/0000000/0000000/1202000/1201000"
  "0 0000000/0000000/0000000/1000000/1202000/1201000"
  "1 0000000/0000000/0000000/1200000/1202000/1201000"
)
for move in "${moves[@]}"; do
  read -r column board <<<"$move"
  click_column "$column"
  qw_wait_board "$win" zug "$board" "a click on column $column" || qw_finish
done

click_column 0
qw_wait_pixel "$win" sieg 100 5 '0 0 0' || qw_finish
qw_expect_pixel sieg 500 50 '0 0 0' 'band, bottom-right corner (98, 3, 403, 51)'
qw_expect_pixel sieg 97 30 "$QW_BROWN" 'band starts at x = 98'
[ "$(qw_count sieg 220 14 136 16 '255 0 0')" -ge 40 ] || qw_fail '"Rot hat gesiegt!" is not drawn in red at (220, 14)'
[ "$(qw_count sieg 100 33 400 16 '255 255 255')" -ge 150 ] || qw_fail 'the prompt is not drawn in white at (100, 33)'
[ "$(qw_kind "$(qw_pixel sieg "$(qw_cell_x 0)" "$(qw_cell_y 3)")")" = rot ] || qw_fail 'the winning piece is not shown under the band'
click_column 4
sleep 0.7
qw_screenshot "$win" wartet
qw_expect_pixel wartet 100 5 '0 0 0' 'a click does not end the wait for a key'
qw_key "$win" space
qw_move "$win" "$(qw_cell_x 6)" 200
qw_wait_board "$win" neu "$EMPTY_BOARD" 'a key starts the next game'
qw_wait_kind "$win" neu "$(qw_cell_x 6)" 29 gelb || qw_fail "yellow, the loser, does not begin"

# 7. The close box ends the game with status 0.
qw_close_window "$win"
qw_expect_exit spiel 0

qw_finish
