#!/usr/bin/env bash
# The committed glyph table is exactly what the generator makes of the font.
#   glyph-table.sh GENERATOR COMMITTED-TABLE
set -euo pipefail
font=/usr/share/consolefonts/Lat15-VGA16.psf.gz
if [ ! -r "$font" ]; then
  what="$font is missing (Debian package console-setup-linux)"
  # Under CI a missing font fails the run; elsewhere the skip says so loudly.
  if [ "${CI:-}" = true ] || [ "${CI:-}" = 1 ]; then echo "FAIL: $what" >&2; exit 1; fi
  echo "SKIPPED, NOT TESTED: $what" >&2
  exit 77
fi
gzip -dc "$font" | "$1" | diff -u "$2" - && echo "the glyph table matches the font"
