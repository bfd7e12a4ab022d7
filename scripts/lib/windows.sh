# The Windows cross-build's helpers: the packages it needs, Debian's sources of
# the libraries it builds, and the cache those builds are kept in. Sourced by
# scripts/windows after deps.sh.

# mingw-w64 with posix threads (std::thread needs them), Wine to run what it
# builds, and dpkg-dev to unpack Debian source packages.
QW_WINDOWS_PACKAGES=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  wine wine64
  dpkg-dev
  googletest
)

# A short name for the toolchain: the compiler, the Windows headers and our
# toolchain file. A change to any of them makes the cached builds stale.
qw_toolchain_key() {
  {
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    dpkg-query -W -f='${Version}\n' mingw-w64-x86-64-dev
    cat "$1"
  } | sha256sum | cut -c1-12
}

qw_installed_version() {
  dpkg-query -W -f='${Version}' "$1"
}

# The version of the source package that the binary package comes from, as
# apt would install it: a binary-only rebuild's "+bN" is not in the source.
qw_source_version() {
  apt-cache show --no-all-versions "$1" | sed -n 's/^Version: //p' | head -n 1 | sed 's/+b[0-9]*$//'
}

# Prints the folder that holds the library NAME built for another system
# (Windows; the browser, whose names end in -web), building it first with
# BUILDER (called as BUILDER PREFIX TOOLCHAIN) when the cache does not have it.
# The build goes to a folder of its own that is renamed into place only when
# complete, under a lock, so a failed or concurrent run never leaves half a
# library in the cache. Everything but the folder's name goes to stderr.
qw_cached_build() {
  local cache="$1" name="$2" version="$3" key="$4" builder="$5" toolchain="$6"
  local prefix="$cache/$name-$version-$key" system=Windows
  [[ "$name" == *-web ]] && system="the browser"
  mkdir -p "$cache"
  if [ ! -f "$prefix/.complete" ]; then
    (
      exec 9>"$cache/$name.lock"
      flock 9
      if [ ! -f "$prefix/.complete" ]; then
        local start=$SECONDS partial="$prefix.partial-$$"
        rm -rf "$partial"
        echo "== Building $name $version for $system once (kept in $prefix) ==" >&2
        # Inside $(...) a failing step does not end the script: a builder
        # that says it failed must not be kept as complete.
        "$builder" "$partial" "$toolchain" >&2
        if [ $? -ne 0 ]; then
          rm -rf "$partial"
          echo "Building $name $version for $system failed" >&2
          exit 1
        fi
        touch "$partial/.complete"
        rm -rf "$prefix"
        mv "$partial" "$prefix"
        echo "$name for $system: built in $((SECONDS - start)) s" >&2
      fi
    ) || return 1
  fi
  echo "$prefix"
}

# Writes a deb-src twin of every entry of this machine's apt sources that
# serves this Debian release (its codename, or codename-updates, -security...)
# into FOLDER. Entries of other archives are left out: they may have no
# sources. Handles both the one-line and the deb822 format.
qw_deb_src_entries() {
  local folder="$1" codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  [ -n "$codename" ] || {
    echo "No VERSION_CODENAME in /etc/os-release: cannot tell which sources to use" >&2
    return 1
  }
  qw_deb_src_twins /etc/apt "$codename" "$folder"
}

# The same for the apt sources under APT (sources.list, sources.list.d/*.list
# and sources.list.d/*.sources, as in /etc/apt) and the release CODENAME: the
# twins of one-line entries go to FOLDER/quelle.list, of deb822 stanzas to
# FOLDER/quelle.sources. Fails when no entry serves the release.
qw_deb_src_twins() {
  local apt="$1" codename="$2" folder="$3" file
  for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v release="$codename" '
      $1 == "deb" {
        suite = ($2 ~ /^\[/) ? "" : $3
        for (i = 2; i <= NF; i++) if ($i ~ /\]$/) { suite = $(i + 2); break }
        if (suite == release || index(suite, release "-") == 1) { sub(/^deb/, "deb-src"); print }
      }' "$file"
  done >"$folder/quelle.list"
  for file in "$apt"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # One stanza at a time: kept when it is a deb entry for this release.
    awk -v release="$codename" '
      function flush() {
        if (binary && ours) print stanza
        stanza = ""; binary = 0; ours = 0
      }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ {
        for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1
        stanza = stanza "Types: deb-src\n"; next
      }
      /^Suites:/ {
        for (i = 2; i <= NF; i++) if ($i == release || index($i, release "-") == 1) ours = 1
      }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$file"
  done >"$folder/quelle.sources"
  if ! grep -q '^deb-src\|^Types: deb-src' "$folder/quelle.list" "$folder/quelle.sources"; then
    echo "No apt source of Debian $codename found to take the source packages from" >&2
    return 1
  fi
}

# Downloads and unpacks the Debian source package PACKAGE=VERSION into FOLDER,
# through a temporary list of deb-src entries and a lists folder of its own:
# the machine's apt configuration stays as it is.
qw_debian_source() {
  local package="$1" version="$2" folder="$3"
  local apt="$folder/apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
  qw_deb_src_entries "$apt/sources.list.d"
  local options=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$apt/sources.list.d"
    -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
  )
  # Run by root, apt would hand the downloads to its unprivileged user, who
  # cannot write into this private folder, and warn about falling back.
  if [ "$(id -u)" -eq 0 ]; then options+=(-o APT::Sandbox::User=root); fi
  apt-get "${options[@]}" -qq update
  (cd "$folder" && apt-get "${options[@]}" -qq source "$package=$version") >/dev/null && return 0
  # A mirror may lack the sources of an update (bookworm-security's, here)
  # while it offers the binary packages: then the newest version it does
  # have, said aloud, rather than no build at all.
  local other
  for other in $(apt-cache "${options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -u -r -V); do
    [ "$other" = "$version" ] && continue
    if (cd "$folder" && apt-get "${options[@]}" -qq source "$package=$other") >/dev/null 2>&1; then
      echo "The source of $package $version cannot be fetched: building $other instead" >&2
      return 0
    fi
  done
  return 1
}

# SDL2 as a DLL with its import library. Only what the game uses from SDL is
# built: video, rendering, events, timers and sound; no joysticks, haptics or
# sensors, and no tests.
qw_build_sdl2() {
  local prefix="$1" toolchain="$2" work
  work="$(mktemp -d)"
  qw_debian_source libsdl2 "$(qw_source_version libsdl2-dev)" "$work"
  local source
  source="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)"
  cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF >/dev/null
  cmake --build "$work/build" -j "$(nproc)" >/dev/null
  cmake --install "$work/build" >/dev/null
  rm -rf "$work"
}

# libjpeg from Debian's libjpeg-turbo, the decoder the game uses for JPEG on
# Linux too, so both decode the media to the same pixels. A static library:
# it goes into the game and no further DLL ships. Without its SIMD code, which
# would need nasm and decodes to the same pixels.
qw_build_libjpeg() {
  local prefix="$1" toolchain="$2" work
  work="$(mktemp -d)"
  qw_debian_source libjpeg-turbo "$(qw_source_version libjpeg62-turbo-dev)" "$work"
  local source
  source="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)"
  cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF >/dev/null
  cmake --build "$work/build" -j "$(nproc)" --target jpeg-static >/dev/null
  qw_keep_libjpeg "$source" "$work/build" "$prefix"
  rm -rf "$work"
}

# libjpeg's static library, headers and licence notices from SOURCE and its
# BUILD folder into PREFIX. Only these: the install target would build the
# command-line tools as well.
qw_keep_libjpeg() {
  local source="$1" build="$2" prefix="$3"
  mkdir -p "$prefix/lib" "$prefix/include" "$prefix/share/licenses"
  cp "$build/libjpeg.a" "$prefix/lib/"
  cp "$source/jpeglib.h" "$source/jmorecfg.h" "$source/jerror.h" "$build/jconfig.h" "$prefix/include/"
  cp "$source/LICENSE.md" "$prefix/share/licenses/libjpeg-turbo-LICENSE.md"
  cp "$source/README.ijg" "$prefix/share/licenses/libjpeg-turbo-README.ijg"
}

# The top folder of the one source package unpacked in FOLDER.
qw_unpacked() {
  find "$1" -mindepth 1 -maxdepth 1 -type d ! -name apt | head -n 1
}

# zlib and libpng as static libraries into PREFIX, from Debian's sources:
# libpng for the board picture, and zlib under it. CONFIGURE is the cmake
# command with the cross-build's settings (a toolchain file, or emcmake).
# Without libpng's SIMD code, which decodes to the same pixels.
qw_build_png_libraries() {
  local prefix="$1" work zlib png
  shift
  work="$(mktemp -d)"
  mkdir -p "$work/zlib" "$work/png" "$prefix/lib" "$prefix/include" "$prefix/share/licenses"
  qw_debian_source zlib "$(qw_source_version zlib1g-dev)" "$work/zlib" || return 1
  qw_debian_source libpng1.6 "$(qw_source_version libpng-dev)" "$work/png" || return 1
  zlib="$(qw_unpacked "$work/zlib")"
  png="$(qw_unpacked "$work/png")"
  # zlib's own CMake file wants the Windows resource file that Debian's
  # source leaves out, and builds a shared library besides: its C files,
  # which need no configuring, go into a static library of this small one.
  # Compression and inflation only; the gz* files read and write files.
  mkdir -p "$work/zlib-cmake"
  cat >"$work/zlib-cmake/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(zlib C)
add_library(z STATIC)
foreach(file adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
  target_sources(z PRIVATE "$zlib/\${file}.c")
endforeach()
CMAKE
  "$@" -S "$work/zlib-cmake" -B "$work/zlib-build" -G Ninja >/dev/null &&
    nice cmake --build "$work/zlib-build" -j "$(nproc)" >/dev/null &&
    cp "$work/zlib-build/libz.a" "$prefix/lib/" &&
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/" || return 1
  "$@" -S "$png" -B "$work/png-build" -G Ninja -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >/dev/null &&
    nice cmake --build "$work/png-build" -j "$(nproc)" --target png_static >/dev/null &&
    cp "$work/png-build/libpng16.a" "$prefix/lib/" &&
    cp "$png/png.h" "$png/pngconf.h" "$work/png-build/pnglibconf.h" "$prefix/include/" &&
    cp "$zlib/debian/copyright" "$prefix/share/licenses/zlib.txt" &&
    cp "$png/debian/copyright" "$prefix/share/licenses/libpng.txt" || return 1
  rm -rf "$work"
}

# libogg, libvorbis and libvorbisfile as static libraries into PREFIX, from
# Debian's sources, for the sounds; CONFIGURE as for qw_build_png_libraries.
qw_build_vorbis_libraries() {
  local prefix="$1" work ogg vorbis
  shift
  work="$(mktemp -d)"
  mkdir -p "$work/ogg" "$work/vorbis" "$prefix/lib" "$prefix/include/ogg" "$prefix/include/vorbis" \
    "$prefix/share/licenses"
  qw_debian_source libogg "$(qw_source_version libogg-dev)" "$work/ogg" || return 1
  qw_debian_source libvorbis "$(qw_source_version libvorbis-dev)" "$work/vorbis" || return 1
  ogg="$(qw_unpacked "$work/ogg")"
  vorbis="$(qw_unpacked "$work/vorbis")"
  "$@" -S "$ogg" -B "$work/ogg-build" -G Ninja -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF >/dev/null &&
    nice cmake --build "$work/ogg-build" -j "$(nproc)" --target ogg >/dev/null &&
    cp "$work/ogg-build/libogg.a" "$prefix/lib/" &&
    cp "$ogg"/include/ogg/*.h "$work/ogg-build/include/ogg/config_types.h" "$prefix/include/ogg/" || return 1
  "$@" -S "$vorbis" -B "$work/vorbis-build" -G Ninja -DBUILD_SHARED_LIBS=OFF \
    -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a" >/dev/null &&
    nice cmake --build "$work/vorbis-build" -j "$(nproc)" --target vorbisfile >/dev/null &&
    cp "$work/vorbis-build/lib/libvorbis.a" "$work/vorbis-build/lib/libvorbisfile.a" "$prefix/lib/" &&
    cp "$vorbis"/include/vorbis/codec.h "$vorbis"/include/vorbis/vorbisfile.h "$prefix/include/vorbis/" &&
    cp "$ogg/debian/copyright" "$prefix/share/licenses/libogg.txt" &&
    cp "$vorbis/debian/copyright" "$prefix/share/licenses/libvorbis.txt" || return 1
  rm -rf "$work"
}

# The two for Windows, as qw_cached_build calls them (PREFIX TOOLCHAIN).
qw_build_png_windows() {
  qw_build_png_libraries "$1" cmake -DCMAKE_TOOLCHAIN_FILE="$2" -DCMAKE_BUILD_TYPE=Release
}
qw_build_vorbis_windows() {
  qw_build_vorbis_libraries "$1" cmake -DCMAKE_TOOLCHAIN_FILE="$2" -DCMAKE_BUILD_TYPE=Release
}

# GoogleTest from Debian's googletest package, which ships its sources.
qw_build_googletest() {
  local prefix="$1" toolchain="$2" work
  work="$(mktemp -d)"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$work" -j "$(nproc)" >/dev/null
  cmake --install "$work" >/dev/null
  rm -rf "$work"
}
