#pragma once

// Where everything sits in the 504 x 396 window, its colours and its texts.
// Origin top-left, y downwards; images and texts are placed by their top-left corner.

#include <algorithm>

#include "board/Spielbrett.h"
#include "platform/Platform.h"

namespace qw::bildschirm {

inline constexpr const char* Titel = "Vier-gewinnt-Gegner: Quarzwiesel";
inline constexpr int Breite = 504;
inline constexpr int Hoehe = 396;
inline constexpr Color Hintergrund{148, 73, 0};

// Pieces: column c, row r at (112 + 54 c, 334 - 54 r); row 0 is the bottom row.
inline constexpr int SteinGroesse = 54;
inline constexpr int SteinLinks = 112;
inline constexpr int SteinUnten = 334;
constexpr int SteinX(int spalte) {
  return SteinLinks + SteinGroesse * spalte;
}
constexpr int SteinY(int zeile) {
  return SteinUnten - SteinGroesse * zeile;
}
// The piece of the side to move hovers above the column under the pointer.
inline constexpr int SchwebeY = 2;

// The board picture is drawn over the pieces; its cells are transparent.
inline constexpr int BrettX = 97;
inline constexpr int BrettY = 57;

// Seven buttons down the left edge, 56 pixels apart, the first four labelled.
inline constexpr int Schalterzahl = 7;
inline constexpr int SchalterAbstand = 56;
inline constexpr int SchalterX = 2;
constexpr int SchalterY(int i) {
  return 4 + SchalterAbstand * i;
}
struct Beschriftung {
  const char* text;
  int x, y;
};
inline constexpr Beschriftung Beschriftungen[] = {
    {"PC spielt", 12, 24}, {"Speichern", 10, 80}, {"Laden", 27, 136}, {"Neu", 31, 192}};

// The frame around the button under the pointer: four bars, placed relative
// to the top of its slot; the left bar is thinner than the others.
constexpr int RahmenOben(int schalter) {
  return 1 + SchalterAbstand * schalter;
}
struct Balken {
  int x, dy, breite, hoehe;  // dy: below RahmenOben
};
inline constexpr Balken Rahmenbalken[] = {{0, 0, 2, 57}, {0, 0, 96, 3}, {0, 56, 96, 3}, {94, 0, 3, 57}};
inline constexpr Color Rahmenfarbe{0, 0, 128};

// The pointer's x alone decides between the button side, from the left edge
// up to and including this x, and the board side to its right.
inline constexpr int SchalterseiteBisX = 112;
// Both divisions truncate toward zero, so y = 0 and 1 still select button 0.
constexpr Spalte SpalteUnter(int x) {
  return ZuSpalte(std::min(Spaltenzahl - 1, (x - SteinLinks) / SteinGroesse));
}
constexpr int SchalterUnter(int y) {
  return std::min(Schalterzahl - 1, (y - 2) / SchalterAbstand);
}

inline constexpr const char* Hinweis =
    "Bei Bedarf kannst du hier eine weitere Funktion einbauen.\n"
    "Diese wird aber nicht im Contest bewertet!";

// The end of a game: a black band above the board with the result and a prompt.
inline constexpr int BandX = 98, BandY = 3, BandBreite = 403, BandHoehe = 51;
inline constexpr int ErgebnisX = 220, ErgebnisY = 14;
inline constexpr int AufforderungX = 100, AufforderungY = 33;
inline constexpr const char* Aufforderung = "Druecke eine Taste, um ein neues Spiel zu starten!";
inline constexpr Color Rot{255, 0, 0};
inline constexpr Color Gelb{255, 255, 0};
inline constexpr Color Gruen{0, 255, 0};

// One step of the falling piece: one row in 40 ms.
inline constexpr int FallschrittMs = 40;

}  // namespace qw::bildschirm
