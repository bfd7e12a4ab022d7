#!/usr/bin/env bash
# Regenerates the committed glyph table from Debian's console font.
#   tools/font/erzeugen.sh [build folder]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
font=/usr/share/consolefonts/Lat15-VGA16.psf.gz   # Debian package console-setup-linux
cmake --build "$build" --target qw_glyphentabelle
gzip -dc "$font" | "$build/bin/qw_glyphentabelle" >"$root/src/platform/font/Font8x16.cpp"
