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

# "Partie ansehen": the solver as a module of its own (tools/review), which
# the page fetches only when the player asks and runs in a Web Worker:
# review-worker.js hands it its code and the game, review-library.js carries
# its progress to the page. It searches alone there: threads in the browser
# need a page served cross-origin isolated, which no static server or game
# portal promises.
function(qw_system_review target)
  set(web ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=worker
    -sALLOW_MEMORY_GROWTH=1
    "SHELL:-sEXPORTED_FUNCTIONS=_qw_review"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=ccall"
    "SHELL:--pre-js ${web}/review-worker.js"
    "SHELL:--js-library ${web}/review-library.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/review-worker.js ${web}/review-library.js)
endfunction()
