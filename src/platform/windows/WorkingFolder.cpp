#include "platform/windows/WorkingFolder.h"

#include <windows.h>

#include "platform/windows/Utf16.h"

namespace qw {

namespace {

// The executable's full path; the buffer grows until the path fits, since a
// path may be longer than MAX_PATH.
std::wstring Programmpfad() {
  std::wstring pfad(MAX_PATH, L'\0');
  for (;;) {
    const DWORD laenge = ::GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
    if (laenge == 0) return L"";
    if (laenge < pfad.size()) {
      pfad.resize(laenge);
      return pfad;
    }
    pfad.resize(pfad.size() * 2);
  }
}

}  // namespace

std::string EnterExecutableFolder() {
  std::wstring ordner = Programmpfad();
  const std::size_t trenner = ordner.find_last_of(L"\\/");
  if (trenner == std::wstring::npos) return "Der Ordner des Programms ist nicht bekannt.";
  ordner.resize(trenner + 1);
  if (!::SetCurrentDirectoryW(ordner.c_str()))
    return "Kann nicht in den Programmordner " + Utf8(ordner) + " wechseln (Windows-Fehler " +
           std::to_string(::GetLastError()) + ").";
  return "";
}

std::string CurrentFolder() {
  const DWORD noetig = ::GetCurrentDirectoryW(0, nullptr);
  if (noetig == 0) return ".";
  std::wstring ordner(noetig, L'\0');
  const DWORD laenge = ::GetCurrentDirectoryW(noetig, ordner.data());
  if (laenge == 0 || laenge >= noetig) return ".";
  ordner.resize(laenge);
  // "C:\" keeps its separator; any other folder is given without one, as on Linux.
  if (ordner.size() > 3 && ordner.back() == L'\\') ordner.pop_back();
  return Utf8(ordner);
}

}  // namespace qw
