# The licence notices that a zip for Windows or the browser carries: what the
# game carries inside its programs once, here; what a system adds in its
# os/<system>/Packaging.cmake.

# Sets qw_sdl2_prefix, qw_jpeg_prefix, qw_png_prefix and qw_vorbis_prefix to
# the folders of the libraries the game was linked with: their notices lie in
# share/licenses there.
macro(qw_library_prefixes)
  get_filename_component(qw_sdl2_prefix "${SDL2_DIR}/../../.." ABSOLUTE)
  get_filename_component(qw_jpeg_prefix "${JPEG_INCLUDE_DIR}/.." ABSOLUTE)
  get_filename_component(qw_png_prefix "${PNG_PNG_INCLUDE_DIR}/.." ABSOLUTE)
  get_filename_component(qw_vorbis_prefix "${QW_VORBIS_INCLUDE_DIR}/.." ABSOLUTE)
endmacro()

# qw_install_licences(FOLDER FILE NAME FILE NAME ...): each FILE installed as
# FOLDER/NAME. A notice that is missing fails the configure, not the zip.
function(qw_install_licences folder)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs file name)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "The licence notice ${file} is missing")
    endif()
    install(FILES "${file}" DESTINATION ${folder} RENAME ${name})
  endwhile()
endfunction()

# The notices of what the game carries inside its programs on every system
# that packs a zip: SDL2, the font, and the media libraries, then the further
# FILE NAME pairs the system adds. JPEG_NAME names libjpeg-turbo's licence
# in the zip (Windows keeps its .md; the page shows a .txt in the browser).
function(qw_install_game_licences folder jpeg_name)
  qw_library_prefixes()
  qw_install_licences(${folder}
    ${qw_sdl2_prefix}/share/licenses/SDL2/LICENSE.txt SDL2.txt
    ${PROJECT_SOURCE_DIR}/src/platform/font/COPYRIGHT.u_vga16 Schrift-u_vga16.txt
    ${qw_jpeg_prefix}/share/licenses/libjpeg-turbo-LICENSE.md ${jpeg_name}
    ${qw_jpeg_prefix}/share/licenses/libjpeg-turbo-README.ijg libjpeg-turbo-README.ijg.txt
    ${qw_png_prefix}/share/licenses/libpng.txt libpng.txt
    ${qw_png_prefix}/share/licenses/zlib.txt zlib.txt
    ${qw_vorbis_prefix}/share/licenses/libogg.txt libogg.txt
    ${qw_vorbis_prefix}/share/licenses/libvorbis.txt libvorbis.txt
    ${ARGN})
endfunction()
