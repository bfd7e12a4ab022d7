# The Windows zip (CPack, into the build folder): one folder,
# Quarzwiesel-<version>-win64, with both programs, the SDL DLL, the media,
# the example positions, the portable marker and the licence notices of
# everything in it. libgcc, libstdc++, winpthreads and the media libraries
# are linked in; their notices come along too.
install(TARGETS quarzwiesel quarzwiesel-cli RUNTIME DESTINATION .)
install(FILES $<TARGET_RUNTIME_DLLS:quarzwiesel> DESTINATION .)
# The debugging information stays in the build folder.
install(CODE "
  foreach(qw_program quarzwiesel.exe quarzwiesel-cli.exe)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${qw_program}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media ${PROJECT_SOURCE_DIR}/Beispiel-Situationen DESTINATION .)
# A portable copy keeps the player's positions beside the program.
install(FILES ${QW_PORTABLE_TEXT} DESTINATION . RENAME portable.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The libraries' folders (scripts/windows builds them) hold their notices.
qw_install_game_licences(Lizenzen libjpeg-turbo.md
  /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-winpthreads.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quarzwiesel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quarzwiesel-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The zip's path, for the window tests that unpack it.
set(QW_ZIP ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
include(CPack)
