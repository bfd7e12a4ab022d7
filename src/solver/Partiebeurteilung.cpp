#include "solver/Partiebeurteilung.h"

namespace qw {

Verlust Verschenkt(int vorher, int gespielt) {
  if (vorher > 0 && gespielt <= 0) return Verlust::Sieg;
  if (vorher == 0 && gespielt < 0) return Verlust::Remis;
  return Verlust::Keiner;
}

// The score of a move is minus the score of the position it leaves, so each
// position is solved once, all of them shared out among the solver's
// threads, the opening's costly ones first.
std::vector<Zugurteil> PartieBeurteilen(Loeser& loeser, const Partie& partie,
                                        const Loeser::Fortschritt& geloest) {
  const std::size_t zuege = partie.spalten.size();
  std::vector<Bitstellung> stellungen = partie.stellungen;
  Bitstellung ende;
  bool letzterGewinnt = false;
  if (zuege > 0) {
    ende = partie.stellungen.back();
    const std::uint64_t zug = ende.Landefeld(partie.spalten.back());
    letzterGewinnt = ende.GewinntMit(zug);
    ende.Spielen(zug);
    if (!letzterGewinnt) stellungen.push_back(ende);
  }
  const std::vector<int> werte = loeser.Werte(stellungen, geloest);
  std::vector<Zugurteil> urteile(zuege);
  for (std::size_t i = 0; i < zuege; ++i) {
    urteile[i].bester = werte[i];
    urteile[i].gespielt =
        i + 1 == zuege && letzterGewinnt ? Loeser::SofortSieg(partie.stellungen[i].Steine()) : -werte[i + 1];
    urteile[i].verlust = Verschenkt(urteile[i].bester, urteile[i].gespielt);
  }
  return urteile;
}

}  // namespace qw
