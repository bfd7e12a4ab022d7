#include "opponent/Zufall.h"

#include <cassert>

namespace qw {

std::uint64_t Zufall::Schritt() {
  zustand_ = (48271 * zustand_) % 2147483647;
  return zustand_;
}

int Zufall::Zahl(int von, int bis) {
  assert(von <= bis);
  // d = (b1 + b2 / 2^27) / 2^29 with b1 = bits 2..28 of the first step and
  // b2 = bits 3..28 of the second. As a fraction of 2^56 that is
  // v = b1 * 2^27 + b2, and the result is von + floor(v * n / 2^56). The product
  // is split at bit 28 so it stays exact in 64 bits for any range.
  const std::uint64_t b1 = Schritt() & 0x1FFFFFFCu;
  const std::uint64_t b2 = Schritt() & 0x1FFFFFF8u;
  const std::uint64_t v = (b1 << 27) + b2;
  const std::uint64_t n = static_cast<std::uint64_t>(static_cast<std::int64_t>(bis) - von + 1);
  const std::uint64_t hoch = v >> 28;
  const std::uint64_t tief = v & ((std::uint64_t{1} << 28) - 1);
  const std::uint64_t anteil = (hoch * n + ((tief * n) >> 28)) >> 28;
  return static_cast<int>(von + static_cast<std::int64_t>(anteil));
}

}  // namespace qw
