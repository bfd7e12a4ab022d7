#pragma once

// Internal to the opponent: the two ways it puts trial pieces on the real
// board, each taken back when its scope ends, whatever ends it.

#include <cstdint>

#include "board/Spielbrett.h"

namespace qw {

// One trial value in one cell for the length of a scope; the cell is empty
// again afterwards. Only for a cell that was empty.
class Probestein {
 public:
  Probestein(std::uint8_t& zelle, std::uint8_t wert) : zelle_(zelle) { zelle_ = wert; }
  ~Probestein() { zelle_ = Leer; }
  Probestein(const Probestein&) = delete;
  Probestein& operator=(const Probestein&) = delete;

 private:
  std::uint8_t& zelle_;
};

// A line of trial moves played from the position saved with
// SpielfeldSichern(0). When the scope ends, the side to move is the one the
// line began with and the board is the saved one again; Gegenspieler keeps
// what the last proposal gave it.
class Probelinie {
 public:
  Probelinie(Spielbrett& brett, std::uint8_t ausgangsspieler)
      : brett_(brett), ausgangsspieler_(ausgangsspieler) {}
  ~Probelinie() {
    brett_.SpielerAmZug = ausgangsspieler_;
    brett_.SpielfeldSichern(1);
  }
  Probelinie(const Probelinie&) = delete;
  Probelinie& operator=(const Probelinie&) = delete;

 private:
  Spielbrett& brett_;
  std::uint8_t ausgangsspieler_;
};

}  // namespace qw
