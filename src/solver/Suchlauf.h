#pragma once

#include <atomic>
#include <cstdint>

#include "solver/Bitstellung.h"
#include "solver/Merktafel.h"

namespace qw {

// One thread's alpha-beta search on the solver's shared table. A helper's
// search can be called off from another thread: it then stops within a
// node, keeps nothing of the unfinished work, and its answer means nothing.
class Suchlauf {
 public:
  // `abbruch` may be null for a search that is never called off. A helper
  // (`helfer`) tries the second-best guess first near the position it is
  // given, so that it works ahead of the main search instead of beside it.
  Suchlauf(Merktafel& tafel, const std::atomic<bool>* abbruch, bool helfer)
      : tafel_(tafel), abbruch_(abbruch), helfer_(helfer) {}

  // Whether the score is above `frage`: a score above it, or one at or below
  // it, each a bound on the true score on its side. The side to move cannot
  // win with its next piece.
  int Frage(const Bitstellung& stellung, int frage) {
    wurzel_ = stellung.Steine();
    return Suche(stellung, frage, frage + 1);
  }

  std::uint64_t Knoten() const { return knoten_; }

  // The score when the side to move wins with its next piece, with that many
  // pieces on the board before it.
  static constexpr int SofortSieg(int steine) { return (Felderzahl + 1 - steine) / 2; }

 private:
  int Suche(const Bitstellung& stellung, int alpha, int beta);
  bool Abgebrochen() const { return abbruch_ != nullptr && abbruch_->load(std::memory_order_relaxed); }

  Merktafel& tafel_;
  const std::atomic<bool>* abbruch_;
  bool helfer_;
  int wurzel_ = 0;
  std::uint64_t knoten_ = 0;
};

}  // namespace qw
