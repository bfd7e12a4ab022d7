#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "board/Spielbrett.h"

namespace qw {

// A position as the solver searches it: two 64-bit words, one bit a cell.
//
//   bit  5 12 19 26 33 40 47    <- zeile 5 (the top row)
//        4 11 18 25 32 39 46
//        3 10 17 24 31 38 45
//        2  9 16 23 30 37 44
//        1  8 15 22 29 36 43
//        0  7 14 21 28 35 42    <- zeile 0 (the bottom row)
//   spalte 0  1  2  3  4  5  6
//
// Each column has a seventh bit above its top row that stays empty: a line
// shifted across a column's edge lands there or off the board, never on a
// cell, so one shift finds four in a row in every direction.
//
// `eigene` holds the pieces of the side to move, `belegt` every piece. Their
// sum is a key that tells every position apart: a column of `belegt` is a
// block of ones from the bottom, and adding the side's pieces to it carries
// into the empty bit above the block, never into the next column.
class Bitstellung {
 public:
  static constexpr int Hoehe = Zeilenzahl + 1;  // bits per column, the spare one included

  static constexpr std::uint64_t Unten(int spalte) { return std::uint64_t{1} << (spalte * Hoehe); }
  static constexpr std::uint64_t Oben(int spalte) { return std::uint64_t{1} << (spalte * Hoehe + Oberste); }
  static constexpr std::uint64_t Spaltenbits(int spalte) {
    return ((std::uint64_t{1} << Zeilenzahl) - 1) << (spalte * Hoehe);
  }

  static constexpr std::uint64_t UntereZeile = [] {
    std::uint64_t bits = 0;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) bits |= std::uint64_t{1} << (spalte * Hoehe);
    return bits;
  }();
  static constexpr std::uint64_t Brett = UntereZeile * ((std::uint64_t{1} << Zeilenzahl) - 1);

  Bitstellung() = default;
  // The position with these pieces of the side to move among these pieces.
  Bitstellung(std::uint64_t eigene, std::uint64_t belegt)
      : eigene_(eigene), belegt_(belegt), steine_(std::popcount(belegt)) {
    assert((eigene & ~belegt) == 0 && (belegt & ~Brett) == 0);
  }

  // The bit of a cell.
  static constexpr std::uint64_t Zelle(int spalte, int zeile) { return Unten(spalte) << zeile; }

  std::uint64_t Eigene() const { return eigene_; }
  std::uint64_t Belegt() const { return belegt_; }
  // Pieces on the board: the number of moves that led here.
  int Steine() const { return steine_; }

  // The key of the position, below 2^49.
  std::uint64_t Schluessel() const { return eigene_ + belegt_; }

  bool Spielbar(int spalte) const { return (belegt_ & Oben(spalte)) == 0; }

  // The cell a piece dropped into each playable column lands on.
  std::uint64_t Zuege() const { return (belegt_ + UntereZeile) & Brett; }

  // Plays a move given as its one landing cell (a bit of Zuege()).
  void Spielen(std::uint64_t zug) {
    assert(std::popcount(zug) == 1 && (zug & Zuege()) == zug);
    eigene_ ^= belegt_;
    belegt_ |= zug;
    ++steine_;
  }
  // The cell a piece dropped into a playable column lands on.
  std::uint64_t Landefeld(int spalte) const {
    assert(Spielbar(spalte));
    return (belegt_ + Unten(spalte)) & Spaltenbits(spalte);
  }
  void SpalteSpielen(int spalte) { Spielen(Landefeld(spalte)); }

  // Empty cells where a piece of the side to move would complete four.
  std::uint64_t EigeneGewinnfelder() const { return Gewinnfelder(eigene_, belegt_); }
  // The same for the other side.
  std::uint64_t GegnerGewinnfelder() const { return Gewinnfelder(eigene_ ^ belegt_, belegt_); }

  // Whether the side to move wins with its next piece.
  bool GewinntSofort() const { return (EigeneGewinnfelder() & Zuege()) != 0; }
  // Whether a piece on that landing cell completes four for the side to move.
  bool GewinntMit(std::uint64_t zug) const { return (EigeneGewinnfelder() & zug) != 0; }

  // The landing cells after which the other side cannot win at once: the one
  // cell that blocks its only threat where it has one, never a cell right
  // below one of its threats, and nothing at all when it has two threats
  // that can be played now. Only for a side that cannot win with this move.
  std::uint64_t NichtVerlierendeZuege() const {
    std::uint64_t zuege = Zuege();
    const std::uint64_t gegner = GegnerGewinnfelder();
    const std::uint64_t erzwungen = zuege & gegner;
    if (erzwungen != 0) {
      if ((erzwungen & (erzwungen - 1)) != 0) return 0;
      zuege = erzwungen;
    }
    return zuege & ~(gegner >> 1);
  }

  // How many cells the move's side would threaten after playing it: the
  // solver tries moves that make many threats first.
  int DrohungenNach(std::uint64_t zug) const {
    return std::popcount(Gewinnfelder(eigene_ | zug, belegt_ | zug));
  }

  // The key of the position seen in a mirror, columns 0 and 6 exchanged: both
  // have the same score, with the columns of their moves mirrored.
  std::uint64_t GespiegelterSchluessel() const {
    const std::uint64_t schluessel = Schluessel();
    std::uint64_t gespiegelt = 0;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const std::uint64_t bits = (schluessel >> (spalte * Hoehe)) & ((std::uint64_t{1} << Hoehe) - 1);
      gespiegelt |= bits << ((Spaltenzahl - 1 - spalte) * Hoehe);
    }
    return gespiegelt;
  }

  // The empty cells that would complete four for `steine`, on a board whose
  // pieces are `belegt`.
  static std::uint64_t Gewinnfelder(std::uint64_t steine, std::uint64_t belegt) {
    // Up a column: three below the cell.
    std::uint64_t felder = (steine << 1) & (steine << 2) & (steine << 3);
    // Along a row (a step of Hoehe) and the two diagonals (Hoehe - 1 and
    // Hoehe + 1): the cell at either end of three, or in a gap of one.
    for (const int schritt : {Hoehe, Hoehe - 1, Hoehe + 1}) {
      std::uint64_t paar = (steine << schritt) & (steine << 2 * schritt);
      felder |= paar & (steine << 3 * schritt);
      felder |= paar & (steine >> schritt);
      paar = (steine >> schritt) & (steine >> 2 * schritt);
      felder |= paar & (steine << schritt);
      felder |= paar & (steine >> 3 * schritt);
    }
    return felder & (Brett ^ belegt);
  }

  // The column of a landing cell.
  static int SpalteVon(std::uint64_t zug) { return std::countr_zero(zug) / Hoehe; }

 private:
  std::uint64_t eigene_ = 0;
  std::uint64_t belegt_ = 0;
  int steine_ = 0;
};

}  // namespace qw
