#include <ostream>
#include <vector>

#include "Gegnerfall.h"

namespace qw::test {
namespace {

using DrohungenTest = Gegnerfall;

// An entry as a table row writes it.
struct Eintrag {
  int spalte, zeile, abstand;
  bool operator==(const Eintrag&) const = default;
};

std::ostream& operator<<(std::ostream& aus, const Eintrag& e) {
  return aus << "(" << e.spalte << "," << e.zeile << " d" << e.abstand << ")";
}

std::vector<Eintrag> Eintraege(const Drohungsliste& liste) {
  std::vector<Eintrag> eintraege;
  for (int n = 0; n < liste.anzahl; ++n) {
    const Drohung& d = liste.eintraege[n];
    eintraege.push_back({d.spalte, d.zeile, d.abstand});
  }
  return eintraege;
}

struct Listenfall {
  const char* brett;
  std::vector<Eintrag> rot;
  std::vector<Eintrag> gelb;
};

TEST_F(DrohungenTest, ListsInScanOrderWithDistances) {
  const Listenfall faelle[] = {
      {"0000000/0000000/0000000/0000000/0000000/0000000", {}, {}},
      // One cell completing two windows is listed twice.
      {"0000000/0000000/0000000/0000000/0000000/1110100", {{3, 0, 0}, {3, 0, 0}}, {}},
      // Vertical: the cell on top, found in the vertical pass.
      {"0000000/0000000/0000000/0010000/0010000/0010000", {{2, 3, 0}}, {}},
      // Distances count the empty cells below the threat in its column.
      {"0000000/0000000/0000000/1110000/2220000/2220000", {{3, 2, 2}}, {{3, 0, 0}, {3, 1, 1}}},
      // Four already in a line is no threat (only the next window gives one);
      // a foreign piece in the window spoils it.
      {"0000000/0000000/0000000/0000000/0000000/1111000", {{4, 0, 0}}, {}},
      {"0000000/0000000/0000000/0000000/0000000/1121000", {}, {}},
      // Diagonals rising to the right, then their mirror images rising to the
      // left; a diagonal threat high above an empty column is 3 cells away.
      {"0000000/0000000/0000000/0012000/0122000/1221000", {{3, 3, 0}}, {{4, 3, 3}}},
      {"0000000/0000000/0000000/0002100/0002210/0001221", {{3, 3, 0}}, {{2, 3, 3}}},
  };
  for (const auto& fall : faelle) {
    Stellen(fall.brett, Farbe::Rot);
    const Spielbrett vorher = brett;
    EXPECT_EQ(Eintraege(gegner.DrohungenSammeln(Farbe::Rot)), fall.rot) << fall.brett;
    EXPECT_EQ(Eintraege(gegner.DrohungenSammeln(Farbe::Gelb)), fall.gelb) << fall.brett;
    EXPECT_TRUE(GleicheStellung(brett, vorher));
  }
}

TEST_F(DrohungenTest, LeereZellenDarunter) {
  Stellen("0000000/0000000/0000000/0000000/0100000/0110000", Farbe::Rot);
  struct Fall {
    int spalte, zeile, leer;
  };
  const Fall faelle[] = {
      {0, 0, 0}, {0, 5, 5}, {0, 3, 3},  // empty column: the row itself
      {1, 1, 0},                        // an occupied cell
      {1, 2, 0}, {1, 5, 3},             // above two pieces
      {2, 0, 0}, {2, 4, 3},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(gegner.LeereZellenDarunter(ZuSpalte(fall.spalte), fall.zeile), fall.leer)
        << fall.spalte << "," << fall.zeile;
  }
}

}  // namespace
}  // namespace qw::test
