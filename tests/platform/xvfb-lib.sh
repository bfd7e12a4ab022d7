# Shared by the window tests: a private Xvfb, programs started in it, windows
# found, screenshots and their pixels, keys and clicks, and closing a window
# the way a window manager does. Source it from a bash test script:
#
#   source tests/platform/xvfb-lib.sh   # needs QW_WM_CLOSE = path of qw_wm_close
#   qw_start_xvfb
#   qw_run game "$program" args...      # output in $QW_TMP/game.out
#   qw_wait_line game 'bereit'
#   win="$(qw_window 'Fenstertitel')"
#   qw_screenshot "$win" shot           # $QW_TMP/shot.png, pixels via qw_pixel
#   qw_expect_pixel shot 10 20 '148 73 0' 'background'
#   qw_close_window "$win"; qw_expect_exit game 0
#   qw_finish                           # exit status: 0 all passed, 1 failures
#
# A missing tool fails the script when CI is set (a run that proves the game
# must not pass by testing nothing); elsewhere it exits with 77, which ctest
# reports as skipped (SKIP_RETURN_CODE 77), after saying loudly what is missing. The library owns the EXIT trap: every process it
# started is stopped by its PID, and the temporary folder is removed, unless
# QW_KEEP=1 (then its path is printed, screenshots included).
# Waits are generous (the machine may be busy); nothing here measures time.

QW_TMP="$(mktemp -d "${TMPDIR:-/tmp}/qw-window.XXXXXX")"
QW_TIMEOUT="${QW_TIMEOUT:-30}"
declare -A QW_PID=()
QW_XVFB_PID=""
# Commands a test adds to be run on exit once its programs have ended (say,
# unmounting a file system it mounted inside $QW_TMP).
QW_AT_EXIT=()

qw_cleanup() {
  local pid command
  for pid in "${QW_PID[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$QW_XVFB_PID" ]; then kill "$QW_XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  for command in "${QW_AT_EXIT[@]}"; do eval "$command" || true; done
  if [ "${QW_KEEP:-0}" = 1 ]; then echo "kept: $QW_TMP"; else rm -rf "$QW_TMP"; fi
}
trap qw_cleanup EXIT
# Interrupted (Ctrl+C, ctest's timeout): leave through the EXIT trap as well.
trap 'exit 130' INT
trap 'exit 143' TERM

# Failures are counted in a file, so that one found inside $(...) counts too.
qw_fail() {
  echo "FAIL: $*" >&2
  echo "$*" >>"$QW_TMP/failures"
}

# qw_missing WHAT: the test cannot run here. Fails under CI, skips loudly elsewhere.
qw_missing() {
  if [ "${CI:-}" = true ] || [ "${CI:-}" = 1 ]; then
    echo "FAIL: $* (a missing tool is a failure under CI)" >&2
    exit 1
  fi
  echo "=========================================================" >&2
  echo "SKIPPED, NOT TESTED: $*" >&2
  echo "=========================================================" >&2
  echo "SKIP: $*"
  exit 77
}

qw_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || qw_missing "$tool is not installed"
  done
}

# The game's window takes its scale from the desktop (QW_SCALE, GDK_SCALE, the
# X server's Xft.dpi): a private X server has no resources, and the caller's
# own settings stay out, so a test sees the scale it asks for.
unset QW_SCALE GDK_SCALE

# qw_start_xvfb [WIDTHxHEIGHT]: starts Xvfb with a screen of that size
# (1024x768 unless given) on a display number it picks itself and exports
# DISPLAY.
qw_start_xvfb() {
  qw_need Xvfb xdotool import convert
  : >"$QW_TMP/display"
  # -noreset: without it the server starts afresh whenever its last client
  # leaves (each xdotool call is one), which puts the pointer back in the middle.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$QW_TMP/display" 2>"$QW_TMP/xvfb.log" &
  QW_XVFB_PID=$!
  local i
  for ((i = 0; i < QW_TIMEOUT * 10; i++)); do
    if [ -s "$QW_TMP/display" ]; then
      export DISPLAY=":$(head -n1 "$QW_TMP/display")"
      return 0
    fi
    sleep 0.1
  done
  echo "Xvfb did not start:"; cat "$QW_TMP/xvfb.log"
  exit 1
}

# Stops the X server that qw_start_xvfb started, after the programs in it, so
# that another one can start with a screen of another size.
qw_stop_xvfb() {
  local pid
  for pid in "${QW_PID[@]}"; do kill "$pid" 2>/dev/null || true; done
  QW_PID=()
  if [ -n "$QW_XVFB_PID" ]; then
    kill "$QW_XVFB_PID" 2>/dev/null || true
    wait "$QW_XVFB_PID" 2>/dev/null || true
  fi
  QW_XVFB_PID=""
  unset DISPLAY
}

# qw_run NAME PROGRAM ARG...: starts PROGRAM in the background; its standard
# output goes to $QW_TMP/NAME.out, its standard error to $QW_TMP/NAME.err.
qw_run() {
  local name="$1"
  shift
  "$@" >"$QW_TMP/$name.out" 2>"$QW_TMP/$name.err" &
  QW_PID[$name]=$!
}

# qw_wait_line NAME REGEX: waits until a whole output line of NAME matches.
qw_wait_line() {
  local name="$1" pattern="$2" i
  for ((i = 0; i < QW_TIMEOUT * 10; i++)); do
    if grep -Eq "^($pattern)\$" "$QW_TMP/$name.out"; then return 0; fi
    if ! kill -0 "${QW_PID[$name]}" 2>/dev/null && ! grep -Eq "^($pattern)\$" "$QW_TMP/$name.out"; then
      qw_fail "$name ended before printing '$pattern'"; qw_show "$name"; return 1
    fi
    sleep 0.1
  done
  qw_fail "$name did not print '$pattern'"; qw_show "$name"
  return 1
}

# qw_expect_line NAME REGEX [what]: a line of NAME's output matches, now.
qw_expect_line() {
  grep -Eq "^($2)\$" "$QW_TMP/$1.out" || { qw_fail "${3:-$1 printed no line '$2'}"; qw_show "$1"; }
}

qw_show() {
  echo "--- output of $1:"; cat "$QW_TMP/$1.out"
  echo "--- errors of $1:"; cat "$QW_TMP/$1.err"
}

# qw_expect_exit NAME STATUS: waits for NAME to end and checks its exit status.
qw_expect_exit() {
  local name="$1" expected="$2" pid="${QW_PID[$1]}" i status
  for ((i = 0; i < QW_TIMEOUT * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    qw_fail "$name did not end"; qw_show "$name"; return 1
  fi
  wait "$pid" && status=0 || status=$?
  unset "QW_PID[$name]"
  [ "$status" = "$expected" ] || { qw_fail "$name ended with status $status, expected $expected"; qw_show "$name"; }
}

# qw_window TITLE [OTHER-THAN]: waits for a visible window whose title is
# exactly TITLE (a regex) and prints its id. A message box has the game
# window's title: pass the game window's id as OTHER-THAN to get the box.
qw_window() { qw_find_window --name "$1" "${2:-}"; }

# qw_window_of_class CLASS [OTHER-THAN]: the same by window class (zenity's
# windows are of class "zenity"; GTK's questions inside a dialog have no title).
qw_window_of_class() { qw_find_window --class "$1" "${2:-}"; }

qw_find_window() {
  local field="$1" pattern="$2" other="$3" i id
  for ((i = 0; i < QW_TIMEOUT * 5; i++)); do
    id="$(qw_windows "$field" "$pattern" "$other" | head -n1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  qw_fail "no window with ${field#--} '$pattern'${other:+ besides $other}"
  return 1
}

# qw_windows --name|--class PATTERN [OTHER-THAN]: the visible windows that
# match, now, without waiting. Names are read with xwininfo: xdotool does not
# see a title that is set as UTF-8 only, as SDL's own message box sets it.
qw_windows() {
  local field="$1" pattern="$2" other="${3:-}" id name
  if [ "$field" = --class ]; then
    for id in $(xdotool search --onlyvisible --class "^($pattern)\$" 2>/dev/null); do
      [ "$id" != "$other" ] && echo "$id"
    done
    return 0
  fi
  xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": .*/\1 \2/p' |
    while read -r id name; do
      [[ "$name" =~ ^($pattern)$ ]] || continue
      id=$((id))
      [ "$id" != "$other" ] || continue
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && echo "$id"
    done
  return 0
}

# qw_try TRIES SECONDS ACTION CHECK: runs ACTION (a command line) and waits up
# to SECONDS for CHECK to succeed, up to TRIES times. Keys sent to a dialog
# that has only just appeared can get lost while its toolkit is still
# setting up on a busy machine; trying again is what a user would do.
qw_try() {
  local tries="$1" seconds="$2" action="$3" check="$4" t i
  for ((t = 0; t < tries; t++)); do
    eval "$action"
    for ((i = 0; i < seconds * 5; i++)); do
      if eval "$check"; then return 0; fi
      sleep 0.2
    done
  done
  return 1
}

# qw_has_line NAME REGEX: NAME has printed such a line (now).
qw_has_line() { grep -Eq "^($2)\$" "$QW_TMP/$1.out"; }

# qw_no_window TITLE: true when no visible window has that title (now).
qw_no_window() { ! xdotool search --onlyvisible --name "^($1)\$" >/dev/null 2>&1; }

# qw_screenshot WINDOW NAME: the window's client area as $QW_TMP/NAME.png,
# also kept as raw RGB for qw_pixel. Prints nothing.
qw_screenshot() {
  local window="$1" name="$2"
  import -window "$window" "$QW_TMP/$name.png"
  identify -format '%w %h' "$QW_TMP/$name.png" >"$QW_TMP/$name.size"
  convert "$QW_TMP/$name.png" -depth 8 "rgb:$QW_TMP/$name.rgb"
}

# qw_size NAME: "WIDTH HEIGHT" of a screenshot.
qw_size() { cat "$QW_TMP/$1.size"; }

# qw_pixel NAME X Y: "R G B" of a screenshot's pixel. A missing screenshot or
# a point outside it gives "kein Pixel" and status 1, which no colour check
# accepts: an empty read must never pass for black.
qw_pixel() {
  local name="$1" x="$2" y="$3" width="" height="" rgb=""
  read -r width height 2>/dev/null <"$QW_TMP/$name.size"
  if [[ "$width" =~ ^[0-9]+$ && "$height" =~ ^[0-9]+$ ]] && ((x >= 0 && x < width && y >= 0 && y < height)); then
    rgb="$(od -An -tu1 -j $(((y * width + x) * 3)) -N3 "$QW_TMP/$name.rgb" 2>/dev/null | xargs)"
  fi
  if qw_is_rgb "$rgb"; then
    echo "$rgb"
  else
    echo "kein Pixel"
    return 1
  fi
}

# qw_is_rgb TEXT: TEXT is three numbers.
qw_is_rgb() { [[ "$1" =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]]; }

# qw_expect_pixel NAME X Y "R G B" WHAT [TOLERANCE]: each channel within
# TOLERANCE (default 0) of the expected value.
qw_expect_pixel() {
  local name="$1" x="$2" y="$3" expected="$4" what="$5" tolerance="${6:-0}"
  local got i
  got="$(qw_pixel "$name" "$x" "$y")"
  if ! qw_is_rgb "$got"; then
    qw_fail "$what: pixel ($x, $y) of $name could not be read ($got)"
    return 1
  fi
  local -a g=($got) e=($expected)
  for i in 0 1 2; do
    local d=$((g[i] - e[i]))
    if [ "${d#-}" -gt "$tolerance" ]; then
      qw_fail "$what: pixel ($x, $y) of $name is ($got), expected ($expected)"
      return 1
    fi
  done
}

# qw_key WINDOW KEY...: gives WINDOW the keyboard and types the keys
# (xdotool names: Return, Escape, a, ctrl+a).
qw_key() {
  local window="$1"
  shift
  xdotool windowfocus --sync "$window"
  sleep 0.3  # let the toolkit see the focus before the key arrives
  xdotool key --clearmodifiers "$@"
}

# qw_type WINDOW TEXT: gives WINDOW the keyboard and types TEXT.
qw_type() {
  xdotool windowfocus --sync "$1"
  sleep 0.3
  xdotool type --delay 20 "$2"
}

# qw_click WINDOW X Y: a left click at (X, Y) of the window's client area.
qw_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# qw_move WINDOW X Y: moves the pointer to (X, Y) of the window's client area.
qw_move() { xdotool mousemove --window "$1" "$2" "$3"; }

# qw_close_window WINDOW: WM_DELETE_WINDOW, as the close box would send it.
qw_close_window() { "${QW_WM_CLOSE:?set QW_WM_CLOSE to the path of qw_wm_close}" "$1"; }

qw_finish() {
  if [ -s "$QW_TMP/failures" ]; then
    echo "$(wc -l <"$QW_TMP/failures") check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
