// On Windows through the wide calls, so that a folder whose name has letters
// beyond ASCII works: SDL finds the executable with GetModuleFileNameW and
// gives its folder as UTF-8, which goes back to UTF-16 for the change.

#include "platform/os/ProgramFolder.h"

#include <SDL.h>
#include <windows.h>

#include <iostream>

#include "platform/ErrorText.h"
#include "platform/os/windows/ErrorWords.h"
#include "platform/os/windows/Utf16.h"

namespace qw {

void EnterProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) {
    std::cerr << ProgramFolderUnknownText << "\n";
    return;
  }
  const std::string folder = base;
  SDL_free(base);
  if (!::SetCurrentDirectoryW(Utf16(folder).c_str()))
    std::cerr << ProgramFolderRefusal(folder, WindowsErrorWords(::GetLastError()));
}

std::string WorkingFolder() {
  const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return ".";
  std::wstring folder(needed, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(needed, folder.data());
  if (length == 0 || length >= needed) return ".";
  folder.resize(length);
  // "C:\" keeps its separator; any other folder is given without one, as on Linux.
  if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  return Utf8(folder);
}

}  // namespace qw
