// bestmove: the column the opponent plays, for each position on the input.

#include <ostream>

#include "Befehl.h"
#include "Stellungseingabe.h"

namespace qw::cli {

namespace {

// Prints the opponent's column for each position line. StellungenBearbeiten reads and checks the
// lines and puts each position on the session's board before the callback runs. The callback
// therefore ignores its arguments: the opponent was built on that same board and needs only to be
// asked. The status of the reading is returned unchanged, so the first refused line ends the run,
// with the columns for earlier lines already printed.
int Spaltenwahl(Aufruf& aufruf) {
  if (!aufruf.argumente.empty()) return FalscherAufruf(aufruf, SpaltenwahlBefehl, "takes no arguments");
  return StellungenBearbeiten(
      aufruf, [&](const Stellung&, long) { aufruf.aus << aufruf.sitzung.gegner.BesteSpalte() << '\n'; });
}

}  // namespace

const Befehl SpaltenwahlBefehl{
    "bestmove",
    "",
    "the opponent's column for each position on standard input",
    "Reads positions from standard input, one per line, and prints for each the\n"
    "column (0-6) the opponent plays, one per line. Blank lines are skipped.\n"
    "\n"
    "A position is six groups of seven digits separated by '/', the top row\n"
    "first and the bottom row last, each group from the left column to the\n"
    "right (0 empty, 1 red, 2 yellow), then a space and the side to move\n"
    "(1 red, 2 yellow). Red in the middle of the bottom row, yellow to move:\n"
    "\n"
    "  0000000/0000000/0000000/0000000/0000000/0001000 2\n"
    "\n"
    "The opponent keeps its tables and its random generator from one position\n"
    "to the next, as it does from move to move in the window.\n"
    "\n"
    "A line of another shape, a piece above an empty cell or a full board is\n"
    "refused with its line number on standard error; no move is printed for it\n"
    "and the tool ends with status 2.\n",
    Spaltenwahl,
};

}  // namespace qw::cli
