#include "platform/os/ProgramFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace qw {

void EnterProgramFolder() {
  if (char* base = SDL_GetBasePath()) {
    if (chdir(base) != 0) std::cerr << "Kann nicht in den Programmordner " << base << " wechseln\n";
    SDL_free(base);
  }
}

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? "." : folder.string();
}

}  // namespace qw
