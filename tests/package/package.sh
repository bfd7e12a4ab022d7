#!/usr/bin/env bash
# The Debian package as a player gets it, without installing it on this
# machine: unpacked into a temporary root and started there through its link
# in usr/games, with HOME and XDG_DATA_HOME in a temporary folder. The window
# shows the start picture; "Laden" opens in the player's own folder, which the
# game has made and filled with the shipped examples, and loads one by its
# bare name; "Speichern" writes the 170-byte file there, and nothing lands in
# the game's own folder.
#   package.sh PACKAGE.deb   (needs QW_WM_CLOSE, as the window tests do)
set -uo pipefail
deb="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
unpacked="$(mktemp -d "${TMPDIR:-/tmp}/qw-paket.XXXXXX")"
dpkg-deb -x "$deb" "$unpacked" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }
source "$here/../linux-game/game-lib.sh" "$unpacked/usr/games/quarzwiesel"
trap 'qw_cleanup; rm -rf "$unpacked"' EXIT
qw_need zenity dpkg-deb
qw_start_xvfb
export NO_AT_BRIDGE=1
export HOME="$QW_TMP/home" XDG_DATA_HOME="$QW_TMP/daten"
mkdir -p "$HOME"
shipped="$unpacked/usr/lib/games/quarzwiesel/Beispiel-Situationen"
players="$XDG_DATA_HOME/quarzwiesel/Beispiel-Situationen"
[ -d "$shipped" ] && [ -x "$unpacked/usr/lib/games/quarzwiesel/quarzwiesel" ] ||
  qw_fail "the package holds no game folder usr/lib/games/quarzwiesel"
[ ! -e "$unpacked/usr/lib/games/quarzwiesel/portable.txt" ] || qw_fail "the package carries the portable marker"
before="$(ls -l --time-style=+ "$shipped")"


# 1. Started through the link: the game finds its media in its own folder.
qw_start_game spiel "$unpacked/usr/games" || qw_finish
[ "$(qw_size start)" = "504 396" ] || qw_fail "the window is $(qw_size start), not 504 396"
qw_expect_board start "$EMPTY_BOARD" 'the board at start'
[ "$(qw_kind "$(qw_pixel start 166 361)")" = blau ] || qw_fail "no board picture at start: $(qw_pixel start 166 361)"
[ "$(qw_count start 27 136 40 16 '0 0 0')" -ge 15 ] || qw_fail 'the label "Laden" is not drawn'
[ ! -e "$players" ] || qw_fail "the player's folder was made before a dialog needed it"

# 2. "Laden" opens in the player's folder, made now with copies of the examples.
example='Rot gewinnt in drei Zuegen.txt'
qw_click_button "$win" 2
dialog="$(qw_window 'Lade Vier-gewinnt-Spiel')" || qw_finish
diff -r "$shipped" "$players" >/dev/null || qw_fail "the player's folder does not hold the shipped examples"
qw_try 3 5 "qw_key $dialog ctrl+l; qw_type $dialog '$example'; xdotool key Return" \
  "[ -z \"\$(qw_windows --class zenity | grep -x $dialog)\" ]" || qw_fail "the open dialog did not close"
qw_move "$win" "$(qw_cell_x 6)" 200
qw_wait_board "$win" geladen "$(qw_board_of "$players/$example")" "after loading '$example' by its bare name"

# 3. "Speichern" writes NAME.txt of 170 bytes into the player's folder.
qw_click_button "$win" 1
dialog="$(qw_window 'Speicher Vier-gewinnt-Spiel')" || qw_finish
qw_try 3 5 "qw_key $dialog ctrl+a; qw_type $dialog 'meine stellung'; qw_key $dialog Return" \
  "[ -z \"\$(qw_windows --class zenity | grep -x $dialog)\" ]" || qw_fail "the save dialog did not close"
qw_expect_saved "$players/meine stellung.txt" "$players/$example"
[ "$(ls -l --time-style=+ "$shipped")" = "$before" ] || qw_fail "the game's own folder changed"

qw_close_window "$win"
qw_expect_exit spiel 0
qw_finish
