# Built for Linux. The marker beside the game in a build folder or a portable
# copy speaks of Linux's folders.
set(QW_PORTABLE_TEXT ${PROJECT_SOURCE_DIR}/packaging/portable.txt)

function(qw_system_game target)
  # The C++ runtime linked in: the game keeps only the parts it uses, about
  # a megabyte less memory than the shared library's. (The sanitizers, in
  # the flags of the sanitize preset, want the shared runtime.)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# A command-line program is an ordinary one here.
function(qw_system_tool target)
endfunction()
