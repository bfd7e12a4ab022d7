/*
 * Pins down how Spielbrett handles trial pieces: where one lands, whose colour it takes, and how
 * it comes off again. A trial fill changes cells but not the side to move, so a caller switches
 * sides itself and takes the pieces back by saving before and restoring after. Boards are compared
 * cell by cell with memcmp over the whole Feld.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Brettbau.h"
#include "board/Laufzeitfehler.h"

namespace qw {
namespace {

TEST(EinwurfzeilenTest, NamesTheRowAboveTheTopmostPiece) {
  EXPECT_EQ(Spielbrett{}.Einwurfzeilen(), (Landezeilen{0, 0, 0, 0, 0, 0, 0}));
  // Column 2 holds three pieces, column 4 is full.
  const Spielbrett brett = test::BrettAus("0000100/0000200/0000100/0010200/0020100/0010200");
  // Column 2 has pieces in rows 0 to 2, so its next row is 3; a full column gives -1, which must
  // not be used as a row index.
  EXPECT_EQ(brett.Einwurfzeilen(), (Landezeilen{0, 0, 3, 0, -1, 0, 0}));
}

TEST(ProbezuegeTest, GapIsJumpedByEinwurfzeilenButFilledBySpalteprobeweisefuellen) {
  // Column 3 holds pieces in rows 1 and 2 above an empty row 0.
  Spielbrett brett = test::BrettAus("0000000/0000000/0000000/0001000/0002000/0000000");
  // The two methods disagree only over a gap: this one looks above the topmost piece (row 2, so
  // 3), while the fill below takes the lowest empty cell, row 0.
  EXPECT_EQ(brett.Einwurfzeilen()[3], 3);
  brett.Spalteprobeweisefuellen(ZuSpalte(3));
  EXPECT_EQ(brett.Spielfeld()[3][0], Farbe::Rot);
  EXPECT_EQ(brett.Spielfeld()[3][3], Farbe::Leer);
}

TEST(ProbezuegeTest, FillsWithTheSideToMoveWithoutSwitching) {
  Spielbrett brett = test::BrettAus("0000000/0000000/0000000/0000000/0000000/0000000", Farbe::Gelb);
  brett.Spalteprobeweisefuellen(ZuSpalte(5));
  EXPECT_EQ(brett.Spielfeld()[5][0], Farbe::Gelb);
  EXPECT_EQ(brett.SpielerAmZug(), Farbe::Gelb);
}

TEST(ProbezuegeTest, FullColumnIsAFatalErrorAndLeavesTheBoardAlone) {
  Spielbrett brett = test::BrettAus("0000000/0200000/0100000/0200000/0100000/0200000");
  brett.Spalteprobeweisefuellen(ZuSpalte(1));  // five pieces: the sixth goes into row 5
  EXPECT_EQ(brett.Spielfeld()[1][5], Farbe::Rot);
  // Copied after the sixth piece, so the comparison at the end covers the refused fill alone.
  const Spielbrett vorher = brett;
  try {
    brett.Spalteprobeweisefuellen(ZuSpalte(1));
    FAIL() << "a full column must not be filled";
  } catch (const Laufzeitfehler& fehler) {
    EXPECT_STREQ(fehler.what(),
                 "Beim 'Spalteprobeweisefuellen' soll eine bereits volle Spalte erneut befuellt werden!");
  }
  EXPECT_EQ(0, std::memcmp(vorher.Spielfeld(), brett.Spielfeld(), sizeof(Feld)));
}

TEST(ProbezuegeTest, SichernRestoresTheLatestSave) {
  Spielbrett brett = test::BrettNachZuegen("3344");
  const Spielbrett erster = brett;
  brett.SpielfeldSichern();
  brett.Spalteprobeweisefuellen(ZuSpalte(2));
  brett.Spalteprobeweisefuellen(ZuSpalte(2));
  // One restore takes back both trial pieces, since it brings back the whole saved board rather
  // than undoing a single move.
  brett.SpielfeldWiederherstellen();
  EXPECT_EQ(0, std::memcmp(erster.Spielfeld(), brett.Spielfeld(), sizeof(Feld)));

  // A second save in between replaces the backup.
  brett.Spalteprobeweisefuellen(ZuSpalte(0));
  const Spielbrett zweiter = brett;
  // This save includes the trial piece in column 0, so the restore below keeps that piece and
  // removes only the one in column 6.
  brett.SpielfeldSichern();
  brett.Spalteprobeweisefuellen(ZuSpalte(6));
  brett.SpielfeldWiederherstellen();
  EXPECT_EQ(0, std::memcmp(zweiter.Spielfeld(), brett.Spielfeld(), sizeof(Feld)));
}

TEST(ProbezuegeTest, SpielerWechselnSwapsAndTwiceRestores) {
  Spielbrett brett;  // red to move
  brett.GegenspielerBestimmen();
  EXPECT_EQ(brett.Gegenspieler(), Farbe::Gelb);
  brett.SpielerWechseln();
  EXPECT_EQ(brett.SpielerAmZug(), Farbe::Gelb);
  EXPECT_EQ(brett.Gegenspieler(), Farbe::Rot);
  brett.SpielerWechseln();
  EXPECT_EQ(brett.SpielerAmZug(), Farbe::Rot);
  EXPECT_EQ(brett.Gegenspieler(), Farbe::Gelb);
}

}  // namespace
}  // namespace qw
