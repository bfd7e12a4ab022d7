#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Brettbau.h"
#include "board/Spielbrett.h"
#include "solver/Aufstellung.h"
#include "solver/Eroeffnungsbuch.h"
#include "solver/Loeser.h"

namespace qw {
namespace {

// A small table: the positions here are quick, and a small table forgets
// often, which the scores must survive.
constexpr std::size_t TestTafel = std::size_t{4} << 20;

// The score as the tool defines it, counted on the game's own board: a win
// with the winner's k-th own piece scores 22 - k.
int Siegwert(const Feld& feld, Farbe sieger) {
  int steine = 0;
  for (const auto& spalte : feld)
    steine += static_cast<int>(std::count(std::begin(spalte), std::end(spalte), sieger));
  return 22 - steine;
}

// Plain minimax on the game's own board and judge: no pruning, no table, no
// bit board, every line played to its end.
int Minimax(const Spielbrett& brett) {
  int bester = -100;
  bool gezogen = false;
  for (const Spalte spalte : AlleSpalten) {
    const std::optional<Zug> zug = brett.ZugIn(spalte);
    if (!zug) continue;
    gezogen = true;
    Spielbrett danach = brett;
    const Farbe farbe = brett.SpielerAmZug();
    danach.Einwerfen(*zug);
    const Ausgang ausgang = danach.Spielausgang();
    const int wert = ausgang == SiegVon(farbe)   ? Siegwert(danach.Spielfeld(), farbe)
                     : ausgang == Ausgang::Remis ? 0
                                                 : -Minimax(danach);
    bester = std::max(bester, wert);
  }
  return gezogen ? bester : 0;
}

// A game of random moves from the empty board, `steine` pieces long, that
// nobody has won by its end: as a move string, columns from 1.
std::string Zufallspartie(std::mt19937& zufall, int steine) {
  for (;;) {
    std::string zuege;
    Spielbrett brett;
    while (static_cast<int>(zuege.size()) < steine && brett.Spielausgang() == Ausgang::SpielLaeuft) {
      const Spalte spalte = ZuSpalte(static_cast<int>(zufall() % Spaltenzahl));
      const std::optional<Zug> zug = brett.ZugIn(spalte);
      if (!zug) continue;
      brett.Einwerfen(*zug);
      zuege += static_cast<char>('1' + spalte);
    }
    if (static_cast<int>(zuege.size()) == steine && brett.Spielausgang() == Ausgang::SpielLaeuft)
      return zuege;
  }
}

// Positions with ten empty cells or fewer: every line to the end is few
// enough for minimax, and lines end in wins of every length and in draws.
TEST(LoeserTest, AgreesWithPlainMinimaxNearTheEnd) {
  std::mt19937 zufall(2026);
  Loeser loeser(TestTafel);
  for (int fall = 0; fall < 60; ++fall) {
    const std::string zuege = Zufallspartie(zufall, Felderzahl - 10 + fall % 5);
    SCOPED_TRACE(zuege);
    const Aufstellung aufstellung = AusZugfolge(zuege);
    ASSERT_TRUE(aufstellung) << aufstellung.fehler;
    EXPECT_EQ(loeser.Wert(*aufstellung.stellung), Minimax(test::BrettNachZuegen(zuege, '1')));
  }
}

// The score of a position is the best of its moves' scores, each minus the
// score of the position it leaves: the search from the position and the
// searches from its children, each on a table of its own, must agree.
TEST(LoeserTest, AScoreIsTheBestOfItsMoves) {
  std::mt19937 zufall(42);
  for (int fall = 0; fall < 300; ++fall) {
    const int steine = 12 + fall % 30;  // from the opening to the last piece
    const std::string zuege = Zufallspartie(zufall, steine);
    SCOPED_TRACE(zuege);
    const Bitstellung stellung = *AusZugfolge(zuege).stellung;
    Loeser ganz(TestTafel, 2);
    Loeser zuegeweise(TestTafel);
    const auto werte = zuegeweise.Spaltenwerte(stellung);
    int bester = -100;
    for (const Spalte spalte : AlleSpalten) {
      EXPECT_EQ(werte[spalte].has_value(), stellung.Spielbar(spalte));
      if (werte[spalte]) bester = std::max(bester, *werte[spalte]);
    }
    EXPECT_EQ(ganz.Wert(stellung), bester);
  }
}

// Two threads sharing the moves of one position find the scores one thread
// finds: positions of the opening, where they share the most, on a small
// table that forgets often.
TEST(LoeserTest, TwoThreadsFindWhatOneFinds) {
  std::mt19937 zufall(1812);
  Loeser allein(std::size_t{16} << 20, 1);
  Loeser zusammen(std::size_t{16} << 20, 2);
  for (int fall = 0; fall < 12; ++fall) {
    const std::string zuege = Zufallspartie(zufall, 10 + fall % 4);
    SCOPED_TRACE(zuege);
    const Bitstellung stellung = *AusZugfolge(zuege).stellung;
    EXPECT_EQ(zusammen.Wert(stellung), allein.Wert(stellung));
  }
}

// What is known of the empty board: red wins with its last piece, and of its
// first moves only the middle column keeps the win. These positions are the
// hardest there are; the shipped book holds them.
TEST(LoeserTest, RedWinsTheEmptyBoardInTheMiddleOnly) {
  ASSERT_GE(BuchTiefe(), 1) << "the opening book must hold the empty board and its first moves";
  Loeser loeser(TestTafel);
  EXPECT_EQ(loeser.Wert(Bitstellung()), 1);
  const auto werte = loeser.Spaltenwerte(Bitstellung());
  const std::array<std::optional<int>, Spaltenzahl> bekannt = {-2, -1, 0, 1, 0, -1, -2};
  EXPECT_EQ(werte, bekannt);
}

}  // namespace
}  // namespace qw
