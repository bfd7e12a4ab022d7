# Built for Windows. The marker beside the game speaks of Windows' folders:
# Windows has no ~/.local/share.
set(QW_PORTABLE_TEXT ${PROJECT_SOURCE_DIR}/packaging/portable-windows.txt)

# Built on Linux: programs and tests run under Wine.
if(CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/cmake/Wine.cmake)
endif()

function(qw_system_game target)
  # A windowed program: no console opens beside it. The SDL DLL goes
  # beside it, where Windows looks first.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  # Its manifest: per-monitor DPI aware, so the window is scaled by the game
  # by a whole number instead of stretched by Windows.
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Quarzwiesel.rc)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${target}> $<TARGET_FILE_DIR:${target}>
    COMMAND_EXPAND_LISTS)
endfunction()

# A command-line program is an ordinary one here.
function(qw_system_tool target)
endfunction()
