#pragma once

#include <vector>

#include "solver/Aufstellung.h"
#include "solver/Loeser.h"

namespace qw {

// Every move of a finished or unfinished game judged by perfect play: what
// the command-line tool's review prints and the page's "Partie ansehen" shows.

// What a move threw away: a won position became drawn or lost, or a drawn one lost.
enum class Verlust { Keiner, Sieg, Remis };

Verlust Verschenkt(int vorher, int gespielt);

// One move of a game, judged.
struct Zugurteil {
  int bester = 0;    // the score of the position before the move
  int gespielt = 0;  // the score of the move played, from the side that played it
  Verlust verlust = Verlust::Keiner;
};

// Judges every move of the game, one Zugurteil per move. `geloest` hears of each
// position once it is solved (Loeser::Werte).
std::vector<Zugurteil> PartieBeurteilen(Loeser& loeser, const Partie& partie,
                                        const Loeser::Fortschritt& geloest = {});

}  // namespace qw
