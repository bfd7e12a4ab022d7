#!/usr/bin/env bash
# The two early ends of the real game: a missing media file stops it with a
# message naming the file and status 1; "PC spielt" on a full board (loaded
# from a file) shows the opponent's message and ends the game with status 0.
#   game-ends.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need zenity
qw_start_xvfb
export NO_AT_BRIDGE=1

# The game's message box: the one window with the game's title that is zenity's.
message_box() { qw_window_of_class zenity; }

# 1. Without the piece strip the game cannot run.
folder="$(qw_game_folder)"
rm "$folder/media/Stein.jpg"
qw_run ohne "$folder/$(basename "$QW_GAME_BUILT")"
box="$(message_box)" || qw_finish
[ "$(xdotool getwindowname "$box" 2>/dev/null)" = "$QW_TITLE" ] || qw_fail "the message box is not captioned with the title"
qw_try 3 5 "qw_key $box Return" "! kill -0 ${QW_PID[ohne]} 2>/dev/null"
qw_expect_exit ohne 1
grep -q 'media/Stein.jpg' "$QW_TMP/ohne.err" || qw_fail "standard error does not name media/Stein.jpg: $(cat "$QW_TMP/ohne.err")"

# 2. A full board, loaded, and "PC spielt".
folder="$QW_TMP/voll"
mkdir -p "$folder"
cp -r "$(dirname "$QW_GAME_BUILT")"/{media,Beispiel-Situationen} "$QW_GAME_BUILT" "$folder/"
printf '%s\r\n' 'Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:' '--------------------' \
  1122112 1122112 2211221 1122112 2211221 2211221 '--------------------' '1 ist am Zug' \
  >"$folder/Beispiel-Situationen/voll.txt"
qw_start_game voll "$folder" || qw_finish
read -r x y <<<"$(qw_over_button 2)"
qw_click "$win" "$x" "$y"
dialog="$(qw_window 'Lade Vier-gewinnt-Spiel')" || qw_finish
qw_try 3 5 "qw_key $dialog ctrl+l; qw_type $dialog voll.txt; qw_key $dialog Return" \
  "[ -z \"\$(qw_windows --class zenity | grep -x $dialog)\" ]"
qw_wait_board "$win" geladen '1122112/1122112/2211221/1122112/2211221/2211221' 'the full board is loaded' || qw_finish
read -r x y <<<"$(qw_over_button 0)"
qw_click "$win" "$x" "$y"
box="$(message_box)" || qw_finish
# The box shows the opponent's text (dark letters right of the icon), and the
# loaded board stays in the game window beneath it.
qw_screenshot "$box" feldvoll
[ "$(qw_count_dark feldvoll 60 8 400 40)" -ge 300 ] || qw_fail "the message box shows no text ($(qw_count_dark feldvoll 60 8 400 40) dark pixels)"
qw_screenshot "$win" unterbox
[ "$(qw_kind "$(qw_pixel unterbox "$(qw_cell_x 0)" "$(qw_cell_y 0)")")" = gelb ] || qw_fail "the board under the message box is not the loaded one"
qw_try 3 5 "qw_key $box Return" "! kill -0 ${QW_PID[voll]} 2>/dev/null"
qw_expect_exit voll 0

qw_finish
