#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace qw {

// What the solver knows of the positions it has searched: for each, a lower
// and an upper bound of its score and the column that was best there. Every
// bound it holds is true, so a position met again by another way, by the next
// position of a game or by the other thread, is answered or narrowed from here.
//
// The table has a fixed size and forgets when it is full. A slot pair shares
// one index: the first keeps the position that cost the most to search, the
// second takes whatever came last. Each entry is one 64-bit word, read and
// written whole, so two threads share the table without locks: a word is
// either an old entry or a new one, never half of each.
class Merktafel {
 public:
  // No bound known.
  static constexpr int KeineUntere = -64;
  static constexpr int KeineObere = 64;
  static constexpr int KeineSpalte = 7;

  // The smallest table it makes: the keys are told apart only from 2^17
  // slot pairs up (see Gemischt).
  static constexpr std::size_t KleinsteBytes = std::size_t{16} << 17;

  // A table of at most `bytes` (and at least KleinsteBytes), a power of two.
  explicit Merktafel(std::size_t bytes);

  struct Eintrag {
    int untere = KeineUntere;
    int obere = KeineObere;
    int spalte = KeineSpalte;
  };

  // What the table knows of the key (below 2^49), or an Eintrag of no bounds.
  Eintrag Nachsehen(std::uint64_t schluessel) const;

  // Adds what a search found: bounds (KeineUntere or KeineObere where only one
  // is known), the best column and the search's cost as a number of 0 to 31
  // (its nodes' binary logarithm). Bounds already kept for the key stay where
  // they are narrower.
  void Merken(std::uint64_t schluessel, int untere, int obere, int spalte, int aufwand);

  // Forgets every position at once: entries of earlier generations count as empty.
  void Vergessen();

  std::size_t Bytes() const { return paare_ * 2 * sizeof(std::uint64_t); }

 private:
  // A key is mixed by a multiplication modulo 2^49, which gives every key
  // below 2^49 a different number; the number's top bits choose the slot
  // pair, and its low 32 bits, kept in the entry, tell the key apart from
  // every other key of that pair: with 2^17 pairs or more, the two parts
  // together are the whole number.
  static constexpr int Schluesselbits = 49;
  static constexpr std::uint64_t Gemischt(std::uint64_t schluessel) {
    return (schluessel * 0x1'5A4E'35BB'CC2Bu) & ((std::uint64_t{1} << Schluesselbits) - 1);
  }
  std::size_t Index(std::uint64_t gemischt) const {
    return static_cast<std::size_t>(gemischt >> (Schluesselbits - paarbits_)) * 2;
  }
  static std::uint32_t Pruefung(std::uint64_t gemischt) { return static_cast<std::uint32_t>(gemischt); }

  std::uint64_t Packen(std::uint64_t gemischt, int untere, int obere, int spalte, int aufwand) const;
  bool Lebt(std::uint64_t wort) const;

  int paarbits_;
  std::size_t paare_;
  std::unique_ptr<std::atomic<std::uint64_t>[]> slots_;
  std::uint64_t generation_ = 1;
};

}  // namespace qw
