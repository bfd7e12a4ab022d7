# Compiles a file that includes one header, with one library's include path
# alone: SEES must be found there, REFUSED must not.
#
#   cmake -DCXX=COMPILER -DINCLUDES=FOLDER|FOLDER... -DLIBRARY=NAME
#         -DSEES=HEADER -DREFUSED=HEADER -DWORK=FOLDER -P include-path.cmake
string(REPLACE "|" ";" folders "${INCLUDES}")
set(flags)
foreach(folder IN LISTS folders)
  list(APPEND flags "-I${folder}")
endforeach()
file(MAKE_DIRECTORY "${WORK}")

function(compile header)
  file(WRITE "${WORK}/probe.cpp" "#include \"${header}\"\n")
  execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${flags} probe.cpp
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

compile("${SEES}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} does not find \"${SEES}\" with its include path (${INCLUDES}):\n${output}")
endif()
# gcc says "HEADER: No such file or directory", clang "'HEADER' file not found".
compile("${REFUSED}")
string(REPLACE "." "\\." header "${REFUSED}")
if(status EQUAL 0 OR NOT output MATCHES "${header}: No such file|'${header}' file not found")
  message(FATAL_ERROR "${LIBRARY} does not miss \"${REFUSED}\" with its include path (${INCLUDES}), "
                      "a header of a library it does not link:\n${output}")
endif()
message(STATUS "${LIBRARY} finds \"${SEES}\" and not \"${REFUSED}\"")
