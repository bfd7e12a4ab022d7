#pragma once

#include <functional>

#include "Befehl.h"
#include "Stellungszeile.h"

namespace qw::cli {

// Reads position lines from the call's input until its end and hands each one
// to `bearbeiten` in turn, the board already set to it. Blank lines are
// skipped. The first line that cannot be read, or on which the opponent may
// not be asked (a gap, a full board), is refused with its number on the error
// stream and ends the run with StatusFalsch; lines before it have been handled.
// A line is kept only up to a few hundred characters: a longer one is refused.
// Input that cannot be read ends the run with its reason and StatusEinAusgabe,
// and so does output that cannot be written, checked after every line.
int StellungenBearbeiten(Aufruf& aufruf,
                         const std::function<void(const Stellung&, long zeilennummer)>& bearbeiten);

}  // namespace qw::cli
