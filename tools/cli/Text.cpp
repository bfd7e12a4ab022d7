/*
 * Copies text byte by byte, spelling out those that are not printable ASCII.
 */
#include "Text.h"

namespace qw::cli {

std::string Lesbar(std::string_view text) {
  std::string lesbar;
  for (const char zeichen : text) {
    // Where char is signed, byte 228 would otherwise be -28 and be named wrongly.
    const auto code = static_cast<unsigned char>(zeichen);
    if (code >= 0x20 && code < 0x7F) {
      lesbar.push_back(zeichen);
    } else {
      lesbar += "<byte " + std::to_string(code) + ">";
    }
  }
  return lesbar;
}

}  // namespace qw::cli
