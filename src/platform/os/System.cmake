# The one place that chooses the system the build is for: QW_SYSTEM names its
# folder in src/platform/os/. Included by the top CMakeLists.txt before
# anything is declared, so that the system's own System.cmake can set what
# the whole build needs there, and declare qw_system_game and qw_system_tool,
# which give the game's executable and a command-line program what this
# system wants of them.
if(WIN32)
  set(QW_SYSTEM windows)
elseif(EMSCRIPTEN)
  set(QW_SYSTEM web)
else()
  set(QW_SYSTEM posix)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/${QW_SYSTEM}/System.cmake)
