#!/usr/bin/env bash
# The seam check passes on the tree as it is, and catches each kind of
# forbidden include when one is slipped into a copy of src/.
# Usage: include-seams.sh CHECK SOURCE_ROOT
set -uo pipefail
check="$1"
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0

bash "$check" "$quelle" >/dev/null || { echo "FAIL: the tree itself does not pass the check"; status=1; }

# file | line slipped in after its first line | what the check must say
while IFS='|' read -r datei zeile erwartet; do
  [ -n "$datei" ] || continue
  rm -rf "$tmp/src" && cp -r "$quelle/src" "$tmp/src"
  sed -i "1a $zeile" "$tmp/src/$datei"
  if ausgabe="$(bash "$check" "$tmp" 2>&1)"; then
    echo "FAIL: $datei with $zeile passed the check"
    status=1
  elif [[ "$ausgabe" != *"$erwartet"* ]]; then
    echo "FAIL: $datei with $zeile: expected '$erwartet', got: $ausgabe"
    status=1
  fi
done <<'FAELLE'
board/Spielausgang.cpp|#include "opponent/Gegner.h"|board sees only board
board/Spielbrett.h|#include "positionfile/Stellungsdatei.h"|board sees only board
opponent/BesteSpalte.cpp|#include "shell/Spiel.h"|opponent sees only opponent, board
positionfile/Stellungsdatei.cpp|#include "platform/Platform.h"|positionfile sees only positionfile, board
solver/Loeser.cpp|#include "opponent/Gegner.h"|solver sees only solver, board
platform/sdl/SdlPlatform.cpp|#include "board/Laufzeitfehler.h"|platform sees only platform
platform/fake/FakePlatform.h|#include "shell/Bildschirm.h"|platform sees only platform
platform/sdl/SdlDialogs.cpp|#include "platform/os/posix/Zenity.h"|only os/posix/ sees its own headers
platform/os/windows/Files.cpp|#include "platform/os/posix/LateCalls.h"|only os/posix/ sees its own headers
board/Spielausgang.cpp|#include "../shell/Spiel.h"|never with ..
opponent/Zufall.cpp|#include <unistd.h>|only src/platform/ includes system or library headers
shell/Spiel.cpp|#include <SDL.h>|only src/platform/ includes system or library headers
shell/Spiel.cpp|#include "Gibtsnicht.h"|not beside it
FAELLE

[ "$status" -eq 0 ] && echo "the seam check passes the tree and catches every forbidden include tried"
exit "$status"
