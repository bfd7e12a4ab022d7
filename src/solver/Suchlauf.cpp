#include "solver/Suchlauf.h"

#include "solver/Mithilfe.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qw {

namespace {

// Columns from the middle out: a piece in the middle lies in more lines, so
// it is the better first guess where nothing else tells moves apart.
constexpr std::array<int, Spaltenzahl> VonDerMitteAus = {3, 2, 4, 1, 5, 0, 6};

// Positions up to this many moves below the one asked about share their
// moves with an idle helper: deeper ones are over before it would be of use.
// And only once the search has run for a few milliseconds: most positions
// are solved before a thread would have started.
constexpr int Teiltiefe = 10;
constexpr std::uint64_t Anlauf = 20'000;

// A column seen in the mirror: the table keeps a position and its mirror
// image under one key, with the columns of the one that has the smaller key.
constexpr int Gespiegelt(int spalte) {
  return Spaltenzahl - 1 - spalte;
}

// The binary logarithm of a search's node count, as the table keeps it.
int Aufwand(std::uint64_t knoten) {
  return std::min(31, static_cast<int>(std::bit_width(knoten)));
}

// The moves to try, best guess first: the column the table remembers as best,
// then the moves that make the most threats, the middle first among equals.
class Zugliste {
 public:
  Zugliste(const Bitstellung& stellung, std::uint64_t erlaubt, int merkspalte) {
    for (const int spalte : VonDerMitteAus) {
      const std::uint64_t zug = erlaubt & Bitstellung::Spaltenbits(spalte);
      if (zug == 0) continue;
      const int wert = spalte == merkspalte ? 1000 : stellung.DrohungenNach(zug);
      // Insertion behind every move that is at least as good: the middle-out
      // order stays among equals.
      int stelle = anzahl_++;
      for (; stelle > 0 && werte_[stelle - 1] < wert; --stelle) {
        zuege_[stelle] = zuege_[stelle - 1];
        werte_[stelle] = werte_[stelle - 1];
      }
      zuege_[stelle] = zug;
      werte_[stelle] = wert;
    }
  }
  int Anzahl() const { return anzahl_; }
  // The moves from `ab` on, into the Teilung.
  void Teilen(Teilung& teilung, int ab) const {
    for (int i = ab; i < anzahl_; ++i) teilung.zuege[teilung.anzahl++] = zuege_[i];
  }
  std::uint64_t operator[](int i) const { return zuege_[i]; }

 private:
  std::array<std::uint64_t, Spaltenzahl> zuege_{};
  std::array<int, Spaltenzahl> werte_{};
  int anzahl_ = 0;
};

}  // namespace

// Negamax with alpha-beta: the score if it lies within (alpha, beta), else a
// bound on the side of the window it lies beyond. The side to move cannot
// win with this move: every caller has looked first.
int Suchlauf::Suche(const Bitstellung& stellung, int alpha, int beta) {
  const std::uint64_t knotenVorher = knoten_++;
  if (Abgebrochen()) return 0;
  const int steine = stellung.Steine();

  // 1. Every move lets the other side complete four at once.
  const std::uint64_t erlaubt = stellung.NichtVerlierendeZuege();
  if (erlaubt == 0) return -SofortSieg(steine + 1);
  // 2. Two pieces or fewer left, neither of them a win: a draw.
  if (steine >= Felderzahl - 2) return 0;

  // 3. The other side cannot win with its next piece, nor this side with this
  //    one: the soonest win of either is the piece after.
  const int tiefster = -SofortSieg(steine + 3);
  if (alpha < tiefster) {
    alpha = tiefster;
    if (alpha >= beta) return alpha;
  }
  const int hoechster = SofortSieg(steine + 2);
  if (beta > hoechster) {
    beta = hoechster;
    if (alpha >= beta) return beta;
  }

  // 4. What the table knows; a mirrored position is the same position.
  const std::uint64_t schluessel = stellung.Schluessel();
  const std::uint64_t spiegel = stellung.GespiegelterSchluessel();
  const bool gespiegelt = spiegel < schluessel;
  const std::uint64_t tafelSchluessel = gespiegelt ? spiegel : schluessel;
  const Merktafel::Eintrag bekannt = tafel_.Nachsehen(tafelSchluessel);
  if (bekannt.untere > alpha) {
    alpha = bekannt.untere;
    if (alpha >= beta) return alpha;
  }
  if (bekannt.obere < beta) {
    beta = bekannt.obere;
    if (alpha >= beta) return beta;
  }
  int merkspalte = bekannt.spalte;
  if (gespiegelt && merkspalte != Merktafel::KeineSpalte) merkspalte = Gespiegelt(merkspalte);

  // 5. The moves, best guess first. The first one that reaches beta ends the search.
  const int alphaVorher = alpha;
  int besteSpalte = Merktafel::KeineSpalte;
  const Zugliste zuege(stellung, erlaubt, merkspalte);
  for (int i = 0; i < zuege.Anzahl(); ++i) {
    int wert = 0;
    int spalte = Bitstellung::SpalteVon(zuege[i]);
    if (i == 1 && zuege.Anzahl() > 2 && steine < wurzel_ + Teiltiefe && knoten_ > Anlauf &&
        mithilfe_ != nullptr && mithilfe_->Frei()) {
      // The first move did not settle it: the rest side by side with the helper.
      Teilung teilung;
      teilung.stellung = stellung;
      teilung.alpha = alpha;
      teilung.beta = beta;
      zuege.Teilen(teilung, i);
      mithilfe_->Geben(teilung);
      Abarbeiten(teilung);
      mithilfe_->Warten();
      if (Abgebrochen()) return 0;
      if (!teilung.schnitt.load()) break;
      wert = teilung.wert;
      spalte = teilung.spalte;
    } else {
      Bitstellung danach = stellung;
      danach.Spielen(zuege[i]);
      wert = -Suche(danach, -beta, -alpha);
      if (Abgebrochen()) return 0;
    }
    if (wert >= beta) {
      if (gespiegelt) spalte = Gespiegelt(spalte);
      tafel_.Merken(tafelSchluessel, wert, Merktafel::KeineObere, spalte, Aufwand(knoten_ - knotenVorher));
      return wert;
    }
    if (wert > alpha) {
      alpha = wert;
      besteSpalte = Bitstellung::SpalteVon(zuege[i]);
    }
  }
  // 6. No move reached beta: alpha is an upper bound, and exact where a move raised it.
  if (besteSpalte != Merktafel::KeineSpalte && gespiegelt) besteSpalte = Gespiegelt(besteSpalte);
  tafel_.Merken(tafelSchluessel, alpha > alphaVorher ? alpha : Merktafel::KeineUntere, alpha, besteSpalte,
                Aufwand(knoten_ - knotenVorher));
  return alpha;
}

void Suchlauf::Abarbeiten(Teilung& teilung) {
  const std::atomic<bool>* aussen = abbruch_;
  abbruch_ = &teilung.schnitt;
  for (int i = teilung.naechster++; i < teilung.anzahl; i = teilung.naechster++) {
    Bitstellung danach = teilung.stellung;
    danach.Spielen(teilung.zuege[i]);
    const int wert = -Suche(danach, -teilung.beta, -teilung.alpha);
    if (Abgebrochen()) break;
    if (wert >= teilung.beta) {
      if (!teilung.schnitt.exchange(true)) {
        teilung.wert = wert;
        teilung.spalte = Bitstellung::SpalteVon(teilung.zuege[i]);
      }
      break;
    }
  }
  abbruch_ = aussen;
}

int Suchlauf::Wert(const Bitstellung& stellung) {
  const int steine = stellung.Steine();
  if (steine == Felderzahl) return 0;
  if (stellung.GewinntSofort()) return SofortSieg(steine);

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

}  // namespace qw
