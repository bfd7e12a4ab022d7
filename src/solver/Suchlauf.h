#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "solver/Bitstellung.h"
#include "solver/Merktafel.h"

namespace qw {

class Mithilfe;

// The moves of one position that two searches share: each takes the next
// move nobody has taken, until one of them reaches beta or none is left.
struct Teilung {
  Bitstellung stellung;
  std::array<std::uint64_t, Spaltenzahl> zuege{};
  int anzahl = 0;
  int alpha = 0;
  int beta = 0;
  std::atomic<int> naechster{0};
  // Set by the search that reached beta: the other stops where it is.
  std::atomic<bool> schnitt{false};
  int wert = 0;    // what reached beta, and with which column;
  int spalte = 0;  // read once both searches have left
};

// One thread's alpha-beta search on the solver's table, which several
// searches may share. With a Mithilfe, the search shares the moves of the
// positions near the one it was asked about with a second thread whenever
// that one is idle: once the first move has not settled a position, the
// others must all be searched, and two threads can do that side by side.
class Suchlauf {
 public:
  explicit Suchlauf(Merktafel& tafel, Mithilfe* mithilfe = nullptr) : tafel_(tafel), mithilfe_(mithilfe) {}

  // Whether the score is above `frage`: a score above it, or one at or below
  // it, each a bound on the true score on its side. The side to move cannot
  // win with its next piece.
  int Frage(const Bitstellung& stellung, int frage) {
    wurzel_ = stellung.Steine();
    return Suche(stellung, frage, frage + 1);
  }

  // The exact score of a position on which nobody has won yet, by questions
  // narrowing it down (a full board scores 0).
  int Wert(const Bitstellung& stellung);

  std::uint64_t Knoten() const { return knoten_; }

  // Searches moves of the Teilung until none is left or one reaches beta;
  // stops early when the other search reaches it. What it found is in the
  // Teilung.
  void Abarbeiten(Teilung& teilung);

  // The score when the side to move wins with its next piece, with that many
  // pieces on the board before it.
  static constexpr int SofortSieg(int steine) { return (Felderzahl + 1 - steine) / 2; }

 private:
  int Suche(const Bitstellung& stellung, int alpha, int beta);
  // Whether the Teilung this search works in has been settled by the other
  // search: then nothing this one finds below it counts, nor is kept.
  bool Abgebrochen() const { return abbruch_ != nullptr && abbruch_->load(std::memory_order_relaxed); }

  Merktafel& tafel_;
  Mithilfe* mithilfe_;
  const std::atomic<bool>* abbruch_ = nullptr;
  int wurzel_ = 0;  // pieces of the position asked about
  std::uint64_t knoten_ = 0;
};

}  // namespace qw
