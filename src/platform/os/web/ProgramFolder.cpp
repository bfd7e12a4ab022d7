// In the browser the game's folder is the root of the page's file system:
// the page's data file puts media/ and Beispiel-Situationen/ there.

#include "platform/os/ProgramFolder.h"

#include <unistd.h>

#include <filesystem>

namespace qw {

void EnterProgramFolder() {
  // The root always exists; nothing can fail here worth telling.
  (void)::chdir("/");
}

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? "/" : folder.string();
}

}  // namespace qw
