// On Windows through the wide calls, so that a folder whose name has letters
// beyond ASCII works: SDL's base path would go through the ANSI code page.

#include "platform/sdl/ProgramFolder.h"

#include <iostream>

#include "platform/windows/WorkingFolder.h"

namespace qw {

void EnterProgramFolder() {
  const std::string failure = EnterExecutableFolder();
  if (!failure.empty()) std::cerr << failure << "\n";
}

std::string WorkingFolder() {
  return CurrentFolder();
}

}  // namespace qw
