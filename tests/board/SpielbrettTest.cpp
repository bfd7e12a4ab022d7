#include <gtest/gtest.h>

#include <ostream>

#include "Brettbau.h"

namespace qw {
namespace {

struct FreieFelderFall {
  const char* name;
  const char* brett;
  int erwartet;
};

// Test names show the case name rather than the bytes of the struct.
void PrintTo(const FreieFelderFall& fall, std::ostream* os) {
  *os << fall.name;
}

class AnzahlFreieFelderTest : public ::testing::TestWithParam<FreieFelderFall> {};

TEST_P(AnzahlFreieFelderTest, CountsFromTheBottomUpToTheFirstGap) {
  EXPECT_EQ(test::BrettAus(GetParam().brett).AnzahlFreieFelder(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnzahlFreieFelderTest,
    ::testing::Values(FreieFelderFall{"leer", "0000000/0000000/0000000/0000000/0000000/0000000", 42},
                      FreieFelderFall{"voll", "1122112/1122112/2211221/1122112/2211221/2211221", 0},
                      FreieFelderFall{"aussen", "0000000/0000000/0000000/0000000/0000000/1000002", 40},
                      // Pieces in rows 1 and 2 above an empty row 0 are not counted at all.
                      FreieFelderFall{"luecke", "0000000/0000000/0000000/0010000/0010000/0000000", 42},
                      FreieFelderFall{"luecke_hoeher", "0000000/0000000/1000000/0000000/2000000/1000000",
                                      40}),
    [](const auto& info) { return info.param.name; });

TEST(SpielfeldLeerenTest, EmptiesEveryCellAndKeepsTheSideToMove) {
  Spielbrett brett = test::BrettAus("1212121/1212121/2121212/1212121/2121212/1212121", Gelb);
  brett.Gegenspieler = Rot;
  brett.SpielfeldLeeren();
  EXPECT_EQ(brett.AnzahlFreieFelder(), 42);
  for (const auto& spalte : brett.Spielfeld) {
    for (auto zelle : spalte) EXPECT_EQ(zelle, Leer);
  }
  EXPECT_EQ(brett.SpielerAmZug, Gelb);
  EXPECT_EQ(brett.Gegenspieler, Rot);
}

TEST(SpielbrettTest, CellLayoutIsColumnMajorWithRowInner) {
  // The opponent and the position files rely on [spalte][zeile], row 0 at the bottom.
  Spielbrett brett = test::BrettAus("0000002/0000000/0000000/0000000/0000000/1000000");
  const auto* bytes = &brett.Spielfeld[0][0];
  EXPECT_EQ(bytes[0 * 6 + 0], Rot);
  EXPECT_EQ(bytes[6 * 6 + 5], Gelb);
  EXPECT_EQ(sizeof(brett.Spielfeld), 42u);
}

}  // namespace
}  // namespace qw
