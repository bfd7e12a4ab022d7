#!/usr/bin/env bash
# Makes the small media the window tests and MediaFilesTest.cpp load (committed;
# rerun only to change them).
# Needs ImageMagick, sox, vorbis-tools and libjpeg-turbo-progs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# 60 x 20 with an alpha channel: opaque blue | transparent red | opaque black.
# The black must stay black: only an image without alpha has black keyed out.
convert -size 20x20 xc:'rgba(0,0,255,1)' -size 20x20 xc:'rgba(255,0,0,0)' -size 20x20 xc:'rgba(0,0,0,1)' \
  +append +repage -define png:color-type=6 alpha.png

# A 64 x 64 JPEG of four 32 x 32 cells, row by row: red, green / blue, white,
# each with a pure black 16 x 16 centre. Blocks on the 8-pixel grid, no chroma
# subsampling and full quality keep the black exactly black.
cell() { convert -size 32x32 xc:"$1" -fill black -draw 'rectangle 8,8 23,23' "png:$2"; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cell 'rgb(255,0,0)' "$tmp/0.png"; cell 'rgb(0,255,0)' "$tmp/1.png"
cell 'rgb(0,0,255)' "$tmp/2.png"; cell 'rgb(255,255,255)' "$tmp/3.png"
convert \( "$tmp/0.png" "$tmp/1.png" +append \) \( "$tmp/2.png" "$tmp/3.png" +append \) -append \
  -quality 100 -sampling-factor 1x1 strip.jpg

# A third of a second of 440 Hz, mono Ogg Vorbis.
sox -n -r 44100 -c 1 -b 16 "$tmp/ton.wav" synth 0.3 sine 440 vol 0.5
oggenc -Q -o ton.ogg "$tmp/ton.wav"

# The largest pictures the game takes, 2048 x 2048 of one colour, which
# compresses to little. The PNG: a palette of one half-transparent blue,
# which the game widens to the 16 MB of RGBA. The JPEG: in colour, its first
# scan all the blocks' mean colours, then a scan per colour of the rest,
# which is nothing: 12 kB, where a common encoder writes fifty.
convert -size 2048x2048 xc:'rgba(0,0,255,0.5)' -strip largest-2048.png
printf '0,1,2: 0-0, 0, 0;\n0: 1-63, 0, 0;\n1: 1-63, 0, 0;\n2: 1-63, 0, 0;\n' >"$tmp/scans.txt"
convert -size 2048x2048 xc:'rgb(0,0,255)' "$tmp/blue.ppm"
cjpeg -optimize -sample 2x2 -scans "$tmp/scans.txt" -outfile largest-2048.jpg "$tmp/blue.ppm"
