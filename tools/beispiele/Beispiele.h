#pragma once

// The positions shipped in Beispiel-Situationen/, each as the game that leads
// to it: red begins, one digit per move, the column 0 to 6. Playing them out
// keeps every file a position the game itself can reach. The test of the
// position files checks that the shipped files are exactly these, written by
// the game's own writer; quarzwiesel-beispiele writes them anew.

#include <cassert>
#include <optional>

#include "board/Spielbrett.h"

namespace qw {

struct Beispiel {
  const char* datei;
  const char* zuege;
};

inline constexpr Beispiel Beispiele[] = {
    // Six moves around the centre, nobody threatening yet; red to move.
    {"Eroeffnung.txt", "332433"},
    // Red to move wins with its third move at the latest, and only by
    // beginning in column 5.
    {"Rot gewinnt in drei Zuegen.txt", "5342425344"},
    // Red threatens four across row 1 through the cell above yellow's piece in
    // column 4; yellow must take that cell now.
    {"Gelb muss blocken.txt", "023435532"},
    // Four cells left, red to move.
    {"Fast voll.txt", "41621014424136331046612323226550546555"},
};

inline Spielbrett BrettNachZuegen(const char* zuege) {
  Spielbrett brett;
  for (const char* zeichen = zuege; *zeichen != '\0'; ++zeichen) {
    const std::optional<Zug> zug = brett.ZugIn(ZuSpalte(*zeichen - '0'));
    assert(zug && "a column of the board that is not full");
    brett.Einwerfen(*zug);
  }
  return brett;
}

}  // namespace qw
