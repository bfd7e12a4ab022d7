/*
 * Plays games move by move on one shared board, copying it before each move until enough positions
 * are gathered.
 */
#include "Benchstellungen.h"

#include <optional>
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
  // One move in five goes into a column thrown at random, the others where
  // the opponent plays.
  auto naechsterZug = [&]() -> std::optional<Zug> {
    if (prozent(zufall) >= 20) return brett.ZugIn(gegner.BesteSpalte());
    // A full column yields no move, so the throw repeats; a running game still has an open one.
    for (;;) {
      if (const std::optional<Zug> zug = brett.ZugIn(ZuSpalte(spalteWuerfeln(zufall)))) return zug;
    }
  };
  while (static_cast<int>(stellungen.size()) < anzahl) {
    // Testing the count here too cuts the last game short at exactly anzahl.
    while (brett.Spielausgang() == Ausgang::SpielLaeuft && static_cast<int>(stellungen.size()) < anzahl) {
      // Copied before the move, so no finished game enters the set.
      stellungen.push_back(brett);
      const std::optional<Zug> zug = naechsterZug();
      brett.Einwerfen(*zug);
    }
    brett.SpielfeldLeeren();
  }
  return stellungen;
}

}  // namespace qw::bench
