#!/usr/bin/env bash
# Measures what the idle game screen costs with the real SDL platform: a
# game-like screen redrawn every frame at 60 frames a second in a private
# Xvfb, and the wait for a key. Prints CPU time as a share of one core and
# the resident memory; asserts nothing (the figures depend on the machine).
#   measure-idle.sh SCENE-PROGRAM DATA-FOLDER [SECONDS]   (needs QW_WM_CLOSE)
set -uo pipefail
scene="$1" data="$2" seconds="${3:-10}"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
qw_start_xvfb

ticks_per_second="$(getconf CLK_TCK)"

# CPU ticks (user + system) of a process so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
memory() { grep -E "^$2:" "/proc/$1/status" | awk '{print $2 / 1024 " MB"}'; }

measure() {
  local what="$1" pid="$2" before after
  sleep 2  # past start-up
  before="$(cpu_ticks "$pid")"
  sleep "$seconds"
  after="$(cpu_ticks "$pid")"
  echo "$what: CPU $(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }') % of one core over ${seconds} s," \
    "resident $(memory "$pid" VmRSS) (peak $(memory "$pid" VmHWM))"
}

qw_run idle "$scene" "$data" idle
win="$(qw_window 'Quarzwiesel Szenentest')" || qw_finish
qw_move "$win" 200 100
measure "idle screen, redrawn every frame" "${QW_PID[idle]}"
qw_close_window "$win"
qw_expect_exit idle 0

qw_run waitkey "$scene" "$data" waitkey
qw_wait_line waitkey warte || qw_finish
measure "waiting for a key" "${QW_PID[waitkey]}"
qw_finish >/dev/null
