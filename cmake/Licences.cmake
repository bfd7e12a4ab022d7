# The licence notices that a zip for Windows or the browser carries, one list
# per system (os/<system>/Packaging.cmake).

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
