#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace qw::cli {

// Joins anything that can be streamed into one string, for messages. (It also
// keeps g++ 12 at -O3 from a false -Wrestrict alarm on "literal" + std::string.)
template <typename... Teile>
std::string Text(const Teile&... teile) {
  std::ostringstream aus;
  (aus << ... << teile);
  return aus.str();
}

// The text with every byte outside printable ASCII named by its code
// ("<byte 27>"), so that input echoed in a message cannot reach the terminal
// as a control sequence.
std::string Lesbar(std::string_view text);

}  // namespace qw::cli
