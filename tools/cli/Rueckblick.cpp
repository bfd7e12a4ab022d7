// review: every move of a game judged by perfect play, and the moves that
// threw a win or a draw away.

#include <iomanip>
#include <ostream>
#include <vector>

#include "Befehl.h"
#include "Loesereingabe.h"
#include "Stellungszeile.h"
#include "Text.h"
#include "solver/Aufstellung.h"
#include "solver/Loeser.h"
#include "solver/Partiebeurteilung.h"

namespace qw::cli {

namespace {

// Judges games read from standard input. ZeilenBearbeiten hands each line to a lambda that reads
// it into a Partie, has PartieBeurteilen score its moves and writes the verdicts: a line per move,
// or with --selfplay a line per game. An error text returned by the lambda refuses the line, an
// empty one accepts it. Selfplay lines depend on each other, because the side that begins is
// carried from one game to the next, so they must arrive in the order they were played. The
// function is declared ahead because RueckblickBefehl points to it while its body reads
// RueckblickBefehl.
int Rueckblick(Aufruf& aufruf);

}  // namespace

const Befehl RueckblickBefehl{
    "review",
    "[--selfplay] [--memory MB]",
    "every move of a game judged by perfect play, and its blunders",
    "Reads games from standard input, one per line, each a move string as\n"
    "solve reads them (\"4453...\", red first); a game may end with four in a\n"
    "row or a full board. For each move it prints one line: the move's number\n"
    "(1 for the first), the column played, the score of the position before\n"
    "the move (the best there was) and the score of the move played, both from\n"
    "the side that moved, as solve gives them, and \"blunder\" where the move\n"
    "threw a win away (a won position became drawn or lost) or a draw (a drawn\n"
    "one became lost). A last line per game counts each side's blunders.\n"
    "\n"
    "A game that began from another position is the position line of\n"
    "bestmove, a space and the moves played from there.\n"
    "\n"
    "  $ echo 44444432 | quarzwiesel-cli review\n"
    "\n"
    "--selfplay reads what selfplay prints (columns 0-6 and the result, the\n"
    "loser of a game beginning the next) and prints one line per game with its\n"
    "blunders, then how many games threw a win or a draw away:\n"
    "\n"
    "  $ quarzwiesel-cli selfplay 100 | quarzwiesel-cli review --selfplay\n"
    "\n"
    "A game that is no game is refused with its line number; the games after\n"
    "it are still judged, and the tool ends with status 2. --memory as with\n"
    "solve. The first moves of a game are the hardest positions to solve: a\n"
    "game takes seconds to minutes, and later games that share its opening\n"
    "are quick.\n",
    Rueckblick,
};

namespace {

std::string FarbeName(Farbe farbe) {
  return farbe == Farbe::Rot ? "red" : "yellow";
}

// Whether the transcript's result (1 red won, 2 yellow won, 3 draw) is what
// the game's moves give, red or yellow having begun.
bool ErgebnisPasst(const Partie& partie, Farbe beginner, int ergebnis) {
  // The outcome is stored as if red had begun, so it is translated before comparing. If yellow
  // began and the beginning side won, partie.ausgang is RotGewinnt, yet the transcript must say 2.
  switch (partie.ausgang) {
    case Ausgang::Remis:
      return ergebnis == static_cast<int>(Ausgang::Remis);
    case Ausgang::RotGewinnt:  // the side that began, as the board counts
      return ergebnis == Nummer(beginner);
    case Ausgang::GelbGewinnt:
      return ergebnis == Nummer(AndereFarbe(beginner));
    // No result fits a game that has not ended, so a transcript cut short is refused.
    case Ausgang::SpielLaeuft:
      return false;
  }
  return false;
}

int Rueckblick(Aufruf& aufruf) {
  const Befehl& befehl = RueckblickBefehl;
  bool selbstspiel = false;
  // The predicate also sets the flag while it removes the option, so --selfplay may stand anywhere
  // among the arguments, and the checks below see only what is left.
  std::erase_if(aufruf.argumente, [&](std::string_view argument) {
    if (argument != "--selfplay") return false;
    selbstspiel = true;
    return true;
  });
  std::size_t bytes = 0;
  if (const std::string fehler = SpeicherNehmen(aufruf.argumente, bytes); !fehler.empty()) {
    return FalscherAufruf(aufruf, befehl, fehler);
  }
  if (!aufruf.argumente.empty()) {
    return FalscherAufruf(aufruf, befehl,
                          Text("takes the games on standard input, not '", aufruf.argumente[0], "'"));
  }
  // One solver serves the whole run; a new one per line would lose what earlier games with the
  // same opening have already solved.
  Loeser loeser(bytes, SuchFaeden());

  // selfplay's games: red begins the first; the side that did not make the
  // last move begins the next.
  Farbe beginner = Farbe::Rot;
  long partien = 0;
  long mitSiegVerschenkt = 0;
  long mitRemisVerschenkt = 0;

  const int status = ZeilenBearbeiten(aufruf, befehl, [&](std::string_view zeile) -> std::string {
    // 1. The game, and for selfplay's lines the result that must match it.
    std::string_view zuege = zeile;
    int ergebnis = 0;
    if (selbstspiel) {
      const std::size_t leer = zuege.find(' ');
      const std::string_view rest =
          leer == std::string_view::npos ? std::string_view{} : zuege.substr(leer + 1);
      // Exactly one character may follow the first space. "3334 1" gives leer 4, rest "1" and
      // zuege "3334"; a line without a space leaves rest empty and is refused here too.
      if (rest.size() != 1 || rest[0] < '1' || rest[0] > '3') {
        return "expected the moves, a space and the result (1, 2 or 3), as selfplay prints them";
      }
      ergebnis = rest[0] - '0';
      zuege = zuege.substr(0, leer);
    }
    Partie partie;
    Farbe ersterZug = selbstspiel ? beginner : Farbe::Rot;
    if (selbstspiel) {
      // Selfplay counts columns from 0, so '0' stands for the leftmost one; the other two forms
      // count from 1.
      partie = PartieLesen(zuege, '0');
    } else if (zuege.find('/') == std::string_view::npos) {
      partie = PartieLesen(zuege);
    } else {
      // A position line, then a space and the moves played from there.
      Stellung start;
      // A position line holds one space itself, so the second space ends it. In a well-formed line
      // the spaces are at 47 and 49, and the moves start at 50. Without a second space laenge is
      // npos: the whole line is taken as the position and no moves follow.
      const std::size_t laenge = zuege.find(' ', zuege.find(' ') + 1);
      partie.fehler = ZeileLesen(zuege.substr(0, laenge), start);
      if (partie.fehler.empty()) {
        // Either side may be to move in a given position, and the colours of all later moves are
        // derived from this one.
        ersterZug = start.SpielerAmZug;
        partie =
            PartieLesen(start.Spielfeld, start.SpielerAmZug,
                        laenge == std::string_view::npos ? std::string_view{} : zuege.substr(laenge + 1));
      }
    }
    // One check for all three ways of reading; it returns before anything of this game is printed
    // or counted.
    if (!partie.fehler.empty()) return partie.fehler;
    if (selbstspiel && !ErgebnisPasst(partie, beginner, ergebnis)) {
      return Text("the result ", ergebnis, " is not what the moves give");
    }

    // 2. Every move judged: the sides alternate from the one that began.
    JeFarbe<int> fehlgriffe;
    bool siegWeg = false;
    bool remisWeg = false;
    std::string verluste;
    const std::vector<Zugurteil> urteile = PartieBeurteilen(loeser, partie);
    for (std::size_t i = 0; i < urteile.size(); ++i) {
      const Zugurteil& urteil = urteile[i];
      // Even indexes belong to the side that moved first. If yellow began, i = 0 is yellow's move
      // 1 and i = 1 is red's move 2.
      const Farbe farbe = i % 2 == 0 ? ersterZug : AndereFarbe(ersterZug);
      if (urteil.verlust != Verlust::Keiner) {
        ++fehlgriffe[farbe];
        (urteil.verlust == Verlust::Sieg ? siegWeg : remisWeg) = true;
        verluste += Text(verluste.empty() ? "" : ", ", FarbeName(farbe), " throws a ",
                         urteil.verlust == Verlust::Sieg ? "win" : "draw", " away with move ", i + 1);
      }
      if (selbstspiel) continue;
      // Columns are stored from 0 and printed from 1, as the input has them.
      aufruf.aus << i + 1 << ' ' << partie.spalten[i] + 1 << ' ' << urteil.bester << ' ' << urteil.gespielt;
      if (urteil.verlust != Verlust::Keiner) aufruf.aus << " blunder";
      aufruf.aus << '\n';
    }

    // 3. The game's count; selfplay's next game begins with the side that
    //    did not make the last move.
    if (selbstspiel) {
      aufruf.aus << zeile << ": " << (verluste.empty() ? "no blunder" : verluste) << '\n';
      ++partien;
      mitSiegVerschenkt += siegWeg ? 1 : 0;
      mitRemisVerschenkt += remisWeg ? 1 : 0;
      // After an odd number of moves the beginner also made the last one, so the other side begins
      // next. After 7 moves the beginner changes; after a full board of 42 it stays.
      if (partie.spalten.size() % 2 == 1) beginner = AndereFarbe(beginner);
    } else {
      aufruf.aus << "blunders: red " << fehlgriffe[Farbe::Rot] << ", yellow " << fehlgriffe[Farbe::Gelb]
                 << '\n';
    }
    return {};
  });
  // When input or output has failed no totals are printed; after a merely refused line they still
  // are, over the games that were judged.
  if (status == StatusEinAusgabe) return status;
  if (selbstspiel) {
    const auto anteil = [&](long anzahl) {
      // No games would mean dividing by zero, so the share is then 0.0; 3 of 40 gives 7.5. The
      // number format stays inside Text's own stream and does not alter aufruf.aus.
      return Text(std::fixed, std::setprecision(1),
                  partien == 0 ? 0.0 : 100.0 * static_cast<double>(anzahl) / static_cast<double>(partien));
    };
    aufruf.aus << partien << " games: a win thrown away in " << mitSiegVerschenkt << " ("
               << anteil(mitSiegVerschenkt) << " %), a draw thrown away in " << mitRemisVerschenkt << " ("
               << anteil(mitRemisVerschenkt) << " %)\n";
    // The totals come after the last game's line and need their own check that they were written.
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
  return status;
}

}  // namespace

}  // namespace qw::cli
