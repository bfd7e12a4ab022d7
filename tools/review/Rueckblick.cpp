// "Partie ansehen" in the browser: the solver as a module of its own, run in
// a Web Worker (os/web/review-worker.js) far from the game's frames and
// fetched only when the player asks. The worker calls qw_review once per
// game; qw_review_solved is the worker's (os/web/review-library.js).

#include <exception>
#include <string>
#include <string_view>

#include "solver/Aufstellung.h"
#include "solver/Loeser.h"
#include "solver/Partiebeurteilung.h"

// Tells the page that `solved` of `all` positions of the game are solved.
extern "C" void qw_review_solved(int solved, int all);

namespace qw {

namespace {

// The worker lives as long as the page's one review; a table of 64 MiB holds
// what a game from a late position needs and keeps a phone's tab small (the
// command-line tool takes 256 MiB on a desktop).
constexpr std::size_t TafelBytes = std::size_t{64} << 20;

// The board of the page's "quarzwiesel" events: the rows from the top, seven
// digits each (0 empty, 1 red, 2 yellow), joined by '/'. False for anything else.
bool ReadBoard(std::string_view rows, Feld& feld) {
  if (rows.size() != Zeilenzahl * (Spaltenzahl + 1) - 1) return false;
  for (int group = 0; group < Zeilenzahl; ++group) {
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const char cell = rows[group * (Spaltenzahl + 1) + spalte];
      if (cell < '0' || cell > '2') return false;
      feld[spalte][Oberste - group] = static_cast<Farbe>(cell - '0');
    }
    if (group < Oberste && rows[group * (Spaltenzahl + 1) + Spaltenzahl] != '/') return false;
  }
  return true;
}

const char* WordOf(Verlust verlust) {
  switch (verlust) {
    case Verlust::Sieg:
      return "sieg";
    case Verlust::Remis:
      return "remis";
    case Verlust::Keiner:
      break;
  }
  return "-";
}

std::string Review(std::string_view rows, int side, std::string_view moves) {
  Feld feld{};
  if (!ReadBoard(rows, feld) || (side != 1 && side != 2)) return "fehler: no board with the side to move";
  const Partie partie = PartieLesen(feld, static_cast<Farbe>(side), moves);
  if (!partie.fehler.empty()) return "fehler: " + partie.fehler;
  Loeser loeser(TafelBytes);
  const std::vector<Zugurteil> urteile =
      PartieBeurteilen(loeser, partie, [](std::size_t solved, std::size_t all) {
        qw_review_solved(static_cast<int>(solved), static_cast<int>(all));
      });
  std::string lines;
  for (std::size_t i = 0; i < urteile.size(); ++i) {
    lines += std::to_string(i + 1) + ' ' + std::to_string(partie.spalten[i] + 1) + ' ' +
             std::to_string(urteile[i].bester) + ' ' + std::to_string(urteile[i].gespielt) + ' ' +
             WordOf(urteile[i].verlust) + '\n';
  }
  return lines;
}

}  // namespace

}  // namespace qw

// The game from the board `rows` with `side` (1 red, 2 yellow) to move and
// the columns played from there ("4453", 1 the leftmost): one line per move,
// "number column best played lost", the scores as the command-line tool's
// review gives them and lost "sieg", "remis" or "-"; or one line "fehler: why".
// The text lives until the next call.
extern "C" const char* qw_review(const char* rows, int side, const char* moves) {
  static std::string answer;
  try {
    answer = qw::Review(rows, side, moves);
  } catch (const std::exception& error) {
    answer = std::string("fehler: ") + error.what();
  }
  return answer.c_str();
}
