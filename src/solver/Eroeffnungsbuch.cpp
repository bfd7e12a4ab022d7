#include "solver/Eroeffnungsbuch.h"

#include <algorithm>
#include <array>

namespace qw {

namespace {

// Written by `quarzwiesel-cli book N > src/solver/Eroeffnungsbuch.inc`:
// Tiefe and the entries, sorted by key.
#include "solver/Eroeffnungsbuch.inc"

}  // namespace

int BuchTiefe() {
  return Tiefe;
}

std::optional<int> BuchWert(const Bitstellung& stellung) {
  if (stellung.Steine() > Tiefe) return std::nullopt;
  const std::uint64_t schluessel = std::min(stellung.Schluessel(), stellung.GespiegelterSchluessel());
  const auto* eintrag =
      std::lower_bound(std::begin(Eintraege), std::end(Eintraege), schluessel,
                       [](const Bucheintrag& e, std::uint64_t s) { return e.schluessel < s; });
  if (eintrag == std::end(Eintraege) || eintrag->schluessel != schluessel) return std::nullopt;
  return eintrag->wert;
}

}  // namespace qw
