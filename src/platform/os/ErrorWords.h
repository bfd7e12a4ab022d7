#pragma once

// The sentences about files that one system says in its own words (its
// devices, the names it forbids), each system's in os/<system>/ErrorWords.cpp.
// ErrorText.cpp asks here first; nullptr leaves it to the words every system
// shares.

#include <system_error>

#include "platform/ErrorText.h"

namespace qw {

const char* SystemWordsFor(std::errc error);
const char* SystemWordsFor(FileTrouble trouble);

}  // namespace qw
