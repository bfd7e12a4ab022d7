#!/usr/bin/env bash
# Message boxes and file dialogs through zenity, driven with xdotool: what the
# user chooses comes back as the path, cancelling gives "", presses of the
# mouse made while a box is open are dropped, and without zenity the message
# still reaches the user in SDL's own box.
#   window-dialogs.sh SCENE-PROGRAM DATA-FOLDER
set -uo pipefail
scene="$1" data="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
qw_need zenity
qw_start_xvfb
# Nothing here listens on the accessibility bus; GTK need not look for it.
export NO_AT_BRIDGE=1

title='Quarzwiesel Szenentest'
folder="$QW_TMP/Beispiel-Situationen"
mkdir -p "$folder"
touch "$folder/alt.txt" "$folder/bild.png"

# 1. A message box over the game window, with the window title as caption.
#    A click on the game window meanwhile neither ends the box nor counts;
#    a close request made meanwhile is kept for the game to see afterwards.
qw_run message "$scene" "$data" message $'Erste Zeile\nZweite Zeile <b>ohne</b> Markup'
qw_wait_line message bereit || qw_finish
game="$(qw_window_of_class qw_platform_scene)" || qw_finish  # the box has the same title
box="$(qw_window "$title" "$game")" || qw_finish
xprop -id "$box" WM_CLASS | grep -q zenity || qw_fail "the message box is not zenity's"
qw_click "$game" 20 380
qw_close_window "$game"
sleep 0.5
qw_screenshot root message-box
qw_has_line message ok && qw_fail "the message box did not wait for OK"
qw_try 3 5 'qw_key "$box" Return' 'qw_has_line message ok' || qw_fail "OK did not close the message box"
qw_wait_line message 'klicks 0'
qw_wait_line message geschlossen
qw_expect_exit message 0

# 2. The save dialog starts in the given folder; a typed name comes back as a
#    path there. An existing file must be confirmed ("Replace?", GTK's own
#    question without a title, whose default answer is to replace) first.
qw_run save "$scene" "$data" dialog save "$folder/"
dialog="$(qw_window 'Speicher Testdatei')" || qw_finish
qw_try 3 5 'qw_key "$dialog" ctrl+a; qw_type "$dialog" alt.txt; xdotool key Return' \
  '[ -n "$(qw_windows --class zenity "$dialog")" ] || qw_has_line save "pfad=.*"'
qw_has_line save 'pfad=.*' && qw_fail "the save dialog chose an existing file without asking"
confirm="$(qw_window_of_class zenity "$dialog")" || qw_finish
qw_try 3 5 'qw_key "$confirm" Return' 'qw_has_line save "pfad=.*"'
qw_wait_line save "pfad=$folder/alt.txt"
qw_expect_exit save 0

# 3. The open dialog gives existing files only: a name typed that does not
#    exist brings the dialog back; an existing one is chosen.
qw_run open "$scene" "$data" dialog open "$folder/"
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_try 3 5 'qw_key "$dialog" ctrl+l; qw_type "$dialog" gibt-es-nicht.txt; xdotool key Return' \
  '[ -z "$(qw_windows --class zenity | grep -x "$dialog")" ]'
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_has_line open 'pfad=.*' && qw_fail "the open dialog chose a file that does not exist"
qw_try 3 5 'qw_key "$dialog" ctrl+l; qw_type "$dialog" alt.txt; xdotool key Return' \
  'qw_has_line open "pfad=.*"'
qw_wait_line open "pfad=$folder/alt.txt"
qw_expect_exit open 0

# 4. Cancelling gives the empty path.
qw_run cancel "$scene" "$data" dialog open "$folder/"
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_try 3 5 'qw_key "$dialog" Escape' 'qw_has_line cancel "pfad=.*"'
qw_wait_line cancel 'pfad='
qw_expect_exit cancel 0

# 5. Without zenity the file dialog says so in SDL's own message box.
PATH=/nonexistent qw_run nozenity "$scene" "$data" dialog open "$folder/"
qw_wait_line nozenity bereit || qw_finish
game="$(qw_window_of_class qw_platform_scene)" || qw_finish  # the box has the same title
box="$(qw_window "$title" "$game")" || qw_finish
qw_screenshot root no-zenity
qw_try 3 5 'qw_key "$box" Return' 'qw_has_line nozenity "pfad=.*"'
qw_wait_line nozenity 'pfad='
qw_expect_exit nozenity 0

qw_finish
