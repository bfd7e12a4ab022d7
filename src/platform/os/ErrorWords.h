#pragma once

// The sentences that one system says in its own words, each system's in
// os/<system>/ErrorWords.cpp, the one place for all of them: those about
// files (its devices, the names it forbids), declared here, and, where it has
// any, those of its own dialogs and calls, declared in
// os/<system>/ErrorWords.h. ErrorText.cpp asks here first; nullptr leaves it
// to the words every system shares.

#include <system_error>

#include "platform/ErrorText.h"

namespace qw {

const char* SystemWordsFor(std::errc error);
const char* SystemWordsFor(FileTrouble trouble);

}  // namespace qw
