#include "Sitzung.h"

#include <cstdlib>
#include <iostream>

namespace qw::cli {

namespace {

// The game shows a message box and ends with status 0; the tool has no window.
// The subcommands never ask on a full board, so this only shows a broken caller.
void FeldVoll(const std::string& meldung) {
  std::cout.flush();
  std::cerr << meldung << '\n';
  std::exit(0);
}

}  // namespace

Sitzung::Sitzung() : gegner(brett, FeldVoll) {}

}  // namespace qw::cli
