#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "board/Fenster.h"
#include "opponent/Gegner.h"

namespace qw {

// Whether Spielausgang would report `farbe`, which sits in the cell
// (spalte, t) above a pivot of the other colour. On a board that had no line
// before both cells were set, any line runs through one of them: a line of
// `farbe` through the top cell, or of the other colour through the pivot.
// Only when both exist does the judge's scan order have to decide.
bool Gegner::Meldet(Farbe farbe, Spalte spalte, int t) const {
  if (!ohneLinie_) return brett_.Spielausgang() == SiegVon(farbe);
  if (!VierDurch(brett_.Spielfeld(), spalte, t)) return false;
  return !VierDurch(brett_.Spielfeld(), spalte, t - 1) || brett_.Spielausgang() == SiegVon(farbe);
}

JeFarbe<std::uint8_t> Gegner::SiegDarueber(Spalte spalte, Farbe wert) {
  const Feld& feld = brett_.Spielfeld();
  JeFarbe<std::uint8_t> flaggen{};

  // The first empty cell from row 1 up; row 0 holds what the caller has
  // just placed, or a piece below it.
  int t = 1;
  while (t <= Oberste && feld[spalte][t] != Farbe::Leer) ++t;
  // Nothing above a top piece in row 5.
  if (t > Oberste) {
    brett_.Probezelle(spalte, Oberste) = wert;
    return flaggen;
  }
  // Each colour on top of a piece of the other colour, so a line that
  // would need the pivot's piece for the tested colour does not count.
  Farbe& pivot = brett_.Probezelle(spalte, t - 1);
  Farbe& darueber = brett_.Probezelle(spalte, t);
  pivot = Farbe::Rot;
  darueber = Farbe::Gelb;
  if (Meldet(Farbe::Gelb, spalte, t)) flaggen[Farbe::Gelb] = 1;
  pivot = Farbe::Gelb;
  darueber = Farbe::Rot;
  if (Meldet(Farbe::Rot, spalte, t)) flaggen[Farbe::Rot] = 1;
  pivot = wert;
  darueber = Farbe::Leer;
  return flaggen;
}

void Gegner::DoppeldrohungenZuruecksetzen() {
  tafeln_.DoppeldrohungAbstand[Farbe::Rot] = KeineDoppeldrohung;
  tafeln_.DoppeldrohungAbstand[Farbe::Gelb] = KeineDoppeldrohung;
}

void Gegner::DoppeldrohungSuchen(Spalte probespalte, Farbe p, const Drohungsliste& liste) {
  assert(p == Farbe::Rot || p == Farbe::Gelb);
  const std::int32_t anzahl = liste.anzahl;
  // Fewer than two threats make no pair.
  if (anzahl < 2) return;

  // SiegDarueber depends only on the board, the trial column and p, none of
  // which change here: ask once, at the first pair that needs it.
  int sicher = -1;  // -1 unknown, 0 a winning cell on top, 1 safe
  auto probeSicher = [&]() {
    if (sicher < 0) {
      const auto flaggen = SiegDarueber(probespalte, p);
      sicher = (flaggen[Farbe::Rot] == 0 && flaggen[Farbe::Gelb] == 0) ? 1 : 0;
    }
    return sicher == 1;
  };
  auto speichern = [&](std::uint8_t abstand) {
    tafeln_.DoppeldrohungAbstand[p] = abstand;
    tafeln_.DoppeldrohungSpalte[p] = probespalte;
  };

  // Every ordered pair of entries.
  for (std::int32_t i = 0; i < anzahl; ++i) {
    for (std::int32_t j = 0; j < anzahl; ++j) {
      if (j == i) continue;
      const Spalte ai = liste.eintraege[i].spalte;
      const Spalte aj = liste.eintraege[j].spalte;
      const std::uint8_t di = liste.eintraege[i].abstand;
      const std::uint8_t dj = liste.eintraege[j].abstand;
      if (ai == aj) {
        // Stacked threats: blocking the lower one opens the upper one.
        if (std::abs(di - dj) != 1) continue;
        const std::uint8_t m = std::min(di, dj);
        if (tafeln_.DoppeldrohungAbstand[p] > m) {
          if (probeSicher()) {
            speichern(m);
            if (m == 0) return;
          }
        } else if (tafeln_.DoppeldrohungAbstand[p] == m) {
          // Equally soon: only a strictly better scored column takes over.
          if (probeSicher() && tafeln_.Spaltenwert[probespalte][Summe] >
                                   tafeln_.Spaltenwert[tafeln_.DoppeldrohungSpalte[p]][Summe]) {
            speichern(m);
            if (m == 0) return;
          }
        }
      } else if (di == 0 && dj == 0) {
        // Two threats playable now in different columns: only one can be
        // blocked. No tie-break here; the latest such column wins.
        if (probeSicher()) {
          speichern(0);
          return;
        }
      }
    }
  }
}

}  // namespace qw
