#include "platform/sdl/NoComposeTable.h"

#include <cstdlib>

namespace qw {

namespace {
constexpr const char* Variable = "XCOMPOSEFILE";  // read by Xlib when it opens an input method
}

NoComposeTable::NoComposeTable() {
  if (const char* value = std::getenv(Variable)) before_ = value;
  setenv(Variable, "/dev/null", 1);
}

NoComposeTable::~NoComposeTable() {
  if (before_) {
    setenv(Variable, before_->c_str(), 1);
  } else {
    unsetenv(Variable);
  }
}

}  // namespace qw
