#!/usr/bin/env bash
# The committed glyph table is exactly what the generator makes of the font.
#   glyph-table.sh GENERATOR COMMITTED-TABLE
set -euo pipefail
font=/usr/share/consolefonts/Lat15-VGA16.psf.gz
if [ ! -r "$font" ]; then
  echo "SKIP: $font is missing (Debian package console-setup-linux)"
  exit 77
fi
gzip -dc "$font" | "$1" | diff -u "$2" - && echo "the glyph table matches the font"
