#!/usr/bin/env bash
# The Windows game from its zip, under Wine in a private Xvfb, played as a
# person would and judged from screenshots like the Linux game: the window and
# its title, the start picture against the Linux game's recorded one, a click,
# "PC spielt", a notice closed with Return, "Speichern" and "Laden" through
# Windows' file dialogs, a refused file, and the three ends: the full board's
# message and the close box with status 0, a missing media file with status 1.
#   game-window.sh ZIP WINE-RUN    (QW_WM_CLOSE as for the Linux tests)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-game-lib.sh" "$@"
qw_start_xvfb

click_column() { local x y; read -r x y <<<"$(qw_over_column "$1")"; qw_click "$win" "$x" "$y"; }
board_of() { sed -n '3,8p' "$1" | tr -d '\r' | paste -sd/; }

# Unpacked into a folder whose name has letters beyond ASCII, and started
# from elsewhere: the game finds its media beside itself.
unpacked="$QW_TMP/Spiele für Wüste"
qw_unpack_game "$unpacked"
[ "$(find "$unpacked" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ] || qw_fail "the zip holds more than one folder"
for file in quarzwiesel.exe quarzwiesel-cli.exe SDL2.dll media/Brett.png Beispiel-Situationen/Eroeffnung.txt \
  Lizenzen/SDL2.txt Lizenzen/libpng.txt Lizenzen/libvorbis.txt Lizenzen/Schrift-u_vga16.txt Lizenzen/libjpeg-turbo.md; do
  [ -f "$folder/$file" ] || qw_fail "the zip has no $file"
done
examples="$folder/Beispiel-Situationen"
# The portable marker speaks of Windows: the folder beside the game, not a
# Linux home folder.
grep -q 'quarzwiesel.exe' "$folder/portable.txt" || qw_fail "portable.txt does not speak of quarzwiesel.exe"
grep -Eq 'XDG_DATA_HOME|\.local/share' "$folder/portable.txt" && qw_fail "portable.txt speaks of Linux folders"

# 1. The Windows game: its window, its title, the Linux game's start picture.
#    The pointer stays outside, as when that picture was taken.
xdotool mousemove 1000 700
cd "$QW_TMP" || exit 1
qw_run spiel "$wine_run" "$folder/quarzwiesel.exe"
win="$(qw_window "$QW_TITLE")" || { qw_show spiel; qw_finish; }
qw_wait_pixel "$win" start 95 200 "$QW_BROWN" || qw_finish
sleep 1
qw_screenshot "$win" start
[ "$(qw_size start)" = "504 396" ] || qw_fail "the window's client area is $(qw_size start), not 504 396"
differing="$(compare -metric AE "$start_png" "$QW_TMP/start.png" "$QW_TMP/unterschied.png" 2>&1)"
echo "start picture: $differing pixels differ from the Linux game's ($start_png)"
[ "$differing" = 0 ] || qw_fail "the start picture differs from the Linux game's in $differing pixels"

# 2. A click drops a red piece; "PC spielt" answers in the middle column.
#    Wine finds no sound device here: the drop sounds fall silent, and the
#    game plays on.
click_column 3
qw_wait_board "$win" zug1 '0000000/0000000/0000000/0000000/0000000/0001000' 'a click on column 3' || qw_finish
qw_click_button "$win" 0
qw_wait_board "$win" zug2 '0000000/0000000/0000000/0000000/0002000/0001000' '"PC spielt" for yellow' || qw_finish

# dialog_gone ID: the window ID is no longer on screen.
dialog_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# 3. The notice of button 5 is Windows' message box over the game window,
#    with its title; Return closes it, and the click is not replayed.
qw_click_button "$win" 5
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
sleep 1
qw_screenshot root hinweis
qw_try 3 5 "qw_key $box Return" "dialog_gone $box" || qw_fail "Return did not close the notice"
qw_move "$win" "$(qw_cell_x 5)" 200
sleep 0.7
qw_screenshot "$win" nachhinweis
qw_expect_board nachhinweis '0000000/0000000/0000000/0000000/0002000/0001000' 'after the notice no piece is dropped'

# open_file NAME / save_file NAME: the button, then NAME typed into Windows'
# file dialog, which starts in Beispiel-Situationen and has the name field
# focused.
file_dialog() {
  local button="$1" title="$2" name="$3" dialog
  qw_click_button "$win" "$button"
  dialog="$(qw_window "$title")" || return 1
  sleep 1
  qw_screenshot root "dialog$button"
  qw_try 3 10 "qw_key $dialog ctrl+a; qw_type $dialog '$name'; xdotool key Return" "dialog_gone $dialog" \
    || { qw_screenshot root "dialog$button-offen"; qw_fail "the dialog '$title' did not close"; return 1; }
}

# 4. "Laden" of an example shows its pieces.
example='Rot gewinnt in drei Zuegen.txt'
file_dialog 2 'Lade Vier-gewinnt-Spiel' "$example" || qw_finish
qw_move "$win" "$(qw_cell_x 6)" 200
qw_wait_board "$win" geladen "$(board_of "$examples/$example")" "after loading '$example'" || qw_finish

# 5. "Speichern" under a name without extension writes NAME.txt: the same
#    170 bytes the Linux game writes for this position, which are the
#    example's own.
file_dialog 1 'Speicher Vier-gewinnt-Spiel' 'meine stellung' || qw_finish
saved="$examples/meine stellung.txt"
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do [ -f "$saved" ] && break; sleep 0.2; done
if [ ! -f "$saved" ]; then
  qw_fail "'meine stellung' was not saved as 'meine stellung.txt'"
else
  cmp "$saved" "$examples/$example" || qw_fail "the saved file differs from the position the Linux game writes"
fi

# 5b. The dialog asked about "meine stellung", which does not exist; the file
#     that the appended ".txt" names is replaced only after the game's own
#     question, a yes/no box labelled "Ja" and "Nein": N keeps the file,
#     Return (on "Ja") replaces it.
echo 'nicht ersetzen' >"$saved"
file_dialog 1 'Speicher Vier-gewinnt-Spiel' 'meine stellung' || qw_finish
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
sleep 1
qw_screenshot root frage
qw_try 3 5 "qw_key $box n" "dialog_gone $box" || qw_fail "N did not answer the question"
sleep 0.5
[ "$(cat "$saved")" = 'nicht ersetzen' ] || qw_fail "answering no to the question still replaced the file"
file_dialog 1 'Speicher Vier-gewinnt-Spiel' 'meine stellung' || qw_finish
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
qw_try 3 5 "qw_key $box Return" "dialog_gone $box" || qw_fail "Return did not answer the question"
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do cmp -s "$saved" "$examples/$example" && break; sleep 0.2; done
cmp -s "$saved" "$examples/$example" || qw_fail "answering yes did not replace the file"

# 6. A file with a 7 among the cells is refused with a message; the board stays.
sed '8s/^0/7/' "$examples/Eroeffnung.txt" >"$examples/kaputt.txt"
file_dialog 2 'Lade Vier-gewinnt-Spiel' kaputt.txt || qw_finish
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
sleep 1
qw_screenshot root abgelehnt
qw_try 3 5 "qw_key $box Return" "dialog_gone $box" || qw_fail "Return did not close the refusal"
sleep 0.5
qw_screenshot "$win" nachablehnung
qw_expect_board nachablehnung "$(board_of "$examples/$example")" 'a refused file leaves the board alone'

# 7. "PC spielt" on a full board, loaded from a file: the opponent's message,
#    then the game ends with status 0.
printf '%s\r\n' 'Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:' '--------------------' \
  1122112 1122112 2211221 1122112 2211221 2211221 '--------------------' '1 ist am Zug' \
  >"$examples/voll.txt"
file_dialog 2 'Lade Vier-gewinnt-Spiel' voll.txt || qw_finish
qw_wait_board "$win" voll '1122112/1122112/2211221/1122112/2211221/2211221' 'the full board is loaded' || qw_finish
qw_click_button "$win" 0
box="$(qw_window "$QW_TITLE" "$win")" || qw_finish
qw_try 3 5 "qw_key $box Return" "! kill -0 ${QW_PID[spiel]} 2>/dev/null" || qw_fail "Return did not close the message"
qw_expect_exit spiel 0

# 8. The close box ends the game with status 0.
qw_run spiel "$wine_run" "$folder/quarzwiesel.exe"
win="$(qw_window "$QW_TITLE")" || { qw_show spiel; qw_finish; }
qw_wait_pixel "$win" wieder 95 200 "$QW_BROWN" || qw_finish
qw_close_window "$win"
qw_expect_exit spiel 0

# 9. Without the piece strip the game says so in a message box and ends with
#    status 1.
rm "$folder/media/Stein.jpg"
qw_run ohne "$wine_run" "$folder/quarzwiesel.exe"
box="$(qw_window "$QW_TITLE")" || qw_finish
sleep 1
qw_screenshot root ohnestein
qw_try 3 5 "qw_key $box Return" "! kill -0 ${QW_PID[ohne]} 2>/dev/null" || qw_fail "Return did not close the message"
qw_expect_exit ohne 1
qw_finish
