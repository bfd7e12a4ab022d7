#include "board/Fenster.h"
#include "opponent/Gegner.h"
#include "opponent/Probestellung.h"

namespace qw {

// The rules in their order; the first that applies chooses:
//   1. complete four for the side to move;
//   2. block the other side's four;
//   3. make the side's own double threat, unless the other side's comes sooner;
//   4. take the column of the other side's double threat;
//   5. otherwise the fallback, Ausweichspalte.
// A win is worth more than anything, a four to block cannot wait, and a double
// threat decides the game only if it comes first: hence this order.
int Gegner::SpalteVorschlagen() {
  const Feld& feld = brett_.Spielfeld();
  const Farbe s = brett_.SpielerAmZug();

  // Only a loaded position can already hold four in a row; on every other
  // board the trials below may look for lines through their own cells only.
  const Ausgang ausgang = brett_.Spielausgang();
  const WertImBereich<bool> schnell(ohneLinie_, ausgang == Ausgang::SpielLaeuft || ausgang == Ausgang::Remis);

  // The other side, whatever it was before.
  brett_.GegenspielerBestimmen();
  const Farbe o = brett_.Gegenspieler();

  // Landing rows first: scoring and every trial below need them.
  Landezeile = brett_.Einwurfzeilen();
  SpaltenBewerten();

  // Who completes four with one piece, and where. Exclusions play no part:
  // a win or a block is never refused. A later column in the order
  // overwrites an earlier one, so the last one counts.
  Sofortsieg = {0, 0, 0};
  for (int i = 0; i < Spaltenzahl; ++i) {
    const int c = Spaltenfolge[i];
    Probespalte = static_cast<std::uint8_t>(c);
    if (Landezeile[c] == -1) continue;
    for (const Farbe p : {Farbe::Rot, Farbe::Gelb}) {
      const Probestein stein(brett_.Probezelle(c, Landezeile[c]), p);
      // Without an earlier line, the judge reports p exactly when the new
      // piece completes four.
      const bool gewinnt =
          ohneLinie_ ? VierDurch(feld, c, Landezeile[c]) : brett_.Spielausgang() == SiegVon(p);
      if (gewinnt) {
        Sofortsieg[p] = 1;
        Gewinnspalte[p] = static_cast<std::uint8_t>(c);
      }
    }
  }

  // Reset before the early returns, so BesteSpalte never reads distances of
  // an older position.
  DoppeldrohungAbstand[Farbe::Rot] = KeineDoppeldrohung;
  DoppeldrohungAbstand[Farbe::Gelb] = KeineDoppeldrohung;

  // 1. Complete four.
  if (Sofortsieg[s] == 1) {
    LetzteRegel = Regel::EigenerSofortsieg;
    return Gewinnspalte[s];
  }
  // 2. Block the other side's four.
  if (Sofortsieg[o] == 1) {
    LetzteRegel = Regel::GegnerSofortsiegBlocken;
    return Gewinnspalte[o];
  }

  // Try a piece of each colour in each eligible column, in Spaltenfolge
  // order: that order decides among equally soon double threats.
  for (int i = 0; i < Spaltenzahl; ++i) {
    const int c = Spaltenfolge[i];
    Probespalte = static_cast<std::uint8_t>(c);
    if (!Spielbar(c)) continue;
    for (const Farbe p : {Farbe::Rot, Farbe::Gelb}) {
      const Probestein stein(brett_.Probezelle(c, Landezeile[c]), p);
      DrohungenSammeln(p);
      DoppeldrohungSuchen(p);
    }
  }

  // 3. Own double threat if it comes no later than the other side's; an own
  //    one that comes later goes to the fallback, not to blocking.
  int spalte;
  if (DoppeldrohungAbstand[s] < KeineDoppeldrohung) {
    if (DoppeldrohungAbstand[s] <= DoppeldrohungAbstand[o]) {
      LetzteRegel = Regel::EigeneDoppeldrohung;
      return DoppeldrohungSpalte[s];
    }
    LetzteRegel = Regel::AusweichNachDoppeldrohung;
    spalte = Ausweichspalte();
  } else if (DoppeldrohungAbstand[o] < KeineDoppeldrohung) {
    // 4. Without an own one, the column where the other side would make its
    //    double threat.
    LetzteRegel = Regel::GegnerDoppeldrohungBlocken;
    return DoppeldrohungSpalte[o];
  } else {
    // 5. No rule applies.
    LetzteRegel = Regel::Ausweich;
    spalte = Ausweichspalte();
  }
  return spalte == KeineSpalte ? 0 : spalte;
}

int Gegner::Ausweichspalte() {
  const auto& feld = brett_.Spielfeld();
  auto offen = [&](int c) { return feld[c][Oberste] == Farbe::Leer; };

  // 1. One of the two best columns at random. The number is drawn on every
  //    call, used or not, so the sequence of draws never depends on the board.
  const int r = Zufallsquelle.Zahl(0, 1);
  int c = Spaltenfolge[r];
  if (offen(c) && Spaltensperre[c] == 0) return c;
  // 2. The best column that is neither full nor excluded.
  for (int i = 0; i < Spaltenzahl; ++i) {
    c = Spaltenfolge[i];
    if (offen(c) && Spaltensperre[c] == 0) return c;
  }
  // 3. Exclusions give way before a full board does.
  for (int i = 0; i < Spaltenzahl; ++i) {
    c = Spaltenfolge[i];
    if (offen(c)) return c;
  }
  return KeineSpalte;
}

}  // namespace qw
