#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "solver/Aufstellung.h"
#include "solver/Loeser.h"
#include "solver/Partiebeurteilung.h"

namespace qw {
namespace {

constexpr std::size_t TestTafel = std::size_t{4} << 20;

TEST(PartiebeurteilungTest, AMoveThrowsAwayAWinOrADrawOnly) {
  struct Fall {
    int vorher, gespielt;
    Verlust verlust;
  };
  for (const Fall fall :
       {Fall{5, 5, Verlust::Keiner}, Fall{5, 0, Verlust::Sieg}, Fall{5, -3, Verlust::Sieg},
        Fall{0, 0, Verlust::Keiner}, Fall{0, -2, Verlust::Remis}, Fall{-4, -9, Verlust::Keiner}}) {
    EXPECT_EQ(Verschenkt(fall.vorher, fall.gespielt), fall.verlust) << fall.vorher << " -> " << fall.gespielt;
  }
}

// "Rot gewinnt in drei Zuegen" (Beispiel-Situationen): red wins in column 6
// and plays 1; yellow wins with its next two pieces. As the tool's review
// prints it, and each position solved is told, one after the other.
TEST(PartiebeurteilungTest, JudgesEachMoveAndTellsOfEachSolvedPosition) {
  Feld feld{};
  const char* zeilen[] = {"0022110", "0022110", "0000100", "0000200"};  // row 0 first
  for (int zeile = 0; zeile < 4; ++zeile)
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
      feld[spalte][zeile] = static_cast<Farbe>(zeilen[zeile][spalte] - '0');
  const Partie partie = PartieLesen(feld, Farbe::Rot, "1412");
  ASSERT_EQ(partie.fehler, "");
  Loeser loeser(TestTafel);
  std::vector<std::pair<std::size_t, std::size_t>> gehoert;
  const std::vector<Zugurteil> urteile = PartieBeurteilen(
      loeser, partie, [&](std::size_t geloest, std::size_t alle) { gehoert.emplace_back(geloest, alle); });
  ASSERT_EQ(urteile.size(), 4u);
  const int erwartet[4][2] = {{14, -15}, {15, 15}, {-15, -15}, {15, 15}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(urteile[i].bester, erwartet[i][0]) << "move " << i + 1;
    EXPECT_EQ(urteile[i].gespielt, erwartet[i][1]) << "move " << i + 1;
    EXPECT_EQ(urteile[i].verlust, i == 0 ? Verlust::Sieg : Verlust::Keiner) << "move " << i + 1;
  }
  // The last move wins: the position after it needs no search.
  const std::vector<std::pair<std::size_t, std::size_t>> jede = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
  EXPECT_EQ(gehoert, jede);
}

}  // namespace
}  // namespace qw
