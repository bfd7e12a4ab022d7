#include "Benchstellungen.h"

#include <random>

#include "opponent/Gegner.h"

namespace qw::bench {

std::vector<Spielbrett> Benchstellungen(int anzahl) {
  std::vector<Spielbrett> stellungen;
  std::mt19937 zufall(20240607);
  std::uniform_int_distribution<int> prozent(0, 99);
  std::uniform_int_distribution<int> spalteWuerfeln(0, Spaltenzahl - 1);

  Spielbrett brett;
  Gegner gegner(brett);
  while (static_cast<int>(stellungen.size()) < anzahl) {
    while (brett.Spielausgang() == Ausgang::SpielLaeuft && static_cast<int>(stellungen.size()) < anzahl) {
      stellungen.push_back(brett);
      Spalte spalte;
      if (prozent(zufall) < 20) {
        do spalte = ZuSpalte(spalteWuerfeln(zufall));
        while (brett.SpalteVoll(spalte));
      } else {
        spalte = gegner.BesteSpalte();
      }
      brett.Einwerfen(spalte);
    }
    brett.SpielfeldLeeren();
  }
  return stellungen;
}

}  // namespace qw::bench
