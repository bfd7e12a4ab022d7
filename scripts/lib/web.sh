# The browser edition's helpers: the packages it needs, emscripten's
# settings, and the builds of SDL2 and the media libraries for the browser
# from Debian's sources. Sourced by scripts/web after deps.sh and windows.sh
# (whose qw_debian_source, qw_source_version, qw_cached_build,
# qw_keep_libjpeg and the builders of libpng and libvorbis it uses).

# Debian's emscripten (its system libraries come prebuilt, so it works
# offline), Chromium for the tests, dpkg-dev to unpack source packages.
QW_WEB_PACKAGES=(
  cmake ninja-build
  emscripten
  chromium
  dpkg-dev
)

# npm, for the one package the browser tests take from the npm registry. A
# Node.js that did not come from Debian brings its own npm, and Debian's
# would conflict with it.
qw_web_install_npm() {
  command -v npm >/dev/null || qw_install_missing npm
}

QW_EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# How the libraries are compiled for the browser: small code, since every
# byte travels to the player.
QW_WEB_LIBRARY_FLAGS=(-Oz)

# Emscripten's linker runs JavaScript tools (acorn) that Debian ships as
# node modules. A Node.js from elsewhere does not look there by itself.
qw_web_environment() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# A short name for the toolchain and the way one library is built (BUILDER,
# the function, and the FILEs it reads): a change to emscripten, clang, the
# flags, the builder or its files makes that library's cached build stale.
qw_web_toolchain_key() {
  local builder="$1"
  shift
  {
    emcc --version | sed -n 1p
    dpkg-query -W -f='${Version}\n' emscripten clang-14 2>/dev/null || true
    cat "$QW_EMSCRIPTEN_TOOLCHAIN" "$@"
    echo "${QW_WEB_LIBRARY_FLAGS[*]}"
    declare -f "$builder"
  } | sha256sum | cut -c1-12
}

# SDL2 as a static library for the browser, from Debian's source package.
# SDL's own CMake configure would run some 300 checks here, each a complete
# compile and link with emcc (about 20 minutes on a busy machine): instead,
# the files SDL's build lists for emscripten are compiled directly against
# SDL's configuration for emscripten (cmake/web/SDL_config.h). Video, events,
# timers, rendering and sound; no joysticks, haptics, sensors, power,
# shared objects or threads.
# Called by qw_cached_build as BUILDER PREFIX TOOLCHAIN; the second argument is
# the folder of this clone here.
qw_build_sdl2_web() {
  local prefix="$1" root="$2" work source
  work="$(mktemp -d)"
  qw_debian_source libsdl2 "$(qw_source_version libsdl2-dev)" "$work"
  source="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)"

  mkdir -p "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2" "$prefix/share/licenses/SDL2" "$work/objects"
  cp "$source"/include/*.h "$prefix/include/SDL2/"
  cp "$root/cmake/web/SDL_config.h" "$prefix/include/SDL2/SDL_config.h"

  # The sources of SDL's CMake list that are common to all systems, then
  # emscripten's own, then the dummies of what is left out.
  local folders=(
    atomic audio cpuinfo dynapi events file joystick haptic hidapi libm locale misc power
    render render/software sensor stdlib thread timer video video/yuv2rgb
    audio/emscripten filesystem/emscripten locale/emscripten misc/emscripten
    timer/unix video/emscripten thread/generic
    joystick/dummy haptic/dummy sensor/dummy loadso/dummy
  )
  local folder files=("$source"/src/*.c)
  for folder in "${folders[@]}"; do
    files+=("$source/src/$folder"/*.c)
  done
  # One compiler per core, niced (other builds share the machine); a file
  # that does not compile fails the build with its message.
  printf '%s\0' "${files[@]}" | QW_FLAGS="${QW_WEB_LIBRARY_FLAGS[*]}" \
    QW_INCLUDES="-I$prefix/include/SDL2 -I$source/src/video/khronos" \
    QW_OBJECTS="$work/objects" QW_SOURCE="$source/src/" \
    nice xargs -0 -P "$(nproc)" -n 1 bash -c '
      object="$QW_OBJECTS/$(printf %s "${1#"$QW_SOURCE"}" | tr / _).o"
      emcc $QW_FLAGS -fno-strict-aliasing -Wno-warn-absolute-paths $QW_INCLUDES -c "$1" -o "$object"' _
  emar rcs "$prefix/lib/libSDL2.a" "$work/objects"/*.o

  # What find_package(SDL2) looks for: SDL2::SDL2, with what a self-built
  # SDL needs from emscripten's JavaScript at link time (the resume of the
  # page's audio on the first click, and calls back into wasm). The names
  # begin with "$", which no quoting carries through CMake and ninja intact:
  # they go to emcc in a response file.
  cat >"$prefix/lib/sdl2-link.rsp" <<'RSP'
-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall
RSP
  cat >"$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<'CMAKE'
get_filename_component(_qw_sdl2_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES
    IMPORTED_LOCATION "${_qw_sdl2_prefix}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_qw_sdl2_prefix}/include/SDL2"
    INTERFACE_LINK_OPTIONS "@${_qw_sdl2_prefix}/lib/sdl2-link.rsp")
endif()
set(SDL2_FOUND TRUE)
CMAKE
  cp "$source/LICENSE.txt" "$prefix/share/licenses/SDL2/LICENSE.txt"
  rm -rf "$work"
}

# libjpeg from Debian's libjpeg-turbo, the decoder of the Linux and Windows
# games, so that all of them decode the media to the same pixels. Without its
# SIMD code (none for wasm). Its configure is short; its size checks run their
# test programs in node, which must be told to leave out its fetch (Node.js
# 20 refuses the flag emscripten's own setting would give it).
qw_build_libjpeg_web() {
  local prefix="$1" work source
  work="$(mktemp -d)"
  qw_debian_source libjpeg-turbo "$(qw_source_version libjpeg62-turbo-dev)" "$work"
  source="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)"
  nice emcmake cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="${QW_WEB_LIBRARY_FLAGS[*]} -DNDEBUG" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF >/dev/null
  nice cmake --build "$work/build" -j "$(nproc)" --target jpeg-static >/dev/null
  qw_keep_libjpeg "$source" "$work/build" "$prefix"
  rm -rf "$work"
}

# zlib with libpng, and libogg with libvorbis, for the browser: configured
# as libjpeg is, in small code.
qw_web_cmake() {
  nice emcmake cmake -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="${QW_WEB_LIBRARY_FLAGS[*]} -DNDEBUG" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" "$@"
}
qw_build_png_web() {
  qw_build_png_libraries "$1" qw_web_cmake
}
qw_build_vorbis_web() {
  qw_build_vorbis_libraries "$1" qw_web_cmake
}

# Prints the folder whose node_modules holds the browser tests' node packages,
# playwright-core and pngjs, with ESLint and Prettier for the JavaScript
# check, exactly as tests/web/package-lock.json pins them: installed once per
# lock file into the cache, so a fresh clone needs no download.
qw_web_node_modules() {
  local root="$1" cache="$2" lock folder
  lock="$root/tests/web/package-lock.json"
  folder="$cache/web-node-$(cat "$root/tests/web/package.json" "$lock" | sha256sum | cut -c1-12)"
  if [ ! -f "$folder/.complete" ]; then
    (
      exec 9>"$cache/web-node.lock"
      flock 9
      if [ ! -f "$folder/.complete" ]; then
        local partial="$folder.partial-$$"
        rm -rf "$partial"
        mkdir -p "$partial"
        cp "$root/tests/web/package.json" "$lock" "$partial/"
        (cd "$partial" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) >&2
        touch "$partial/.complete"
        rm -rf "$folder"
        mv "$partial" "$folder"
      fi
    )
  fi
  echo "$folder"
}

# Sets `sdl`, `jpeg`, `png` and `vorbis` to the folders of SDL2, libjpeg,
# libpng (with zlib) and libvorbis (with libogg) built for the browser,
# building them first when the cache (CACHE) does not have them.
qw_web_libraries() {
  local root="$1" cache="$2" jpeg_version zlib_version
  sdl="$(qw_cached_build "$cache" sdl2-web "$(qw_source_version libsdl2-dev)" \
    "$(qw_web_toolchain_key qw_build_sdl2_web "$root/cmake/web/SDL_config.h")" qw_build_sdl2_web "$root")"
  jpeg_version="$(qw_source_version libjpeg62-turbo-dev)"
  jpeg="$(qw_cached_build "$cache" libjpeg-web "${jpeg_version#*:}" \
    "$(qw_web_toolchain_key qw_build_libjpeg_web)" qw_build_libjpeg_web "$root")"
  zlib_version="$(qw_source_version zlib1g-dev)"
  png="$(qw_cached_build "$cache" libpng-web "$(qw_source_version libpng-dev)+zlib${zlib_version#*:}" \
    "$(qw_web_toolchain_key qw_build_png_web)" qw_build_png_web "$root")"
  vorbis="$(qw_cached_build "$cache" libvorbis-web "$(qw_source_version libvorbis-dev)+ogg$(qw_source_version libogg-dev)" \
    "$(qw_web_toolchain_key qw_build_vorbis_web)" qw_build_vorbis_web "$root")"
}

# Puts the page around the game into SITE (beside quarzwiesel.js, .wasm and,
# for the game, .data): index.html, the service worker, the web app manifest
# and the icons, from this clone (ROOT).
qw_web_page() {
  local site="$1" root="$2" web="$2/src/platform/os/web" size
  cp "$web/index.html" "$web/service-worker.js" "$web/quarzwiesel.webmanifest" "$site/"
  mkdir -p "$site/icons"
  for size in 32 128 256; do
    cp "$root/packaging/icons/hicolor/${size}x$size/apps/quarzwiesel.png" "$site/icons/quarzwiesel-$size.png"
  done
}

# The site in SITE, from the browser build BUILD: installed (the page, the
# game, the licences and the seal, os/web/Packaging.cmake) and its zip from
# CPack beside it, where a game portal's player finds it.
qw_web_site() {
  local build="$1" site
  site="$(realpath -m "$2")"  # the seal finds the site's files by its full path
  rm -rf "$site"
  cmake --install "$build" --prefix "$site" >/dev/null
  (cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
  cp "$build"/Quarzwiesel-*-web.zip "$site/"
}
