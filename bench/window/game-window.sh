#!/usr/bin/env bash
# The real game window in a private Xvfb with no sound device, timed from
# outside: the probe preloaded into the game notes when frames are presented,
# when a press is taken from SDL's queue and when a sound starts (see
# present_probe.c). Prints four figures with their targets beside them;
# asserts nothing. Called by scripts/bench, about 25 s.
#   game-window.sh GAME PROBE CLICK
set -uo pipefail
game="$1" probe="$2" click="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/platform/xvfb-lib.sh"
qw_start_xvfb

title='Vier-gewinnt-Gegner: Quarzwiesel'
background='148,73,0'
events="$QW_TMP/probe"
: >"$events"
: >"$QW_TMP/clicks"

now_ns() { echo "${EPOCHREALTIME/[.,]/}000"; }

# Runs in the background process that then becomes the game: the clock is
# read just before exec, with no further process started in between.
launch() {
  now_ns >"$QW_TMP/exec"
  LD_PRELOAD="$probe" QW_PROBE_FILE="$events" SDL_AUDIODRIVER=dummy exec "$game"
}

# The first frame of the game: the first present after a clear to the
# background. (The window's first present, at opening, shows the empty
# black back buffer.)
first_frame() {
  awk -v bg="$background" '$1 == "clear" && $3 == bg { c = 1 } $1 == "present" && c { print $3; exit }' "$events"
}
first_present() { awk '$1 == "present" { print $3; exit }' "$events"; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status_mb() { awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# 1. Start: the pointer stays outside the window, as for a person who has
#    just started the game.
xdotool mousemove 1000 700
qw_run game launch
pid="${QW_PID[game]}"
# Looked for every 0.2 s only, so that the looking takes no time from the start.
for ((i = 0; i < QW_TIMEOUT * 5; i++)); do
  sleep 0.2
  [ -n "$(first_frame)" ] && break
  kill -0 "$pid" 2>/dev/null || break
done
frame="$(first_frame)"
if [ -z "$frame" ]; then
  echo "the game presented no frame"; qw_show game
  exit 1
fi
exec_ns="$(cat "$QW_TMP/exec")"
printf '%-28s %8s ms   (target under 150 ms)\n' 'exec to first frame' "$(ms_between "$exec_ns" "$frame")"
# Where the time went: up to SDL_Init (loading the libraries), SDL_Init (the
# video driver), up to the window (image and sound set-up), the window up to
# its first, empty present, then the media and the first frame.
read -r init_start init_end < <(awk '$1 == "init" { print $2, $3; exit }' "$events")
read -r window_start < <(awk '$1 == "window" { print $2; exit }' "$events")
shown="$(first_present)"
printf '  libraries %s, SDL_Init %s, audio and images %s, window %s, media and frame %s ms\n' \
  "$(ms_between "$exec_ns" "$init_start")" "$(ms_between "$init_start" "$init_end")" \
  "$(ms_between "$init_end" "$window_start")" "$(ms_between "$window_start" "$shown")" \
  "$(ms_between "$shown" "$frame")"

# 2. Idle with the pointer over "PC spielt", still. Over a button the frame
#    is the same as at start ("PC spielt" is framed before the pointer came).
win="$(qw_window "$title")" || exit 1
qw_move "$win" 40 30
sleep 5
printf '%-28s %8s MB   (target under 25 MB; peak %s MB)\n' 'resident after 5 s idle' \
  "$(status_mb "$pid" VmRSS)" "$(status_mb "$pid" VmHWM)"

hz="$(getconf CLK_TCK)"
start="$(now_ns)" before="$(cpu_ticks "$pid")"
sleep 10
after="$(cpu_ticks "$pid")" end="$(now_ns)"
idle_presents="$(awk -v a="$start" -v b="$end" '$1 == "present" && $2 > a && $2 < b { n++ } END { print n + 0 }' "$events")"
printf '%-28s %8s %%    (target at most 1 %% of one core; %s frames presented meanwhile)\n' 'idle CPU over 10 s' \
  "$(awk -v t=$((after - before)) -v hz="$hz" -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", 100 * t / hz / ((b - a) / 1e9) }')" \
  "$idle_presents"

# 3. Five clicks on "PC spielt", the pointer still where it was; each plays
#    one move, and five moves cannot end the game. Between clicks the fall
#    ends and the window goes idle again.
for ((i = 0; i < 5; i++)); do
  "$click" >>"$QW_TMP/clicks" || exit 1
  sleep 1.5
done
kill -0 "$pid" 2>/dev/null || { echo "the game ended during the clicks"; qw_show game; exit 1; }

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
