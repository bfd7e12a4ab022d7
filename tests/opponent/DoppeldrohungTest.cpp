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
    EXPECT_EQ(gegner.SiegDarueber(ZuSpalte(fall.spalte), Farbe::Rot), fall.flaggen) << fall.brett;
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << fall.brett;
  }
}

TEST_F(DoppeldrohungTest, SiegDarueberWritesTheValueIntoTheTopPiece) {
  // Top piece in row 5: nothing above, only the write (of the scoring's
  // placeholder, which is neither colour).
  const auto platzhalter = static_cast<Farbe>(77);
  Stellen("2000000/1000000/2000000/1000000/2000000/1000000", Farbe::Rot);
  EXPECT_EQ(gegner.SiegDarueber(ZuSpalte(0), platzhalter), (Flaggen{0, 0, 0}));
  EXPECT_EQ(brett.Spielfeld()[0][5], platzhalter);
  // A single piece in row 0: tested with row 1 above, then row 0 holds the value.
  Stellen("0000000/0000000/0000000/0000000/0000000/0000100", Farbe::Rot);
  gegner.SiegDarueber(ZuSpalte(4), Farbe::Leer);
  EXPECT_EQ(brett.Spielfeld()[4][0], Farbe::Leer);
  EXPECT_EQ(brett.Spielfeld()[4][1], Farbe::Leer);
}

TEST_F(DoppeldrohungTest, WorkedCaseStackedPairInAnotherColumn) {
  // Yellow's threats (3,0) and (3,1) are made by the board; the yellow trial
  // piece at (6,0) keeps them and puts no winning cell on top of itself.
  Stellen("0000000/0000000/0000000/1110000/2220000/2220002", Farbe::Rot);
  gegner.DoppeldrohungenZuruecksetzen();
  const Gegnertafeln tafelnVorher = gegner.Tafeln();
  const Spielbrett vorher = brett;
  gegner.DoppeldrohungSuchen(ZuSpalte(6), Farbe::Gelb, gegner.DrohungenSammeln(Farbe::Gelb));
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 0);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungSpalte[Farbe::Gelb], 6);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], KeineDoppeldrohung);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungSpalte[Farbe::Rot], tafelnVorher.DoppeldrohungSpalte[Farbe::Rot]);
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

// A threat list straight from (column, distance) pairs, for lists no small
// board makes as plainly.
using Paarliste = std::vector<std::pair<int, int>>;

Drohungsliste ListeAus(const Paarliste& paare) {
  Drohungsliste liste;
  for (const auto& [spalte, abstand] : paare) {
    liste.Hinzu({ZuSpalte(spalte), 0, static_cast<std::uint8_t>(abstand)});
  }
  return liste;
}

TEST_F(DoppeldrohungTest, WhichPairsAreDoubleThreats) {
  struct Fall {
    Paarliste liste;
    int abstand;  // 99: no double threat
  };
  const Fall faelle[] = {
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
  // Red's trial piece on its own in column 6.
  Stellen("0000000/0000000/0000000/0000000/0000000/0000001", Farbe::Rot);
  for (const auto& fall : faelle) {
    Gegner frisch(brett);  // records column 0 until a double threat is found
    frisch.DoppeldrohungenZuruecksetzen();
    frisch.DoppeldrohungSuchen(ZuSpalte(6), Farbe::Rot, ListeAus(fall.liste));
    EXPECT_EQ(frisch.Tafeln().DoppeldrohungAbstand[Farbe::Rot], fall.abstand)
        << "list of " << fall.liste.size();
    EXPECT_EQ(frisch.Tafeln().DoppeldrohungSpalte[Farbe::Rot], fall.abstand == 99 ? 0 : 6);
    EXPECT_EQ(frisch.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 99);
  }
}

TEST_F(DoppeldrohungTest, EquallySoonReplacesOnlyAStrictlyBetterColumn) {
  // Column 1 records first; the later column then meets that record. The
  // scores are the empty board's sums: column 0 has 18, 1 has 20, 3 has 30
  // and 5 has 20.
  struct Fall {
    Paarliste bisher;  // column 1's list, which makes the record
    int spalte;        // the later trial column
    Paarliste liste;   // its list
    int erwartet;      // the column recorded afterwards
    int abstand;
  };
  const Fall faelle[] = {
      {{{3, 2}, {3, 3}}, 5, {{3, 2}, {3, 3}}, 1, 2},  // equal scores: the earlier column stays
      {{{3, 2}, {3, 3}}, 3, {{3, 2}, {3, 3}}, 3, 2},  // strictly higher: the later one takes over
      {{{3, 2}, {3, 3}}, 0, {{3, 2}, {3, 3}}, 1, 2},
      {{{3, 1}, {3, 2}}, 3, {{3, 2}, {3, 3}}, 1, 1},  // the recorded one is sooner: untouched
      {{{3, 0}, {3, 1}}, 0, {{3, 0}, {3, 1}}, 1, 0},  // stacked at distance 0: the tie rule holds
      {{{3, 0}, {3, 1}}, 0, {{2, 0}, {4, 0}}, 0, 0},  // two columns playable now: no tie rule
  };
  for (const auto& fall : faelle) {
    Gegner frisch(brett);
    Stellen("0000000/0000000/0000000/0000000/0000000/0000000", Farbe::Rot);
    frisch.SpaltenBewerten();
    // Red's trial pieces in both columns; neither puts a winning cell on top.
    Feld feld = {};
    feld[1][0] = Farbe::Rot;
    feld[fall.spalte][0] = Farbe::Rot;
    brett.Aufstellen(feld, Farbe::Rot);
    frisch.DoppeldrohungenZuruecksetzen();
    frisch.DoppeldrohungSuchen(ZuSpalte(1), Farbe::Rot, ListeAus(fall.bisher));
    frisch.DoppeldrohungSuchen(ZuSpalte(fall.spalte), Farbe::Rot, ListeAus(fall.liste));
    EXPECT_EQ(frisch.Tafeln().DoppeldrohungSpalte[Farbe::Rot], fall.erwartet)
        << "later column " << fall.spalte;
    EXPECT_EQ(frisch.Tafeln().DoppeldrohungAbstand[Farbe::Rot], fall.abstand)
        << "later column " << fall.spalte;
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
    gegner.DoppeldrohungenZuruecksetzen();
    // A list that would be a double threat of distance 0.
    gegner.DoppeldrohungSuchen(ZuSpalte(3), Farbe::Rot, ListeAus({{5, 0}, {6, 0}}));
    EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], 99) << fall.brett;
  }
}

}  // namespace
}  // namespace qw::test
