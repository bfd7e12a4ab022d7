# The site (cmake --install, which scripts/web puts into build/web) and its
# zip (CPack): the page, the game's code and data, and the licence notices of
# everything in it (SDL2, the media libraries and the font are in the wasm).
# The zip holds the site as it is, index.html at its root, as game portals
# take it.
set(qw_web ${CMAKE_CURRENT_LIST_DIR})
install(FILES $<TARGET_FILE_DIR:quarzwiesel>/quarzwiesel.js $<TARGET_FILE_DIR:quarzwiesel>/quarzwiesel.wasm
  $<TARGET_FILE_DIR:quarzwiesel>/quarzwiesel.data DESTINATION .)
# The solver of "Partie ansehen", fetched by the page only when asked.
install(FILES $<TARGET_FILE_DIR:quarzwiesel-review>/quarzwiesel-review.js
  $<TARGET_FILE_DIR:quarzwiesel-review>/quarzwiesel-review.wasm DESTINATION .)
install(FILES ${qw_web}/index.html ${qw_web}/service-worker.js ${qw_web}/quarzwiesel.webmanifest DESTINATION .)
foreach(qw_size 32 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${qw_size}x${qw_size}/apps/quarzwiesel.png
    DESTINATION icons RENAME quarzwiesel-${qw_size}.png)
endforeach()

qw_install_licences(Lizenzen ${PROJECT_SOURCE_DIR}/LICENSE Quarzwiesel.txt)
qw_install_game_licences(Lizenzen libjpeg-turbo.txt /usr/share/doc/emscripten/copyright emscripten.txt)

# Last, over the files installed: the licences' index, and the seal that
# writes the version and the files' sizes and hashes into the page and its
# service worker.
install(SCRIPT ${qw_web}/Seal.cmake)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quarzwiesel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quarzwiesel-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
