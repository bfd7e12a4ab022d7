# Installing the game like a desktop game, and its Debian package (CPack).
#
# The game lives in its own folder, lib/quarzwiesel, with media/ and
# Beispiel-Situationen/ beside it as it expects them; bin/ holds links to it
# (the game finds its folder through the link). The install leaves out the
# portable marker, so an installed game keeps the player's positions in the
# player's own data folder. Around it: the menu entry, the icons, AppStream
# metainfo, manual pages, the licence and the changelog.

# Debian keeps games apart: /usr/games for the programs, /usr/lib/games for
# their folders. The package uses that layout; a plain install uses bin/.
option(QW_DEBIAN_GAMES_LAYOUT "Install into games/ and lib/games/ as a Debian package wants" OFF)
if(QW_DEBIAN_GAMES_LAYOUT)
  set(QW_APP_DIR lib/games/quarzwiesel)
  set(QW_LINK_DIR games)
else()
  set(QW_APP_DIR lib/quarzwiesel)
  set(QW_LINK_DIR bin)
endif()
set(QW_DOC_DIR share/doc/quarzwiesel)
set(QW_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS quarzwiesel quarzwiesel-cli RUNTIME DESTINATION ${QW_APP_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/ DESTINATION ${QW_APP_DIR}/media)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Beispiel-Situationen/ DESTINATION ${QW_APP_DIR}/Beispiel-Situationen)
# The links are relative, so the installed tree can move as a whole.
file(RELATIVE_PATH qw_link_target /${QW_LINK_DIR} /${QW_APP_DIR})
install(CODE "
  foreach(qw_program quarzwiesel quarzwiesel-cli)
    set(qw_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QW_LINK_DIR}/\${qw_program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QW_LINK_DIR}\")
    file(REMOVE \"\${qw_link}\")
    file(CREATE_LINK \"${qw_link_target}/\${qw_program}\" \"\${qw_link}\" SYMBOLIC)
    message(STATUS \"Installing: \${qw_link} -> ${qw_link_target}/\${qw_program}\")
  endforeach()
")

install(FILES ${QW_PACKAGING}/quarzwiesel.desktop DESTINATION share/applications)
install(FILES ${QW_PACKAGING}/de.quarzwiesel.quarzwiesel.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${QW_PACKAGING}/icons/hicolor DESTINATION share/icons)

# Manual pages and the changelog go compressed, without a time stamp (-n), as
# Debian wants them; the same bytes from every build.
find_program(QW_GZIP gzip REQUIRED)
set(qw_compressed)
foreach(qw_pair "man/quarzwiesel.6;quarzwiesel.6.gz" "man/quarzwiesel-cli.6;quarzwiesel-cli.6.gz"
                "changelog;changelog.gz")
  list(GET qw_pair 0 qw_from)
  list(GET qw_pair 1 qw_to)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${qw_to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${QW_GZIP} -9 -n -c ${QW_PACKAGING}/${qw_from} > ${CMAKE_BINARY_DIR}/packaging/${qw_to}
    DEPENDS ${QW_PACKAGING}/${qw_from}
    VERBATIM)
  list(APPEND qw_compressed ${CMAKE_BINARY_DIR}/packaging/${qw_to})
endforeach()
add_custom_target(qw_packaging_files ALL DEPENDS ${qw_compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/quarzwiesel.6.gz ${CMAKE_BINARY_DIR}/packaging/quarzwiesel-cli.6.gz
        DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${QW_PACKAGING}/copyright DESTINATION ${QW_DOC_DIR})

# --- The Debian package --------------------------------------------------------
set(QW_PACKAGE_MAINTAINER "Quarzwiesel maintainers <maintainers@quarzwiesel.example>"
    CACHE STRING "The Maintainer line of the Debian package")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE qw_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT qw_arch)
  set(qw_arch amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarzwiesel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QW_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME quarzwiesel_${PROJECT_VERSION}_${qw_arch})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Connect Four (Vier gewinnt) against a computer opponent")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vier gewinnt on a board of seven columns and six rows in one small window,
played with the mouse. A computer opponent that follows fixed rules plays a
move for either side on request, so two people can play each other or one
can play the computer.
.
Positions can be saved and loaded as small text files, and a set of example
positions comes with the game. The command-line tool quarzwiesel-cli drives
the same opponent without a window.")
set(CPACK_DEBIAN_FILE_NAME quarzwiesel_${PROJECT_VERSION}_${qw_arch}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${qw_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QW_PACKAGE_MAINTAINER}")
# The libraries come from dpkg-shlibdeps; zenity draws the file dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "zenity")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
