/*
 * Converts between UTF-8 and UTF-16 with two calls each way: one measures the result, the next
 * fills a string of that size.
 */
#include "platform/os/windows/Utf16.h"

#include <windows.h>

namespace qw {

std::wstring Utf16(const std::string& utf8) {
  // Windows takes a length of 0 as an error, so empty text never reaches it.
  if (utf8.empty()) return {};
  const int length =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  // CP_UTF8 requires the last two arguments to be null; one surrogate pair, two units, measures 4
  // bytes.
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                           0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(), length,
                        nullptr, nullptr);
  return narrow;
}

}  // namespace qw
