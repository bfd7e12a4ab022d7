# Built for the browser: each of the game's frames catches what fails inside
# it (Programmlauf), and the readers catch the streams' failures; emscripten catches nothing unless
# asked to, so the web preset compiles and links everything with
# -fexceptions. The marker beside the game in its build folder is Linux's;
# the page's file system has none (the page keeps the positions).
if(NOT CMAKE_CXX_FLAGS MATCHES "-fexceptions" OR NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fexceptions")
  message(FATAL_ERROR "The browser build needs -fexceptions in CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS, "
                      "as the web preset sets them")
endif()
set(QW_PORTABLE_TEXT ${PROJECT_SOURCE_DIR}/packaging/portable.txt)

# What the page needs of the game's executable comes with the library that
# links it (quarzwiesel_platform_system, os/web/CMakeLists.txt).
function(qw_system_game target)
endfunction()

# Built for the browser's engine, a command-line program runs in node on the
# real files (the player's shell names them), and its exit status is the
# program's.
function(qw_system_tool target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
endfunction()
