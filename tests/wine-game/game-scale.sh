#!/usr/bin/env bash
# The Windows game from its zip on a desktop set to 200 %, under Wine in a
# private Xvfb: with Wine's DPI at 192 (its LogPixels value, as Windows'
# display settings set it) the game, which declares itself DPI aware, opens a
# client area of 1008 x 792 showing the start picture enlarged twice without
# smoothing, and a click at the centre of a column drops the piece there.
#   game-scale.sh ZIP WINE-RUN    (QW_WM_CLOSE as for the Linux tests)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-game-lib.sh" "$@"

qw_unpack_game "$QW_TMP/entpackt"

# Windows scales a program that does not declare itself DPI aware as a blurred
# 96-DPI picture and tells it 96; Wine treats every program as aware, so under
# Wine only the manifest inside the program shows what Windows will do.
grep -aq '<dpiAwareness[^>]*>PerMonitorV2' "$folder/quarzwiesel.exe" ||
  qw_fail "quarzwiesel.exe carries no manifest that declares it per-monitor DPI aware"

# Wine's DPI is set with the X server running: a Wine program started
# without a display leaves Wine's desktop without one for a few seconds, and
# a window made meanwhile cannot be had. The build's Wine prefix is shared
# with the other Wine tests, so the DPI goes back to Wine's default at the end,
# and however this test ends.
qw_start_xvfb 1920x1440
desktop='HKCU\Control Panel\Desktop'
restore_dpi() { "$wine_run" reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1; }
QW_AT_EXIT+=("env -u DISPLAY \"$wine_run\" reg delete '$desktop' /v LogPixels /f >/dev/null 2>&1")
# A Wine desktop still running from an earlier test keeps the DPI it started
# with: end the prefix's Wine first, so that the game starts with the new one.
WINEPREFIX="$(sed -n 's/^export WINEPREFIX="\(.*\)"$/\1/p' "$wine_run")" wineserver -k 2>/dev/null
"$wine_run" reg add "$desktop" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
  { qw_fail "Wine's DPI cannot be set"; qw_finish; }
xdotool mousemove 4000 4000
cd "$QW_TMP" || exit 1
qw_run spiel "$wine_run" "$folder/quarzwiesel.exe"
win="$(qw_window "$QW_TITLE")" || { qw_show spiel; qw_finish; }
# (300, 30) lies on the background above the board at every scale.
qw_wait_pixel "$win" start 300 30 "$QW_BROWN" || qw_finish
sleep 1
qw_screenshot "$win" start
[ "$(qw_size start)" = "1008 792" ] || qw_fail "at 192 DPI the client area is $(qw_size start), not 1008 792"
convert "$start_png" -sample 200% "$QW_TMP/erwartet.png"
differing="$(compare -metric AE "$QW_TMP/start.png" "$QW_TMP/erwartet.png" "$QW_TMP/unterschied.png" 2>&1)"
echo "start picture at 192 DPI: $differing pixels differ from start.png enlarged twice"
[ "$differing" = 0 ] || qw_fail "the start picture differs from start.png enlarged twice in $differing pixels"

# A click at the centre of column 5, in the window's pixels, drops a red piece
# into column 5; judged on the screenshot brought back to the game's pixels.
qw_click "$win" $((2 * $(qw_cell_x 5))) $((2 * 200))
want='0000000/0000000/0000000/0000000/0000000/0000010'
for ((i = 0; i < QW_TIMEOUT * 4; i++)); do
  qw_screenshot "$win" zug
  convert "$QW_TMP/zug.png" -sample '504x396!' "$QW_TMP/zug1.png"
  echo '504 396' >"$QW_TMP/zug1.size"
  convert "$QW_TMP/zug1.png" -depth 8 "rgb:$QW_TMP/zug1.rgb"
  [ "$(qw_board zug1)" = "$want" ] && break
  sleep 0.25
done
qw_expect_board zug1 "$want" 'at 192 DPI a click on column 5'

qw_close_window "$win"
qw_expect_exit spiel 0
restore_dpi
qw_finish
