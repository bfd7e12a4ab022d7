#pragma once

#include <cstdint>

namespace qw {

// The opponent's only source of chance. It is never seeded: every run starts
// at state 4660 and draws the same sequence, so games can be replayed.
class Zufall {
 public:
  // An integer in von..bis, both included. Each draw takes two steps.
  int Zahl(int von, int bis);

  std::uint64_t Zustand() const { return zustand_; }

 private:
  // Park-Miller: s := 48271 * s mod (2^31 - 1).
  std::uint64_t Schritt();

  std::uint64_t zustand_ = 4660;
};

}  // namespace qw
