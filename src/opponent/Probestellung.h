#pragma once

// Internal to the opponent: what it changes only for a while (trial pieces on
// the real board, a flag) is changed through guards that put it back when
// their scope ends, whatever ends it.

#include <cstdint>

#include "board/Spielbrett.h"

namespace qw {

// A value for the length of a scope; afterwards the variable holds its
// type's zero (false, Leer), whatever ends the scope.
template <typename T>
class WertImBereich {
 public:
  WertImBereich(T& variable, T wert) : variable_(variable) { variable_ = wert; }
  ~WertImBereich() { variable_ = T{}; }
  WertImBereich(const WertImBereich&) = delete;
  WertImBereich& operator=(const WertImBereich&) = delete;

 private:
  T& variable_;
};

// One trial value in one cell that was empty, and empty again afterwards.
using Probestein = WertImBereich<Farbe>;
static_assert(Farbe::Leer == Farbe{});

// A line of trial moves played from the position saved with
// SpielfeldSichern. When the scope ends, the side to move is the one the
// line began with and the board is the saved one again; Gegenspieler keeps
// what the last proposal gave it.
class Probelinie {
 public:
  Probelinie(Spielbrett& brett, Farbe ausgangsspieler) : brett_(brett), ausgangsspieler_(ausgangsspieler) {}
  ~Probelinie() {
    brett_.SpielerAmZugSetzen(ausgangsspieler_);
    brett_.SpielfeldWiederherstellen();
  }
  Probelinie(const Probelinie&) = delete;
  Probelinie& operator=(const Probelinie&) = delete;

 private:
  Spielbrett& brett_;
  Farbe ausgangsspieler_;
};

}  // namespace qw
