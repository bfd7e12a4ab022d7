// explain: how the opponent arrives at its column, in words, position by
// position.

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include "Befehl.h"
#include "Brettbild.h"
#include "Stellungseingabe.h"
#include "Text.h"
#include "opponent/Gegner.h"

namespace qw::cli {

namespace {

// KeineDoppeldrohung is a marker, so it is sorted out before the value is read as a count of
// pieces. Otherwise 0 means playable at once, and 1 gives "1 piece" where 3 gives "3 pieces".
std::string Abstand(std::uint8_t abstand) {
  if (abstand == KeineDoppeldrohung) return "none";
  if (abstand == 0) return "distance 0 (playable at once)";
  // The casts give a plain number: a stream prints a std::uint8_t as a character.
  return Text("distance ", static_cast<int>(abstand), " (", static_cast<int>(abstand), " piece",
              abstand == 1 ? "" : "s", " must go below it first)");
}

std::string Kurzabstand(std::uint8_t abstand) {
  return abstand == KeineDoppeldrohung ? "none" : std::to_string(abstand);
}

// Scores share their table with three marker values, which are replaced before a number is
// printed. "full", "excl" and "-999" have four characters, so they fit the six-wide columns of the
// score table.
std::string Wert(std::int32_t wert) {
  switch (wert) {
    case WertVoll:
      return "full";
    case WertGesperrt:
      return "excl";
    case WertSiegDarueber:
      return "-999";
    default:
      return std::to_string(wert);
  }
}

// What the fallback does, in the order of the last scoring.
std::string Ausweichwahl(const Gegner& gegner) {
  // Spaltenfolge runs from best to worst, so entries 0 and 1 are the two leading columns; an order
  // beginning 3 2 4 makes the text name 3 and 2.
  return Text("    a random pick between columns ", gegner.Tafeln().Spaltenfolge[0], " and ",
              gegner.Tafeln().Spaltenfolge[1], ", or the best column not excluded.\n");
}

// Watches one BesteSpalte call and tells a player, as it happens, what the
// opponent looks at and why it keeps or drops each candidate. Reads the
// opponent's tables only; it never changes them.
class Erklaerer : public Beobachter {
 public:
  // `kandidatentest`: the call tests candidates in passes; otherwise the
  // proposer answers alone, once.
  Erklaerer(std::ostream& aus, bool kandidatentest) : aus_(aus), kandidatentest_(kandidatentest) {}

  void Vorschlag(const Gegner& gegner, int zug, Spalte spalte) override;
  void Bewertet(const Gegner& gegner, Spalte kandidat, Urteil urteil) override;
  void Rueckfall(const Gegner& gegner, Spalte spalte, bool remisspalte) override;

  // The scores, the order, immediate wins and double threats of the position
  // on which the last proposal ran, and the rule that chose `spalte`.
  void VorschlagErklaeren(const Gegner& gegner, Spalte spalte);

 private:
  std::ostream& aus_;
  bool kandidatentest_;
  Farbe seite_ = Farbe::Leer;  // the side the opponent chooses for
  int durchgang_ = 0;
  // The moves of the current line, such as "R3 Y3 R2": colour letter, then column.
  std::string linie_;
};

// Everything but `spalte` is read from the opponent's tables and board at the moment of the call,
// so this has to run before another proposal refills them. The sentences take the view of s, the
// side to move on that board.
void Erklaerer::VorschlagErklaeren(const Gegner& gegner, Spalte spalte) {
  const Farbe s = gegner.Brett().SpielerAmZug();
  const Farbe o = AndereFarbe(s);

  aus_ << "  Column scores (how many open lines of four run through the landing cell;\n"
          "  -999 = the other colour would then win right on top, excl = excluded):\n";
  // Thirteen characters wide, like the row heads below (four blanks and a name padded to nine), so
  // that the column numbers stand over their scores.
  aus_ << "    column   ";
  for (int c = 0; c < Spaltenzahl; ++c) aus_ << std::setw(6) << c;
  aus_ << '\n';
  const char* namen[3] = {"sum", "red", "yellow"};
  // The same number picks the name and the score, so the order of `namen` has to match these
  // constants; the rows come out as red, yellow, sum.
  for (int index : {Nummer(Farbe::Rot), Nummer(Farbe::Gelb), Summe}) {
    // std::left stays in force until changed, while std::setw serves one output only; without the
    // return to std::right the scores would lose their alignment.
    aus_ << "    " << std::left << std::setw(9) << namen[index] << std::right;
    for (int c = 0; c < Spaltenzahl; ++c) aus_ << std::setw(6) << Wert(gegner.Tafeln().Spaltenwert[c][index]);
    aus_ << '\n';
  }
  aus_ << "  Column order (best first, ties to the higher column):";
  for (int c : gegner.Tafeln().Spaltenfolge) aus_ << ' ' << c;
  aus_ << '\n';

  aus_ << "  Completes four at once:";
  for (const Farbe p : {s, o}) {
    aus_ << ' ' << Farbname(p) << ' '
         << (gegner.Tafeln().Sofortsieg[p] == 1
                 ? Text("in column ", static_cast<int>(gegner.Tafeln().Gewinnspalte[p]))
                 : std::string("no"))
         << (p == s ? ";" : "\n");
  }
  // Distances are shown only when neither colour can complete four at once; one such win on either
  // side leaves the whole block out.
  const bool gerechnet =
      gegner.Tafeln().Sofortsieg[Farbe::Rot] == 0 && gegner.Tafeln().Sofortsieg[Farbe::Gelb] == 0;
  if (gerechnet) {
    aus_ << "  Soonest double threat after one move:\n";
    for (const Farbe p : {s, o}) {
      aus_ << "    " << std::left << std::setw(7) << Farbname(p) << std::right << ' '
           << Abstand(gegner.Tafeln().DoppeldrohungAbstand[p]);
      if (gegner.Tafeln().DoppeldrohungAbstand[p] != KeineDoppeldrohung) {
        aus_ << ", by playing column " << static_cast<int>(gegner.Tafeln().DoppeldrohungSpalte[p]);
      }
      aus_ << '\n';
    }
  }

  aus_ << "  The proposer chooses column " << spalte << ": ";
  switch (gegner.Tafeln().LetzteRegel) {
    case Regel::EigenerSofortsieg:
      aus_ << "it completes four for " << Farbname(s) << ".\n";
      break;
    case Regel::GegnerSofortsiegBlocken:
      aus_ << "it blocks " << Farbname(o) << "'s four.\n";
      break;
    // Equal distances count for the side to move, hence "no later than".
    case Regel::EigeneDoppeldrohung:
      aus_ << "it makes " << Farbname(s) << "'s double threat, no later than " << Farbname(o) << "'s.\n";
      break;
    case Regel::GegnerDoppeldrohungBlocken:
      aus_ << "it takes the column of " << Farbname(o) << "'s double threat.\n";
      break;
    case Regel::AusweichNachDoppeldrohung:
      aus_ << "fallback, since\n    " << Farbname(s) << "'s double threat ("
           << Kurzabstand(gegner.Tafeln().DoppeldrohungAbstand[s]) << ") comes later than " << Farbname(o)
           << "'s (" << Kurzabstand(gegner.Tafeln().DoppeldrohungAbstand[o]) << "):\n"
           << Ausweichwahl(gegner);
      break;
    case Regel::Ausweich:
      aus_ << "no rule applies, so the fallback:\n" << Ausweichwahl(gegner);
      break;
    case Regel::Keine:
      aus_ << "(no proposal made)\n";
      break;
  }
}

// The board's side to move gives the colour letter of each move. Only a proposal at zug 0 is
// explained in full; the deeper ones just lengthen the line that Bewertet prints.
void Erklaerer::Vorschlag(const Gegner& gegner, int zug, Spalte spalte) {
  const Farbe amZug = gegner.Brett().SpielerAmZug();
  if (zug == 0) {
    // Kept for Bewertet: the side to move changes along the line, while a verdict is meant for the
    // side choosing at the root.
    seite_ = amZug;
    if (!kandidatentest_) {
      aus_ << "\nThe proposer on this position, " << Farbname(amZug) << " to move:\n";
      VorschlagErklaeren(gegner, spalte);
      return;
    }
    ++durchgang_;
    aus_ << "\nPass " << durchgang_ << ", root position, " << Farbname(amZug) << " to move";
    bool gesperrt = false;
    for (const Spalte c : AlleSpalten) {
      // A full column is skipped even if it is locked, since it could not be chosen anyway. The
      // flag picks the lead-in for the first hit and a comma after it: locks on 2 and 5 give ",
      // rejected so far: 2, 5".
      if (gegner.Tafeln().Spaltensperre[c] == 1 && !gegner.Brett().SpalteVoll(c)) {
        aus_ << (gesperrt ? ", " : ", rejected so far: ") << c;
        gesperrt = true;
      }
    }
    aus_ << ".\n";
    VorschlagErklaeren(gegner, spalte);
    // Assigning instead of appending drops the previous candidate's line; "R3" here grows to "R3
    // Y3" with the next proposal.
    linie_ = Text(amZug == Farbe::Rot ? "R" : "Y", spalte);
    return;
  }
  linie_ += ' ';
  linie_ += amZug == Farbe::Rot ? 'R' : 'Y';
  linie_ += std::to_string(spalte);
}

// The distances are read from the tables as they stand at the verdict, so they may differ from the
// ones printed for the root.
void Erklaerer::Bewertet(const Gegner& gegner, Spalte kandidat, Urteil urteil) {
  const Farbe s = seite_;
  const Farbe o = AndereFarbe(s);
  const auto& abstand = gegner.Tafeln().DoppeldrohungAbstand;
  aus_ << "  Candidate " << kandidat << "; the line the proposer plays for both sides:\n"
       << "    " << linie_ << "\n    ";
  switch (urteil) {
    case Urteil::SofortsiegAmStart:
      aus_ << "ACCEPTED at once: a four can be completed now, no line needed.\n";
      break;
    // A tie accepts: 2 against 2 fits here, while the rejection for a double threat speaks of a
    // strictly sooner one, such as 1 against 2.
    case Urteil::AngenommenEigeneDoppeldrohung:
      aus_ << "ACCEPTED: " << Farbname(s) << " then has a double threat (" << Kurzabstand(abstand[s])
           << ") no later than " << Farbname(o) << "'s (" << Kurzabstand(abstand[o]) << ").\n";
      break;
    case Urteil::AngenommenEigenerSofortsieg:
      aus_ << "ACCEPTED: " << Farbname(s) << " can then complete four at once.\n";
      break;
    case Urteil::AngenommenOhneBefund:
      aus_ << "ACCEPTED: the line used up its look-ahead and nothing went wrong.\n";
      break;
    case Urteil::VerworfenGegnerSofortsieg:
      aus_ << "REJECTED: " << Farbname(o) << " could then complete four at once.\n";
      break;
    case Urteil::VerworfenGegnerDoppeldrohung:
      aus_ << "REJECTED: " << Farbname(o) << "'s double threat (" << Kurzabstand(abstand[o])
           << ") would come sooner than " << Farbname(s) << "'s (" << Kurzabstand(abstand[s]) << ").\n";
      break;
    case Urteil::VerworfenRemis:
      aus_ << "REJECTED, remembered as a draw move: one empty cell is left\n    and " << Farbname(s)
           << " does not win with it.\n";
      break;
  }
}

// Nothing is chosen here: `remisspalte` tells which of the two ways produced `spalte`, a
// remembered draw move or the column order.
void Erklaerer::Rueckfall(const Gegner& gegner, Spalte spalte, bool remisspalte) {
  aus_ << "\nEvery column is full or rejected.\n";
  if (remisspalte) {
    aus_ << "  Plays the last draw move remembered: column " << spalte << ".\n";
    return;
  }
  aus_ << "  No draw move to fall back on: takes the first column that is not full in the\n"
          "  order left by the last proposal inside the line (";
  for (int i = 0; i < Spaltenzahl; ++i) aus_ << (i ? " " : "") << gegner.Tafeln().Spaltenfolge[i];
  aus_ << "): column " << spalte << ".\n";
}

// The handler takes board and opponent from the session, so tables left by one position are still
// there when the next is explained. It first names the path that the number of empty cells leads
// to, then lets the observer write while BesteSpalte runs.
int Erklaerung(Aufruf& aufruf) {
  if (!aufruf.argumente.empty()) return FalscherAufruf(aufruf, ErklaerungBefehl, "takes no arguments");
  bool erste = true;
  return StellungenBearbeiten(aufruf, [&](const Stellung& stellung, long nummer) {
    std::ostream& aus = aufruf.aus;
    Spielbrett& brett = aufruf.sitzung.brett;
    Gegner& gegner = aufruf.sitzung.gegner;
    const Farbe s = brett.SpielerAmZug();
    const int frei = brett.AnzahlFreieFelder();

    if (!erste) aus << "\n" << std::string(72, '=') << "\n\n";
    erste = false;
    aus << "Line " << nummer << ": " << ZeileSchreiben(stellung.Spielfeld, s) << "\n\n"
        << Brettbild(brett.Spielfeld()) << '\n'
        << Farbname(s) << " to move, " << frei << " empty cell" << (frei == 1 ? "" : "s") << ".\n";

    if (frei == 1) {
      aus << "Only one empty cell: nothing to choose.\n";
    } else if (frei == 2) {
      aus << "Two empty cells: the proposer alone decides, with no line played out.\n";
      std::string gesperrt;
      // Read before BesteSpalte is called below, so the locks shown are the ones an earlier
      // position left behind.
      for (const Spalte c : AlleSpalten) {
        if (gegner.Tafeln().Spaltensperre[c] == 1 && !brett.SpalteVoll(c)) gesperrt += Text(" ", c);
      }
      if (gegner.Tafeln().Ausgangsspieler == Farbe::Leer) {
        aus << "No full candidate test has run yet, so no column is excluded.\n";
      } else {
        aus << "Columns still excluded by the last full candidate test (made for "
            << Farbname(gegner.Tafeln().Ausgangsspieler) << "):" << (gesperrt.empty() ? " none" : gesperrt)
            << ".\n"
            << "They keep a column out of the scoring only while that side is to move; the\n"
               "fallback avoids them for either side.\n";
      }
    } else if (frei >= Felderzahl - 2) {
      aus << "At most two pieces on the board: the middle column, without looking further.\n";
    } else {
      // Up to the cap, the two taken off and the two added cancel out: 5 empty cells give 3 + 2 =
      // 5 plies, no more than there are cells. Beyond it the answer stays at MaxSuchtiefe + 2.
      const int tiefe = std::min(MaxSuchtiefe, frei - 2) + 2;
      aus << "Each candidate is tried by playing one line of up to " << tiefe
          << " plies in which\n"
             "both sides follow the proposer's rules. A candidate is rejected if the other\n"
             "side can then complete four at once or gets a sooner double threat, or if the\n"
             "line reaches the last empty cell without a win (a draw move).\n";
    }

    // The range has to match the last branch above: at least 3 empty cells and at least 3 pieces
    // on the board. Outside it the observer expects one proposal without passes.
    Erklaerer erklaerer(aus, frei >= 3 && frei < Felderzahl - 2);
    gegner.BeobachterSetzen(&erklaerer);
    const Spalte spalte = gegner.BesteSpalte();
    // The observer is local to this handler while the opponent lives on, so the pointer must be
    // cleared before the handler returns, or the opponent would keep one to a dead object.
    gegner.BeobachterSetzen(nullptr);

    aus << "\n=> " << Farbname(s) << " plays column " << spalte << ".\n";
  });
}

}  // namespace

const Befehl ErklaerungBefehl{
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
    Erklaerung,
};

}  // namespace qw::cli
