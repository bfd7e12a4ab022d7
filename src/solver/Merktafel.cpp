#include "solver/Merktafel.h"

#include <algorithm>
#include <bit>

namespace qw {

namespace {

// One entry in a word:
//   bits  0-31  the key's check (Pruefung)
//   bits 32-37  lower bound + 22, 0 for none
//   bits 38-43  upper bound + 22, 0 for none
//   bits 44-46  best column, 7 for none
//   bits 47-51  cost of the search
//   bits 52-59  generation, never 0: a word of zeros is an empty slot
// A score lies between -21 and 21, so a bound fits six bits.
constexpr int Versatz = 22;
constexpr std::uint64_t Sechs = 0x3F;

constexpr int UntereVon(std::uint64_t wort) {
  const int code = static_cast<int>((wort >> 32) & Sechs);
  return code == 0 ? Merktafel::KeineUntere : code - Versatz;
}
constexpr int ObereVon(std::uint64_t wort) {
  const int code = static_cast<int>((wort >> 38) & Sechs);
  return code == 0 ? Merktafel::KeineObere : code - Versatz;
}
constexpr int SpalteVon(std::uint64_t wort) {
  return static_cast<int>((wort >> 44) & 7);
}
constexpr int AufwandVon(std::uint64_t wort) {
  return static_cast<int>((wort >> 47) & 31);
}
constexpr std::uint64_t GenerationVon(std::uint64_t wort) {
  return (wort >> 52) & 0xFF;
}

}  // namespace

Merktafel::Merktafel(std::size_t bytes) {
  paarbits_ = std::bit_width(std::max(bytes, KleinsteBytes) / (2 * sizeof(std::uint64_t))) - 1;
  paare_ = std::size_t{1} << paarbits_;
  // Value-initialised: every slot starts as the word of zeros, an empty one.
  slots_ = std::make_unique<std::atomic<std::uint64_t>[]>(paare_ * 2);
}

bool Merktafel::Lebt(std::uint64_t wort) const {
  return GenerationVon(wort) == generation_;
}

std::uint64_t Merktafel::Packen(std::uint64_t gemischt, int untere, int obere, int spalte,
                                int aufwand) const {
  const std::uint64_t untererCode = untere == KeineUntere ? 0 : static_cast<std::uint64_t>(untere + Versatz);
  const std::uint64_t obererCode = obere == KeineObere ? 0 : static_cast<std::uint64_t>(obere + Versatz);
  return std::uint64_t{Pruefung(gemischt)} | untererCode << 32 | obererCode << 38 |
         static_cast<std::uint64_t>(spalte) << 44 | static_cast<std::uint64_t>(aufwand) << 47 |
         generation_ << 52;
}

Merktafel::Eintrag Merktafel::Nachsehen(std::uint64_t schluessel) const {
  const std::uint64_t gemischt = Gemischt(schluessel);
  const std::size_t index = Index(gemischt);
  for (std::size_t slot = index; slot < index + 2; ++slot) {
    const std::uint64_t wort = slots_[slot].load(std::memory_order_relaxed);
    if (Lebt(wort) && static_cast<std::uint32_t>(wort) == Pruefung(gemischt)) {
      return {UntereVon(wort), ObereVon(wort), SpalteVon(wort)};
    }
  }
  return {};
}

void Merktafel::Merken(std::uint64_t schluessel, int untere, int obere, int spalte, int aufwand) {
  const std::uint64_t gemischt = Gemischt(schluessel);
  const std::size_t index = Index(gemischt);
  std::atomic<std::uint64_t>& tief = slots_[index];
  std::atomic<std::uint64_t>& zuletzt = slots_[index + 1];
  const std::uint64_t tiefWort = tief.load(std::memory_order_relaxed);

  // 1. The key is there already: its bounds narrow with the new ones.
  for (std::atomic<std::uint64_t>* slot : {&tief, &zuletzt}) {
    const std::uint64_t wort = slot->load(std::memory_order_relaxed);
    if (!Lebt(wort) || static_cast<std::uint32_t>(wort) != Pruefung(gemischt)) continue;
    if (spalte == KeineSpalte) spalte = SpalteVon(wort);
    slot->store(Packen(gemischt, std::max(untere, UntereVon(wort)), std::min(obere, ObereVon(wort)), spalte,
                       std::max(aufwand, AufwandVon(wort))),
                std::memory_order_relaxed);
    return;
  }
  // 2. A new key takes the first slot when it cost at least as much as the
  //    one there, which moves to the second; otherwise the second slot.
  const std::uint64_t neu = Packen(gemischt, untere, obere, spalte, aufwand);
  if (!Lebt(tiefWort) || aufwand >= AufwandVon(tiefWort)) {
    if (Lebt(tiefWort)) zuletzt.store(tiefWort, std::memory_order_relaxed);
    tief.store(neu, std::memory_order_relaxed);
  } else {
    zuletzt.store(neu, std::memory_order_relaxed);
  }
}

void Merktafel::Vergessen() {
  // Eight bits of generation: after 255 the table is emptied for real, so
  // that an entry of generation 1 cannot come back to life.
  if (++generation_ > 0xFF) {
    for (std::size_t slot = 0; slot < paare_ * 2; ++slot) slots_[slot].store(0, std::memory_order_relaxed);
    generation_ = 1;
  }
}

}  // namespace qw
