#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "Brettbau.h"
#include "platform/fake/FakePlatform.h"
#include "shell/Spiel.h"

namespace qw::test {

using Kind = Call::Kind;

// A started game on the recording fake: window open, media loaded, the main
// loop left at once. Each test then drives frames itself.
class SpielFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.closeOnCall = 1;
    spiel.Starten();
    fake.calls.clear();
  }

  void Stellung(const char* zeilen, Farbe amZug = Farbe::Rot) {
    const Spielbrett brett = BrettAus(zeilen, amZug);
    spiel.Brett().Aufstellen(brett.Spielfeld(), amZug);
  }

  // The move into the column, as the input hands it to the falling piece.
  void SteinEinwerfen(int spalte) {
    const std::optional<Zug> zug = spiel.Brett().ZugIn(ZuSpalte(spalte));
    ASSERT_TRUE(zug) << "column " << spalte << " takes no piece";
    spiel.SteinEinwerfen(*zug);
  }

  // One pass of the main loop with the pointer at (x, y) and `clicks` new
  // presses, on top of any the game has not taken yet.
  void DurchlaufMit(int x, int y, int clicks = 0) {
    fake.mouseX = x;
    fake.mouseY = y;
    fake.pendingClicks += clicks;
    spiel.Durchlauf();
  }

  // Draws of the piece strip, in order.
  std::vector<Call> Steine(const std::vector<Call>& calls) const {
    std::vector<Call> steine;
    for (const Call& call : calls) {
      if (call.kind == Kind::DrawImage && call.id == spiel.Bilder().SteinBild.id) steine.push_back(call);
    }
    return steine;
  }

  FakePlatform fake;
  Spiel spiel{fake};
};

}  // namespace qw::test
