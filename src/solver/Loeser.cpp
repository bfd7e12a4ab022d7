#include "solver/Loeser.h"

#include "solver/Eroeffnungsbuch.h"

namespace qw {

namespace {

// Positions with at least this many pieces are solved before a helper would
// have woken up: the main search does them alone.
constexpr int HelferBis = 24;

}  // namespace

Loeser::Loeser(std::size_t bytes, int faeden, bool buch)
    : buch_(buch), tafel_(bytes), haupt_(tafel_, nullptr, false), helfer_(tafel_, faeden - 1) {}

int Loeser::Frage(const Bitstellung& stellung, int frage) {
  if (stellung.Steine() >= HelferBis) return haupt_.Frage(stellung, frage);
  helfer_.Starten(stellung, frage);
  const int wert = haupt_.Frage(stellung, frage);
  helfer_.Anhalten();
  return wert;
}

int Loeser::Wert(const Bitstellung& stellung) {
  const int steine = stellung.Steine();
  if (steine == Felderzahl) return 0;
  if (stellung.GewinntSofort()) return SofortSieg(steine);
  if (buch_) {
    if (const std::optional<int> wert = BuchWert(stellung)) return *wert;
  }

  // Narrows [unten, oben] by yes-or-no questions until one score is left.
  // Unless the range is small, the questions ask halfway to the far end of
  // the range on their side of 0 first: those are cheap to answer, and most
  // positions are decided near 0, where the costly questions are left last.
  int unten = -SofortSieg(steine + 1);
  int oben = SofortSieg(steine + 2);
  while (unten < oben) {
    int frage = unten + (oben - unten) / 2;
    if (frage <= 0 && unten / 2 < frage) {
      frage = unten / 2;
    } else if (frage >= 0 && oben / 2 > frage) {
      frage = oben / 2;
    }
    const int wert = Frage(stellung, frage);
    if (wert <= frage) {
      oben = wert;
    } else {
      unten = wert;
    }
  }
  return unten;
}

std::array<std::optional<int>, Spaltenzahl> Loeser::Spaltenwerte(const Bitstellung& stellung) {
  std::array<std::optional<int>, Spaltenzahl> werte;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    if (!stellung.Spielbar(spalte)) continue;
    const std::uint64_t zug =
        (stellung.Belegt() + Bitstellung::Unten(spalte)) & Bitstellung::Spaltenbits(spalte);
    if (stellung.GewinntMit(zug)) {
      werte[spalte] = SofortSieg(stellung.Steine());
      continue;
    }
    Bitstellung danach = stellung;
    danach.Spielen(zug);
    werte[spalte] = -Wert(danach);
  }
  return werte;
}

}  // namespace qw
