#include "Gegnerfall.h"

namespace qw::test {
namespace {

using SpalteVorschlagenTest = Gegnerfall;

struct Vorschlagsfall {
  const char* brett;
  Farbe amZug;
  int spalte;
  Regel regel;
  const char* warum;
};

TEST_F(SpalteVorschlagenTest, RulesInTheirOrder) {
  const Vorschlagsfall faelle[] = {
      // Red three in column 0, yellow three in column 6: both can win at once.
      {"0000000/0000000/0000000/1000002/1000002/1000002", Farbe::Rot, 0, Regel::EigenerSofortsieg,
       "own win before block"},
      {"0000000/0000000/0000000/1000002/1000002/1000002", Farbe::Gelb, 6, Regel::EigenerSofortsieg,
       "own win before block"},
      // Red wins in column 3 (row 0) and column 6 (on top); column 6 scores
      // higher and so comes earlier in the order: the later one, 3, is kept.
      {"0000000/0000000/0000000/0000001/0000001/1110221", Farbe::Rot, 3, Regel::EigenerSofortsieg,
       "last win in the order"},
      // Only yellow can win: red blocks it even though red could make a
      // double threat with column 3 or 0.
      {"0000000/0000000/0000000/0000002/0000002/0110002", Farbe::Rot, 6, Regel::GegnerSofortsiegBlocken,
       "block"},
      // Yellow makes two playable threats by dropping into column 3.
      {"0000000/0000000/0000000/0000000/0000000/0220000", Farbe::Gelb, 3, Regel::EigeneDoppeldrohung,
       "own double threat"},
      {"0000000/0000000/0000000/0000000/0000000/0220000", Farbe::Rot, 3, Regel::GegnerDoppeldrohungBlocken,
       "take the other side's double-threat column"},
  };
  for (const auto& fall : faelle) {
    Stellen(fall.brett, fall.amZug);
    const Spielbrett vorher = brett;
    EXPECT_EQ(gegner.SpalteVorschlagen(), fall.spalte) << fall.warum << ": " << fall.brett;
    EXPECT_EQ(gegner.Tafeln().LetzteRegel, fall.regel) << fall.warum;
    EXPECT_EQ(brett.Gegenspieler(), AndereFarbe(fall.amZug));
    EXPECT_TRUE(GleicheStellung(brett, vorher)) << fall.warum;
  }
}

TEST_F(SpalteVorschlagenTest, TablesDescribeThePosition) {
  Stellen("0000000/0000000/0000000/0000000/0000000/0220000", Farbe::Rot);
  gegner.SpalteVorschlagen();
  EXPECT_EQ(gegner.Tafeln().Sofortsieg, (JeFarbe<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 0);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungSpalte[Farbe::Gelb], 3);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], 99);
  EXPECT_EQ(gegner.Tafeln().Landezeile, (Landezeilen{0, 1, 1, 0, 0, 0, 0}));

  // An immediate win stops before the evaluation; distances read "none".
  Stellen("0000000/0000000/0000000/0000002/0000002/0110002", Farbe::Rot);
  gegner.SpalteVorschlagen();
  EXPECT_EQ(gegner.Tafeln().Sofortsieg, (JeFarbe<std::uint8_t>{0, 0, 1}));
  EXPECT_EQ(gegner.Tafeln().Gewinnspalte[Farbe::Gelb], 6);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], 99);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 99);
}

TEST_F(SpalteVorschlagenTest, OwnDoubleThreatLaterThanTheOthersFallsBack) {
  // Red could make a double threat of distance 1 with column 1, yellow one of
  // distance 0 with column 2: red takes the fallback, the better of 2 and 3.
  Stellen("0000000/0000000/0000120/0010210/2011221/1221122", Farbe::Rot);
  const auto zustand = gegner.Zufallsquelle().Zustand();
  EXPECT_EQ(gegner.SpalteVorschlagen(), 2);
  EXPECT_EQ(gegner.Tafeln().LetzteRegel, Regel::AusweichNachDoppeldrohung);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], 1);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungSpalte[Farbe::Rot], 1);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 0);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungSpalte[Farbe::Gelb], 2);
  EXPECT_NE(gegner.Zufallsquelle().Zustand(), zustand);
}

TEST_F(SpalteVorschlagenTest, ExclusionsBindOnlyTheSideBeingChosenFor) {
  // Every column excluded, red is the side being chosen for and to move:
  // nothing is evaluated, so yellow's double threat goes unseen, and the
  // fallback takes the first column of the order (all keys equal: 6 first).
  Stellen("0000000/0000000/0000000/0000000/0000000/0220000", Farbe::Rot);
  gegner.SperrenSetzen(Farbe::Rot, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(gegner.SpalteVorschlagen(), 6);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 99);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Rot], 99);

  // Chosen for yellow, red to move: the excluded columns are evaluated.
  gegner.SperrenSetzen(Farbe::Gelb, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(gegner.SpalteVorschlagen(), 3);
  EXPECT_EQ(gegner.Tafeln().DoppeldrohungAbstand[Farbe::Gelb], 0);

  // ... but the fallback still passes over them: 3 and 4 head the order.
  Stellen("0000000/0000000/0000000/0000000/0000000/0000000", Farbe::Rot);
  gegner.SperrenSetzen(Farbe::Gelb, {0, 0, 0, 1, 1, 0, 0});
  EXPECT_EQ(gegner.SpalteVorschlagen(), 2);
  EXPECT_EQ(gegner.Tafeln().Spaltenfolge[0], 3);
}

TEST_F(SpalteVorschlagenTest, AusweichspalteDrawsOnEveryCall) {
  // The first draws of a fresh generator are 0, 0, 1.
  struct Fall {
    const char* brett;
    Spaltensperren sperre;
    int vorherZiehen;  // draws made before the call
    int spalte;
  };
  // The empty board's order is 3 4 2 5 1 6 0; with columns 0 and 1 full it
  // still begins with 3.
  const char* leer = "0000000/0000000/0000000/0000000/0000000/0000000";
  const char* voll16 = "2200000/1100000/2200000/1100000/2200000/1100000";  // columns 0 and 1 full
  const Fall faelle[] = {
      {leer, {0, 0, 0, 0, 0, 0, 0}, 0, 3},  // random pick 0: the head of the order
      {leer, {0, 0, 0, 0, 0, 0, 0}, 2, 4},  // random pick 1: the second
      {leer, {0, 0, 0, 1, 0, 0, 0}, 0, 4},  // the pick is excluded: first free one
      {leer, {1, 1, 1, 1, 1, 1, 0}, 2, 6},
      {voll16, {0, 0, 1, 1, 1, 1, 1}, 0, 3},  // all non-full excluded: first non-full
  };
  for (const auto& fall : faelle) {
    Gegner frisch(brett);
    Stellen(fall.brett, Farbe::Rot);
    // Binding yellow, so the scoring leaves the excluded columns in their place.
    frisch.SperrenSetzen(Farbe::Gelb, fall.sperre);
    frisch.SpaltenBewerten();
    for (int i = 0; i < fall.vorherZiehen; ++i) frisch.Ausweichspalte();
    Zufall erwartet = frisch.Zufallsquelle();
    erwartet.Zahl(0, 1);
    EXPECT_EQ(frisch.Ausweichspalte(), fall.spalte)
        << fall.brett << " after " << fall.vorherZiehen << " draws";
    EXPECT_EQ(frisch.Zufallsquelle().Zustand(), erwartet.Zustand());
  }

  // A full board: no column, and the number is drawn all the same.
  Stellen("2121212/1212121/2121212/2121212/1212121/2121212", Farbe::Rot);
  Zufall erwartet = gegner.Zufallsquelle();
  erwartet.Zahl(0, 1);
  EXPECT_EQ(gegner.Ausweichspalte(), KeineSpalte);
  EXPECT_EQ(gegner.Zufallsquelle().Zustand(), erwartet.Zustand());
}

}  // namespace
}  // namespace qw::test
