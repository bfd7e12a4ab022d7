/*
 * Makes relative paths count from the program's own folder, or leaves the working folder unchanged
 * where SDL or chdir fails.
 */
#include "platform/os/ProgramFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "platform/ErrorText.h"

namespace qw {

void EnterProgramFolder() {
  if (char* base = SDL_GetBasePath()) {
    if (chdir(base) != 0) std::cerr << ProgramFolderRefusal(base);
    SDL_free(base);
  }
}

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  // Even on failure "." still names the working folder, relatively.
  return error ? "." : folder.string();
}

}  // namespace qw
