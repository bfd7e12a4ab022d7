#pragma once

#include <sstream>
#include <string>

namespace qw::cli {

// Joins anything that can be streamed into one string, for messages. (It also
// keeps g++ 12 at -O3 from a false -Wrestrict alarm on "literal" + std::string.)
template <typename... Teile>
std::string Text(const Teile&... teile) {
  std::ostringstream aus;
  (aus << ... << teile);
  return aus.str();
}

}  // namespace qw::cli
