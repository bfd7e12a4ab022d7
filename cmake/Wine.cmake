# Runs the Windows programs of a cross-build under Wine: CTest starts each test
# through ${CMAKE_BINARY_DIR}/wine-run, which uses a Wine prefix of the build's
# own (made on first use, under a lock) and keeps Wine's debug chatter out of the output.
# The Mono and Gecko installers are switched off: nothing here needs them, and
# without a display their prompts would wait for ever.
find_program(QW_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QW_WINE NAMES wine64 wine)
if(NOT QW_WINE)
  message(WARNING "Wine not found: the Windows programs build, but their tests cannot run")
  return()
endif()
set(QW_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run @ONLY CONTENT [[#!/bin/sh
# Runs a Windows program of this build under Wine, in the build's own prefix.
export WINEPREFIX="@QW_WINEPREFIX@"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine names Windows' Unicode file names in the Unix locale's encoding: under
# the plain C locale of a fresh machine a folder such as "Grüße" cannot be
# made at all. C.UTF-8 comes with every Debian system.
export LC_ALL=C.UTF-8
# Wine's first start makes the prefix: once and alone, however many tests
# start at the same time.
if [ ! -e "$WINEPREFIX.ready" ]; then
  (
    flock 9
    if [ ! -e "$WINEPREFIX.ready" ]; then
      "@QW_WINE@" cmd /c exit >/dev/null 2>&1 </dev/null && touch "$WINEPREFIX.ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "@QW_WINE@" "$@"
]])
file(CHMOD ${CMAKE_BINARY_DIR}/wine-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
