#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <tuple>

#include "SpielFixture.h"

namespace qw {
namespace {

using test::Kind;

class SteinEinwerfenTest : public test::SpielFixture {
 protected:
  // The rows in which the falling piece was drawn, one per presented frame.
  std::vector<int> Fallzeilen(int spalte) {
    std::vector<int> zeilen;
    for (const auto& frame : fake.Frames()) {
      // The falling piece is the first piece of a fall frame: it is drawn
      // before the pieces at rest.
      for (const Call& call : Steine(frame)) {
        if (call.x == 112 + 54 * spalte) {
          zeilen.push_back((334 - call.y) / 54);
          break;
        }
      }
    }
    return zeilen;
  }
};

TEST_F(SteinEinwerfenTest, FallsRowByRowFortyMillisecondsApartIntoAnEmptyColumn) {
  SteinEinwerfen(2);
  EXPECT_EQ(Fallzeilen(2), (std::vector<int>{5, 4, 3, 2, 1, 0}));
  const auto presents = fake.Of(Kind::Present);
  ASSERT_EQ(presents.size(), 6u);
  for (size_t i = 1; i < presents.size(); ++i) EXPECT_GE(presents[i].time - presents[i - 1].time, 40);
  // The drop sound starts before the first frame.
  ASSERT_EQ(fake.Of(Kind::StartSound).size(), 1u);
  EXPECT_EQ(fake.Of(Kind::StartSound)[0].text, "media/Einwurfklang.ogg");
  EXPECT_LT(fake.Of(Kind::StartSound)[0].time, presents[0].time);
  EXPECT_EQ(spiel.Brett().Spielfeld()[2][0], Farbe::Rot);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), Farbe::Gelb);
}

TEST_F(SteinEinwerfenTest, AColumnOfFiveShowsOneFrame) {
  Stellung("0000000/0000010/0000020/0000010/0000020/0000010", Farbe::Gelb);
  SteinEinwerfen(5);
  EXPECT_EQ(Fallzeilen(5), (std::vector<int>{5}));
  EXPECT_EQ(spiel.Brett().Spielfeld()[5][5], Farbe::Gelb);
}

TEST_F(SteinEinwerfenTest, RestsAboveTheTopmostPieceNotInAGap) {
  Stellung("0000000/0000000/0000000/0100000/0200000/0000000");
  SteinEinwerfen(1);
  EXPECT_EQ(Fallzeilen(1), (std::vector<int>{5, 4, 3}));
  EXPECT_EQ(spiel.Brett().Spielfeld()[1][3], Farbe::Rot);
  EXPECT_EQ(spiel.Brett().Spielfeld()[1][0], Farbe::Leer);
}

struct Ende {
  const char* name;
  const char* stellung;
  Farbe amZug;
  int spalte;
  const char* text;
  Color farbe;
  bool siegklang;
  Farbe beginntNeu;
};

// Test names show the case name rather than the bytes of the struct.
void PrintTo(const Ende& fall, std::ostream* os) {
  *os << fall.name;
}

class SpielendeTest : public test::SpielFixture, public ::testing::WithParamInterface<Ende> {};

TEST_P(SpielendeTest, ShowsTheResultWaitsForAKeyAndStartsAnew) {
  const Ende ende = GetParam();
  Stellung(ende.stellung, ende.amZug);
  SteinEinwerfen(ende.spalte);
  // The result stays while no key is pressed; a key starts the new game.
  spiel.Schritt();
  EXPECT_LT(spiel.Brett().AnzahlFreieFelder(), 42);
  fake.pendingKeys = 1;
  spiel.Schritt();

  // After the last fall frame: band, result, prompt, present, the keys of
  // the fall forgotten, the frame without a key, and after the key the
  // clicks forgotten.
  const auto& calls = fake.calls;
  auto band =
      std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.kind == Kind::FillRect; });
  ASSERT_NE(band, calls.end());
  EXPECT_EQ(band->color, Black);
  EXPECT_EQ(std::tuple(band->x, band->y, band->width, band->height), std::tuple(98, 3, 403, 51));
  EXPECT_EQ((band - 1)->kind, Kind::SetDrawColor);
  EXPECT_EQ((band - 2)->kind, Kind::Present) << "drawn over the last frame, without clearing";

  std::vector<Call> rest(band + 1, calls.end());
  std::vector<Kind> arten;
  for (const Call& call : rest) {
    if (call.kind != Kind::SetDrawColor) arten.push_back(call.kind);
  }
  std::vector<Kind> erwartet{Kind::DrawString};
  if (ende.siegklang) erwartet.push_back(Kind::StartSound);
  erwartet.insert(erwartet.end(),
                  {Kind::DrawString, Kind::Present, Kind::FlushKeys, Kind::Present, Kind::FlushMouse});
  EXPECT_EQ(arten, erwartet);

  std::vector<Call> texte;
  std::copy_if(rest.begin(), rest.end(), std::back_inserter(texte),
               [](const Call& c) { return c.kind == Kind::DrawString; });
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[0].text, ende.text);
  EXPECT_EQ(std::tuple(texte[0].x, texte[0].y), std::tuple(220, 14));
  EXPECT_EQ(texte[0].color, ende.farbe);
  EXPECT_EQ(texte[1].text, "Druecke eine Taste, um ein neues Spiel zu starten!");
  EXPECT_EQ(std::tuple(texte[1].x, texte[1].y), std::tuple(100, 33));
  EXPECT_EQ(texte[1].color, White);
  if (ende.siegklang) {
    EXPECT_EQ(fake.Of(Kind::StartSound).back().text, "media/Siegklang.ogg");
  }

  EXPECT_EQ(spiel.Brett().AnzahlFreieFelder(), 42);
  EXPECT_EQ(spiel.Brett().SpielerAmZug(), ende.beginntNeu);
  EXPECT_EQ(fake.drawColor, White);
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnisse, SpielendeTest,
    ::testing::Values(Ende{"rot",
                           "0000000/0000000/0000000/0000000/2220000/1110000",
                           Farbe::Rot,
                           3,
                           "Rot hat gesiegt!",
                           {255, 0, 0},
                           true,
                           Farbe::Gelb},
                      Ende{"gelb",
                           "0000000/0000000/0000000/0000002/0000002/1101112",
                           Farbe::Gelb,
                           6,
                           "Gelb hat gesiegt!",
                           {255, 255, 0},
                           true,
                           Farbe::Rot},
                      // The 42nd piece without a line: a draw, no victory sound, red began and begins again.
                      Ende{"remis",
                           "1102112/1122112/2211221/1122112/2211221/2211221",
                           Farbe::Gelb,
                           2,
                           "Kein Sieger: Remis!",
                           {0, 255, 0},
                           false,
                           Farbe::Rot}),
    [](const auto& fall) { return fall.param.name; });

TEST_F(SteinEinwerfenTest, ACloseRequestDuringTheWaitEndsTheGameWithoutDrawingTheNewGame) {
  Stellung("0000000/0000000/0000000/0000000/2220000/1110000");
  SteinEinwerfen(3);
  fake.calls.clear();
  fake.closeRequest = true;
  fake.pendingKeys = 1;
  EXPECT_EQ(spiel.Schritt(), 0);
  EXPECT_TRUE(fake.calls.empty());
}

}  // namespace
}  // namespace qw
