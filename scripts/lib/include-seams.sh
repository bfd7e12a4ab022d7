#!/usr/bin/env bash
# Fails when a file under src/ includes across a seam the game keeps:
#
#   board                 sees only itself
#   opponent, positionfile,
#   solver                see themselves and board
#   platform              sees only itself (and the system and SDL headers)
#   shell                 sees everything
#
# Within the platform, what one system needs of its own (os/posix/Zenity.h,
# os/windows/Utf16.h) is seen only from that system's folder: everything else
# reaches a system through the headers of os/.
#
# Outside platform/ a file includes only headers of the C++ standard library
# in angle brackets: SDL, POSIX and every other system header stay in the
# platform. A header of the game is named from src/ ("board/Spielbrett.h") or,
# within its own folder, by its bare name; a path with ".." is never allowed.
# The build refuses an include between subsystems too (each library's include
# path shows only the folders of what it links, src/CMakeLists.txt), but not
# the rest: this check states all of it and guards what the include paths
# cannot, the system headers, the headers of one system's folder and "..".
# scripts/test and CTest run it.
#
# Usage: include-seams.sh [ROOT]   (ROOT defaults to the repository)
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

declare -A sieht=(
  [board]="board"
  [opponent]="opponent board"
  [positionfile]="positionfile board"
  [solver]="solver board"
  [platform]="platform"
  [shell]="board opponent positionfile platform shell"
)

# The C++ standard library's headers, C++20.
standard=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
  cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp
  csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception
  execution filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd
  iostream istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric
  optional ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
  source_location span sstream stack stdexcept stop_token streambuf string string_view syncstream
  system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
  variant vector version "
standard="$(echo $standard)"
standard=" $standard "

fehler=0
melden() {
  echo "include-seams: $1" >&2
  fehler=1
}

while IFS= read -r -d '' datei; do
  relativ="${datei#"$root"/src/}"
  ordner="${relativ%%/*}"
  erlaubt="${sieht[$ordner]:-}"
  if [ -z "$erlaubt" ]; then
    melden "src/$relativ: src/$ordner is no subsystem this check knows; add it to include-seams.sh"
    continue
  fi
  nummer=0
  while IFS= read -r zeile; do
    nummer=$((nummer + 1))
    [[ "$zeile" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]*)[\"\>] ]] || continue
    art="${BASH_REMATCH[1]}"
    name="${BASH_REMATCH[2]}"
    ort="src/$relativ:$nummer"
    if [ "$art" = "<" ]; then
      if [ "$ordner" != platform ] && [[ "$standard" != *" $name "* ]]; then
        melden "$ort includes <$name>: only src/platform/ includes system or library headers"
      fi
      continue
    fi
    if [[ "$name" == *..* ]]; then
      melden "$ort includes \"$name\": name a header from src/, never with .."
      continue
    fi
    if [[ "$name" != */* ]]; then
      [ -f "$(dirname "$datei")/$name" ] || melden "$ort includes \"$name\", which is not beside it"
      continue
    fi
    ziel="${name%%/*}"
    if [ ! -f "$root/src/$name" ]; then
      melden "$ort includes \"$name\", which is not under src/"
    elif [[ " $erlaubt " != *" $ziel "* ]]; then
      melden "$ort includes \"$name\": $ordner sees only ${erlaubt// /, }"
    elif [[ "$name" =~ ^platform/os/([^/]+)/ ]] && [[ "$relativ" != "platform/os/${BASH_REMATCH[1]}/"* ]]; then
      melden "$ort includes \"$name\": only os/${BASH_REMATCH[1]}/ sees its own headers; use those of os/"
    fi
  done <"$datei"
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | sort -z)

[ "$fehler" -eq 0 ] && echo "include-seams: every include keeps to its seam"
exit "$fehler"
