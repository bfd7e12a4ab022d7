#include <array>
#include <vector>

#include "Gegnerfall.h"

namespace qw::test {
namespace {

using SpaltenBewertenTest = Gegnerfall;
using Werte = std::array<std::int32_t, 3>;  // [0] sum, [1] red, [2] yellow

Werte WerteVon(const Gegner& gegner, int spalte) {
  return {gegner.Tafeln().Spaltenwert[spalte][0], gegner.Tafeln().Spaltenwert[spalte][1],
          gegner.Tafeln().Spaltenwert[spalte][2]};
}

TEST_F(SpaltenBewertenTest, EmptyBoardScoresAndOrder) {
  gegner.SpaltenBewerten();
  const std::int32_t erwartet[] = {9, 10, 11, 15, 11, 10, 9};
  for (int c = 0; c < Spaltenzahl; ++c) {
    EXPECT_EQ(WerteVon(gegner, c), (Werte{2 * erwartet[c], erwartet[c], erwartet[c]})) << "column " << c;
  }
  // Equal keys: the higher column first.
  const auto& folge = gegner.Tafeln().Spaltenfolge;
  EXPECT_EQ(std::vector<int>(folge.begin(), folge.end()), (std::vector<int>{3, 4, 2, 5, 1, 6, 0}));
}

// One column scored on a small board; the comment says what the row shows.
struct Bewertungsfall {
  const char* brett;
  int spalte;
  Werte werte;
};

TEST_F(SpaltenBewertenTest, LineScoresOfOneColumn) {
  const Bewertungsfall faelle[] = {
      // The yellow piece ends red's walk to the right; the empty cell between
      // red's pieces on the left does not end it.
      {"0000000/0000000/0000000/0000000/0000000/1010200", 3, {25, 12, 13}},
      // Red's row offers one own piece and one empty cell before yellow: no
      // room for four, so it adds nothing (it would add 2).
      {"0000000/0000000/0000000/0000000/0000000/0102000", 0, {12, 6, 6}},
      // Three own pieces count as two: 3 free x 3, not 3 x 4.
      {"0000000/0000000/0000000/0000000/0000000/1110000", 3, {30, 18, 12}},
      // Vertical: below, only red's unbroken run counts (2); above, two free
      // cells. Yellow's run is cut at once and 2 free cells are not enough.
      {"0000000/0000000/0000000/0010000/0010000/0020000", 2, {34, 20, 14}},
      // Landing in row 5: nothing above, no room upward.
      {"0000000/1000000/2000000/1000000/2000000/1000000", 0, {12, 6, 6}},
      // Red in column 3 would let yellow complete row 1 on top: -999 for red.
      {"0000000/0000000/0000000/0000000/2220000/1120000", 3, {-983, -999, 16}},
  };
  for (const auto& fall : faelle) {
    Stellen(fall.brett, Farbe::Rot);
    const Spielbrett vorher = brett;
    gegner.SpaltenBewerten();
    EXPECT_EQ(WerteVon(gegner, fall.spalte), fall.werte) << fall.brett;
    // The placeholder 77 is gone and nothing else moved.
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << fall.brett;
  }
}

TEST_F(SpaltenBewertenTest, FullAndExcludedColumnsSortLast) {
  // Column 5 full; column 2 excluded for red.
  Stellen("0000020/0000010/0000020/0000010/0000020/0000010", Farbe::Rot);
  gegner.SperrenSetzen(Farbe::Rot, {0, 0, 1, 0, 0, 0, 0});
  gegner.SpaltenBewerten();
  EXPECT_EQ(WerteVon(gegner, 2), (Werte{-4545, -4545, -4545}));
  EXPECT_EQ(WerteVon(gegner, 5), (Werte{-9999, -9999, -9999}));
  EXPECT_EQ(gegner.Tafeln().Spaltenfolge[5], 2);
  EXPECT_EQ(gegner.Tafeln().Spaltenfolge[6], 5);

  // With the other colour to move the exclusion does not bind: scored normally.
  brett.Aufstellen(brett.Spielfeld(), Farbe::Gelb);
  gegner.SpaltenBewerten();
  EXPECT_GT(gegner.Tafeln().Spaltenwert[2][1], 0);
  EXPECT_EQ(gegner.Tafeln().Spaltenwert[2][0],
            gegner.Tafeln().Spaltenwert[2][1] + gegner.Tafeln().Spaltenwert[2][2]);
  EXPECT_EQ(gegner.Tafeln().Spaltenfolge[6], 5);
}

TEST_F(SpaltenBewertenTest, ColumnBadForBothColoursSortsAfterScoredOnes) {
  // Row 1 is completed in column 3 by yellow (on top of red) and by red (on
  // top of yellow), so both scores of column 3 are -999 and so is its key.
  Stellen("0000000/0000000/0000000/0000000/2220111/1210212", Farbe::Rot);
  gegner.SpaltenBewerten();
  EXPECT_EQ(WerteVon(gegner, 3), (Werte{-1998, -999, -999}));
  EXPECT_EQ(gegner.Tafeln().Spaltenfolge[6], 3);
}

TEST_F(SpaltenBewertenTest, WhereBothColoursWouldCompleteFourTheJudgesOrderDecides) {
  // Red in column 3 completes row 0 and yellow on top completes row 1: the
  // judge meets red's row first, so yellow's win on top is not reported and
  // red keeps its score. The same inside a proposal as on its own.
  Stellen("0000000/0000000/0000000/0000000/2220000/1110000", Farbe::Gelb);
  gegner.SpaltenBewerten();
  EXPECT_EQ(WerteVon(gegner, 3), (Werte{28, 15, 13}));
  gegner.SpalteVorschlagen();
  EXPECT_EQ(WerteVon(gegner, 3), (Werte{28, 15, 13}));
}

}  // namespace
}  // namespace qw::test
