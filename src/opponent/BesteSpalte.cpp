#include <algorithm>
#include <cassert>

#include "opponent/Gegner.h"

namespace qw {

Gegner::Gegner(Spielbrett& brett, FeldVollMeldung feldVoll) : brett_(brett), feldVoll_(std::move(feldVoll)) {}

void Gegner::Wiederherstellen() {
  brett_.SpielerAmZug = Ausgangsspieler;
  brett_.SpielfeldSichern(1);
}

int Gegner::BesteSpalte() {
  const std::uint8_t frei = brett_.AnzahlFreieFelder();

  // 1. No empty cell: the caller made a mistake the player must hear about.
  if (frei == 0) {
    if (feldVoll_) feldVoll_(FeldVollText);
    return KeineSpalte;
  }
  // 2. One empty cell: there is nothing to choose.
  if (frei == 1) {
    for (int c = 0; c < Spaltenzahl; ++c) {
      if (!brett_.SpalteVoll(c)) return c;
    }
    assert(false && "AnzahlFreieFelder saw an empty cell, so some top cell is empty");
    return KeineSpalte;
  }
  // 3. Two empty cells: the proposer alone. Ausgangsspieler and Spaltensperre
  //    are deliberately left as the last candidate test left them, so its
  //    exclusions can still steer the proposer here.
  if (frei == 2) {
    const int spalte = SpalteVorschlagen();
    if (beobachter_) beobachter_->Vorschlag(*this, 0, spalte);
    return spalte;
  }
  // 4. At most two pieces: the middle column, without a random draw.
  if (frei >= 40) return 3;
  // 5. Everything else is decided by testing candidates.
  return Kandidatentest(frei);
}

// Tests candidates by playing one line in which both sides follow the
// proposer, until one passes or every column is full or excluded.
int Gegner::Kandidatentest(std::uint8_t frei) {
  // 1. Full columns start out excluded. Gesperrt counts the excluded columns,
  //    so the loop below ends after at most seven passes.
  std::int32_t gesperrt = 0;
  for (int c = 0; c < Spaltenzahl; ++c) {
    if (brett_.SpalteVoll(c)) {
      Spaltensperre[c] = 1;
      ++gesperrt;
    } else {
      Spaltensperre[c] = 0;
    }
  }
  // 2. Remember the side and the root position; every line is taken back at once.
  Ausgangsspieler = brett_.SpielerAmZug;
  brett_.SpielfeldSichern(0);
  std::uint8_t remisspalte = KeineSpalte;  // survives from pass to pass; the last one wins

  const std::uint8_t s = Ausgangsspieler;
  const std::uint8_t o = AndereFarbe(s);

  for (;;) {
    bool verworfen = false;
    int zug = 0;
    std::uint8_t kandidat = 0;
    std::uint8_t folgezug = 0;

    auto melden = [&](Urteil urteil) {
      if (beobachter_) beobachter_->Bewertet(*this, kandidat, urteil);
    };
    auto vorschlagen = [&]() {
      const auto spalte = static_cast<std::uint8_t>(SpalteVorschlagen());
      if (beobachter_) beobachter_->Vorschlag(*this, zug, spalte);
      ++zug;
      return spalte;
    };
    auto verwerfen = [&](Urteil urteil) {
      Spaltensperre[kandidat] = 1;
      ++gesperrt;
      melden(urteil);
      Wiederherstellen();
      verworfen = true;
    };
    // The other side has just proposed its reply to S's last piece. Returns
    // true when the candidate is accepted (the caller returns it).
    auto gegnerTest = [&]() {
      if (Sofortsieg[o] == 1) {
        verwerfen(Urteil::VerworfenGegnerSofortsieg);
      } else if (DoppeldrohungAbstand[o] < DoppeldrohungAbstand[s]) {
        verwerfen(Urteil::VerworfenGegnerDoppeldrohung);
      } else if (DoppeldrohungAbstand[s] < KeineDoppeldrohung) {
        melden(Urteil::AngenommenEigeneDoppeldrohung);
        Wiederherstellen();
        return true;
      }
      return false;
    };

    // 3. The candidate for S on the root position.
    kandidat = vorschlagen();
    // 4. Someone completes four at once: the candidate wins or blocks it; no
    //    line could tell more.
    if (Sofortsieg[1] == 1 || Sofortsieg[2] == 1) {
      melden(Urteil::SofortsiegAmStart);
      Wiederherstellen();
      return kandidat;
    }
    // 5. Play the candidate and judge the other side's answer.
    brett_.Spalteprobeweisefuellen(kandidat);
    brett_.SpielerWechseln();
    folgezug = vorschlagen();
    if (gegnerTest()) return kandidat;
    if (!verworfen) brett_.Spalteprobeweisefuellen(folgezug);

    // 6. The budget never lets the line run past the last empty cell.
    const std::int32_t suchtiefe = std::min<std::int32_t>(10, frei - 2);
    std::int32_t restzuege = suchtiefe;

    // 7. Two plies per round: S proposes, then O answers. Restzuege falls by
    //    two each round, so an odd budget ends on S's proposal.
    while (restzuege >= 1 && !verworfen) {
      // 7.1 S to move.
      brett_.SpielerWechseln();
      folgezug = vorschlagen();
      // 7.2 S completes four: the candidate leads to a win.
      if (Sofortsieg[s] == 1) {
        melden(Urteil::AngenommenEigenerSofortsieg);
        Wiederherstellen();
        return kandidat;
      }
      // 7.3 At most one empty cell and S does not win there: a draw at best.
      if (frei - (suchtiefe + 2 - restzuege) <= 1) {
        remisspalte = kandidat;
        verwerfen(Urteil::VerworfenRemis);
      }
      // 7.4 S plays its proposal and O answers it.
      restzuege -= 1;
      if (!verworfen && restzuege > 0) {
        brett_.Spalteprobeweisefuellen(folgezug);
        brett_.SpielerWechseln();
        folgezug = vorschlagen();
        if (gegnerTest()) return kandidat;
        if (!verworfen) brett_.Spalteprobeweisefuellen(folgezug);
      }
      // 7.5
      restzuege -= 1;
    }

    // 8. Back to the root; a rejected candidate makes room for the next one.
    if (!verworfen) {
      melden(Urteil::AngenommenOhneBefund);
    }
    Wiederherstellen();
    if (verworfen && gesperrt < Spaltenzahl) continue;

    // 9. The line ran out of plies without a verdict: good enough.
    if (gesperrt < Spaltenzahl) return kandidat;

    // 10. Every column is full or rejected. Prefer the last draw move; else the
    //     fallback, which here can only take the first non-full column of the
    //     order the last proposal (inside the line) left behind.
    if (remisspalte != KeineSpalte && !brett_.SpalteVoll(remisspalte)) {
      if (beobachter_) beobachter_->Rueckfall(*this, remisspalte, true);
      return remisspalte;
    }
    const int spalte = Ausweichspalte();
    if (beobachter_) beobachter_->Rueckfall(*this, spalte, false);
    return spalte;
  }
}

}  // namespace qw
