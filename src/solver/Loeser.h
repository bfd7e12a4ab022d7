#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "solver/Bitstellung.h"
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
//
// Several positions at once (the moves of a position, the positions of a
// game) are shared out among its threads, one position a thread at a time,
// all on the one table. One position of the opening or the middle game is
// searched by two threads that share the moves of its positions (Suchlauf).
class Loeser {
 public:
  // A table of about `bytes`, and up to `faeden` threads (the caller's among
  // them). With `buch`, the first positions of a game come from the opening
  // book instead of a search.
  explicit Loeser(std::size_t bytes, int faeden = 1, bool buch = true);

  // The score of a position on which nobody has won yet (a full board scores 0).
  int Wert(const Bitstellung& stellung);

  // The scores of several such positions, in their order. `geloest`, if
  // given, hears after each position how many are solved and of how many,
  // from whichever thread solved it, one call at a time.
  using Fortschritt = std::function<void(std::size_t geloest, std::size_t alle)>;
  std::vector<int> Werte(const std::vector<Bitstellung>& stellungen, const Fortschritt& geloest = {});

  // The score of playing each column, from the side that plays it; nothing
  // for a full column.
  std::array<std::optional<int>, Spaltenzahl> Spaltenwerte(const Bitstellung& stellung);

  // Positions searched since the solver was made, by all its threads.
  std::uint64_t Knoten() const { return knoten_.load(); }
  // The threads it may search with.
  int Faeden() const { return faeden_; }

  // Forgets every position searched so far, as a new solver would.
  void Vergessen() { tafel_.Vergessen(); }

  std::size_t TafelBytes() const { return tafel_.Bytes(); }

  static constexpr int SofortSieg(int steine) { return Suchlauf::SofortSieg(steine); }

 private:
  // One position on the calling thread, with a search of its own.
  int WertMit(Suchlauf& lauf, const Bitstellung& stellung);

  int faeden_;
  bool buch_;
  Merktafel tafel_;
  std::atomic<std::uint64_t> knoten_{0};
};

}  // namespace qw
