# libvorbisfile with libvorbis and libogg under it, as one target:
# qw_vorbisfile. CMake has no module for them, and Debian's packages bring no
# CMake files. Found on the system (libvorbis-dev), in CMAKE_PREFIX_PATH (the
# Windows build), or named directly (the browser's build sets these cache
# variables).
find_path(QW_VORBIS_INCLUDE_DIR vorbis/vorbisfile.h REQUIRED)
find_path(QW_OGG_INCLUDE_DIR ogg/ogg.h REQUIRED)
find_library(QW_VORBISFILE_LIBRARY vorbisfile REQUIRED)
find_library(QW_VORBIS_LIBRARY vorbis REQUIRED)
find_library(QW_OGG_LIBRARY ogg REQUIRED)
if(NOT TARGET qw_vorbisfile)
  add_library(qw_vorbisfile INTERFACE)
  target_include_directories(qw_vorbisfile SYSTEM INTERFACE ${QW_VORBIS_INCLUDE_DIR} ${QW_OGG_INCLUDE_DIR})
  # In this order for static libraries: each needs the next.
  target_link_libraries(qw_vorbisfile INTERFACE ${QW_VORBISFILE_LIBRARY} ${QW_VORBIS_LIBRARY} ${QW_OGG_LIBRARY})
endif()
