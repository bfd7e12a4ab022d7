#pragma once

#include <vector>

#include "board/Spielbrett.h"

namespace qw::bench {

// A fixed set of positions from every stage of a game: the boards of games
// in which the opponent plays both sides, with some random moves mixed in so
// the set is not only the opponent's own lines. Always the same set: its own
// seeded generator, never the opponent's.
std::vector<Spielbrett> Benchstellungen(int anzahl);

}  // namespace qw::bench
