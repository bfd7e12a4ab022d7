#include <gtest/gtest.h>

#include "SpielFixture.h"

namespace qw {
namespace {

using test::Kind;

class EingabeTest : public test::SpielFixture {
 protected:
  // Pointer over button i.
  std::optional<int> Schalter(int i, int clicks = 1) { return DurchlaufMit(40, 4 + 56 * i + 20, clicks); }
};

TEST_F(EingabeTest, AClickOnAColumnDropsThePieceOfTheSideToMove) {
  DurchlaufMit(112 + 54 * 4 + 10, 200, 1);
  FallAbwarten();
  EXPECT_EQ(spiel.Brett().Spielfeld()[4][0], Farbe::Rot);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Gelb);
  DurchlaufMit(112 + 54 * 4 + 10, 200, 3);  // several presses act as one
  FallAbwarten();
  EXPECT_EQ(spiel.Brett().Spielfeld()[4][1], Farbe::Gelb);
  EXPECT_EQ(spiel.Brett().Spielfeld()[4][2], Farbe::Leer);
}

TEST_F(EingabeTest, AClickOnAFullColumnIsSpent) {
  Stellung("1000000/2000000/1000000/2000000/1000000/2000000");
  DurchlaufMit(120, 200, 1);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Rot);
  EXPECT_EQ(fake.pendingClicks, 0);
  EXPECT_TRUE(fake.Of(Kind::StartSound).empty());
}

// Which presses count as clicks is the platform's filter (see PressesTest);
// here: without a click nothing moves, wherever the pointer is.
TEST_F(EingabeTest, NoClickNoMove) {
  for (int x : {0, 40, 112, 300, 503}) DurchlaufMit(x, 200, 0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
  EXPECT_TRUE(fake.Of(Kind::FileDialog).empty());
  EXPECT_TRUE(fake.Of(Kind::ShowMessage).empty());
}

// Each labelled button runs its own command: "Speichern" the save dialog,
// "Laden" the open dialog, "Neu" a new game. Swapping two of them fails here.
TEST_F(EingabeTest, EachButtonRunsItsOwnCommand) {
  Schalter(1);
  ASSERT_EQ(fake.Of(Kind::FileDialog).size(), 1u);
  EXPECT_TRUE(fake.Of(Kind::FileDialog)[0].save);
  EXPECT_EQ(fake.Of(Kind::FileDialog)[0].text, "Speicher Vier-gewinnt-Spiel|Spielsituationen|txt");

  fake.calls.clear();
  Schalter(2);
  ASSERT_EQ(fake.Of(Kind::FileDialog).size(), 1u);
  EXPECT_FALSE(fake.Of(Kind::FileDialog)[0].save);
  EXPECT_EQ(fake.Of(Kind::FileDialog)[0].text, "Lade Vier-gewinnt-Spiel|Spielsituationen|txt");

  fake.calls.clear();
  Stellung("0000000/0000000/0000000/0000000/0000000/0012000", Farbe::Gelb);
  Schalter(3);
  EXPECT_TRUE(fake.Of(Kind::FileDialog).empty());
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
}

// A click made on the game window while a message from a command is open
// reaches the game's queue; the game forgets it, so it does not drop a piece
// in the next frame over the board.
TEST_F(EingabeTest, ClicksMadeWhileACommandsMessageIsOpenAreForgotten) {
  fake.clicksWhileDialog = 1;
  fake.dialogAnswers = {"/spiel/Beispiel-Situationen/kaputt.txt"};
  fake.files["/spiel/Beispiel-Situationen/kaputt.txt"] = "nur eine Zeile\n";
  Schalter(2);  // "Laden" of a file the game refuses: a message
  ASSERT_EQ(fake.Of(Kind::ShowMessage).size(), 1u);
  DurchlaufMit(300, 200, 0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
}

TEST_F(EingabeTest, PcSpieltPlaysOneMoveForEachSideInTurn) {
  Schalter(0);
  FallAbwarten();
  Schalter(0);
  FallAbwarten();
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 40);
  EXPECT_EQ(spiel.Brett().Spielfeld()[3][0], Farbe::Rot);
  EXPECT_EQ(spiel.Brett().Spielfeld()[3][1], Farbe::Gelb);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Rot);
}

TEST_F(EingabeTest, PcSpieltOnAFullBoardShowsTheMessageAndEndsWithStatusZero) {
  Stellung("1122112/1122112/2211221/1122112/2211221/2211221");
  EXPECT_EQ(Schalter(0), 0);
  const auto meldungen = fake.Of(Kind::ShowMessage);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text, "Das Feld ist voll! Der Aufruf von 'BesteSpalte()' ist falsch! Programmende!");
}

// In the browser the message is answered some frames later: until then the
// game draws nothing and takes no click; the answer ends it.
TEST_F(EingabeTest, PcSpieltOnAFullBoardEndsOnlyOnceTheMessageIsAnswered) {
  Stellung("1122112/1122112/2211221/1122112/2211221/2211221");
  fake.answerLater = true;
  EXPECT_EQ(Schalter(0), std::nullopt);
  fake.calls.clear();
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Schalter(3), std::nullopt);
  EXPECT_TRUE(fake.Of(Kind::Clear).empty());
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 0) << "\"Neu\" was clicked while the message was open";
  fake.answerLater = false;
  EXPECT_EQ(DurchlaufMit(300, 200), 0);
}

TEST_F(EingabeTest, NeuEmptiesTheBoardAndKeepsTheSideToMove) {
  Stellung("0000000/0000000/0000000/0000000/0000000/0012000", Farbe::Gelb);
  Schalter(3);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Gelb);
}

class HinweisTest : public EingabeTest, public ::testing::WithParamInterface<int> {};

TEST_P(HinweisTest, UnlabelledButtonsShowTheNoticeAndForgetClicks) {
  fake.clicksWhileDialog = 1;  // the user clicks the game window while the notice is open
  Schalter(GetParam());
  const auto meldungen = fake.Of(Kind::ShowMessage);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text,
            "Bei Bedarf kannst du hier eine weitere Funktion einbauen.\nDiese wird aber nicht im Contest "
            "bewertet!");
  ASSERT_FALSE(fake.Of(Kind::FlushMouse).empty());
  // The click made meanwhile does not drop a piece in the next frame over the board.
  DurchlaufMit(300, 200, 0);
  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
}

INSTANTIATE_TEST_SUITE_P(Schalter456, HinweisTest, ::testing::Values(4, 5, 6));

}  // namespace
}  // namespace qw
