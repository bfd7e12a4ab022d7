# cmake -DFROM=folder -DTO=folder -P CopyMissing.cmake
# Copies the files of FROM into TO where TO has no file of that name yet, and
# never overwrites one: the copy in TO may be the player's own save.
file(GLOB_RECURSE qw_files RELATIVE "${FROM}" "${FROM}/*")
foreach(qw_file IN LISTS qw_files)
  if(NOT EXISTS "${TO}/${qw_file}")
    get_filename_component(qw_dir "${TO}/${qw_file}" DIRECTORY)
    file(COPY "${FROM}/${qw_file}" DESTINATION "${qw_dir}")
  endif()
endforeach()
