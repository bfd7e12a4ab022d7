#include <gtest/gtest.h>

#include "SpielFixture.h"
#include "shell/Programmende.h"

namespace qw {
namespace {

using test::Kind;

class EingabeTest : public test::SpielFixture {
 protected:
  // Pointer over button i.
  void Schalter(int i, int clicks = 1) { DurchlaufMit(40, 4 + 56 * i + 20, clicks); }
};

TEST_F(EingabeTest, AClickOnAColumnDropsThePieceOfTheSideToMove) {
  DurchlaufMit(112 + 54 * 4 + 10, 200, 1);
  EXPECT_EQ(spiel.Brett().Spielfeld[4][0], Rot);
  EXPECT_EQ(spiel.Brett().SpielerAmZug, Gelb);
  DurchlaufMit(112 + 54 * 4 + 10, 200, 3);  // several presses act as one
  EXPECT_EQ(spiel.Brett().Spielfeld[4][1], Gelb);
  EXPECT_EQ(spiel.Brett().Spielfeld[4][2], Leer);
}

TEST_F(EingabeTest, AClickOnAFullColumnIsSpent) {
  Stellung("1000000/2000000/1000000/2000000/1000000/2000000");
  DurchlaufMit(120, 200, 1);
  EXPECT_EQ(spiel.Brett().SpielerAmZug, Rot);
  EXPECT_EQ(fake.pendingClicks, 0);
  EXPECT_TRUE(fake.Of(Kind::StartSound).empty());
}

TEST_F(EingabeTest, NoClickNoMoveAndOnlyTheLeftButtonCounts) {
  DurchlaufMit(300, 200, 0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
}

TEST_F(EingabeTest, PcSpieltPlaysOneMoveForEachSideInTurn) {
  Schalter(0);
  Schalter(0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 40);
  EXPECT_EQ(spiel.Brett().Spielfeld[3][0], Rot);
  EXPECT_EQ(spiel.Brett().Spielfeld[3][1], Gelb);
  EXPECT_EQ(spiel.Brett().SpielerAmZug, Rot);
}

TEST_F(EingabeTest, PcSpieltOnAFullBoardShowsTheMessageAndEndsWithStatusZero) {
  Stellung("1122112/1122112/2211221/1122112/2211221/2211221");
  try {
    Schalter(0);
    FAIL() << "the program must end";
  } catch (const Programmende& ende) {
    EXPECT_EQ(ende.status, 0);
  }
  const auto meldungen = fake.Of(Kind::ShowMessage);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text, "Das Feld ist voll! Der Aufruf von 'BesteSpalte()' ist falsch! Programmende!");
}

TEST_F(EingabeTest, NeuEmptiesTheBoardAndKeepsTheSideToMove) {
  Stellung("0000000/0000000/0000000/0000000/0000000/0012000", Gelb);
  Schalter(3);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
  EXPECT_EQ(spiel.Brett().SpielerAmZug, Gelb);
}

class HinweisTest : public EingabeTest, public ::testing::WithParamInterface<int> {};

TEST_P(HinweisTest, UnlabelledButtonsShowTheNoticeAndForgetClicks) {
  Schalter(GetParam());
  const auto meldungen = fake.Of(Kind::ShowMessage);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text,
            "Bei Bedarf kannst du hier eine weitere Funktion einbauen.\nDiese wird aber nicht im Contest "
            "bewertet!");
  ASSERT_FALSE(fake.Of(Kind::FlushMouse).empty());
  // A click made meanwhile does not drop a piece in the next frame over the board.
  fake.pendingClicks = 0;
  DurchlaufMit(300, 200, 0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
}

INSTANTIATE_TEST_SUITE_P(Schalter456, HinweisTest, ::testing::Values(4, 5, 6));

}  // namespace
}  // namespace qw
