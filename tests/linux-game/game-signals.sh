#!/usr/bin/env bash
# The real game and the signals it is started with or ended by: started with
# SIGCHLD ignored (some launchers and shells pass that on through exec), it
# loads and saves as any other; ended by SIGTERM (a logout, `kill`) while its
# save dialog is open, it ends with 143 and takes the dialog with it.
#   game-signals.sh GAME-EXECUTABLE
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game-lib.sh" "$1"
qw_need zenity perl
qw_start_xvfb
export NO_AT_BRIDGE=1
folder="$(qw_game_folder)"
examples="$folder/Beispiel-Situationen"
game="$folder/$(basename "$QW_GAME_BUILT")"

# 1. SIGCHLD ignored from the start.
qw_run ohne perl -e '$SIG{CHLD} = "IGNORE"; exec @ARGV or die "exec: $!"' "$game"
win="$(qw_window "$QW_TITLE")" || qw_finish
qw_wait_pixel "$win" start 95 200 "$QW_BROWN" || qw_finish
# SIGCHLD is signal 17: bit 0x10000 of the mask of ignored signals.
ignored="$(awk '/^SigIgn:/ { print $2 }' "/proc/${QW_PID[ohne]}/status")"
(( 0x$ignored & 0x10000 )) || qw_fail "the game was not started with SIGCHLD ignored (SigIgn $ignored)"
example='Rot gewinnt in drei Zuegen.txt'
qw_open_file "$example" || qw_finish
qw_wait_board "$win" geladen "$(qw_board_of "$examples/$example")" "loading with SIGCHLD ignored"
qw_save_file 'ohne SIGCHLD' || qw_finish
qw_expect_saved "$examples/ohne SIGCHLD.txt" "$examples/$example"
[ -z "$(qw_windows --class zenity)" ] || { qw_screenshot root meldung; qw_fail "a box is open after the save"; }
qw_close_window "$win"
qw_expect_exit ohne 0

# 2. SIGTERM while the save dialog is open: the game ends by it, the dialog
#    goes with it.
qw_start_game term "$folder" || qw_finish
qw_click_button "$win" 1
dialog="$(qw_window 'Speicher Vier-gewinnt-Spiel')" || qw_finish
zenity="$(ps -o pid= --ppid "${QW_PID[term]}" | xargs)"
[ -n "$zenity" ] || qw_fail "no dialog program runs as the game's child"
kill -TERM "${QW_PID[term]}"
qw_expect_exit term 143
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do
  [ -z "$(qw_windows --class zenity)" ] && break
  sleep 0.2
done
[ -z "$(qw_windows --class zenity)" ] || { qw_screenshot root verwaist; qw_fail "the dialog outlived the game"; }
for pid in $zenity; do
  kill -0 "$pid" 2>/dev/null && { qw_fail "the dialog program $pid outlived the game"; kill "$pid"; }
done

qw_finish
