#include <array>
#include <cassert>

#include "opponent/Gegner.h"

namespace qw {

namespace {

// A line of four cells; cell k is (spalte[k], zeile[k]), which is byte
// platz[k] of the board (the row is the inner index).
struct Fenster {
  std::uint8_t spalte[4];
  std::uint8_t zeile[4];
  std::uint8_t platz[4];
  bool senkrecht;  // only its top cell may be the empty one
};

constexpr int Fensterzahl = 69;

// The windows in the order the list is built: four passes, in each the start
// row outer and the start column inner, both ascending.
constexpr std::array<Fenster, Fensterzahl> FensterInScanOrdnung() {
  std::array<Fenster, Fensterzahl> fenster{};
  int n = 0;
  auto hinzu = [&](int c, int r, int dc, int dr, bool senkrecht) {
    for (int k = 0; k < 4; ++k) {
      fenster[n].spalte[k] = static_cast<std::uint8_t>(c + k * dc);
      fenster[n].zeile[k] = static_cast<std::uint8_t>(r + k * dr);
      fenster[n].platz[k] = static_cast<std::uint8_t>((c + k * dc) * Zeilenzahl + r + k * dr);
    }
    fenster[n].senkrecht = senkrecht;
    ++n;
  };
  // Horizontal.
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 3; ++c) hinzu(c, r, 1, 0, false);
  // Vertical.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 6; ++c) hinzu(c, r, 0, 1, true);
  // Diagonal rising to the right.
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c) hinzu(c, r, 1, 1, false);
  // Diagonal rising to the left: cell k is (c + 3 - k, r + k).
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 3; ++c) hinzu(c + 3, r, -1, 1, false);
  return fenster;
}

constexpr std::array<Fenster, Fensterzahl> AlleFenster = FensterInScanOrdnung();

// The window's cell that completes it for p: the one empty cell among three
// pieces of p. -1 when there is none. Testing the positions 0..3 in turn for
// "empty here, p everywhere else" can only ever match at this cell, so
// counting once gives the same answer.
int Drohzelle(const Farbe* zellen, const Fenster& f, Farbe p) {
  int leer = -1;
  for (int k = 0; k < 4; ++k) {
    const Farbe zelle = zellen[f.platz[k]];
    if (zelle == p) continue;
    if (zelle != Farbe::Leer || leer >= 0) return -1;
    leer = k;
  }
  return leer;
}

}  // namespace

std::uint8_t Gegner::LeereZellenDarunter(std::uint8_t spalte, std::int32_t zeile) const {
  std::int32_t k = zeile - 1;
  while (k >= 0 && brett_.Spielfeld[spalte][k] == Farbe::Leer) --k;
  return static_cast<std::uint8_t>(zeile - k - 1);
}

// The list is built in a fixed order of windows; the double-threat search
// reads it in that order.
void Gegner::DrohungenSammeln(Farbe p) {
  assert(p == Farbe::Rot || p == Farbe::Gelb);
  const Farbe* zellen = &brett_.Spielfeld[0][0];
  LetzteDrohung[p] = -1;
  for (const Fenster& f : AlleFenster) {
    const int k = Drohzelle(zellen, f, p);
    // A vertical window is only looked at with its top cell empty.
    if (k < 0 || (f.senkrecht && k != 3)) continue;
    const std::int32_t n = ++LetzteDrohung[p];
    assert(n < MaxDrohungen);
    DrohungSpalte[n][p] = f.spalte[k];
    DrohungZeile[n][p] = f.zeile[k];
    // A vertical threat sits right on top of the colour's own pieces.
    DrohungAbstand[n][p] = f.senkrecht ? 0 : LeereZellenDarunter(f.spalte[k], f.zeile[k]);
  }
}

}  // namespace qw
