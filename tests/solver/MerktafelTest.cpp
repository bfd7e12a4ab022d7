#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver/Merktafel.h"

namespace qw {
namespace {

// Many more keys than the smallest table has slots: whatever it forgets, it
// never answers for one key with another's bounds.
TEST(MerktafelTest, AnswersOnlyForTheKeyItWasGiven) {
  Merktafel tafel(Merktafel::KleinsteBytes);
  std::mt19937_64 zufall(7);
  std::vector<std::uint64_t> schluessel(1'000'000);
  for (auto& s : schluessel) s = zufall() >> 15;  // below 2^49, as the keys are
  const auto untere = [](std::uint64_t s) { return static_cast<int>(s % 43) - 21; };
  for (const std::uint64_t s : schluessel)
    tafel.Merken(s, untere(s), Merktafel::KeineObere, static_cast<int>(s % 7), 5);
  int gefunden = 0;
  for (const std::uint64_t s : schluessel) {
    const Merktafel::Eintrag e = tafel.Nachsehen(s);
    if (e.untere == Merktafel::KeineUntere) continue;
    ++gefunden;
    ASSERT_EQ(e.untere, untere(s)) << s;
    ASSERT_EQ(e.spalte, static_cast<int>(s % 7)) << s;
  }
  EXPECT_GT(gefunden, 100'000);
}

// Bounds for one key narrow each other; a new generation forgets them all.
TEST(MerktafelTest, BoundsNarrowAndAreForgotten) {
  Merktafel tafel(Merktafel::KleinsteBytes);
  const std::uint64_t s = 0x1234'5678'9ABC;
  tafel.Merken(s, -3, Merktafel::KeineObere, Merktafel::KeineSpalte, 2);
  tafel.Merken(s, Merktafel::KeineUntere, 5, 4, 1);
  tafel.Merken(s, -5, 7, Merktafel::KeineSpalte, 1);
  Merktafel::Eintrag e = tafel.Nachsehen(s);
  EXPECT_EQ(e.untere, -3);
  EXPECT_EQ(e.obere, 5);
  EXPECT_EQ(e.spalte, 4);
  tafel.Vergessen();
  e = tafel.Nachsehen(s);
  EXPECT_EQ(e.untere, Merktafel::KeineUntere);
  EXPECT_EQ(e.obere, Merktafel::KeineObere);
}

}  // namespace
}  // namespace qw
