#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace qw {

// The board as the rules index it: Spielfeld[spalte][zeile].
//
//          spalte 0   1   2   3   4   5   6
//   zeile 5      [ ] [ ] [ ] [ ] [ ] [ ] [ ]   <- a dropped piece enters here
//   zeile 4      [ ] [ ] [ ] [ ] [ ] [ ] [ ]
//   zeile 3      [ ] [ ] [ ] [ ] [ ] [ ] [ ]
//   zeile 2      [ ] [ ] [ ] [ ] [ ] [ ] [ ]
//   zeile 1      [ ] [ ] [ ] [ ] [ ] [ ] [ ]
//   zeile 0      [ ] [ ] [ ] [ ] [ ] [ ] [ ]   <- bottom row
//
// A cell holds Leer (0), Rot (1) or Gelb (2). Pieces stack from row 0 upward,
// so a column is full exactly when its row 5 is occupied. The row is the inner
// index: cell [spalte][zeile] is byte spalte * 6 + zeile of the 42.
inline constexpr int Spaltenzahl = 7;
inline constexpr int Zeilenzahl = 6;
inline constexpr int Oberste = Zeilenzahl - 1;
inline constexpr int Felderzahl = Spaltenzahl * Zeilenzahl;
static_assert(Spaltenzahl == 7 && Zeilenzahl == 6, "the opponent's rules are written for a 7 x 6 board");

// A column, 0 the leftmost, as a chess engine types its files: it reads as
// its number wherever a number is wanted (an index, a file, a line of the
// tool), but no plain number becomes a column unnoticed: that takes ZuSpalte.
// The underlying int keeps a stream from printing it as a character.
enum Spalte : int {};
static_assert(!std::is_convertible_v<int, Spalte>, "a number becomes a column only through ZuSpalte");
// One past the last column: a column variable that names no column.
inline constexpr Spalte KeineSpalte = static_cast<Spalte>(Spaltenzahl);

// The column with that number, 0 to Spaltenzahl - 1 (or KeineSpalte's).
constexpr Spalte ZuSpalte(int nummer) {
  return static_cast<Spalte>(nummer);
}

// Every column, from the left.
inline constexpr std::array<Spalte, Spaltenzahl> AlleSpalten = [] {
  std::array<Spalte, Spaltenzahl> spalten{};
  for (int nummer = 0; nummer < Spaltenzahl; ++nummer) spalten[nummer] = ZuSpalte(nummer);
  return spalten;
}();

// What a cell holds, and whose turn it is. The numbers are those of the
// position files, the tool's lines and its tests: 0 empty, 1 red, 2 yellow.
enum class Farbe : std::uint8_t { Leer = 0, Rot = 1, Gelb = 2 };

// What Spielausgang() reports. A win carries its colour's number.
enum class Ausgang : std::uint8_t { SpielLaeuft = 0, RotGewinnt = 1, GelbGewinnt = 2, Remis = 3 };

// The number a file or a line of the tool writes for the colour.
constexpr int Nummer(Farbe farbe) {
  return static_cast<int>(farbe);
}

// The win of that colour: RotGewinnt or GelbGewinnt.
constexpr Ausgang SiegVon(Farbe farbe) {
  return farbe == Farbe::Rot ? Ausgang::RotGewinnt : Ausgang::GelbGewinnt;
}

// A table with one entry per colour, indexed by the colour. It keeps the
// three places of the numbers 0, 1 and 2; the entry of Leer is unused.
template <typename T>
struct JeFarbe {
  std::array<T, 3> werte{};
  T& operator[](Farbe farbe) { return werte[static_cast<std::size_t>(farbe)]; }
  const T& operator[](Farbe farbe) const { return werte[static_cast<std::size_t>(farbe)]; }
  friend bool operator==(const JeFarbe&, const JeFarbe&) = default;
};

using Feld = Farbe[Spaltenzahl][Zeilenzahl];
// One byte a cell, 42 in all: the position files and the opponent count on it.
static_assert(sizeof(Feld) == Felderzahl);

// The other colour: Rot for Gelb and Gelb for everything else.
constexpr Farbe AndereFarbe(Farbe farbe) {
  return farbe == Farbe::Rot ? Farbe::Gelb : Farbe::Rot;
}

// Landing row of every column, -1 for a full one.
// Indexed by a Spalte.
using Landezeilen = std::array<std::int32_t, Spaltenzahl>;

// A move the board has checked: the column, and the row its piece comes to
// rest in. Only the board hands one out (Spielbrett::ZugIn), so a move into a
// column off the board or into a full one cannot even be written down; and a
// move, once given, is neither changed nor assigned another.
class Zug {
 public:
  const Spalte spalte;
  const int zeile;

 private:
  friend class Spielbrett;
  Zug(Spalte s, int z) : spalte(s), zeile(z) {}
};

// The board, the side to move and the opponent's scratch copy of both: one
// record that lives for the whole run. The opponent plays its trial moves on
// this very board and puts everything back before it answers. Its cells
// change only through the moves and means below.
class Spielbrett {
 public:
  const Feld& Spielfeld() const { return spielfeld_; }
  Farbe SpielerAmZug() const { return spielerAmZug_; }
  // The side not to move while the opponent searches; Leer until its first search.
  Farbe Gegenspieler() const { return gegenspieler_; }

  // Every cell and the side to move at once, as loading a position does.
  // Gegenspieler and the backup stay as they are.
  void Aufstellen(const Feld& feld, Farbe amZug);

  // Empties all 42 cells; the side to move stays, so a new game begins with
  // whoever is to move now.
  void SpielfeldLeeren();

  // 42 minus the pieces counted from the bottom of each column up to its first
  // empty cell: pieces above a gap (only a loaded file can make one) count as empty.
  std::uint8_t AnzahlFreieFelder() const;

  // SpielLaeuft, RotGewinnt, GelbGewinnt or Remis. The first line of four met in
  // the fixed scan order decides when both colours have one.
  Ausgang Spielausgang() const;

  // The move into the column: its piece comes to rest in the row above the
  // column's topmost piece (Einwurfzeile). Nothing when the column is off the
  // board or full.
  std::optional<Zug> ZugIn(Spalte spalte) const;
  // One real move, one that ZugIn gave for this very position: a piece of
  // SpielerAmZug comes to rest in the move's row, then the other side is to move.
  void Einwerfen(Zug zug);

  // Einwurfzeile of every column, -1 for a full one.
  Landezeilen Einwurfzeilen() const;

  bool SpalteVoll(Spalte spalte) const { return spielfeld_[spalte][Oberste] != Farbe::Leer; }

  // --- The opponent's trial moves (Probezuege.cpp) ---

  // The single backup slot: SpielfeldSichern copies Spielfeld into it,
  // SpielfeldWiederherstellen copies it back. The side to move is the
  // caller's to restore, with SpielerAmZugSetzen.
  void SpielfeldSichern();
  void SpielfeldWiederherstellen();
  void SpielerAmZugSetzen(Farbe amZug) { spielerAmZug_ = amZug; }

  // Puts a piece of SpielerAmZug into the lowest empty cell of the column,
  // without switching sides. A full column is a broken caller: Laufzeitfehler.
  void Spalteprobeweisefuellen(Spalte spalte);

  // Gegenspieler becomes the colour not to move, whatever it was before.
  void GegenspielerBestimmen() { gegenspieler_ = AndereFarbe(spielerAmZug_); }
  // Exchanges SpielerAmZug and Gegenspieler.
  void SpielerWechseln();

  // One cell for a trial piece (or the scoring's placeholder) that the
  // opponent sets for a while and puts back before it answers.
  Farbe& Probezelle(Spalte spalte, int zeile) { return spielfeld_[spalte][zeile]; }

 private:
  // The row a piece dropped into the column comes to rest in: the row above
  // its topmost piece, or -1 when the column is full. Above a gap (only a
  // loaded file can make one) that is not the lowest empty cell.
  int Einwurfzeile(Spalte spalte) const;

  Feld spielfeld_ = {};
  Farbe spielerAmZug_ = Farbe::Rot;
  Farbe gegenspieler_ = Farbe::Leer;
  // The single backup slot of SpielfeldSichern.
  Feld spielfeldKopie_ = {};
};

// A piece with an empty cell right below it. Play never makes one; a position
// edited by hand can, and the opponent and the falling piece go wrong on it.
constexpr bool SteinSchwebt(const Feld& feld, int spalte, int zeile) {
  return zeile > 0 && feld[spalte][zeile] != Farbe::Leer && feld[spalte][zeile - 1] == Farbe::Leer;
}

}  // namespace qw
