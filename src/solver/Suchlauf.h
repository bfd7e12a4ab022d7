#pragma once

#include <cstdint>

#include "solver/Bitstellung.h"
#include "solver/Merktafel.h"

namespace qw {

// One thread's alpha-beta search on the solver's table, which several
// searches may share.
class Suchlauf {
 public:
  explicit Suchlauf(Merktafel& tafel) : tafel_(tafel) {}

  // Whether the score is above `frage`: a score above it, or one at or below
  // it, each a bound on the true score on its side. The side to move cannot
  // win with its next piece.
  int Frage(const Bitstellung& stellung, int frage) { return Suche(stellung, frage, frage + 1); }

  // The exact score of a position on which nobody has won yet, by questions
  // narrowing it down (a full board scores 0).
  int Wert(const Bitstellung& stellung);

  std::uint64_t Knoten() const { return knoten_; }

  // The score when the side to move wins with its next piece, with that many
  // pieces on the board before it.
  static constexpr int SofortSieg(int steine) { return (Felderzahl + 1 - steine) / 2; }

 private:
  int Suche(const Bitstellung& stellung, int alpha, int beta);

  Merktafel& tafel_;
  std::uint64_t knoten_ = 0;
};

}  // namespace qw
