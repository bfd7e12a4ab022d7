// analyse: the exact score of every column of each position.

#include <ostream>

#include "Befehl.h"
#include "Loesereingabe.h"
#include "solver/Loeser.h"

namespace qw::cli {

namespace {

// What analyse prints for a column that is full.
constexpr char VolleSpalte = 'x';

int Analyse(Aufruf& aufruf) {
  // PositionenBeantworten supplies each position with its text and the solver, and its result
  // becomes the exit status. The lambda only formats one answer line; it may capture by reference
  // because `aufruf` outlives the call.
  return PositionenBeantworten(aufruf, AnalyseBefehl,
                               [&](std::string_view text, const Bitstellung& stellung, Loeser& loeser) {
                                 aufruf.aus << text;
                                 for (const auto& wert : loeser.Spaltenwerte(stellung)) {
                                   aufruf.aus << ' ';
                                   // Tests whether there is a score, not its value: a drawn column
                                   // holds 0 and must print as 0, not as x. The empty board gives
                                   // -2 -1 0 1 0 -1 -2.
                                   if (wert) {
                                     aufruf.aus << *wert;
                                   } else {
                                     aufruf.aus << VolleSpalte;
                                   }
                                 }
                                 aufruf.aus << '\n';
                               });
}

}  // namespace

// The extern declaration in Befehl.h gives this const object external linkage, and lets Analyse
// name it above its definition.
const Befehl AnalyseBefehl{
    "analyse",
    "[--memory MB] [FILE...]",
    "the exact score of every column of each position",
    "Reads positions as solve does and prints each line (or file name) and\n"
    "seven scores, for the columns 1 to 7 from the left: the score of playing\n"
    "that column, seen from the side that plays it, under perfect play after\n"
    "it. A full column gets an x. The best of the seven is the position's own\n"
    "score (solve); a move that scores less throws something away.\n"
    "\n"
    "  $ echo 4453 | quarzwiesel-cli analyse\n"
    "\n"
    "Scores, bad lines, status and --memory as with solve.\n",
    Analyse,
};

}  // namespace qw::cli
