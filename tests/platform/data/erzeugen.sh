#!/usr/bin/env bash
# Makes the small media the window tests load (committed; rerun only to change them).
# Needs ImageMagick, sox and vorbis-tools.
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
