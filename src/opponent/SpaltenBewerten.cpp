#include <algorithm>

#include "opponent/Gegner.h"
#include "opponent/Probestellung.h"

namespace qw {

namespace {

// Marks the landing cell as taken while SiegDarueber looks above it; it is
// neither colour, so it completes no line.
constexpr Farbe Platzhalter = static_cast<Farbe>(77);

bool AufDemBrett(int c, int r) {
  return c >= 0 && c < Spaltenzahl && r >= 0 && r < Zeilenzahl;
}

struct Zaehlung {
  std::int32_t frei = 0;
  std::int32_t eigen = 0;
};

// Walks three cells away from (c, r) in one sense: empty cells and own pieces
// count, the first piece of the other colour ends the walk.
void Gehen(const Feld& feld, int c, int r, int dc, int dr, Farbe p, Zaehlung& z) {
  for (int d = 1; d <= 3; ++d) {
    const int cc = c + d * dc;
    const int rr = r + d * dr;
    if (!AufDemBrett(cc, rr)) return;
    const Farbe zelle = feld[cc][rr];
    if (zelle == Farbe::Leer) {
      ++z.frei;
    } else if (zelle == p) {
      ++z.eigen;
    } else {
      return;
    }
  }
}

// A line with fewer than three own-or-empty cells beside the landing cell has
// no room for four; own pieces count at most twice before the +1.
std::int32_t Linienwert(Zaehlung z) {
  if (z.frei + z.eigen < 3) z.frei = 0;
  return z.frei * (std::min<std::int32_t>(2, z.eigen) + 1);
}

std::int32_t Punkte(const Feld& feld, int c, int r, Farbe p) {
  std::int32_t wert = 0;
  // Horizontal.
  Zaehlung z;
  Gehen(feld, c, r, -1, 0, p, z);
  Gehen(feld, c, r, +1, 0, p, z);
  wert += Linienwert(z);
  // Vertical: below the landing cell only an unbroken run of own pieces
  // counts; above it every cell on the board is free by construction.
  z = {};
  for (int d = 1; d <= 3 && r - d >= 0 && feld[c][r - d] == p; ++d) ++z.eigen;
  for (int d = 1; d <= 3 && r + d <= Oberste; ++d) ++z.frei;
  wert += Linienwert(z);
  // Rising diagonal.
  z = {};
  Gehen(feld, c, r, -1, -1, p, z);
  Gehen(feld, c, r, +1, +1, p, z);
  wert += Linienwert(z);
  // Falling diagonal.
  z = {};
  Gehen(feld, c, r, -1, +1, p, z);
  Gehen(feld, c, r, +1, -1, p, z);
  wert += Linienwert(z);
  return wert;
}

}  // namespace

void Gegner::SpaltenBewerten() {
  const Feld& feld = brett_.Spielfeld();
  tafeln_.Landezeile = brett_.Einwurfzeilen();

  // The natural order, which the insertion below rearranges.
  tafeln_.Spaltenfolge = AlleSpalten;

  // Score every column for both colours.
  for (const Spalte c : AlleSpalten) {
    std::int32_t* wert = tafeln_.Spaltenwert[c];
    std::int32_t& rot = wert[Nummer(Farbe::Rot)];
    std::int32_t& gelb = wert[Nummer(Farbe::Gelb)];
    wert[Summe] = rot = gelb = 0;
    if (Spielbar(c)) {
      const int r = tafeln_.Landezeile[c];
      rot = Punkte(feld, c, r, Farbe::Rot);
      gelb = Punkte(feld, c, r, Farbe::Gelb);
      // A column that would hand the other colour a winning cell right on top
      // is worth nothing to the colour that would drop there.
      JeFarbe<std::uint8_t> darueber;
      {
        const Probestein platzhalter(brett_.Probezelle(c, r), Platzhalter);
        darueber = SiegDarueber(c, Farbe::Leer);
      }
      if (darueber[Farbe::Gelb] == 1) rot = WertSiegDarueber;
      if (darueber[Farbe::Rot] == 1) gelb = WertSiegDarueber;
      wert[Summe] = rot + gelb;
    } else if (tafeln_.Landezeile[c] == -1) {
      wert[Summe] = rot = gelb = WertVoll;
    } else {
      wert[Summe] = rot = gelb = WertGesperrt;
    }
  }

  // The order: insertion by the better colour's score, descending. A column
  // goes in front of earlier columns with the same key, so among equals the
  // higher column number comes first.
  std::int32_t sortierwert[Spaltenzahl];
  std::fill(std::begin(sortierwert), std::end(sortierwert), UnterAllenWerten);
  for (const Spalte c : AlleSpalten) {
    const std::int32_t v =
        std::max(tafeln_.Spaltenwert[c][Nummer(Farbe::Rot)], tafeln_.Spaltenwert[c][Nummer(Farbe::Gelb)]);
    int k = 0;
    while (v < sortierwert[k]) ++k;  // ends by index c: unfilled keys are below every value
    for (int j = Spaltenzahl - 1; j > k; --j) {
      sortierwert[j] = sortierwert[j - 1];
      tafeln_.Spaltenfolge[j] = tafeln_.Spaltenfolge[j - 1];
    }
    sortierwert[k] = v;
    tafeln_.Spaltenfolge[k] = c;
  }
}

}  // namespace qw
