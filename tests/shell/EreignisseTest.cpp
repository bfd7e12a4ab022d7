#include <gtest/gtest.h>

#include "SpielFixture.h"
#include "positionfile/Stellungsdatei.h"

namespace qw {
namespace {

using Event = GameEvent;
using EventKind = GameEvent::Kind;

class EreignisseTest : public test::SpielFixture {
 protected:
  void Schalter(int i) { DurchlaufMit(40, 4 + 56 * i + 20, 1); }
};

// What the game tells outside its picture, in order: the new game at the
// start, a loaded position, the piece that lands and wins with its line, the
// next game after a key, and the one "Neu" begins.
TEST_F(EreignisseTest, TheGameTellsWhatHappensInOrder) {
  const char* stellung = "0000000/0000000/0000000/0000000/2220000/1110000";
  const Spielbrett brett = test::BrettAus(stellung, Farbe::Rot);
  fake.files["/spiel/Beispiel-Situationen/sieg.txt"] =
      StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug());
  fake.dialogAnswers = {"/spiel/Beispiel-Situationen/sieg.txt"};
  Schalter(2);
  SteinEinwerfen(3);
  fake.pendingKeys = 1;
  spiel.Schritt();
  Schalter(3);

  const std::vector<Event> erwartet{
      {.kind = EventKind::NewGame, .side = 1},
      {.kind = EventKind::PositionLoaded, .side = 1, .board = stellung},
      {.kind = EventKind::PieceLanded, .side = 1, .column = 3, .row = 0},
      {.kind = EventKind::GameOver, .side = 1, .line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {.kind = EventKind::NewGame, .side = 2},
      {.kind = EventKind::NewGame, .side = 2},
  };
  ASSERT_EQ(fake.events.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) EXPECT_TRUE(fake.events[i] == erwartet[i]) << "event " << i;
}

// A draw names no winner and no line; a refused file and a cancelled dialog
// tell nothing.
TEST_F(EreignisseTest, ADrawHasNoLineAndARefusedLoadTellsNothing) {
  fake.files["/spiel/Beispiel-Situationen/kaputt.txt"] = "nur eine Zeile\n";
  fake.dialogAnswers = {"/spiel/Beispiel-Situationen/kaputt.txt", ""};
  Schalter(2);
  Schalter(2);
  Stellung("1102112/1122112/2211221/1122112/2211221/2211221", Farbe::Gelb);
  SteinEinwerfen(2);
  ASSERT_EQ(fake.events.size(), 3u);
  EXPECT_EQ(fake.events[0].kind, EventKind::NewGame);
  EXPECT_TRUE(fake.events[2] == (Event{.kind = EventKind::GameOver, .side = 0}));
}

}  // namespace
}  // namespace qw
