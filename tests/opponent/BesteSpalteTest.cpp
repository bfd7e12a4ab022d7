#include <string>
#include <vector>

#include "Gegnerfall.h"

namespace qw::test {
namespace {

using BesteSpalteTest = Gegnerfall;

TEST_F(BesteSpalteTest, AtMostTwoPiecesGiveTheMiddleWithoutWork) {
  for (const char* zuege : {"", "0", "3", "06", "33"}) {
    brett = BrettNachZuegen(zuege);
    gegner.SperrenSetzen(Farbe::Gelb, {0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(gegner.BesteSpalte(), 3) << zuege;
    EXPECT_EQ(gegner.Zufallsquelle().Zustand(), 4660u) << "no random draw";
    EXPECT_EQ(gegner.Tafeln().Ausgangsspieler, Farbe::Gelb);
    EXPECT_EQ(gegner.Tafeln().Spaltensperre[1], 1);
    EXPECT_EQ(gegner.Tafeln().LetzteRegel, Regel::Keine) << "the proposer was not asked";
  }
}

TEST_F(BesteSpalteTest, OneEmptyCellIsTheAnswer) {
  Stellen("0221212/1112221/1211122/2122112/1121221/1122122", Farbe::Rot);
  EXPECT_EQ(gegner.BesteSpalte(), 0);
}

TEST_F(BesteSpalteTest, FullBoardIsReportedAndNoColumnReturned) {
  std::vector<std::string> meldungen;
  Gegner gemeldet(brett, [&](const std::string& meldung) { meldungen.push_back(meldung); });
  Stellen("2121212/1212121/2121212/2121212/1212121/2121212", Farbe::Rot);
  const Spielbrett vorher = brett;
  EXPECT_EQ(gemeldet.BesteSpalte(), KeineSpalte);
  EXPECT_EQ(meldungen, std::vector<std::string>{
                           "Das Feld ist voll! Der Aufruf von 'BesteSpalte()' ist falsch! Programmende!"});
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

TEST_F(BesteSpalteTest, TwoEmptyCellsAskTheProposerWithTheOldExclusions) {
  // Empty cells at the top of columns 0 and 6; the fresh random pick heads the
  // order, which is 6 then 0.
  const char* zwei = "0221210/1112221/1211122/2122112/1121221/1122122";
  Stellen(zwei, Farbe::Gelb);
  EXPECT_EQ(gegner.BesteSpalte(), 6);

  // An exclusion left by an earlier candidate test for yellow still counts.
  Gegner spaeter(brett);
  spaeter.SperrenSetzen(Farbe::Gelb, {0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(spaeter.BesteSpalte(), 0);
  EXPECT_EQ(spaeter.Tafeln().Ausgangsspieler, Farbe::Gelb);
  EXPECT_EQ(spaeter.Tafeln().Spaltensperre, (Spaltensperren{0, 0, 0, 0, 0, 0, 1}));
}

struct Testfall {
  const char* brett;
  Farbe amZug;
  std::vector<std::pair<int, Urteil>> urteile;
  int spalte;
  const char* warum;
};

TEST_F(BesteSpalteTest, CandidateTests) {
  using enum Urteil;
  const Testfall faelle[] = {
      {"0000000/0000000/0000000/1000002/1000002/1000002",
       Farbe::Rot,
       {{0, SofortsiegAmStart}},
       0,
       "own four at the root"},
      {"0000000/0000000/0000000/0000002/0000002/0110002",
       Farbe::Rot,
       {{6, SofortsiegAmStart}},
       6,
       "block at the root"},
      {"0000000/0000000/0000000/0000002/0100002/1102001",
       Farbe::Gelb,
       {{3, VerworfenGegnerSofortsieg}, {1, AngenommenEigeneDoppeldrohung}},
       1,
       "the first candidate lets red complete four later in the line"},
      {"0000000/0000000/0000120/0010210/2011221/1221122",
       Farbe::Rot,
       {{2, AngenommenEigeneDoppeldrohung}},
       2,
       "red gets a double threat in the line, yellow none"},
      // Three empty cells: an odd budget ends on the chooser's own proposal.
      {"0222122/0211221/0122122/1211211/2112112/1211211",
       Farbe::Gelb,
       {{0, AngenommenEigenerSofortsieg}},
       0,
       "yellow completes four with the last empty cell"},
      {"0102210/2211121/1122111/2211222/2112121/2221211",
       Farbe::Gelb,
       {{6, VerworfenRemis}, {2, VerworfenRemis}, {0, VerworfenRemis}},
       0,
       "all draws: the last draw move"},
      {"2101210/1222120/2211221/1122112/2211221/1122112",
       Farbe::Rot,
       {{6, VerworfenGegnerSofortsieg}, {2, VerworfenRemis}},
       2,
       "the draw move after a losing one"},
      // Every candidate rejected, no draw move: the first non-full column of
      // the order that the last proposal inside the last line left.
      {"1010000/2020000/2010010/2020022/1112012/1122121",
       Farbe::Rot,
       {{6, VerworfenGegnerDoppeldrohung},
        {3, VerworfenGegnerDoppeldrohung},
        {4, VerworfenGegnerDoppeldrohung},
        {5, VerworfenGegnerDoppeldrohung},
        {1, VerworfenGegnerSofortsieg}},
       3,
       "final fallback"},
  };
  for (const auto& fall : faelle) {
    Gegner frisch(brett);
    Urteilsprotokoll protokoll;
    frisch.BeobachterSetzen(&protokoll);
    Stellen(fall.brett, fall.amZug);
    const Spielbrett vorher = brett;
    EXPECT_EQ(frisch.BesteSpalte(), fall.spalte) << fall.warum;
    EXPECT_EQ(protokoll.urteile, fall.urteile) << fall.warum;
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << fall.warum;
    EXPECT_EQ(frisch.Tafeln().Ausgangsspieler, fall.amZug);
    // Excluded: exactly the full columns and the rejected candidates.
    for (const Spalte c : AlleSpalten) {
      bool verworfen = false;
      for (const auto& [kandidat, urteil] : fall.urteile) {
        verworfen = verworfen || (kandidat == c && urteil >= VerworfenGegnerSofortsieg);
      }
      EXPECT_EQ(frisch.Tafeln().Spaltensperre[c], (brett.SpalteVoll(c) || verworfen) ? 1 : 0)
          << fall.warum << ", column " << c;
    }
  }
}

// Whatever ends a line early, its trial pieces come off the board: here an
// observer that throws at every depth of the line in turn.
TEST_F(BesteSpalteTest, AnExceptionInsideTheLineLeavesTheBoardAsItWas) {
  struct Abbruch {};
  struct AbbruchBei : Beobachter {
    explicit AbbruchBei(int zug) : zug_(zug) {}
    void Vorschlag(const Gegner&, int zug, Spalte) override {
      if (zug == zug_) throw Abbruch{};
    }
    int zug_;
  };
  for (int zug = 1; zug <= 6; ++zug) {
    brett = BrettNachZuegen("332433");  // quiet: the first line gets past six proposals
    const Spielbrett vorher = brett;
    AbbruchBei abbruch(zug);
    gegner.BeobachterSetzen(&abbruch);
    EXPECT_THROW(gegner.BesteSpalte(), Abbruch) << "the line reaches proposal " << zug;
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << "thrown at proposal " << zug;
  }
}

}  // namespace
}  // namespace qw::test
