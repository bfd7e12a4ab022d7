/*
 * Explains on the output stream, for each input position, how the opponent picks its column.
 * PositionenBearbeiten reads and checks the lines and calls the handler with the session's board
 * already set; the handler prints the board, then the text for the number of empty cells, then
 * runs BesteSpalte. An Erklaerung is attached as observer for that one call and writes the steps
 * in between, so the output follows the order of the choice.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "Befehl.h"
#include "Brettbild.h"
#include "Erklaerung.h"
#include "Positionen.h"
#include "Text.h"

namespace qw::cli {

namespace {

int Explain(Aufruf& aufruf) {
  if (!aufruf.argumente.empty()) return FalscherAufruf(aufruf, ExplainBefehl, "takes no arguments");
  bool erste = true;
  return PositionenBearbeiten(aufruf, [&](const Stellung& stellung, long nummer) {
    std::ostream& aus = aufruf.aus;
    Spielbrett& brett = aufruf.sitzung.brett;
    Gegner& gegner = aufruf.sitzung.gegner;
    const std::uint8_t s = brett.SpielerAmZug;
    const int frei = brett.AnzahlFreieFelder();

    if (!erste) aus << "\n" << std::string(72, '=') << "\n\n";
    erste = false;
    aus << "Line " << nummer << ": " << ZeileSchreiben(stellung.Spielfeld, s) << "\n\n"
        << Brettbild(brett.Spielfeld) << '\n'
        << Farbname(s) << " to move, " << frei << " empty cell" << (frei == 1 ? "" : "s") << ".\n";

    if (frei == 1) {
      aus << "Only one empty cell: nothing to choose.\n";
    } else if (frei == 2) {
      aus << "Two empty cells: the proposer alone decides, with no line played out.\n";
      // These locks are read before BesteSpalte runs, so they stem from an earlier position of the
      // same session.
      std::string gesperrt;
      for (int c = 0; c < Spaltenzahl; ++c) {
        if (gegner.Spaltensperre[c] == 1 && !brett.SpalteVoll(c)) gesperrt += Text(" ", c);
      }
      if (gegner.Ausgangsspieler == 0) {
        aus << "No full candidate test has run yet, so no column is excluded.\n";
      } else {
        aus << "Columns still excluded by the last full candidate test (made for "
            << Farbname(gegner.Ausgangsspieler) << "):" << (gesperrt.empty() ? " none" : gesperrt) << ".\n"
            << "They keep a column out of the scoring only while that side is to move; the\n"
               "fallback avoids them for either side.\n";
      }
    } else if (frei >= 40) {
      aus << "At most two pieces on the board: the middle column, without looking further.\n";
    } else {
      // 5 empty cells give min(10, 3) + 2 = 5 plies, 20 give 10 + 2 = 12; the line is never
      // announced longer than the cells left.
      const int tiefe = std::min(10, frei - 2) + 2;
      aus << "Each candidate is tried by playing one line of up to " << tiefe
          << " plies in which\n"
             "both sides follow the proposer's rules. A candidate is rejected if the other\n"
             "side can then complete four at once or gets a sooner double threat, or if the\n"
             "line reaches the last empty cell without a win (a draw move).\n";
    }

    // True exactly when the last branch above was taken, with 3 to 39 empty cells, so the
    // observer's mode agrees with the text already printed. Both places have to change together.
    Erklaerung erklaerung(aus, frei >= 3 && frei <= 39);
    gegner.BeobachterSetzen(&erklaerung);
    const int spalte = gegner.BesteSpalte();
    // The opponent outlives `erklaerung`, so it must let go of the pointer before the handler
    // ends.
    gegner.BeobachterSetzen(nullptr);

    aus << "\n=> " << Farbname(s) << " plays column " << spalte << ".\n";
  });
}

}  // namespace

const Befehl ExplainBefehl{
    "explain",
    "",
    "why the opponent plays what it plays, position by position",
    "Reads positions from standard input like 'bestmove' and, for each, shows in\n"
    "words how the opponent arrives at its column: the board, the scores and the\n"
    "order of the columns, immediate wins, both colours' soonest double threats,\n"
    "every candidate it tries with the line it plays out and its verdict, and\n"
    "the column it returns. The column is always the one 'bestmove' prints for\n"
    "the same input. Meant to be read by people, not parsed.\n"
    "\n"
    "A position is six groups of seven digits separated by '/', the top row\n"
    "first, then a space and the side to move (1 red, 2 yellow):\n"
    "\n"
    "  0000000/0000000/0000000/0000000/0000000/0001000 2\n"
    "\n"
    "Refused lines end the tool with status 2, as with 'bestmove'.\n",
    Explain,
};

}  // namespace qw::cli
