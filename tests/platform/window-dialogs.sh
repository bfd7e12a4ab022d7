#!/usr/bin/env bash
# Message boxes and file dialogs through zenity, driven with xdotool: what the
# user chooses comes back as the path, cancelling gives "", presses of the
# mouse made while a box is open are dropped, without zenity the message
# still reaches the user in SDL's own box, a name with umlauts comes back as
# typed in any locale, and an answer that names no file is refused.
#   window-dialogs.sh SCENE-PROGRAM DATA-FOLDER
set -uo pipefail
scene="$1" data="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
qw_need zenity xmodmap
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
#    exist is said in a message box, then the dialog comes back; an existing
#    one is chosen.
qw_run open "$scene" "$data" dialog open "$folder/"
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_try 3 5 'qw_key "$dialog" ctrl+l; qw_type "$dialog" gibt-es-nicht.txt; xdotool key Return' \
  '[ -z "$(qw_windows --class zenity | grep -x "$dialog")" ]'
game="$(qw_window_of_class qw_platform_scene)" || qw_finish
box="$(qw_window "$title" "$game")" || qw_finish
qw_try 3 5 'qw_key "$box" Return' '[ -z "$(qw_windows --class zenity | grep -x "$box")" ]'
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_has_line open 'pfad=.*' && qw_fail "the open dialog chose a file that does not exist"
qw_try 3 5 'qw_key "$dialog" ctrl+l; qw_type "$dialog" alt.txt; xdotool key Return' \
  'qw_has_line open "pfad=.*"'
qw_wait_line open "pfad=$folder/alt.txt"
qw_expect_exit open 0

# 3b. The open dialog's filter shows a file whose extension is in capitals:
#     in a folder that holds only GROSS.TXT and a file of another kind, the
#     dialog lists GROSS.TXT alone, first and chosen, and Return takes it.
#     (A filter of "*.txt" alone would list nothing, and Return would not end
#     the dialog.)
mkdir -p "$QW_TMP/gross"
touch "$QW_TMP/gross/GROSS.TXT" "$QW_TMP/gross/anders.dat"
qw_run gross "$scene" "$data" dialog open "$QW_TMP/gross/"
dialog="$(qw_window 'Lade Testdatei')" || qw_finish
qw_try 3 5 'qw_key "$dialog" Return' 'qw_has_line gross "pfad=.*"' ||
  { qw_screenshot "$dialog" gross; qw_fail "the open dialog did not offer GROSS.TXT"; }
qw_has_line gross 'pfad=.*' || qw_key "$dialog" Escape
qw_wait_line gross "pfad=$QW_TMP/gross/GROSS.TXT"
qw_expect_exit gross 0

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

# 6. A zenity that fails (an option it does not know ends it with 255) is not
#    the user's cancel: the message reaches the user in SDL's box and standard
#    error, and a failed file dialog says so instead of doing nothing.
mkdir -p "$QW_TMP/kaputt"
printf '#!/bin/sh\n[ "$1" = --version ] && { echo 3.44.0; exit 0; }\nexit 255\n' >"$QW_TMP/kaputt/zenity"
chmod +x "$QW_TMP/kaputt/zenity"
for mode in message dialog; do
  if [ $mode = message ]; then
    PATH="$QW_TMP/kaputt:$PATH" qw_run kaputt-$mode "$scene" "$data" message 'Diese Meldung geht nicht verloren'
  else
    PATH="$QW_TMP/kaputt:$PATH" qw_run kaputt-$mode "$scene" "$data" dialog open "$folder/"
  fi
  qw_wait_line kaputt-$mode bereit || qw_finish
  game="$(qw_window_of_class qw_platform_scene)" || qw_finish
  box="$(qw_window "$title" "$game")" || qw_finish
  xprop -id "$box" WM_CLASS | grep -q zenity && qw_fail "$mode: the box after a failed zenity is zenity's"
  qw_has_line kaputt-$mode 'ok|pfad=.*' && qw_fail "$mode: a failed zenity was taken as an answer"
  qw_try 8 5 'qw_key "$box" Return' 'qw_has_line kaputt-$mode "ok|pfad=.*"'
  grep -q 'Status 255' "$QW_TMP/kaputt-$mode.err" || qw_fail "$mode: standard error does not say that zenity failed"
done
qw_wait_line kaputt-message ok
grep -q 'Diese Meldung geht nicht verloren' "$QW_TMP/kaputt-message.err" ||
  qw_fail "the message is not written to standard error when zenity fails"
qw_wait_line kaputt-dialog 'pfad='
grep -q 'Dateiauswahl konnte nicht geoeffnet werden' "$QW_TMP/kaputt-dialog.err" ||
  qw_fail "the failed file dialog is not reported to the player"

# 7. A dialog program that answers every open dialog at once with something
#    that is no file is asked a bounded number of times, each after a
#    message; a close request made meanwhile ends the asking at once.
mkdir -p "$QW_TMP/stur"
cat >"$QW_TMP/stur/zenity" <<STUR
#!/bin/sh
case "\$1" in
  --version) echo 3.44.0 ;;
  --file-selection) echo x >>"$QW_TMP/stur/gefragt"; sleep "\${QW_STUR_PAUSE:-0}"; echo /gibt/es/nicht.txt ;;
esac
exit 0
STUR
chmod +x "$QW_TMP/stur/zenity"
PATH="$QW_TMP/stur:$PATH" qw_run stur "$scene" "$data" dialog open "$folder/"
qw_wait_line stur 'pfad=' || qw_finish
qw_expect_exit stur 0
asked="$(wc -l <"$QW_TMP/stur/gefragt")"
[ "$asked" -le 10 ] || qw_fail "a dialog that never gives a file was asked $asked times"
rm -f "$QW_TMP/stur/gefragt"
PATH="$QW_TMP/stur:$PATH" QW_STUR_PAUSE=1 qw_run stur-zu "$scene" "$data" dialog open "$folder/"
qw_wait_line stur-zu bereit || qw_finish
game="$(qw_window_of_class qw_platform_scene)" || qw_finish
qw_close_window "$game"
qw_wait_line stur-zu 'pfad=' || qw_finish
asked="$(wc -l <"$QW_TMP/stur/gefragt")"
[ "$asked" -le 2 ] || qw_fail "the close request did not end the asking: asked $asked times"

# 8. A game started without a UTF-8 locale (LANG=C, as under cron or sudo)
#    gets the names the player typed, byte for byte: two names that differ
#    only in an umlaut stay two names, not one "Zug-?.txt". The umlauts get
#    keys of their own first: xdotool would otherwise map each onto a spare
#    key only while it types it, and a busy dialog can read the key too late.
spare=($(xmodmap -pke | awk 'NF == 3 { print $2 }' | tail -n 2))
xmodmap -e "keycode ${spare[0]} = adiaeresis" -e "keycode ${spare[1]} = odiaeresis" ||
  qw_fail "the umlauts could not be given keys"
for name in 'Zug-ä.txt' 'Zug-ö.txt'; do
  qw_run umlaut env -u LC_ALL -u LC_CTYPE LANG=C "$scene" "$data" dialog save "$folder/"
  dialog="$(qw_window 'Speicher Testdatei')" || qw_finish
  qw_try 3 5 'qw_key "$dialog" ctrl+a; LC_ALL=C.UTF-8 qw_type "$dialog" "$name"; xdotool key Return' \
    'qw_has_line umlaut "pfad=.*"'
  qw_wait_line umlaut "pfad=$folder/$name"
  qw_expect_exit umlaut 0
done

# 9. An answer that names no file as the player chose it (zenity's "(null)"
#    for a name that is not UTF-8) is refused with a message, and the dialog
#    asks again: never a save under a name nobody chose.
mkdir -p "$QW_TMP/null"
cat >"$QW_TMP/null/zenity" <<NULL
#!/bin/sh
case "\$1" in
  --version) echo 3.44.0 ;;
  --info) echo "\$@" >>"$QW_TMP/null/meldungen" ;;
  --file-selection)
    if [ -e "$QW_TMP/null/gefragt" ]; then echo "$folder/gut.txt"; else echo "(null)"; touch "$QW_TMP/null/gefragt"; fi ;;
esac
exit 0
NULL
chmod +x "$QW_TMP/null/zenity"
PATH="$QW_TMP/null:$PATH" qw_run null "$scene" "$data" dialog save "$folder/"
qw_wait_line null 'pfad=.*' || qw_finish
qw_expect_line null "pfad=$folder/gut.txt" "the answer (null) was taken for a name"
grep -q 'Dateinamen' "$QW_TMP/null/meldungen" 2>/dev/null || qw_fail "the refused answer was not said to the player"
qw_expect_exit null 0

qw_finish
