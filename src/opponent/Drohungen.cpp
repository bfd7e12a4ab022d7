#include <cassert>

#include "opponent/Gegner.h"

namespace qw {

std::uint8_t Gegner::LeereZellenDarunter(std::uint8_t spalte, std::int32_t zeile) const {
  std::int32_t k = zeile - 1;
  while (k >= 0 && brett_.Spielfeld[spalte][k] == Leer) --k;
  return static_cast<std::uint8_t>(zeile - k - 1);
}

// The list is built in a fixed order of windows (rows outer, columns inner,
// pass by pass); the double-threat search reads it in that order.
int Gegner::DrohungenSammeln(std::uint8_t p) {
  assert(p == 1 || p == 2);
  const auto& feld = brett_.Spielfeld;
  LetzteDrohung[p] = -1;

  // Tests one window whose cell k is (c + k*dc, r + k*dr), the empty cell
  // looked for at positions erste..3. The first match is the only one possible.
  auto fenster = [&](int c, int r, int dc, int dr, int erste, bool abstandMessen) {
    for (int k = erste; k <= 3; ++k) {
      const int kc = c + k * dc;
      const int kr = r + k * dr;
      if (feld[kc][kr] != Leer) continue;
      bool treffer = true;
      for (int j = 0; j <= 3 && treffer; ++j) {
        if (j != k && feld[c + j * dc][r + j * dr] != p) treffer = false;
      }
      if (!treffer) continue;
      const std::int32_t n = ++LetzteDrohung[p];
      assert(n < MaxDrohungen);
      DrohungSpalte[n][p] = static_cast<std::uint8_t>(kc);
      DrohungZeile[n][p] = static_cast<std::uint8_t>(kr);
      // A vertical threat sits right on top of the colour's own pieces.
      DrohungAbstand[n][p] = abstandMessen ? LeereZellenDarunter(static_cast<std::uint8_t>(kc), kr) : 0;
      return;
    }
  };

  // 1. Horizontal.
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 3; ++c) fenster(c, r, 1, 0, 0, true);
  // 2. Vertical: only the cell on top can be the empty one.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 6; ++c) fenster(c, r, 0, 1, 3, false);
  // 3. Diagonal rising to the right.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c) fenster(c, r, 1, 1, 0, true);
  // 4. Diagonal rising to the left: cell k is (c + 3 - k, r + k).
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c) fenster(c + 3, r, -1, 1, 0, true);
  return 0;
}

}  // namespace qw
