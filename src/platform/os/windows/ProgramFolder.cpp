// On Windows through the wide calls, so that a folder whose name has letters
// beyond ASCII works: SDL's base path would go through the ANSI code page.

#include "platform/os/ProgramFolder.h"

#include <windows.h>

#include <iostream>

#include "platform/os/windows/Utf16.h"

namespace qw {

namespace {

// The executable's full path; the buffer grows until the path fits, since a
// path may be longer than MAX_PATH.
std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

void EnterProgramFolder() {
  std::wstring folder = ExecutablePath();
  const std::size_t separator = folder.find_last_of(L"\\/");
  if (separator == std::wstring::npos) {
    std::cerr << "Der Ordner des Programms ist nicht bekannt.\n";
    return;
  }
  folder.resize(separator + 1);
  if (!::SetCurrentDirectoryW(folder.c_str()))
    std::cerr << "Kann nicht in den Programmordner " << Utf8(folder) << " wechseln (Windows-Fehler "
              << ::GetLastError() << ").\n";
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
