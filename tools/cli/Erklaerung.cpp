#include "Erklaerung.h"

#include <iomanip>

#include "Brettbild.h"
#include "Text.h"

namespace qw::cli {

namespace {

std::string Abstand(std::uint8_t abstand) {
  if (abstand == KeineDoppeldrohung) return "none";
  if (abstand == 0) return "distance 0 (playable at once)";
  return Text("distance ", static_cast<int>(abstand), " (", static_cast<int>(abstand), " piece",
              abstand == 1 ? "" : "s", " must go below it first)");
}

std::string Kurzabstand(std::uint8_t abstand) {
  return abstand == KeineDoppeldrohung ? "none" : std::to_string(abstand);
}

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
  return Text("    a random pick between columns ", gegner.Spaltenfolge[0], " and ", gegner.Spaltenfolge[1],
              ", or the best column not excluded.\n");
}

}  // namespace

void Erklaerung::VorschlagErklaeren(const Gegner& gegner, int spalte) {
  const std::uint8_t s = gegner.Brett().SpielerAmZug;
  const std::uint8_t o = AndereFarbe(s);

  aus_ << "  Column scores (how many open lines of four run through the landing cell;\n"
          "  -999 = the other colour would then win right on top, excl = excluded):\n";
  aus_ << "    column   ";
  for (int c = 0; c < Spaltenzahl; ++c) aus_ << std::setw(6) << c;
  aus_ << '\n';
  const char* namen[3] = {"sum", "red", "yellow"};
  for (int index : {1, 2, 0}) {
    aus_ << "    " << std::left << std::setw(9) << namen[index] << std::right;
    for (int c = 0; c < Spaltenzahl; ++c) aus_ << std::setw(6) << Wert(gegner.Spaltenwert[c][index]);
    aus_ << '\n';
  }
  aus_ << "  Column order (best first, ties to the higher column):";
  for (int c : gegner.Spaltenfolge) aus_ << ' ' << c;
  aus_ << '\n';

  aus_ << "  Completes four at once:";
  for (std::uint8_t p : {s, o}) {
    aus_ << ' ' << Farbname(p) << ' '
         << (gegner.Sofortsieg[p] == 1 ? Text("in column ", static_cast<int>(gegner.Gewinnspalte[p]))
                                       : std::string("no"))
         << (p == s ? ";" : "\n");
  }
  const bool gerechnet = gegner.Sofortsieg[1] == 0 && gegner.Sofortsieg[2] == 0;
  if (gerechnet) {
    aus_ << "  Soonest double threat after one move:\n";
    for (std::uint8_t p : {s, o}) {
      aus_ << "    " << std::left << std::setw(7) << Farbname(p) << std::right << ' '
           << Abstand(gegner.DoppeldrohungAbstand[p]);
      if (gegner.DoppeldrohungAbstand[p] != KeineDoppeldrohung) {
        aus_ << ", by playing column " << static_cast<int>(gegner.DoppeldrohungSpalte[p]);
      }
      aus_ << '\n';
    }
  }

  aus_ << "  The proposer chooses column " << spalte << ": ";
  switch (gegner.LetzteRegel) {
    case Regel::EigenerSofortsieg:
      aus_ << "it completes four for " << Farbname(s) << ".\n";
      break;
    case Regel::GegnerSofortsiegBlocken:
      aus_ << "it blocks " << Farbname(o) << "'s four.\n";
      break;
    case Regel::EigeneDoppeldrohung:
      aus_ << "it makes " << Farbname(s) << "'s double threat, no later than " << Farbname(o) << "'s.\n";
      break;
    case Regel::GegnerDoppeldrohungBlocken:
      aus_ << "it takes the column of " << Farbname(o) << "'s double threat.\n";
      break;
    case Regel::AusweichNachDoppeldrohung:
      aus_ << "fallback, since\n    " << Farbname(s) << "'s double threat ("
           << Kurzabstand(gegner.DoppeldrohungAbstand[s]) << ") comes later than " << Farbname(o) << "'s ("
           << Kurzabstand(gegner.DoppeldrohungAbstand[o]) << "):\n"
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

void Erklaerung::Vorschlag(const Gegner& gegner, int zug, int spalte) {
  const std::uint8_t amZug = gegner.Brett().SpielerAmZug;
  if (zug == 0) {
    seite_ = amZug;
    if (!kandidatentest_) {
      aus_ << "\nThe proposer on this position, " << Farbname(amZug) << " to move:\n";
      VorschlagErklaeren(gegner, spalte);
      return;
    }
    ++durchgang_;
    aus_ << "\nPass " << durchgang_ << ", root position, " << Farbname(amZug) << " to move";
    bool gesperrt = false;
    for (int c = 0; c < Spaltenzahl; ++c) {
      if (gegner.Spaltensperre[c] == 1 && !gegner.Brett().SpalteVoll(c)) {
        aus_ << (gesperrt ? ", " : ", rejected so far: ") << c;
        gesperrt = true;
      }
    }
    aus_ << ".\n";
    VorschlagErklaeren(gegner, spalte);
    linie_ = Text(amZug == Rot ? "R" : "Y", spalte);
    return;
  }
  linie_ += ' ';
  linie_ += amZug == Rot ? 'R' : 'Y';
  linie_ += std::to_string(spalte);
}

void Erklaerung::Bewertet(const Gegner& gegner, int kandidat, Urteil urteil) {
  const std::uint8_t s = seite_;
  const std::uint8_t o = AndereFarbe(s);
  const auto& abstand = gegner.DoppeldrohungAbstand;
  aus_ << "  Candidate " << kandidat << "; the line the proposer plays for both sides:\n"
       << "    " << linie_ << "\n    ";
  switch (urteil) {
    case Urteil::SofortsiegAmStart:
      aus_ << "ACCEPTED at once: a four can be completed now, no line needed.\n";
      break;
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

void Erklaerung::Rueckfall(const Gegner& gegner, int spalte, bool remisspalte) {
  aus_ << "\nEvery column is full or rejected.\n";
  if (remisspalte) {
    aus_ << "  Plays the last draw move remembered: column " << spalte << ".\n";
    return;
  }
  aus_ << "  No draw move to fall back on: takes the first column that is not full in the\n"
          "  order left by the last proposal inside the line (";
  for (int i = 0; i < Spaltenzahl; ++i) aus_ << (i ? " " : "") << gegner.Spaltenfolge[i];
  aus_ << "): column " << spalte << ".\n";
}

}  // namespace qw::cli
