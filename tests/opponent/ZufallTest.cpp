/*
 * Checks that a newly made generator repeats a known sequence, stays within its bounds, both
 * included, and moves its state on by a fixed amount per draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "opponent/Zufall.h"

namespace qw {
namespace {

std::vector<int> Ziehungen(int lo, int hi, int anzahl) {
  Zufall zufall;
  std::vector<int> zahlen;
  for (int i = 0; i < anzahl; ++i) zahlen.push_back(zufall.Zahl(lo, hi));
  return zahlen;
}

TEST(ZufallTest, EveryRunDrawsTheSameSequence) {
  EXPECT_EQ(Ziehungen(0, 1, 10), (std::vector<int>{0, 0, 1, 0, 1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(Ziehungen(1, 6, 10), (std::vector<int>{3, 2, 5, 1, 4, 2, 5, 3, 3, 4}));
}

TEST(ZufallTest, StaysInRangeAndTakesTwoStepsPerDraw) {
  Zufall zufall;
  EXPECT_EQ(zufall.Zustand(), 4660u);
  zufall.Zahl(0, 1);
  // One draw multiplies by 48271 modulo 2147483647 twice; the ull factor keeps the second product,
  // far beyond 32 bits, from overflowing.
  EXPECT_EQ(zufall.Zustand(), (4660ull * 48271 % 2147483647) * 48271 % 2147483647);
  for (int i = 0; i < 10000; ++i) {
    const int zahl = zufall.Zahl(-3, 1000000);
    ASSERT_GE(zahl, -3);
    ASSERT_LE(zahl, 1000000);
  }
}

}  // namespace
}  // namespace qw
