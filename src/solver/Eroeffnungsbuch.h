#pragma once

#include <cstdint>
#include <optional>

#include "solver/Bitstellung.h"

namespace qw {

// The scores of the positions at the very beginning, which cost the solver
// the most: solved once by `quarzwiesel-cli book` and kept in
// Eroeffnungsbuch.inc, a position and its mirror image under one key.
struct Bucheintrag {
  std::uint64_t schluessel;  // the smaller of the key and the mirrored key
  int wert;
};

// Positions with at most this many pieces are in the book.
int BuchTiefe();

// The score of the position, if the book has it.
std::optional<int> BuchWert(const Bitstellung& stellung);

}  // namespace qw
