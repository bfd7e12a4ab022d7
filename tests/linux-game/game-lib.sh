# What the game's window tests share on top of the platform's Xvfb library:
# starting the real game from a copy of its build folder, waiting for the
# picture to show something, and judging cells and regions of a screenshot.
#   source tests/linux-game/game-lib.sh GAME-EXECUTABLE

source "$(dirname "${BASH_SOURCE[0]}")/../platform/xvfb-lib.sh"

QW_GAME_BUILT="$1"
QW_TITLE='Vier-gewinnt-Gegner: Quarzwiesel'
QW_BROWN='148 73 0'

# The game with its media and example positions, in a folder of the test's own,
# so that a test may change them without touching the build.
qw_game_folder() {
  local folder="$QW_TMP/spiel"
  mkdir -p "$folder"
  cp "$QW_GAME_BUILT" "$folder/"
  cp -r "$(dirname "$QW_GAME_BUILT")/media" "$folder/"
  cp -r "$(dirname "$QW_GAME_BUILT")/Beispiel-Situationen" "$folder/"
  cp "$(dirname "$QW_GAME_BUILT")/portable.txt" "$folder/"  # keeps its saves beside it
  echo "$folder"
}

# qw_start_game NAME FOLDER [ARG...]: starts the game and sets `win` to its
# window's id once the first frame is on screen (the background shows left of
# the board). Not in a $(...): the game must stay a child of the test's own
# shell.
qw_start_game() {
  local name="$1" folder="$2"
  shift 2
  qw_run "$name" "$folder/$(basename "$QW_GAME_BUILT")" "$@"
  win="$(qw_window "$QW_TITLE")" || return 1
  qw_wait_pixel "$win" start 95 200 "$QW_BROWN" || return 1
}

# qw_wait_pixel WINDOW NAME X Y "R G B" [TOLERANCE]: takes screenshots until the
# pixel has that colour; the last one stays as NAME.
qw_wait_pixel() {
  local window="$1" name="$2" x="$3" y="$4" expected="$5" tolerance="${6:-0}" i
  for ((i = 0; i < QW_TIMEOUT * 4; i++)); do
    qw_screenshot "$window" "$name"
    if qw_near "$(qw_pixel "$name" "$x" "$y")" "$expected" "$tolerance"; then return 0; fi
    sleep 0.25
  done
  qw_fail "$name: pixel ($x, $y) stayed ($(qw_pixel "$name" "$x" "$y")), expected ($expected)"
  return 1
}

# qw_near "R G B" "R G B" TOLERANCE: a pixel that could not be read is near nothing.
# qw_wait_kind WINDOW NAME X Y KIND: takes screenshots until a player would call
# the pixel's colour KIND (see qw_kind); the last one stays as NAME.
qw_wait_kind() {
  local window="$1" name="$2" x="$3" y="$4" kind="$5" i
  for ((i = 0; i < QW_TIMEOUT * 4; i++)); do
    qw_screenshot "$window" "$name"
    [ "$(qw_kind "$(qw_pixel "$name" "$x" "$y")")" = "$kind" ] && return 0
    sleep 0.25
  done
  qw_fail "$name: pixel ($x, $y) stayed $(qw_kind "$(qw_pixel "$name" "$x" "$y")"), expected $kind"
  return 1
}

qw_near() {
  qw_is_rgb "$1" || return 1
  local -a g=($1) e=($2)
  local i d
  for i in 0 1 2; do
    d=$((g[i] - e[i]))
    [ "${d#-}" -le "$3" ] || return 1
  done
}

# The centre of cell (column, row) of the board, row 0 at the bottom.
qw_cell_x() { echo $((112 + 54 * $1 + 27)); }
qw_cell_y() { echo $((334 - 54 * $1 + 27)); }

# qw_kind "R G B": what a player would call the colour at a piece's centre.
qw_kind() {
  local -a c=($1)
  if ! qw_is_rgb "$1"; then echo "unlesbar($1)"
  elif [ "${c[*]}" = "$QW_BROWN" ]; then echo leer
  elif [ "${c[0]}" -gt 150 ] && [ "${c[1]}" -gt 150 ] && [ "${c[2]}" -lt 110 ]; then echo gelb
  elif [ "${c[0]}" -gt 150 ] && [ "${c[1]}" -lt 110 ] && [ "${c[2]}" -lt 110 ]; then echo rot
  elif [ "${c[2]}" -gt 120 ] && [ "${c[0]}" -lt 110 ]; then echo blau
  elif [ "${c[0]}" -lt 20 ] && [ "${c[1]}" -lt 20 ] && [ "${c[2]}" -lt 20 ]; then echo schwarz
  elif [ "${c[0]}" -gt 200 ] && [ "${c[1]}" -gt 200 ] && [ "${c[2]}" -gt 200 ]; then echo hell
  else echo "anders(${c[*]})"
  fi
}

# qw_board NAME: the 42 cells as the position files write them, row 5 first,
# rows separated by '/': 0 empty, 1 red, 2 yellow, ? anything else. Judged by
# the pixel at each cell's centre, in one pass over the screenshot.
qw_board() {
  local name="$1" width
  width="$(cut -d' ' -f1 "$QW_TMP/$name.size")"
  od -An -tu1 -v -w3 "$QW_TMP/$name.rgb" | awk -v W="$width" '
    BEGIN {
      for (r = 0; r < 6; r++) for (c = 0; c < 7; c++) {
        want[(334 - 54 * r + 27) * W + 112 + 54 * c + 27] = c "," r
      }
    }
    (NR - 1) in want {
      split(want[NR - 1], cr, ",")
      if ($1 == 148 && $2 == 73 && $3 == 0) k = "0"
      else if ($1 > 150 && $2 > 150 && $3 < 110) k = "2"
      else if ($1 > 150 && $2 < 110 && $3 < 110) k = "1"
      else k = "?"
      cell[cr[1], cr[2]] = k
    }
    END {
      for (r = 5; r >= 0; r--) {
        line = ""
        for (c = 0; c < 7; c++) line = line cell[c, r]
        printf "%s%s", line, (r > 0 ? "/" : "\n")
      }
    }'
}

# qw_board_of FILE: the six board lines of a position file, joined by "/".
qw_board_of() { sed -n '3,8p' "$1" | tr -d '\r' | paste -sd/; }

# qw_expect_saved SAVED LOADED: waits for the game to write SAVED (it writes
# once zenity has ended) and checks that it is a position file of 170 bytes
# with the board of LOADED. Status 1 when the file never came.
qw_expect_saved() {
  local saved="$1" loaded="$2" i
  for ((i = 0; i < QW_TIMEOUT * 10; i++)); do [ -f "$saved" ] && break; sleep 0.1; done
  if [ ! -f "$saved" ]; then
    qw_fail "'$saved' was not saved"
    return 1
  fi
  [ "$(stat -c %s "$saved")" = 170 ] || qw_fail "the saved file has $(stat -c %s "$saved") bytes, not 170"
  [ "$(qw_board_of "$saved")" = "$(qw_board_of "$loaded")" ] || qw_fail "the saved board differs from the loaded one"
}

# qw_expect_board NAME BOARD WHAT
qw_expect_board() {
  local got
  got="$(qw_board "$1")"
  [ "$got" = "$2" ] || qw_fail "$3: the board shows $got, expected $2"
}

# qw_wait_board WINDOW NAME BOARD WHAT: screenshots until the board shows BOARD
# (a falling piece takes a quarter of a second).
qw_wait_board() {
  local i
  for ((i = 0; i < QW_TIMEOUT * 4; i++)); do
    qw_screenshot "$1" "$2"
    [ "$(qw_board "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  qw_fail "$4: the board shows $(qw_board "$2"), expected $3"
  return 1
}

# qw_count NAME X Y W H "R G B": how many pixels of the rectangle have exactly that colour.
qw_count() {
  local name="$1" x="$2" y="$3" w="$4" h="$5" width
  local -a c=($6)
  width="$(cut -d' ' -f1 "$QW_TMP/$name.size")"
  od -An -tu1 -v -w3 "$QW_TMP/$name.rgb" | awk -v W="$width" -v X="$x" -v Y="$y" -v w="$w" -v h="$h" \
    -v R="${c[0]}" -v G="${c[1]}" -v B="${c[2]}" '
    { i = NR - 1; px = i % W; py = int(i / W) }
    px >= X && px < X + w && py >= Y && py < Y + h && $1 == R && $2 == G && $3 == B { n++ }
    END { print n + 0 }'
}

# qw_count_dark NAME X Y W H: how many pixels of the rectangle are dark (text).
qw_count_dark() {
  local name="$1" x="$2" y="$3" w="$4" h="$5" width
  width="$(cut -d' ' -f1 "$QW_TMP/$name.size")"
  od -An -tu1 -v -w3 "$QW_TMP/$name.rgb" | awk -v W="$width" -v X="$x" -v Y="$y" -v w="$w" -v h="$h" '
    { i = NR - 1; px = i % W; py = int(i / W) }
    px >= X && px < X + w && py >= Y && py < Y + h && $1 < 100 && $2 < 100 && $3 < 100 { n++ }
    END { print n + 0 }'
}

# Pointer positions: over column c (board side), over button i (button side).
qw_over_column() { echo "$((112 + 54 * $1 + 27)) 200"; }
qw_over_button() { echo "40 $((4 + 56 * $1 + 26))"; }
# A click on button N of the game window WINDOW ("PC spielt" is 0).
qw_click_button() { local x y; read -r x y <<<"$(qw_over_button "$2")"; qw_click "$1" "$x" "$y"; }

# qw_open_file NAME: "Laden", then NAME typed into the open dialog.
qw_open_file() {
  qw_click_button "$win" 2
  local dialog
  dialog="$(qw_window 'Lade Vier-gewinnt-Spiel')" || return 1
  qw_try 3 5 "qw_key $dialog ctrl+l; qw_type $dialog '$1'; xdotool key Return" \
    "[ -z \"\$(qw_windows --class zenity | grep -x $dialog)\" ]"
}

# qw_save_file NAME [confirm]: "Speichern", then NAME typed into the save dialog;
# with "confirm" the question whether to replace the file is answered yes.
qw_save_file() {
  qw_click_button "$win" 1
  local dialog confirm
  dialog="$(qw_window 'Speicher Vier-gewinnt-Spiel')" || return 1
  if [ "${2:-}" = confirm ]; then
    qw_try 3 5 "qw_key $dialog ctrl+a; qw_type $dialog '$1'; qw_key $dialog Return" \
      "[ -n \"\$(qw_windows --class zenity $dialog)\" ]"
    confirm="$(qw_window_of_class zenity "$dialog")" || return 1
    qw_try 3 5 "qw_key $confirm Return" "[ -z \"\$(qw_windows --class zenity | grep -x -e $dialog -e $confirm)\" ]"
  else
    qw_try 3 5 "qw_key $dialog ctrl+a; qw_type $dialog '$1'; qw_key $dialog Return" \
      "[ -z \"\$(qw_windows --class zenity | grep -x $dialog)\" ]"
  fi
  [ -z "$(qw_windows --class zenity | grep -x "$dialog")" ] || { qw_screenshot root savedialog; qw_fail "the save dialog did not close"; }
}

EMPTY_BOARD='0000000/0000000/0000000/0000000/0000000/0000000'
