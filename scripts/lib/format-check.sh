#!/usr/bin/env bash
# Fails when a C or C++ file of the game drifts from .clang-format, and names
# each such file with the command that fixes it. The files under src/, tools/,
# tests/ and bench/ are checked; the glyph table keeps the generator's layout
# through its own .clang-format (src/platform/font/), and cmake/web/SDL_config.h
# is SDL's. Other clang-format versions lay out a few lines differently: the
# one the check is kept with is Debian 12's clang-format 14.
#
# Usage: format-check.sh [ROOT]   (ROOT defaults to the repository)
#        CLANG_FORMAT=clang-format-14 format-check.sh   (another binary)
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
clang_format="${CLANG_FORMAT:-clang-format}"

if ! command -v "$clang_format" >/dev/null; then
  echo "format-check: $clang_format is missing (Debian: apt-get install clang-format)" >&2
  exit 1
fi

cd "$root" || exit 1
fehler=0
while IFS= read -r -d '' datei; do
  if ! "$clang_format" --dry-run --Werror "$datei" >/dev/null 2>&1; then
    echo "format-check: $datei drifts from .clang-format; clang-format -i $datei" >&2
    fehler=1
  fi
done < <(find src tools tests bench -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' \) -print0 | sort -z)

[ "$fehler" -eq 0 ] && echo "format-check: every file keeps to .clang-format"
exit "$fehler"
