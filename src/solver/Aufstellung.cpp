/*
 * Turns move strings and boards into bit positions for the solver, or into a text saying why the
 * input is refused. Move strings run through Weiterspielen, which plays each move on a Spielbrett
 * for the rules and on a Bitstellung in step. AusZugfolge starts it from the empty board, the
 * second PartieLesen from a board that AusFeld has accepted first.
 */
#include "solver/Aufstellung.h"

#include <optional>
#include <string>

namespace qw {

namespace {

std::string Name(Farbe farbe) {
  return farbe == Farbe::Rot ? "red" : "yellow";
}

}  // namespace

Aufstellung AusZugfolge(std::string_view zuege) {
  const Partie partie = PartieLesen(zuege);
  if (!partie.fehler.empty()) return {{}, partie.fehler};
  // A move after a win is already refused as `fehler`, so the win here belongs to the last move
  // and the string's length is its number. A draw passes.
  if (partie.ausgang != Ausgang::SpielLaeuft && partie.ausgang != Ausgang::Remis) {
    return {{},
            "move " + std::to_string(zuege.size()) + " wins the game for " +
                Name(partie.ausgang == Ausgang::RotGewinnt ? Farbe::Rot : Farbe::Gelb) +
                ": the game is over"};
  }
  // `stellungen` holds positions before each move, so the last move is played once more to reach
  // the final one. An empty string leaves the empty board.
  Bitstellung stellung;
  if (!partie.stellungen.empty()) {
    stellung = partie.stellungen.back();
    stellung.SpalteSpielen(partie.spalten.back());
  }
  return {stellung, {}};
}

namespace {

// The board's own rules judge each move; the bit board follows along.
Partie Weiterspielen(Spielbrett brett, Bitstellung stellung, std::string_view zuege, char links) {
  Partie partie;
  for (std::size_t i = 0; i < zuege.size(); ++i) {
    const std::string zug = "move " + std::to_string(i + 1);
    const char zeichen = zuege[i];
    // Tested before the next move, not after the last: "1212121" ends with red's win in column 1
    // and is accepted, while an eighth character is refused as move 8.
    if (partie.ausgang != Ausgang::SpielLaeuft) {
      partie.fehler = zug + " comes after the end of the game";
      return partie;
    }
    if (zeichen < links || zeichen >= links + Spaltenzahl) {
      partie.fehler = zug + ": '" + std::string(1, zeichen) + "' is no column (" + std::string(1, links) +
                      " to " + std::string(1, static_cast<char>(links + Spaltenzahl - 1)) + ")";
      return partie;
    }
    const Spalte spalte = ZuSpalte(zeichen - links);
    const std::optional<Zug> einwurf = brett.ZugIn(spalte);
    if (!einwurf) {
      partie.fehler = zug + ": column " + std::string(1, zeichen) + " is full";
      return partie;
    }
    partie.stellungen.push_back(stellung);
    partie.spalten.push_back(spalte);
    brett.Einwerfen(*einwurf);
    stellung.SpalteSpielen(spalte);
    partie.ausgang = brett.Spielausgang();
  }
  return partie;
}

}  // namespace

Partie PartieLesen(std::string_view zuege, char links) {
  return Weiterspielen(Spielbrett(), Bitstellung(), zuege, links);
}

Partie PartieLesen(const Feld& feld, Farbe amZug, std::string_view zuege) {
  const Aufstellung start = AusFeld(feld, amZug);
  if (!start) {
    Partie partie;
    partie.fehler = start.fehler;
    return partie;
  }
  Spielbrett brett;
  brett.Aufstellen(feld, amZug);
  return Weiterspielen(brett, *start.stellung, zuege, '1');
}

Aufstellung AusFeld(const Feld& feld, Farbe amZug) {
  JeFarbe<int> steine;
  std::uint64_t eigene = 0;
  std::uint64_t belegt = 0;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    for (int zeile = 0; zeile < Zeilenzahl; ++zeile) {
      // Without gaps, each column of `belegt` is a block of ones from the bottom, which
      // Schluessel() and Zuege() rely on.
      if (SteinSchwebt(feld, spalte, zeile)) {
        return {{}, "a piece floats above an empty cell in column " + std::to_string(spalte + 1)};
      }
      const Farbe farbe = feld[spalte][zeile];
      if (farbe == Farbe::Leer) continue;
      ++steine[farbe];
      belegt |= Bitstellung::Zelle(spalte, zeile);
      if (farbe == amZug) eigene |= Bitstellung::Zelle(spalte, zeile);
    }
  }
  const Farbe andere = AndereFarbe(amZug);
  // Either colour may have begun: 3 against 3 and 3 against 4 pass, 4 against 3 does not.
  if (steine[amZug] != steine[andere] && steine[amZug] + 1 != steine[andere]) {
    return {{},
            Name(amZug) + " to move with " + std::to_string(steine[amZug]) + " pieces against " +
                std::to_string(steine[andere]) + ": alternate moves never give that"};
  }
  Spielbrett brett;
  brett.Aufstellen(feld, amZug);
  const Ausgang ausgang = brett.Spielausgang();
  for (const Farbe farbe : {Farbe::Rot, Farbe::Gelb}) {
    if (ausgang == SiegVon(farbe)) return {{}, Name(farbe) + " has four in a row: the game is over"};
  }
  return {Bitstellung(eigene, belegt), {}};
}

}  // namespace qw
