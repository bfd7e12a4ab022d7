#pragma once

// The game keeps every text and path as UTF-8; Windows' own calls take
// UTF-16. The conversion happens here, at the boundary, and nowhere else.

#include <string>

namespace qw {

// Invalid UTF-8 becomes U+FFFD rather than being dropped or guessed at.
std::wstring Utf16(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);

}  // namespace qw
