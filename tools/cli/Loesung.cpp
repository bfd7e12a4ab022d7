// solve: the exact score of each position, under perfect play.

#include <ostream>

#include "Befehl.h"
#include "Loesereingabe.h"
#include "solver/Loeser.h"

namespace qw::cli {

namespace {

// Only the output form is decided here; PositionenBeantworten handles arguments and input and
// gives the status. `text` is the trimmed line or the file's path, so an empty line, the empty
// board, prints a blank and then its score.
int Loesung(Aufruf& aufruf) {
  return PositionenBeantworten(aufruf, LoesungBefehl,
                               [&](std::string_view text, const Bitstellung& stellung, Loeser& loeser) {
                                 aufruf.aus << text << ' ' << loeser.Wert(stellung) << '\n';
                               });
}

}  // namespace

// Each side has 21 of the 42 pieces, so 22 - k runs from 21 for the first down to 1 for the last,
// and a sooner win scores higher. The memory bounds in the help repeat the constants of
// Loesereingabe.h (4, 1024 and 256) and must be changed with them.
const Befehl LoesungBefehl{
    "solve",
    "[--memory MB] [FILE...]",
    "the exact score of each position under perfect play",
    "Reads positions from standard input, one per line, and prints each line,\n"
    "a space and its exact score under perfect play by both sides. With files,\n"
    "reads each as a position file, as the game's \"Laden\" does, and prints\n"
    "its name, a space and the score.\n"
    "\n"
    "A position is a move string: the columns played from the empty board,\n"
    "1 the leftmost, red first (\"4453\"); an empty line is the empty board.\n"
    "The position line of bestmove is read as well\n"
    "(\"0000000/0000000/0000000/0000000/0000000/0001000 2\").\n"
    "\n"
    "The score is seen from the side to move: 0 when perfect play draws; a win\n"
    "with the winner's k-th own piece scores 22 - k, so 21 is a win with the\n"
    "first piece and 1 a win with the last; a loss is minus the other side's\n"
    "win. The empty board scores 1: red wins with its last piece.\n"
    "\n"
    "A line that is no position (a piece too many in a column, a game already\n"
    "won, a character other than 1-7) gets its number and the reason on\n"
    "standard error; the lines after it are still answered and the tool ends\n"
    "with status 2. Each answer is printed as soon as it is known.\n"
    "\n"
    "--memory MB sets the solver's table, 4 to 1024 MiB (default 256). The\n"
    "tool takes that much and little more. A larger table makes positions\n"
    "near the beginning faster; the empty board takes about 1 GiB.\n",
    Loesung,
};

}  // namespace qw::cli
