#include <gtest/gtest.h>

#include <cstring>
#include <optional>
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
    [](const auto& fall) { return fall.param.name; });

// A real move: the row the board gives with it, where the piece rests, and
// that the other side moves next.
struct EinwerfenFall {
  const char* name;
  const char* brett;
  Farbe amZug;
  int spalte;
  int zeile;  // where the piece comes to rest
};

void PrintTo(const EinwerfenFall& fall, std::ostream* os) {
  *os << fall.name;
}

class EinwerfenTest : public ::testing::TestWithParam<EinwerfenFall> {};

TEST_P(EinwerfenTest, RestsAboveTheTopmostPieceAndHandsTheMoveOver) {
  const EinwerfenFall& fall = GetParam();
  Spielbrett brett = test::BrettAus(fall.brett, fall.amZug);
  Feld erwartet;
  std::memcpy(erwartet, brett.Spielfeld(), sizeof(Feld));
  erwartet[fall.spalte][fall.zeile] = fall.amZug;

  const std::optional<Zug> zug = brett.ZugIn(ZuSpalte(fall.spalte));
  ASSERT_TRUE(zug);
  EXPECT_EQ(zug->spalte, fall.spalte);
  EXPECT_EQ(zug->zeile, fall.zeile);
  brett.Einwerfen(*zug);
  EXPECT_EQ(0, std::memcmp(brett.Spielfeld(), erwartet, sizeof(Feld)));
  EXPECT_EQ(brett.SpielerAmZug(), AndereFarbe(fall.amZug));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinwerfenTest,
    ::testing::Values(
        EinwerfenFall{"leere_spalte", "0000000/0000000/0000000/0000000/0000000/0000000", Farbe::Rot, 3, 0},
        EinwerfenFall{"gelb_auf_rot", "0000000/0000000/0000000/0000000/0000000/0001000", Farbe::Gelb, 3, 1},
        EinwerfenFall{"oberste_zeile", "0000000/0200000/0100000/0200000/0100000/0200000", Farbe::Rot, 1, 5},
        // Above a gap (only a loaded file makes one) the piece
        // rests on the topmost piece, as the falling piece shows.
        EinwerfenFall{"ueber_luecke", "0000000/0000000/0000000/0100000/0200000/0000000", Farbe::Gelb, 1, 3}),
    [](const auto& fall) { return fall.param.name; });

// A column off the board or a full one has no move: a move into it would be
// written outside the board.
struct VerweigertFall {
  const char* name;
  const char* brett;
  int spalte;
};

void PrintTo(const VerweigertFall& fall, std::ostream* os) {
  *os << fall.name;
}

class ZugVerweigertTest : public ::testing::TestWithParam<VerweigertFall> {};

TEST_P(ZugVerweigertTest, GivesNoMove) {
  const VerweigertFall& fall = GetParam();
  EXPECT_FALSE(test::BrettAus(fall.brett).ZugIn(ZuSpalte(fall.spalte)).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZugVerweigertTest,
    ::testing::Values(
        VerweigertFall{"links_vom_brett", "0000000/0000000/0000000/0000000/0000000/0000000", -1},
        VerweigertFall{"rechts_vom_brett", "0000000/0000000/0000000/0000000/0000000/0000000", Spaltenzahl},
        VerweigertFall{"volle_spalte", "1000000/2000000/1000000/2000000/1000000/2000000", 0}),
    [](const auto& fall) { return fall.param.name; });

TEST(SpielfeldLeerenTest, EmptiesEveryCellAndKeepsTheSideToMove) {
  Spielbrett brett = test::BrettAus("1212121/1212121/2121212/1212121/2121212/1212121", Farbe::Gelb);
  brett.GegenspielerBestimmen();
  brett.SpielfeldLeeren();
  EXPECT_EQ(brett.AnzahlFreieFelder(), 42);
  for (const auto& spalte : brett.Spielfeld()) {
    for (auto zelle : spalte) EXPECT_EQ(zelle, Farbe::Leer);
  }
  EXPECT_EQ(brett.SpielerAmZug(), Farbe::Gelb);
  EXPECT_EQ(brett.Gegenspieler(), Farbe::Rot);
}

TEST(SpielbrettTest, CellLayoutIsColumnMajorWithRowInner) {
  // The opponent and the position files rely on [spalte][zeile], row 0 at the bottom.
  Spielbrett brett = test::BrettAus("0000002/0000000/0000000/0000000/0000000/1000000");
  const auto* bytes = &brett.Spielfeld()[0][0];
  EXPECT_EQ(bytes[0 * 6 + 0], Farbe::Rot);
  EXPECT_EQ(bytes[6 * 6 + 5], Farbe::Gelb);
}

}  // namespace
}  // namespace qw
