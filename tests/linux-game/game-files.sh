#!/usr/bin/env bash
# "Laden" and "Speichern" in the real game, through zenity's dialogs: an
# example position loads and shows its pieces, a typed name without extension
# is saved as NAME.txt of 170 bytes, a file with a piece that is no piece is
# refused with a message and the board stays, and a save that cannot be
# written says so and leaves the old file as it was.
#   game-files.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need zenity
qw_start_xvfb
export NO_AT_BRIDGE=1
folder="$(qw_game_folder)"
examples="$folder/Beispiel-Situationen"

# answer_message: waits for the game's message box, keeps a picture of it and closes it.
answer_message() {
  local box
  box="$(qw_window "$QW_TITLE" "$win")" || return 1
  qw_screenshot root "$1"
  qw_try 3 5 "qw_key $box Return" "[ -z \"\$(qw_windows --class zenity)\" ]"
}

qw_start_game spiel "$folder" || qw_finish

# 1. An example loads and shows its pieces; red is to move in it.
example='Rot gewinnt in drei Zuegen.txt'
qw_open_file "$example" || qw_finish
qw_move "$win" "$(qw_cell_x 6)" 200
qw_wait_board "$win" geladen "$(qw_board_of "$examples/$example")" "after loading '$example'"
# A pointer moved while the dialog was still closing may not reach the game:
# moved again, as a player would, until the piece hovers or time is up.
qw_try 3 2 "qw_move $win $(qw_cell_x 6) 210" \
  "qw_screenshot $win geladen; [ \"\$(qw_kind \"\$(qw_pixel geladen $(qw_cell_x 6) 29)\")\" = rot ]" \
  || qw_fail "the loaded side to move (red) does not hover"

# 2. Saved under a typed name without extension: NAME.txt, 170 bytes, the
#    same position as on screen.
qw_save_file 'meine stellung' || qw_finish
saved="$examples/meine stellung.txt"
if qw_expect_saved "$saved" "$examples/$example"; then
  [ "$(sed -n 10p "$saved" | tr -d '\r')" = '1 ist am Zug' ] || qw_fail "the saved file names the wrong side to move"
fi

# 2b. The dialog asked about "meine stellung", which does not exist; the file
#     that the appended ".txt" names is only replaced after a question.
echo 'nicht ersetzen' >"$saved"
qw_save_file 'meine stellung' || qw_finish
question="$(qw_window "$QW_TITLE" "$win")" || qw_finish
qw_screenshot root frage
qw_try 3 5 "qw_key $question Escape" "[ -z \"\$(qw_windows --class zenity)\" ]"
sleep 0.5
[ "$(cat "$saved")" = 'nicht ersetzen' ] || qw_fail "answering no to the question still replaced the file"
qw_save_file 'meine stellung' || qw_finish
question="$(qw_window "$QW_TITLE" "$win")" || qw_finish
qw_try 3 5 "qw_key $question Return" "[ -z \"\$(qw_windows --class zenity)\" ]"
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do [ "$(stat -c %s "$saved")" = 170 ] && break; sleep 0.2; done
[ "$(qw_board_of "$saved")" = "$(qw_board_of "$examples/$example")" ] || qw_fail "answering yes did not replace the file"

# 3. A file with a 7 among the cells is refused with a message; the board stays.
sed '8s/^0/7/' "$examples/Eroeffnung.txt" >"$examples/kaputt.txt"
qw_open_file kaputt.txt || qw_finish
answer_message abgelehnt || qw_finish
sleep 0.5
qw_screenshot "$win" nachablehnung
qw_expect_board nachablehnung "$(qw_board_of "$examples/$example")" 'a refused file leaves the board alone'

# 4. A folder the save cannot write to: the save says so, the old file stays.
#    As root (who may write anywhere) the folder becomes a tiny file system
#    that is full; as anybody else it loses its write permission.
before="$(sha256sum <"$saved")"
blocked=""
if [ "$(id -u)" = 0 ]; then
  cp -a "$examples" "$QW_TMP/beispiele-kopie"
  if mount -t tmpfs -o size=128k,mode=755 qw-voll "$examples" 2>"$QW_TMP/mount.err"; then
    QW_AT_EXIT+=("umount '$examples'")
    cp -a "$QW_TMP/beispiele-kopie/." "$examples/"
    dd if=/dev/zero of="$examples/Fueller.bin" bs=4k 2>/dev/null
    blocked=full
  fi
else
  chmod a-w "$examples" && blocked=readonly
fi
[ -n "$blocked" ] || qw_missing "no folder that refuses a save could be made (as root: tmpfs mount failed: $(cat "$QW_TMP/mount.err"))"
before_entries="$(ls -A "$examples")"
qw_save_file 'meine stellung.txt' confirm
answer_message speicherfehler || qw_fail "a save into a $blocked folder showed no message"
[ "$(sha256sum <"$saved")" = "$before" ] || qw_fail "a failed save changed the old file"
[ "$(ls -A "$examples")" = "$before_entries" ] || qw_fail "a failed save left something behind: $(ls -A "$examples")"

qw_close_window "$win"
qw_expect_exit spiel 0

# 5. Started with a file, named as the player's shell names it, relative to
#    the folder the game was started in: its position shows. A file the game
#    refuses gets the message "Laden" gives, and the game starts empty.
mkdir -p "$QW_TMP/anderswo"
cp "$examples/Eroeffnung.txt" "$QW_TMP/anderswo/start stellung.txt"
cp "$examples/kaputt.txt" "$QW_TMP/anderswo/kaputt.txt"
cd "$QW_TMP/anderswo" || qw_finish
qw_start_game mitdatei "$folder" "start stellung.txt" || qw_finish
qw_wait_board "$win" mitdatei "$(qw_board_of "$QW_TMP/anderswo/start stellung.txt")" "started with a file"
qw_close_window "$win"
qw_expect_exit mitdatei 0
qw_start_game kaputtedatei "$folder" kaputt.txt || qw_finish
answer_message kaputtedatei-meldung || qw_fail "a refused file on the command line showed no message"
qw_wait_board "$win" kaputtedatei "0000000/0000000/0000000/0000000/0000000/0000000" "started with a refused file"
qw_close_window "$win"
qw_expect_exit kaputtedatei 0
qw_finish
