#!/usr/bin/env bash
# The two early ends of the real game: a media file it cannot use (missing,
# damaged, claiming a huge size) stops it with a message naming the file and
# the reason, and status 1, at once and without taking much memory; "PC
# spielt" on a full board (loaded from a file) shows the opponent's message
# and ends the game with status 0.
#   game-ends.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need zenity
qw_start_xvfb
export NO_AT_BRIDGE=1
broken="$(cd "$(dirname "${BASH_SOURCE[0]}")/../platform/data/broken" && pwd)"

# The game's message box: the one window with the game's title that is zenity's.
message_box() { qw_window_of_class zenity; }

# 1. unusable NAME FILE FIXTURE REASON: the game with media/FILE replaced by
#    FIXTURE (removed when it is "-") says why it cannot run and ends. The
#    broken files once cost it half a minute and gigabytes, or a crash.
unusable() {
  local name="$1" file="$2" fixture="$3" reason="$4" folder start i box peak
  folder="$(qw_game_folder)"
  if [ "$fixture" = - ]; then rm "$folder/media/$file"; else cp "$broken/$fixture" "$folder/media/$file"; fi
  start=$SECONDS
  qw_run "$name" "$folder/$(basename "$QW_GAME_BUILT")"
  # The message goes to standard error before the box shows.
  for ((i = 0; i < QW_TIMEOUT * 10; i++)); do
    grep -qxF "$reason" "$QW_TMP/$name.err" && break
    kill -0 "${QW_PID[$name]}" 2>/dev/null || break
    sleep 0.1
  done
  # Seconds, with room for a busy machine: the game itself takes a fraction of one.
  [ $((SECONDS - start)) -le 5 ] || qw_fail "$name: the message came after $((SECONDS - start)) s"
  grep -qF "Die Mediendatei \"media/$file\" fehlt oder kann nicht gelesen werden." "$QW_TMP/$name.err" &&
    grep -qxF "$reason" "$QW_TMP/$name.err" ||
    qw_fail "$name: standard error does not name media/$file and '$reason': $(cat "$QW_TMP/$name.err")"
  # A game that shows no box runs on: it must not hold the folder the next case reuses.
  box="$(message_box)" || { kill "${QW_PID[$name]}"; wait "${QW_PID[$name]}"; unset "QW_PID[$name]"; return 1; }
  [ "$(xdotool getwindowname "$box" 2>/dev/null)" = "$QW_TITLE" ] || qw_fail "$name: the message box is not captioned with the title"
  # The most the game ever held in memory, read while its box is up.
  peak="$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/${QW_PID[$name]}/status" 2>/dev/null)"
  [ -n "$peak" ] && [ "$peak" -lt 100 ] || qw_fail "$name: the game took ${peak:-?} MB"
  qw_try 3 5 "qw_key $box Return" "! kill -0 ${QW_PID[$name]} 2>/dev/null"
  qw_expect_exit "$name" 1
}

unusable ohne Stein.jpg - 'Die Datei fehlt.'
unusable klang Einwurfklang.ogg ogg-vendor-length-2gb.ogg 'Die Datei ist kein lesbarer Ogg-Vorbis-Klang.'
unusable brett Brett.png png-huge-header.png 'Das Bild ist groesser als 2048 x 2048 Pixel.'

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
