# What the Windows game's window tests share: their arguments, the Linux
# window tests' helpers (game-lib.sh) with Wine's slower start, the recorded
# start picture, and the zip unpacked. Sourced first, with the test's
# arguments ZIP WINE-RUN; sets zip, wine_run and start_png.
zip="$1"
wine_run="$2"
QW_TIMEOUT="${QW_TIMEOUT:-60}"  # Wine starts slowly on a busy machine
# No Linux game is started here: the helpers get none.
source "$(dirname "${BASH_SOURCE[0]}")/../linux-game/game-lib.sh" ''
# The Linux game's start picture, which its own test holds it to pixel for
# pixel (game-play.sh): the Windows game must show the same.
start_png="$(cd "$(dirname "${BASH_SOURCE[0]}")/../linux-game/data" && pwd)/start.png"
qw_need compare
[ -x "$wine_run" ] || { qw_fail "$wine_run is missing: Wine was not found when the build was configured"; qw_finish; }

# The build's Wine prefix is shared with the Wine tests that run without a
# display, and a Wine program started without one leaves Wine's desktop
# without one for a few seconds: a window made meanwhile cannot be had ("Das
# Fenster laesst sich nicht oeffnen"). So these tests run alone (RUN_SERIAL),
# and whatever Wine of the prefix still lingers is ended before they start.
WINEPREFIX="$(sed -n 's/^export WINEPREFIX="\(.*\)"$/\1/p' "$wine_run")" wineserver -k 2>/dev/null

# Unpacks the zip into the folder INTO and sets `folder` to the game's folder
# inside it; a zip that does not unpack ends the test.
qw_unpack_game() {
  local into="$1"
  mkdir -p "$into"
  (cd "$into" && cmake -E tar xf "$zip") || { qw_fail "the zip does not unpack"; qw_finish; }
  folder="$(find "$into" -mindepth 1 -maxdepth 1 -type d)"
}
