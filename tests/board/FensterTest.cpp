#include <gtest/gtest.h>

#include "Brettbau.h"
#include "board/Fenster.h"

namespace qw {
namespace {

TEST(VierDurchTest, FindsALineThroughTheCellAndNoOther) {
  struct Fall {
    const char* brett;  // row 5 first
    int spalte, zeile;
    bool vier;
  };
  const Fall faelle[] = {
      {"0000000/0000000/0000000/0000000/0000000/0111100", 3, 0, true},   // inner cell of a row
      {"0000000/0000000/0000000/0000000/0000000/0111100", 1, 0, true},   // its first cell
      {"0000000/0000000/0000000/0000000/0000000/0111210", 3, 0, false},  // three, then the other colour
      {"0000002/0000002/0000002/0000002/0000001/0000001", 6, 5, true},   // the top of a column
      {"2000000/0200000/0020000/0002000/0000000/0000000", 2, 3, true},   // falling diagonal
      {"0000000/0000000/0001000/0010000/0100000/1000000", 3, 3, true},   // rising diagonal, its end
      // A line elsewhere on the board does not run through this cell.
      {"0000000/0000000/0000000/0000000/2000000/1111000", 0, 1, false},
  };
  for (const auto& fall : faelle) {
    const Spielbrett brett = test::BrettAus(fall.brett);
    EXPECT_EQ(VierDurch(brett.Spielfeld(), fall.spalte, fall.zeile), fall.vier)
        << fall.brett << " at " << fall.spalte << "," << fall.zeile;
  }
}

}  // namespace
}  // namespace qw
