// selfplay: games of the opponent against itself, one line each.

#include <charconv>
#include <optional>
#include <ostream>
#include <string>

#include "Befehl.h"
#include "Text.h"

namespace qw::cli {

namespace {

// Lets the opponent play both sides for N games and prints each as its columns and result. Each
// turn asks BesteSpalte for a column, turns it into a move with ZugIn, drops it and reads the
// outcome, until the game has ended. The board is the one the session's opponent was built on, so
// each move dropped here is what it sees at its next turn.
int Selbstspiel(Aufruf& aufruf) {
  const Befehl& befehl = SelbstspielBefehl;
  if (aufruf.argumente.size() != 1) return FalscherAufruf(aufruf, befehl, "expected exactly one argument, N");
  const std::string_view text = aufruf.argumente[0];
  long spiele = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), spiele);
  // The end pointer must reach the end of the text, or "12x" would pass as 12. Empty and
  // overflowing numbers set the error code; 0 is allowed and prints nothing.
  if (fehler != std::errc() || ende != text.data() + text.size() || spiele < 0) {
    return FalscherAufruf(aufruf, befehl,
                          Text("N must be a whole number of games, 0 or more, not '", text, "'"));
  }

  Spielbrett& brett = aufruf.sitzung.brett;
  std::string zuege;
  for (long spiel = 0; spiel < spiele; ++spiel) {
    zuege.clear();
    Ausgang ausgang = Ausgang::SpielLaeuft;
    while (ausgang == Ausgang::SpielLaeuft) {
      const Spalte spalte = aufruf.sitzung.gegner.BesteSpalte();
      const std::optional<Zug> zug = brett.ZugIn(spalte);
      // An unplayable column yields no move, which must not be dereferenced; the run stops with
      // the moves so far, so that the case can be replayed.
      if (!zug) {
        aufruf.fehler << "quarzwiesel-cli selfplay: the opponent chose column " << spalte
                      << ", which cannot be played, after the moves " << zuege << '\n';
        return 1;
      }
      brett.Einwerfen(*zug);
      zuege += static_cast<char>('0' + spalte);
      ausgang = brett.Spielausgang();
    }
    aufruf.aus << zuege << ' ' << static_cast<int>(ausgang) << '\n';
    // Checked after every game, so a long run ends soon after its output can no longer be written.
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
    // The side that did not make the last move begins the next game.
    brett.SpielfeldLeeren();
  }
  return StatusOk;
}

}  // namespace

const Befehl SelbstspielBefehl{
    "selfplay",
    "N",
    "play N games of the opponent against itself",
    "Plays N games in a row, every move chosen by the opponent for the side to\n"
    "move. Red begins the first game; each later game is begun by the side that\n"
    "did not make the last move of the game before. The opponent keeps its\n"
    "tables and its random generator from game to game, as in the window.\n"
    "\n"
    "Prints one line per game: the columns played (0-6) as digits, a space, and\n"
    "the result: 1 red won, 2 yellow won, 3 draw.\n",
    Selbstspiel,
};

}  // namespace qw::cli
