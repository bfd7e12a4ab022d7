#pragma once

// A fresh opponent on its own board for each test, and a recorder of the
// verdicts BesteSpalte reaches.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "Brettbau.h"
#include "board/Spielbrett.h"
#include "opponent/Gegner.h"

namespace qw::test {

class Gegnerfall : public ::testing::Test {
 protected:
  // Replaces the board's contents in place: the opponent keeps its reference.
  void Stellen(std::string_view zeilen, Farbe amZug) { brett = BrettAus(zeilen, amZug); }

  Spielbrett brett;
  Gegner gegner{brett};
};

// Candidate and verdict, in the order BesteSpalte reached them.
struct Urteilsprotokoll : Beobachter {
  void Bewertet(const Gegner&, Spalte kandidat, Urteil urteil) override {
    urteile.emplace_back(kandidat, urteil);
  }
  std::vector<std::pair<int, Urteil>> urteile;
};

// The same board and side to move.
inline bool GleicheStellung(const Spielbrett& a, const Spielbrett& b) {
  for (int c = 0; c < Spaltenzahl; ++c) {
    for (int r = 0; r < Zeilenzahl; ++r) {
      if (a.Spielfeld()[c][r] != b.Spielfeld()[c][r]) return false;
    }
  }
  return a.SpielerAmZug() == b.SpielerAmZug();
}

}  // namespace qw::test
