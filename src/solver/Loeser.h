#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "solver/Bitstellung.h"
#include "solver/Helfer.h"
#include "solver/Merktafel.h"
#include "solver/Suchlauf.h"

namespace qw {

// The exact score of a position under perfect play by both sides, from the
// side to move: 0 for a draw; a win with the winner's k-th own piece scores
// 22 - k; a loss is minus the other side's win. The sooner the win, the
// higher the score.
//
// The solver searches with alpha-beta on the bit board, asks one yes-or-no
// question at a time ("is the score above x?") and narrows x until one score
// is left, and keeps what it learns in its table, which lives as long as the
// solver: positions that follow each other (a game, the moves of one
// position) profit from each other. It never prints.
class Loeser {
 public:
  // A table of about `bytes`, searched by `faeden` threads (the caller's
  // among them) where a position is worth more than one. With `buch`, the
  // first positions come from the opening book instead of a search.
  explicit Loeser(std::size_t bytes, int faeden = 1, bool buch = true);

  // The score of a position on which nobody has won yet (a full board scores 0).
  int Wert(const Bitstellung& stellung);

  // The score of playing each column, from the side that plays it; nothing
  // for a full column.
  std::array<std::optional<int>, Spaltenzahl> Spaltenwerte(const Bitstellung& stellung);

  // Positions searched since the solver was made, by all its threads.
  std::uint64_t Knoten() const { return haupt_.Knoten() + helfer_.Knoten(); }
  // The threads that search: 1 and the helpers the system gave.
  int Faeden() const { return 1 + helfer_.Anzahl(); }

  // Forgets every position searched so far, as a new solver would.
  void Vergessen() { tafel_.Vergessen(); }

  std::size_t TafelBytes() const { return tafel_.Bytes(); }

  static constexpr int SofortSieg(int steine) { return Suchlauf::SofortSieg(steine); }

 private:
  int Frage(const Bitstellung& stellung, int frage);

  bool buch_;
  Merktafel tafel_;
  Suchlauf haupt_;
  Helfer helfer_;
};

}  // namespace qw
