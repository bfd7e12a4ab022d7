/*
 * Converts text between UTF-8 and UTF-16, asking Windows twice each way: first without a buffer
 * for the length, then to fill a string of exactly that size.
 */
#include "platform/os/windows/Utf16.h"

#include <windows.h>

namespace qw {

std::wstring Utf16(const std::string& utf8) {
  // Windows treats an input length of 0 as an error, so empty text is answered before the call.
  if (utf8.empty()) return {};
  const int laenge =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring breit(static_cast<std::size_t>(laenge), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), breit.data(), laenge);
  return breit;
}

std::string Utf8(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int laenge = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                           0, nullptr, nullptr);
  std::string schmal(static_cast<std::size_t>(laenge), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), schmal.data(), laenge,
                        nullptr, nullptr);
  return schmal;
}

}  // namespace qw
