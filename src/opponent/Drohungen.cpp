#include <array>
#include <cassert>

#include "board/Fenster.h"
#include "opponent/Gegner.h"

namespace qw {

namespace {

// The windows in the order the list is built: four passes, in each the start
// row outer and the start column inner, both ascending. The diagonals rising
// to the left start at their bottom-right cell.
struct Fensterliste {
  std::array<Fenster, Fensterzahl> fenster{};
  int anzahl = 0;
};

constexpr Fensterliste FensterInScanOrdnung() {
  Fensterliste liste;
  auto hinzu = [&](Fenster f) { liste.fenster[liste.anzahl++] = f; };
  constexpr int LetzteStartspalte = Spaltenzahl - Linienlaenge;
  constexpr int LetzteStartzeile = Zeilenzahl - Linienlaenge;
  // Horizontal.
  for (int r = 0; r < Zeilenzahl; ++r)
    for (int c = 0; c <= LetzteStartspalte; ++c) hinzu({c, r, 1, 0});
  // Vertical.
  for (int r = 0; r <= LetzteStartzeile; ++r)
    for (int c = 0; c < Spaltenzahl; ++c) hinzu({c, r, 0, 1});
  // Diagonal rising to the right.
  for (int r = 0; r <= LetzteStartzeile; ++r)
    for (int c = 0; c <= LetzteStartspalte; ++c) hinzu({c, r, 1, 1});
  // Diagonal rising to the left: cell k is (c + 3 - k, r + k).
  for (int r = 0; r <= LetzteStartzeile; ++r)
    for (int c = 0; c <= LetzteStartspalte; ++c) hinzu({c + Linienlaenge - 1, r, -1, 1});
  return liste;
}

constexpr Fensterliste AlleFenster = FensterInScanOrdnung();
static_assert(AlleFenster.anzahl == Fensterzahl, "every window of the board, each once");
// Each window gives at most one threat.
static_assert(Fensterzahl <= MaxDrohungen);

// The window's cell that completes it for p: the one empty cell among three
// pieces of p. -1 when there is none. Testing the positions 0..3 in turn for
// "empty here, p everywhere else" can only ever match at this cell, so
// counting once gives the same answer.
int Drohzelle(const Feld& feld, const Fenster& f, Farbe p) {
  int leer = -1;
  for (int k = 0; k < Linienlaenge; ++k) {
    const Farbe zelle = feld[f.SpalteVon(k)][f.ZeileVon(k)];
    if (zelle == p) continue;
    if (zelle != Farbe::Leer || leer >= 0) return -1;
    leer = k;
  }
  return leer;
}

}  // namespace

std::uint8_t Gegner::LeereZellenDarunter(Spalte spalte, std::int32_t zeile) const {
  std::int32_t k = zeile - 1;
  while (k >= 0 && brett_.Spielfeld()[spalte][k] == Farbe::Leer) --k;
  return static_cast<std::uint8_t>(zeile - k - 1);
}

// The list is built in a fixed order of windows; the double-threat search
// reads it in that order.
Drohungsliste Gegner::DrohungenSammeln(Farbe p) const {
  assert(p == Farbe::Rot || p == Farbe::Gelb);
  Drohungsliste liste;
  for (const Fenster& f : AlleFenster.fenster) {
    const int k = Drohzelle(brett_.Spielfeld(), f, p);
    // A vertical window is only looked at with its top cell empty.
    if (k < 0 || (f.Senkrecht() && k != Linienlaenge - 1)) continue;
    const Spalte spalte = ZuSpalte(f.SpalteVon(k));
    const auto zeile = static_cast<std::uint8_t>(f.ZeileVon(k));
    // A vertical threat sits right on top of the colour's own pieces.
    liste.Hinzu({spalte, zeile, f.Senkrecht() ? std::uint8_t{0} : LeereZellenDarunter(spalte, zeile)});
  }
  return liste;
}

}  // namespace qw
