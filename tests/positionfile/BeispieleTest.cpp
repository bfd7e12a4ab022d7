/*
 * Holds the example files to the move lists they stand for. Each list is replayed into a board,
 * which must write out to exactly the file's bytes and survive reading back, and no game may end
 * on the way. An exhaustive search for forced wins then proves what two of the file names claim.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Beispiele.h"
#include "positionfile/Stellungsdatei.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

const fs::path Ordner = QW_BEISPIELE_DIR;

// Binary mode keeps the line ends as they are on disk; a file that cannot be opened gives an empty
// string.
std::string Inhalt(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), {});
}

// Whether the side to move, playing `spalte` now, wins by force with its
// `zuege`-th move at the latest, whatever the other side answers; a full
// column wins nothing. Each move is played on a copy of the board, so nothing
// needs taking back.
bool GewinntMit(Spielbrett brett, int spalte, int zuege) {
  const std::optional<Zug> zug = brett.ZugIn(ZuSpalte(spalte));
  if (!zug) return false;
  // Taken before the drop, since afterwards it is the other side's turn.
  const Farbe ich = brett.SpielerAmZug();
  brett.Einwerfen(*zug);
  bool gewonnen = brett.Spielausgang() == SiegVon(ich);
  if (!gewonnen && zuege > 1 && brett.Spielausgang() == Ausgang::SpielLaeuft) {
    // The win stands until one reply refutes it. With zuege = 3, every reply must leave some
    // column that wins with 2, and there again every reply one that wins with 1, which means at
    // once.
    gewonnen = true;
    for (int antwort = 0; antwort < Spaltenzahl && gewonnen; ++antwort) {
      const std::optional<Zug> gegenzug = brett.ZugIn(ZuSpalte(antwort));
      // A full column is no possible reply and so refutes nothing.
      if (!gegenzug) continue;
      Spielbrett beantwortet = brett;
      beantwortet.Einwerfen(*gegenzug);
      bool irgendeiner = false;
      // A reply that ends the game leaves irgendeiner false, so the move counts as no win.
      if (beantwortet.Spielausgang() == Ausgang::SpielLaeuft) {
        for (int weiter = 0; weiter < Spaltenzahl && !irgendeiner; ++weiter) {
          irgendeiner = GewinntMit(beantwortet, weiter, zuege - 1);
        }
      }
      gewonnen = irgendeiner;
    }
  }
  return gewonnen;
}

std::vector<int> SiegbringendeSpalten(Spielbrett brett, int zuege) {
  std::vector<int> spalten;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    if (GewinntMit(brett, spalte, zuege)) spalten.push_back(spalte);
  }
  return spalten;
}

TEST(BeispieleTest, TheFolderHoldsExactlyTheListedPositionsByteForByte) {
  std::vector<std::string> vorhanden;
  for (const auto& eintrag : fs::directory_iterator(Ordner)) {
    const std::string name = eintrag.path().filename().string();
    if (name[0] != '.') vorhanden.push_back(name);
  }
  std::vector<std::string> erwartet;
  for (const Beispiel& beispiel : Beispiele) erwartet.push_back(beispiel.datei);
  // The directory iterator promises no order, so both lists are sorted before comparing.
  std::sort(vorhanden.begin(), vorhanden.end());
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(vorhanden, erwartet);

  for (const Beispiel& beispiel : Beispiele) {
    const Spielbrett brett = BrettNachZuegen(beispiel.zuege);
    const std::string text = Inhalt(Ordner / beispiel.datei);
    EXPECT_EQ(text, StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug())) << beispiel.datei;
    std::istringstream datei(text, std::ios::binary);
    const Leseergebnis gelesen = StellungLesen(datei);
    // Stops here on failure, because the next check dereferences the position.
    ASSERT_TRUE(gelesen) << beispiel.datei << ": " << gelesen.fehler.meldung;
    EXPECT_EQ(StellungSchreiben(gelesen.stellung->Spielfeld, gelesen.stellung->SpielerAmZug), text)
        << beispiel.datei;
  }
}

TEST(BeispieleTest, EveryGameIsStillRunningAfterEachOfItsMoves) {
  for (const Beispiel& beispiel : Beispiele) {
    const std::string zuege = beispiel.zuege;
    for (std::size_t n = 1; n <= zuege.size(); ++n) {
      EXPECT_EQ(BrettNachZuegen(zuege.substr(0, n).c_str()).Spielausgang(), Ausgang::SpielLaeuft)
          << beispiel.datei << " after " << n << " moves";
    }
  }
}

// The names promise something; hold them to it by trying every line of play.
TEST(BeispieleTest, ThePuzzlesAreWhatTheirNamesSay) {
  const Spielbrett rot = BrettNachZuegen(Beispiele[1].zuege);
  // Ties the index to the file name, so that a reordered list shows up here.
  ASSERT_STREQ(Beispiele[1].datei, "Rot gewinnt in drei Zuegen.txt");
  EXPECT_EQ(rot.SpielerAmZug(), Farbe::Rot);
  EXPECT_EQ(SiegbringendeSpalten(rot, 3), std::vector<int>{5});
  // The bound means "at the latest", so a win in two would also pass with 3; finding none makes
  // three exact.
  EXPECT_EQ(SiegbringendeSpalten(rot, 2), std::vector<int>{});

  const Spielbrett gelb = BrettNachZuegen(Beispiele[2].zuege);
  ASSERT_STREQ(Beispiele[2].datei, "Gelb muss blocken.txt");
  EXPECT_EQ(gelb.SpielerAmZug(), Farbe::Gelb);
  EXPECT_EQ(SiegbringendeSpalten(gelb, 1), std::vector<int>{});
  // Red's single threat: every yellow move but column 4 lets red win at once.
  std::vector<int> rettend;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    const std::optional<Zug> zug = gelb.ZugIn(ZuSpalte(spalte));
    ASSERT_TRUE(zug);
    Spielbrett danach = gelb;
    danach.Einwerfen(*zug);
    if (SiegbringendeSpalten(danach, 1).empty()) rettend.push_back(spalte);
  }
  EXPECT_EQ(rettend, std::vector<int>{4});
}

}  // namespace
}  // namespace qw
