#include <array>
#include <vector>

#include "Gegnerfall.h"

namespace qw::test {
namespace {

using DoppeldrohungTest = Gegnerfall;
using Flaggen = JeFarbe<std::uint8_t>;

TEST_F(DoppeldrohungTest, SiegDarueber) {
  struct Fall {
    const char* brett;
    int spalte;
    Flaggen flaggen;
  };
  const Fall faelle[] = {
      // Yellow completes row 1 on top of column 3 if its top piece is red.
      {"0000000/0000000/0000000/0000000/2220000/2121000", 3, {0, 0, 1}},
      // Red completes row 1 on top of column 3 without the trial piece.
      {"0000000/0000000/0000000/0000000/1110000/2121000", 3, {0, 1, 0}},
      // ... but yellow's row 0 (made with the pivot turned yellow) comes first
      // in the judge's scan, so red's flag stays clear.
      {"0000000/0000000/0000000/0000000/1110000/2221000", 3, {0, 0, 0}},
  };
  for (const auto& fall : faelle) {
    Stellen(fall.brett, Farbe::Rot);
    const Spielbrett vorher = brett;
    EXPECT_EQ(gegner.SiegDarueber(static_cast<std::uint8_t>(fall.spalte), Farbe::Rot), fall.flaggen)
        << fall.brett;
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << fall.brett;
  }
}

TEST_F(DoppeldrohungTest, SiegDarueberWritesTheValueIntoTheTopPiece) {
  // Top piece in row 5: nothing above, only the write (of the scoring's
  // placeholder, which is neither colour).
  const auto platzhalter = static_cast<Farbe>(77);
  Stellen("2000000/1000000/2000000/1000000/2000000/1000000", Farbe::Rot);
  EXPECT_EQ(gegner.SiegDarueber(0, platzhalter), (Flaggen{0, 0, 0}));
  EXPECT_EQ(brett.Spielfeld()[0][5], platzhalter);
  // A single piece in row 0: tested with row 1 above, then row 0 holds the value.
  Stellen("0000000/0000000/0000000/0000000/0000000/0000100", Farbe::Rot);
  gegner.SiegDarueber(4, Farbe::Leer);
  EXPECT_EQ(brett.Spielfeld()[4][0], Farbe::Leer);
  EXPECT_EQ(brett.Spielfeld()[4][1], Farbe::Leer);
}

TEST_F(DoppeldrohungTest, WorkedCaseStackedPairInAnotherColumn) {
  // Yellow's threats (3,0) and (3,1) are made by the board; the yellow trial
  // piece at (6,0) keeps them and puts no winning cell on top of itself.
  Stellen("0000000/0000000/0000000/1110000/2220000/2220002", Farbe::Rot);
  gegner.Probespalte = 6;
  gegner.DoppeldrohungAbstand = {0, 99, 99};
  gegner.DoppeldrohungSpalte = {0, 4, 4};
  const Spielbrett vorher = brett;
  gegner.DrohungenSammeln(Farbe::Gelb);
  gegner.DoppeldrohungSuchen(Farbe::Gelb);
  EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Gelb], 0);
  EXPECT_EQ(gegner.DoppeldrohungSpalte[Farbe::Gelb], 6);
  EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Rot], 99);
  EXPECT_EQ(gegner.DoppeldrohungSpalte[Farbe::Rot], 4);
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

// Pairs straight from a threat list: (column, distance) per entry.
struct Paarfall {
  std::vector<std::pair<int, int>> liste;
  int abstand;  // 99: no double threat
};

class Paare : public Gegnerfall {
 protected:
  // Red's list as given; red's trial piece on its own in column 6.
  void Suchen(const std::vector<std::pair<int, int>>& liste) {
    Stellen("0000000/0000000/0000000/0000000/0000000/0000001", Farbe::Rot);
    gegner.Probespalte = 6;
    gegner.LetzteDrohung[Farbe::Rot] = static_cast<std::int32_t>(liste.size()) - 1;
    for (std::size_t n = 0; n < liste.size(); ++n) {
      gegner.DrohungSpalte[n][Farbe::Rot] = static_cast<std::uint8_t>(liste[n].first);
      gegner.DrohungAbstand[n][Farbe::Rot] = static_cast<std::uint8_t>(liste[n].second);
    }
    gegner.DoppeldrohungSuchen(Farbe::Rot);
  }
};

TEST_F(Paare, WhichPairsAreDoubleThreats) {
  const Paarfall faelle[] = {
      {{}, 99},
      {{{3, 0}}, 99},
      {{{3, 1}, {3, 1}}, 99},                 // one cell listed twice
      {{{3, 0}, {3, 1}}, 0},                  // stacked, the lower one playable now
      {{{3, 2}, {3, 3}}, 2},                  // stacked above an empty column
      {{{3, 0}, {3, 2}}, 99},                 // two rows apart
      {{{2, 0}, {4, 1}}, 99},                 // different columns, not both playable
      {{{2, 0}, {4, 0}}, 0},                  // different columns, both playable now
      {{{3, 3}, {3, 4}, {1, 2}, {1, 1}}, 1},  // the soonest pair counts
  };
  for (const auto& fall : faelle) {
    gegner.DoppeldrohungAbstand = {0, 99, 99};
    gegner.DoppeldrohungSpalte = {0, 5, 5};
    Suchen(fall.liste);
    EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Rot], fall.abstand) << "list of " << fall.liste.size();
    EXPECT_EQ(gegner.DoppeldrohungSpalte[Farbe::Rot], fall.abstand == 99 ? 5 : 6);
    EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Gelb], 99);
  }
}

TEST_F(Paare, EquallySoonReplacesOnlyAStrictlyBetterColumn) {
  struct Fall {
    std::vector<std::pair<int, int>> liste;
    int bisherAbstand;
    std::int32_t wertBisher, wertNeu;
    int spalte;  // the column recorded afterwards
  };
  const Fall faelle[] = {
      {{{3, 2}, {3, 3}}, 2, 20, 20, 1},  // equal scores: the earlier column stays
      {{{3, 2}, {3, 3}}, 2, 20, 21, 6},  // strictly higher: the later one takes over
      {{{3, 2}, {3, 3}}, 2, 21, 20, 1},
      {{{3, 2}, {3, 3}}, 1, 0, 50, 1},   // the recorded one is sooner: untouched
      {{{3, 0}, {3, 1}}, 0, 20, 19, 1},  // stacked at distance 0: the tie rule holds
      {{{2, 0}, {4, 0}}, 0, 20, 19, 6},  // two columns playable now: no tie rule
  };
  for (const auto& fall : faelle) {
    gegner.DoppeldrohungAbstand[Farbe::Rot] = static_cast<std::uint8_t>(fall.bisherAbstand);
    gegner.DoppeldrohungSpalte[Farbe::Rot] = 1;
    gegner.Spaltenwert[1][0] = fall.wertBisher;
    gegner.Spaltenwert[6][0] = fall.wertNeu;
    Suchen(fall.liste);
    EXPECT_EQ(gegner.DoppeldrohungSpalte[Farbe::Rot], fall.spalte)
        << fall.wertBisher << " vs " << fall.wertNeu;
    EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Rot], fall.bisherAbstand);
  }
}

TEST_F(DoppeldrohungTest, NothingRecordedWhenTheTrialPieceOpensAWinOnTop) {
  struct Fall {
    const char* brett;  // red's trial piece is the top of column 3
  };
  const Fall faelle[] = {
      {"0000000/0000000/0000000/0000000/2220000/1121000"},  // yellow wins on top
      {"0000000/0000000/0000000/0000000/1110000/2121000"},  // red's own line on top
  };
  for (const auto& fall : faelle) {
    Stellen(fall.brett, Farbe::Rot);
    gegner.Probespalte = 3;
    gegner.DoppeldrohungAbstand = {0, 99, 99};
    // A list that would be a double threat of distance 0.
    gegner.LetzteDrohung[Farbe::Rot] = 1;
    gegner.DrohungSpalte[0][Farbe::Rot] = 5;
    gegner.DrohungSpalte[1][Farbe::Rot] = 6;
    gegner.DrohungAbstand[0][Farbe::Rot] = 0;
    gegner.DrohungAbstand[1][Farbe::Rot] = 0;
    gegner.DoppeldrohungSuchen(Farbe::Rot);
    EXPECT_EQ(gegner.DoppeldrohungAbstand[Farbe::Rot], 99) << fall.brett;
  }
}

}  // namespace
}  // namespace qw::test
