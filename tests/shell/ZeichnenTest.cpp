/*
 * Runs one pass of the game with the pointer at a given spot and checks the drawing calls that the
 * fake recorded. Tests that need pieces on the board set it with Stellung before DurchlaufMit; the
 * calls are read afterwards. The pointer decides between two marks: a piece hovering over a
 * column, or a frame of four bars around a button. Fixed cases compare whole lists of calls, and a
 * parameterised one probes the edges between columns and buttons.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "SpielFixture.h"

namespace qw {
namespace {

using test::Kind;

class ZeichnenTest : public test::SpielFixture {};

TEST_F(ZeichnenTest, AFrameDrawsPiecesThenBoardThenButtonsAndLabels) {
  // Red at (0,0), yellow at (6,5) on top of a full column 6; column 3 has a gap
  // at row 0 with a piece above it, which stays invisible.
  Stellung("0000002/0000001/0000002/0000001/0001002/1000001", Farbe::Gelb);
  DurchlaufMit(0, 0);
  const auto& calls = fake.calls;

  // Only images and strings are collected, in call order, so the bars framing the first button do
  // not show up in this list.
  std::vector<std::string> gezeichnet;
  for (const Call& call : calls) {
    if (call.kind == Kind::DrawImage) {
      const std::string wer = call.id == spiel.Bilder().SteinBild.id   ? "stein" + std::to_string(call.frame)
                              : call.id == spiel.Bilder().BrettBild.id ? "brett"
                              : call.id == spiel.Bilder().SchalterBild.id ? "schalter"
                                                                          : "?";
      gezeichnet.push_back(wer + "@" + std::to_string(call.x) + "," + std::to_string(call.y));
      EXPECT_EQ(call.color, White) << "images are drawn untinted";
    } else if (call.kind == Kind::DrawString) {
      gezeichnet.push_back(call.text + "@" + std::to_string(call.x) + "," + std::to_string(call.y));
      EXPECT_EQ(call.color, Black);
    }
  }
  // A cell lies at x = 112 + 54 * column and y = 334 - 54 * row, so column 6, row 5 gives 436,64.
  // Frame 0 is red and 1 yellow. Buttons follow every 56 pixels from y = 4.
  EXPECT_EQ(gezeichnet,
            (std::vector<std::string>{
                "stein0@112,334",  "stein0@436,334",  "stein1@436,280", "stein0@436,226", "stein1@436,172",
                "stein0@436,118",  "stein1@436,64",   "brett@97,57",    "schalter@2,4",   "schalter@2,60",
                "schalter@2,116",  "schalter@2,172",  "schalter@2,228", "schalter@2,284", "schalter@2,340",
                "PC spielt@12,24", "Speichern@10,80", "Laden@27,136",   "Neu@31,192",
            }));
  EXPECT_EQ(calls.front().kind, Kind::Clear);
  EXPECT_EQ(calls.back().kind, Kind::Present);
  EXPECT_EQ(fake.drawColor, White) << "every routine leaves the draw colour white";
}

TEST_F(ZeichnenTest, PointerAtTheOriginFramesTheFirstButton) {
  DurchlaufMit(0, 0);
  std::vector<std::tuple<int, int, int, int>> balken;
  for (const Call& call : fake.Of(Kind::FillRect)) {
    balken.emplace_back(call.x, call.y, call.width, call.height);
    EXPECT_EQ(call.color, (Color{0, 0, 128}));
  }
  EXPECT_EQ(balken, (std::vector<std::tuple<int, int, int, int>>{
                        {0, 1, 2, 57}, {0, 1, 96, 3}, {0, 57, 96, 3}, {94, 1, 3, 57}}));
  EXPECT_TRUE(Steine(fake.calls).empty()) << "no hovering piece on the button side";
}

struct Zeiger {
  int x, y;
  int spalte;    // hovering piece above this column, or -1
  int schalter;  // frame around this button, or -1
};

void PrintTo(const Zeiger& zeiger, std::ostream* os) {
  *os << "x" << zeiger.x << "_y" << zeiger.y;
}

// WithParamInterface adds only the parameter: SpielFixture already brings the testing::Test base,
// which TestWithParam would add a second time.
class TrefferTest : public test::SpielFixture, public ::testing::WithParamInterface<Zeiger> {};

TEST_P(TrefferTest, PointerSelectsColumnOrButton) {
  const Zeiger zeiger = GetParam();
  DurchlaufMit(zeiger.x, zeiger.y);
  const auto steine = Steine(fake.calls);
  const auto balken = fake.Of(Kind::FillRect);
  if (zeiger.spalte >= 0) {
    // ASSERT rather than EXPECT, because the next lines index the list. One piece in all also
    // means that the board itself is empty here.
    ASSERT_EQ(steine.size(), 1u);
    EXPECT_EQ(steine[0].x, 112 + 54 * zeiger.spalte);
    EXPECT_EQ(steine[0].y, 2);
    EXPECT_TRUE(balken.empty());
  } else {
    EXPECT_TRUE(steine.empty());
    ASSERT_EQ(balken.size(), 4u);
    // Bar 1 is the top edge of the frame; button 3 puts it at y = 56 * 3 + 1 = 169.
    EXPECT_EQ(balken[1].y, 56 * zeiger.schalter + 1);
  }
}

// Pairs on either side of each edge: x = 112 is still the button side, 165 ends column 0 and 166
// starts column 1. Button 1 starts at y = 58 and button 6 at 338. Values past the last column or
// button, such as x = 500 or y = 395, stay with the last one.
INSTANTIATE_TEST_SUITE_P(Raender, TrefferTest,
                         ::testing::Values(Zeiger{112, 200, -1, 3}, Zeiger{113, 200, 0, -1},
                                           Zeiger{165, 0, 0, -1}, Zeiger{166, 0, 1, -1},
                                           Zeiger{435, 395, 5, -1}, Zeiger{436, 395, 6, -1},
                                           Zeiger{500, 10, 6, -1}, Zeiger{50, 0, -1, 0}, Zeiger{50, 1, -1, 0},
                                           Zeiger{50, 57, -1, 0}, Zeiger{50, 58, -1, 1},
                                           Zeiger{50, 337, -1, 5}, Zeiger{50, 338, -1, 6},
                                           Zeiger{50, 395, -1, 6}));

TEST_F(ZeichnenTest, HoveringPieceHasTheColourOfTheSideToMoveAlsoOverAFullColumn) {
  Stellung("2000000/1000000/2000000/1000000/2000000/1000000", Farbe::Gelb);
  DurchlaufMit(120, 300);
  // The hovering piece is drawn after those on the board, hence back(). The top piece of column 0
  // is yellow too, so the check of y = 2 is what tells them apart.
  const auto steine = Steine(fake.calls);
  ASSERT_FALSE(steine.empty());
  EXPECT_EQ(steine.back().frame, 1);
  EXPECT_EQ(steine.back().y, 2);
}

}  // namespace
}  // namespace qw
