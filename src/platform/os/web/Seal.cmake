# Seals the browser's site once its files are in place: the last step of
# `cmake --install` for the browser (Packaging.cmake), and of anything else
# that puts a site together (the bench's floor, the tests' second version):
#
#   cmake -DCMAKE_INSTALL_PREFIX=SITE -P Seal.cmake
#
# 1. An index page of the licence notices in SITE/Lizenzen, so that the
#    page's link to them works on any static server.
# 2. The version: a hash of every file of the site and its name, before the
#    seal (the page and its service worker as they were written).
# 3. The page (index.html) learns the version, and the size and SHA-256 of the
#    game's script, code and data: it shows the bytes on its loading bar and
#    runs only files of its own version. The same of the solver's script and
#    code, which the page fetches when the player asks to see a game judged.
# 4. The service worker learns the version and the SHA-256 of every file it
#    keeps, the page as sealed in 3 among them: it keeps a version only when
#    every file is that version's own.
set(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(NOT EXISTS "${site}/index.html" OR NOT EXISTS "${site}/service-worker.js")
  message(FATAL_ERROR "No site to seal in \"${site}\": index.html and service-worker.js are missing.")
endif()

# --- 1. The licences' index ----------------------------------------------------
if(IS_DIRECTORY "${site}/Lizenzen")
  file(GLOB notices RELATIVE "${site}/Lizenzen" "${site}/Lizenzen/*.txt")
  list(SORT notices)
  set(items "")
  foreach(notice IN LISTS notices)
    string(REGEX REPLACE "\\.txt$" "" label "${notice}")
    string(APPEND items "<li><a href=\"${notice}\">${label}</a></li>\n")
  endforeach()
  # The game's icon, which the browser would otherwise ask for at
  # /favicon.ico, a file no site of this game has.
  file(WRITE "${site}/Lizenzen/index.html"
    "<!doctype html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Quarzwiesel: Lizenzen</title>\n"
    "<link rel=\"icon\" type=\"image/png\" sizes=\"32x32\" href=\"../icons/quarzwiesel-32.png\">\n"
    "</head>\n<body>\n<h1>Lizenzen</h1>\n"
    "<p>Das Spiel und die Bibliotheken, die es im Browser enthaelt:</p>\n<ul>\n"
    "${items}</ul>\n<p><a href=\"../\">Zum Spiel</a></p>\n</body>\n</html>\n")
endif()

# --- 2. The version --------------------------------------------------------------
# Every file but a zip of the site that may lie beside it.
file(GLOB_RECURSE files RELATIVE "${site}" "${site}/*")
list(FILTER files EXCLUDE REGEX "\\.zip$")
list(SORT files)
set(everything "")
foreach(file IN LISTS files)
  file(SHA256 "${site}/${file}" hash)
  string(APPEND everything "${file}\n${hash}\n")
endforeach()
string(SHA256 QW_VERSION "${everything}")
string(SUBSTRING "${QW_VERSION}" 0 12 QW_VERSION)

function(seal file)
  file(READ "${site}/${file}" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${site}/${file}" "${text}")
endfunction()

# --- 3. The page -------------------------------------------------------------------
# {"name":{"bytes":...,"sha256":"..."},...} of those of `names` the site has.
function(sealed_files variable)
  set(entries "")
  foreach(file IN LISTS ARGN)
    if(EXISTS "${site}/${file}")
      file(SIZE "${site}/${file}" bytes)
      file(SHA256 "${site}/${file}" hash)
      list(APPEND entries "\"${file}\":{\"bytes\":${bytes},\"sha256\":\"${hash}\"}")
    endif()
  endforeach()
  list(JOIN entries "," entries)
  set(${variable} "{${entries}}" PARENT_SCOPE)
endfunction()
sealed_files(QW_FILES quarzwiesel.js quarzwiesel.wasm quarzwiesel.data)
sealed_files(QW_REVIEW_FILES quarzwiesel-review.js quarzwiesel-review.wasm)
seal(index.html)

# --- 4. The service worker -----------------------------------------------------------
# It keeps everything but itself: the browser fetches and keeps a worker on
# its own.
set(kept "")
foreach(file IN LISTS files)
  if(NOT file STREQUAL "service-worker.js")
    file(SHA256 "${site}/${file}" hash)
    list(APPEND kept "\"${file}\":\"${hash}\"")
  endif()
endforeach()
list(JOIN kept "," QW_SITE_FILES)
set(QW_SITE_FILES "{${QW_SITE_FILES}}")
seal(service-worker.js)
