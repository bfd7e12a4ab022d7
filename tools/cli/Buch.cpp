// book: the opening book the solver ships, solved anew. For maintainers.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <set>
#include <vector>

#include "Befehl.h"
#include "Loesereingabe.h"
#include "Text.h"
#include "solver/Eroeffnungsbuch.h"
#include "solver/Loeser.h"

namespace qw::cli {

namespace {

// Every position of up to `tiefe` pieces, one of each mirror pair, by key.
std::vector<Bitstellung> Stellungen(int tiefe) {
  // Works level by level: `ebene` holds the candidates with `steine` pieces, and each new one adds
  // its seven successors to the next level. Depth 0 yields just the empty board; depth 1 yields
  // five positions, since the first moves in columns 0 to 6 fall into four mirror classes.
  std::vector<Bitstellung> alle;
  std::set<std::uint64_t> gesehen;
  std::vector<Bitstellung> ebene{Bitstellung()};
  for (int steine = 0; steine <= tiefe; ++steine) {
    std::vector<Bitstellung> naechste;
    for (const Bitstellung& stellung : ebene) {
      // The smaller of the two keys is the same for a position and its mirror image, so the set
      // keeps whichever comes first. It also merges move orders: columns 0, 1, 2 and 2, 1, 0 lead
      // to one board.
      const std::uint64_t schluessel = std::min(stellung.Schluessel(), stellung.GespiegelterSchluessel());
      if (!gesehen.insert(schluessel).second) continue;
      alle.push_back(stellung);
      for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
        // Nobody has four before the seventh piece: every move leads on.
        Bitstellung danach = stellung;
        danach.SpalteSpielen(spalte);
        naechste.push_back(danach);
      }
    }
    ebene = std::move(naechste);
  }
  return alle;
}

int Buch(Aufruf& aufruf) {
  const Befehl& befehl = BuchBefehl;
  std::size_t bytes = 0;
  // Runs before the argument count is checked, as only N may be left by then.
  if (const std::string fehler = SpeicherNehmen(aufruf.argumente, bytes); !fehler.empty()) {
    return FalscherAufruf(aufruf, befehl, fehler);
  }
  int tiefe = -1;
  const std::string_view text = aufruf.argumente.empty() ? std::string_view{} : aufruf.argumente[0];
  // With no argument the range is empty and from_chars reports an error. Comparing `ende` with the
  // end of the text refuses trailing characters, as in "3x".
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), tiefe);
  if (aufruf.argumente.size() != 1 || fehler != std::errc() || ende != text.data() + text.size() ||
      tiefe < 0 || tiefe > 6) {
    return FalscherAufruf(aufruf, befehl, "expected one argument N, the pieces on the board, 0 to 6");
  }

  const auto anfang = std::chrono::steady_clock::now();
  const auto sekunden = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  };
  // Solves without the shipped book, as the help promises; otherwise the new table could simply
  // repeat the old one.
  Loeser loeser(bytes, SuchFaeden(), false);
  std::vector<Bucheintrag> eintraege;
  const std::vector<Bitstellung> stellungen = Stellungen(tiefe);
  for (const Bitstellung& stellung : stellungen) {
    // The key must be formed as in Stellungen. One entry serves both mirror images, because
    // mirroring the board does not change its score.
    eintraege.push_back(
        {std::min(stellung.Schluessel(), stellung.GespiegelterSchluessel()), loeser.Wert(stellung)});
    // Progress goes to the error stream, since standard output is the table itself and is meant to
    // be redirected into a source file.
    aufruf.fehler << "book: " << eintraege.size() << " of " << stellungen.size() << " after " << std::fixed
                  << std::setprecision(0) << sekunden() << " s\n";
  }
  // Positions were found by number of pieces, not by key. Keys are unique here, so the sorted
  // order has no ties.
  std::sort(eintraege.begin(), eintraege.end(),
            [](const Bucheintrag& a, const Bucheintrag& b) { return a.schluessel < b.schluessel; });

  // The shift turns bytes into MiB: 1073741824 >> 20 is 1024.
  aufruf.aus << "// Written by `quarzwiesel-cli book " << tiefe << "` in " << std::fixed
             << std::setprecision(0) << sekunden() << " s, " << loeser.Faeden() << " threads, a table of "
             << (loeser.TafelBytes() >> 20) << " MiB:\n// every position of up to " << tiefe
             << " pieces, one of each mirror pair, by key.\nconstexpr int Tiefe = " << tiefe
             << ";\nconstexpr Bucheintrag Eintraege[] = {\n";
  for (const Bucheintrag& eintrag : eintraege) {
    // std::hex stays set on the stream, so std::dec must come before the score: in hexadecimal a
    // negative int would print as its two's complement bits.
    aufruf.aus << "    {0x" << std::hex << eintrag.schluessel << std::dec << ", " << eintrag.wert << "},\n";
  }
  aufruf.aus << "};\n";
  return StatusOk;
}

}  // namespace

const Befehl BuchBefehl{
    "book",
    "[--memory MB] N",
    "the solver's opening book solved anew (for maintainers)",
    "Solves every position of up to N pieces (0 to 6), one of each mirror\n"
    "pair, without the book, and prints them as the C++ table that the solver\n"
    "ships in src/solver/Eroeffnungsbuch.inc.\n"
    "These are the hardest positions there are: N = 1 takes minutes, and each\n"
    "piece more several times as long.\n"
    "\n"
    "  $ quarzwiesel-cli book --memory 1024 1 > src/solver/Eroeffnungsbuch.inc\n",
    Buch,
};

}  // namespace qw::cli
