#!/usr/bin/env bash
# Sounds through the real SDL platform: with SDL's "disk" audio driver the
# mixed output lands in a file, which shows that a started sound was played;
# without a usable sound device the platform falls back to silence and sounds
# still load. A missing sound file gives an invalid handle either way.
#   window-sound.sh SCENE-PROGRAM DATA-FOLDER
set -uo pipefail
scene="$1" data="$2"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-lib.sh"
qw_start_xvfb

# 1. Played into a file: the output holds more than silence.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$QW_TMP/played.raw" qw_run disk "$scene" "$data" sound
qw_expect_exit disk 0
qw_expect_line disk 'klang gut' 'the Ogg Vorbis sound loads'
qw_expect_line disk 'fehlender klang Die Datei fehlt\.' 'a missing sound gives an invalid handle and says why'
qw_expect_line disk 'gespielt'
if [ ! -s "$QW_TMP/played.raw" ]; then
  qw_fail "the disk audio driver wrote nothing"
elif [ "$(tr -d '\0' <"$QW_TMP/played.raw" | wc -c)" -lt 1000 ]; then
  qw_fail "the sound output is silent: the sound was not played"
fi

# 2. No sound device that works: sounds load and play into nothing.
SDL_AUDIODRIVER=kein-solcher-treiber qw_run silent "$scene" "$data" sound
qw_expect_exit silent 0
qw_expect_line silent 'klang gut' 'without a sound device the sound still loads'
qw_expect_line silent 'fehlender klang Die Datei fehlt\.' 'without a sound device a missing sound is still missing'

qw_finish
