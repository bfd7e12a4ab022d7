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
qw_library_prefixes()
qw_install_licences(Lizenzen
  ${qw_sdl2_prefix}/share/licenses/SDL2/LICENSE.txt SDL2.txt
  ${PROJECT_SOURCE_DIR}/src/platform/font/COPYRIGHT.u_vga16 Schrift-u_vga16.txt
  ${qw_jpeg_prefix}/share/licenses/libjpeg-turbo-LICENSE.md libjpeg-turbo.md
  ${qw_jpeg_prefix}/share/licenses/libjpeg-turbo-README.ijg libjpeg-turbo-README.ijg.txt
  ${qw_png_prefix}/share/licenses/libpng.txt libpng.txt
  ${qw_png_prefix}/share/licenses/zlib.txt zlib.txt
  ${qw_vorbis_prefix}/share/licenses/libogg.txt libogg.txt
  ${qw_vorbis_prefix}/share/licenses/libvorbis.txt libvorbis.txt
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
