#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "Brettbau.h"
#include "platform/fake/FakePlatform.h"
#include "shell/Spiel.h"

namespace qw::test {

using Kind = Call::Kind;

// A started game on the recording fake: window open, media loaded, its first
// frame drawn. Each test then drives frames itself.
class SpielFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    spiel.Schritt();
    fake.calls.clear();
  }

  void Stellung(const char* zeilen, Farbe amZug = Farbe::Rot) {
    const Spielbrett brett = BrettAus(zeilen, amZug);
    spiel.Brett().Aufstellen(brett.Spielfeld(), amZug);
  }

  // A click into the column, then the frames of the fall until the piece
  // has come to rest. Only the fall's calls are kept.
  void SteinEinwerfen(int spalte) {
    ASSERT_TRUE(spiel.Brett().ZugIn(ZuSpalte(spalte))) << "column " << spalte << " takes no piece";
    DurchlaufMit(112 + 54 * spalte + 5, 200, 1);
    ASSERT_TRUE(spiel.SteinFaellt());
    fake.calls.erase(fake.calls.begin(),
                     std::find_if(fake.calls.begin(), fake.calls.end(),
                                  [](const Call& c) { return c.kind == Kind::StartSound; }));
    FallAbwarten();
  }

  // The frames of a fall, until the piece has come to rest.
  void FallAbwarten() {
    for (int frame = 0; frame < 1000 && spiel.SteinFaellt(); ++frame) spiel.Schritt();
    ASSERT_FALSE(spiel.SteinFaellt());
  }

  // One frame with the pointer at (x, y) and `clicks` new presses, on top of
  // any the game has not taken yet.
  std::optional<int> DurchlaufMit(int x, int y, int clicks = 0) {
    fake.mouseX = x;
    fake.mouseY = y;
    fake.pendingClicks += clicks;
    return spiel.Schritt();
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
