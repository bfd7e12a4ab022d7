// Properties that must hold on every position of real games: the opponent
// plays many games against itself, as the command-line tool's selfplay does,
// and every call is checked.

#include "Gegnerfall.h"

namespace qw::test {
namespace {

struct AlleUrteile : Beobachter {
  void Bewertet(const Gegner&, Spalte kandidat, Urteil urteil) override {
    if (urteil >= Urteil::VerworfenGegnerSofortsieg) verworfen[kandidat] = 1;
  }
  std::array<std::uint8_t, 7> verworfen{};
};

TEST(SelbstspielTest, EveryCallLeavesTheBoardAndExcludesExactlyWhatItRejected) {
  Spielbrett brett;
  Gegner gegner(brett);
  int aufrufe = 0;
  for (int spiel = 0; spiel < 120; ++spiel) {
    while (brett.Spielausgang() == Ausgang::SpielLaeuft) {
      const Spielbrett vorher = brett;
      const int frei = brett.AnzahlFreieFelder();
      AlleUrteile urteile;
      gegner.BeobachterSetzen(&urteile);
      const Spalte spalte = gegner.BesteSpalte();
      ++aufrufe;
      ASSERT_TRUE(GleicheStellung(brett, vorher)) << "game " << spiel << ", call " << aufrufe;
      const std::optional<Zug> zug = brett.ZugIn(spalte);
      ASSERT_TRUE(zug) << "game " << spiel << ", call " << aufrufe << ", column " << spalte;
      if (frei >= 3 && frei <= 39) {
        for (const Spalte c : AlleSpalten) {
          ASSERT_EQ(gegner.Tafeln().Spaltensperre[c], (brett.SpalteVoll(c) || urteile.verworfen[c]) ? 1 : 0)
              << "game " << spiel << ", call " << aufrufe << ", column " << c;
        }
        ASSERT_EQ(gegner.Tafeln().Ausgangsspieler, brett.SpielerAmZug());
      }
      brett.Einwerfen(*zug);
    }
    brett.SpielfeldLeeren();
  }
  EXPECT_GT(aufrufe, 2000);
}

}  // namespace
}  // namespace qw::test
