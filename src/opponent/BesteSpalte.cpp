#include <algorithm>
#include <cassert>
#include <optional>

#include "opponent/Gegner.h"
#include "opponent/Probestellung.h"

namespace qw {

namespace {

bool Angenommen(Urteil urteil) {
  return urteil < Urteil::VerworfenGegnerSofortsieg;
}

}  // namespace

Gegner::Gegner(Spielbrett& brett, FeldVollMeldung feldVoll) : brett_(brett), feldVoll_(std::move(feldVoll)) {}

Spalte Gegner::BesteSpalte() {
  const std::uint8_t frei = brett_.AnzahlFreieFelder();

  // No empty cell: the caller made a mistake the player must hear about.
  if (frei == 0) {
    if (feldVoll_) feldVoll_(FeldVollText);
    return KeineSpalte;
  }
  // One empty cell: there is nothing to choose.
  if (frei == 1) {
    for (const Spalte c : AlleSpalten) {
      if (!brett_.SpalteVoll(c)) return c;
    }
    assert(false && "AnzahlFreieFelder saw an empty cell, so some top cell is empty");
    return KeineSpalte;
  }
  // Two empty cells: the proposer alone. Ausgangsspieler and Spaltensperre
  // are deliberately left as the last candidate test left them, so its
  // exclusions can still steer the proposer here.
  if (frei == 2) return Vorschlagen(0);
  // At most two pieces: the middle column, without a random draw.
  if (frei >= Felderzahl - 2) return ZuSpalte(Spaltenzahl / 2);
  // Everything else is decided by testing candidates.
  return Kandidatentest(frei);
}

void Gegner::SperrenSetzen(Farbe ausgangsspieler, const Spaltensperren& sperre) {
  tafeln_.Ausgangsspieler = ausgangsspieler;
  tafeln_.Spaltensperre = sperre;
}

Spalte Gegner::Vorschlagen(int zug) {
  const Spalte spalte = SpalteVorschlagen();
  if (beobachter_) beobachter_->Vorschlag(*this, zug, spalte);
  return spalte;
}

// Tests candidates by playing one line in which both sides follow the
// proposer, until one passes or every column is full or excluded.
Spalte Gegner::Kandidatentest(std::uint8_t frei) {
  // Full columns start out excluded, and every rejected candidate joins them,
  // so there are at most seven passes.
  int gesperrt = 0;
  for (const Spalte c : AlleSpalten) {
    tafeln_.Spaltensperre[c] = brett_.SpalteVoll(c) ? 1 : 0;
    gesperrt += tafeln_.Spaltensperre[c];
  }
  // Every line is taken back at once, to the position saved here.
  tafeln_.Ausgangsspieler = brett_.SpielerAmZug();
  brett_.SpielfeldSichern();
  Spalte remisspalte = KeineSpalte;  // survives from pass to pass; the last one wins

  while (gesperrt < Spaltenzahl) {
    const Probelinie linie(brett_, tafeln_.Ausgangsspieler);
    const Spalte kandidat = Vorschlagen(0);
    // Someone completes four at once: the candidate wins or blocks it; no
    // line could tell more.
    const Urteil urteil = tafeln_.Sofortsieg[Farbe::Rot] == 1 || tafeln_.Sofortsieg[Farbe::Gelb] == 1
                              ? Urteil::SofortsiegAmStart
                              : LinieSpielen(kandidat, frei);
    if (!Angenommen(urteil)) {
      tafeln_.Spaltensperre[kandidat] = 1;
      ++gesperrt;
      if (urteil == Urteil::VerworfenRemis) remisspalte = kandidat;
    }
    // The observer sees the line still on the board; the guard then takes it back.
    if (beobachter_) beobachter_->Bewertet(*this, kandidat, urteil);
    if (Angenommen(urteil)) return kandidat;
  }

  // Every column is full or rejected. Prefer the last draw move; else the
  // fallback, which here can only take the first non-full column of the order
  // the last proposal (inside the line) left behind.
  if (remisspalte != KeineSpalte && !brett_.SpalteVoll(remisspalte)) {
    if (beobachter_) beobachter_->Rueckfall(*this, remisspalte, true);
    return remisspalte;
  }
  const Spalte spalte = Ausweichspalte();
  if (beobachter_) beobachter_->Rueckfall(*this, spalte, false);
  return spalte;
}

// The line alternates: the other side answers each piece of the side tested
// (S), then S proposes again. Each answer of the other side is judged before it
// is played, each proposal of S after.
Urteil Gegner::LinieSpielen(Spalte kandidat, std::uint8_t frei) {
  const Farbe s = tafeln_.Ausgangsspieler;
  int zug = 1;  // proposals in this line; the candidate was number 0

  brett_.Spalteprobeweisefuellen(kandidat);
  if (auto urteil = AntwortBeurteilen(zug++)) return *urteil;

  // The budget never lets the line run past the last empty cell. Each round
  // plays two pieces, so an odd budget ends on a proposal of S.
  const int suchtiefe = std::min(MaxSuchtiefe, frei - 2);
  for (int restzuege = suchtiefe; restzuege >= 1; restzuege -= 2) {
    brett_.SpielerWechseln();
    const Spalte folgezug = Vorschlagen(zug++);
    // S completes four: the candidate leads to a win.
    if (tafeln_.Sofortsieg[s] == 1) return Urteil::AngenommenEigenerSofortsieg;
    // At most one empty cell and S does not win there: a draw at best.
    const int gelegt = suchtiefe + 2 - restzuege;  // the pieces of the line so far
    if (frei - gelegt <= 1) return Urteil::VerworfenRemis;
    if (restzuege == 1) break;  // the budget ends on S's proposal
    brett_.Spalteprobeweisefuellen(folgezug);
    if (auto urteil = AntwortBeurteilen(zug++)) return *urteil;
  }
  return Urteil::AngenommenOhneBefund;
}

// The other side proposes its answer to S's last piece. A four of its own, or
// a double threat sooner than S's, rejects the candidate; a double threat of
// S that comes no later accepts it. Otherwise the answer is played.
std::optional<Urteil> Gegner::AntwortBeurteilen(int zug) {
  const Farbe s = tafeln_.Ausgangsspieler;
  const Farbe o = AndereFarbe(s);
  brett_.SpielerWechseln();
  const Spalte antwort = Vorschlagen(zug);
  if (tafeln_.Sofortsieg[o] == 1) return Urteil::VerworfenGegnerSofortsieg;
  if (tafeln_.DoppeldrohungAbstand[o] < tafeln_.DoppeldrohungAbstand[s])
    return Urteil::VerworfenGegnerDoppeldrohung;
  if (tafeln_.DoppeldrohungAbstand[s] < KeineDoppeldrohung) return Urteil::AngenommenEigeneDoppeldrohung;
  brett_.Spalteprobeweisefuellen(antwort);
  return std::nullopt;
}

}  // namespace qw
