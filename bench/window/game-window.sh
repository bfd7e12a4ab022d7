#!/usr/bin/env bash
# The real game window in a private Xvfb, side by side with the floor (a bare
# SDL2 window, floor.c), with the sound driver a player gets. Prints figures
# with their targets beside them; asserts nothing. Called by scripts/bench,
# about 100 s.
#   game-window.sh GAME FLOOR WATCH PROBE CLICK
#
# 1. Start, runs of game and floor interleaved (QW_BENCH_RUNS pairs, at
#    least 5): the first picture as the X server sees it (watch.c: the window
#    mapped, then the first moment it shows the picture it rests at), then
#    the resident size after 5 s and the CPU used over the next 10 s, both
#    programs idle side by side meanwhile.
# 2. One more run of the game with the probe preloaded (present_probe.c),
#    for where the start-up time goes and for five "PC spielt" clicks.
set -uo pipefail
game="$1" floor="$2" watch="$3" probe="$4" click="$5"
runs="${QW_BENCH_RUNS:-5}"
[ "$runs" -ge 5 ] || runs=5
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/platform/xvfb-lib.sh"
# QW_BENCH_SCALE=N measures the game's window at scale N, on a screen that
# holds it up to 3 with a frame. The watcher still finds the window by the
# size it is made with and judges its first 504 x 396 pixels; the floor stays
# unscaled.
if [ -n "${QW_BENCH_SCALE:-}" ]; then
  export QW_SCALE="$QW_BENCH_SCALE"
  qw_start_xvfb 1920x1440
  echo "== The game's window at QW_SCALE=$QW_SCALE =="
else
  qw_start_xvfb
fi
# The player's sound driver: whatever SDL finds, not one chosen here.
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE

title='Vier-gewinnt-Gegner: Quarzwiesel'
background='148,73,0'

now_ns() { echo "${EPOCHREALTIME/[.,]/}000"; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status_mb() { awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
hz="$(getconf CLK_TCK)"

# summary FILE [WORD]: "median M, slowest S" of the numbers in FILE, one a
# line; WORD in place of "slowest".
summary() {
  sort -g "$1" | awk -v w="${2:-slowest}" '{ v[NR] = $1 } END { printf "median %6.1f, %s %6.1f", v[int((NR + 1) / 2)], w, v[NR] }'
}
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
slowest() { sort -g "$1" | tail -n1; }

# watch_start NAME PROGRAM: starts PROGRAM under the watcher and waits for
# its line; sets pid[NAME] and appends the figures to $QW_TMP/NAME.*.
declare -A pid=() started=()
watch_start() {
  local name="$1" program="$2" out="$QW_TMP/watch-$1" line i
  : >"$out"
  "$watch" start 700 20 "$program" >"$out" 2>>"$QW_TMP/$name.log" &
  QW_PID[watch-$name]=$!
  started[$name]="$(now_ns)"
  for ((i = 0; i < 300; i++)); do
    line="$(head -n1 "$out")"
    [ -n "$line" ] && break
    sleep 0.1
  done
  read -r _ p _ mapped _ picture <<<"$line"
  if [ -z "${picture:-}" ] || [ "$picture" = - ]; then
    echo "$name showed no picture: ${line:-no answer from the watcher}"
    cat "$QW_TMP/$name.log"
    exit 1
  fi
  pid[$name]="$p"
  QW_PID[$name]="$p"
  echo "$mapped" >>"$QW_TMP/$name.mapped"
  echo "$picture" >>"$QW_TMP/$name.picture"
}

stop() {
  local name="$1" i
  kill "${pid[$name]}" 2>/dev/null
  for ((i = 0; i < 100; i++)); do
    kill -0 "${QW_PID[watch-$name]}" 2>/dev/null || break
    sleep 0.1
  done
  unset "QW_PID[$name]" "QW_PID[watch-$name]"
}

# 1. Interleaved runs; the pointer stays outside the windows, as for a person
#    who has just started the game.
xdotool mousemove 1000 700
echo "== Game window: start, $runs runs each of the game and the floor, interleaved =="
for ((r = 1; r <= runs; r++)); do
  if ((r % 2)); then order=(game floor); else order=(floor game); fi
  for name in "${order[@]}"; do
    if [ "$name" = game ]; then watch_start game "$game"; else watch_start floor "$floor"; fi
    sleep 0.3
  done
  # Resident size 5 s after the later start, then 10 s of idle CPU.
  last="${started[${order[1]}]}"
  sleep "$(awk -v a="$last" -v b="$(now_ns)" 'BEGIN { s = 5 - (b - a) / 1e9; print (s > 0 ? s : 0) }')"
  declare -A before=()
  for name in game floor; do
    status_mb "${pid[$name]}" VmRSS >>"$QW_TMP/$name.rss"
    echo >>"$QW_TMP/$name.rss"
    before[$name]="$(cpu_ticks "${pid[$name]}")"
  done
  start="$(now_ns)"
  sleep 10
  end="$(now_ns)"
  for name in game floor; do
    awk -v t=$(($(cpu_ticks "${pid[$name]}") - before[$name])) -v hz="$hz" -v a="$start" -v b="$end" \
      'BEGIN { printf "%.2f\n", 100 * t / hz / ((b - a) / 1e9) }' >>"$QW_TMP/$name.cpu"
    stop "$name"
  done
  printf '  run %d: first picture game %6.1f ms, floor %6.1f ms\n' "$r" \
    "$(tail -n1 "$QW_TMP/game.picture")" "$(tail -n1 "$QW_TMP/floor.picture")"
done

for name in game floor; do
  printf '%-6s window mapped   %s ms\n' "$name" "$(summary "$QW_TMP/$name.mapped")"
  printf '%-6s first picture   %s ms\n' "$name" "$(summary "$QW_TMP/$name.picture")"
done
printf '%-22s median %6.2f, slowest %6.2f   (targets at most 1.2 and 1.5)\n' 'first picture ratio' \
  "$(awk -v g="$(median "$QW_TMP/game.picture")" -v f="$(median "$QW_TMP/floor.picture")" 'BEGIN { print g / f }')" \
  "$(awk -v g="$(slowest "$QW_TMP/game.picture")" -v f="$(slowest "$QW_TMP/floor.picture")" 'BEGIN { print g / f }')"
printf '%-22s game %s MB, floor median %s MB   (target under 14 MB)\n' 'resident after 5 s' \
  "$(summary "$QW_TMP/game.rss" largest)" "$(median "$QW_TMP/floor.rss")"
printf '%-22s game %s %%, floor median %.1f %%   (target at most 0.5 %% of one core)\n' 'idle CPU over 10 s' \
  "$(summary "$QW_TMP/game.cpu" highest)" "$(median "$QW_TMP/floor.cpu")"

# 2. One run with the probe. Sounds go to SDL's "disk" driver, a device that
#    plays in real time into nothing, so that starting a sound is timed on
#    every machine, with or without a sound card.
echo "== Game window: one run with the probe, sounds to the disk driver =="
events="$QW_TMP/probe"
: >"$events"
: >"$QW_TMP/clicks"
launch() {
  now_ns >"$QW_TMP/exec"
  LD_PRELOAD="$probe" QW_PROBE_FILE="$events" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null exec "$game"
}
# The first frame of the game: the first present after a clear to the
# background.
first_frame() {
  awk -v bg="$background" '$1 == "clear" && $3 == bg { c = 1 } $1 == "present" && c { print $3; exit }' "$events"
}
qw_run probed launch
pid="${QW_PID[probed]}"
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do
  sleep 0.2
  [ -n "$(first_frame)" ] && break
  kill -0 "$pid" 2>/dev/null || break
done
frame="$(first_frame)"
if [ -z "$frame" ]; then
  echo "the game presented no frame"; qw_show probed
  exit 1
fi
win="$(qw_window "$title")" || exit 1
qw_move "$win" 40 30
sleep 1.5
exec_ns="$(cat "$QW_TMP/exec")"
# Where the time went: up to SDL_Init (loading the libraries), SDL_Init (the
# video driver), up to the window, SDL_CreateWindow, then the renderer, the
# media and the first frame; the sound device, when it was opened.
read -r init_start init_end < <(awk '$1 == "init" { print $2, $3; exit }' "$events")
read -r window_start window_end < <(awk '$1 == "window" { print $2, $3; exit }' "$events")
read -r audio_start audio_end < <(awk '$1 == "audio" { print $2, $3; exit }' "$events")
printf '%-28s %8s ms from exec\n' 'first frame presented' "$(ms_between "$exec_ns" "$frame")"
printf '  libraries %s, SDL_Init %s, up to the window %s, window %s, renderer, media and frame %s ms\n' \
  "$(ms_between "$exec_ns" "$init_start")" "$(ms_between "$init_start" "$init_end")" \
  "$(ms_between "$init_end" "$window_start")" "$(ms_between "$window_start" "$window_end")" \
  "$(ms_between "$window_end" "$frame")"
if [ -n "${audio_start:-}" ]; then
  printf '  sound device opened %s ms from exec (%s ms after the first frame), taking %s ms\n' \
    "$(ms_between "$exec_ns" "$audio_start")" "$(ms_between "$frame" "$audio_start")" \
    "$(ms_between "$audio_start" "$audio_end")"
fi

# Five clicks on "PC spielt", the pointer still where it was; each plays one
# move, and five moves cannot end the game. Between clicks the fall ends and
# the window goes idle again.
for ((i = 0; i < 5; i++)); do
  "$click" >>"$QW_TMP/clicks" || exit 1
  sleep 1.5
done
kill -0 "$pid" 2>/dev/null || { echo "the game ended during the clicks"; qw_show probed; exit 1; }

# For each click the first press taken, sound started and frame presented
# after it, in ms; then median and max of each.
awk '
  FILENAME == ARGV[1] { click[++n] = $1; next }
  { kind[++e] = $1; at[e] = ($1 == "present" ? $3 : $2) }
  function after(what, t,   i) {
    for (i = 1; i <= e; i++) if (kind[i] == what && at[i] > t) return (at[i] - t) / 1e6
    return -1
  }
  function summary(a, m,   i, j, t, s) {
    for (i = 1; i <= m; i++) s[i] = a[i]
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
    return sprintf("median %5.1f ms, max %5.1f ms", s[int((m + 1) / 2)], s[m])
  }
  END {
    for (c = 1; c <= n; c++) {
      frame[c] = after("present", click[c]); sound[c] = after("sound", click[c]); press[c] = after("press", click[c])
      if (frame[c] < 0 || sound[c] < 0 || press[c] < 0 || frame[c] > 1400) { print "click " c " got no move"; exit 1 }
      fall[c] = frame[c] - sound[c]
    }
    printf "%-28s %s over %d clicks (target under 20 ms; 40 ms of it is the first fall step waiting by design)\n", \
      "click to first fall frame", summary(frame, n), n
    printf "%-28s %s (the fall starts; the game took the press from its queue after %s)\n", \
      "  click to drop sound", summary(sound, n), summary(press, n)
    printf "%-28s %s (the step waits 40 ms, then draws and presents)\n", "  drop sound to fall frame", summary(fall, n)
  }' "$QW_TMP/clicks" "$events"
