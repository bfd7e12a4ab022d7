#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "board/Spielbrett.h"

namespace qw {

// A position as a file holds it: the board and the side to move.
struct Stellung {
  Feld Spielfeld = {};
  Farbe SpielerAmZug = Farbe::Rot;
  friend bool operator==(const Stellung&, const Stellung&) = default;
};

// Makes a read position the board's own, as "Laden" does: every cell and the
// side to move are replaced, so nothing of the previous position survives.
void StellungUebernehmen(Spielbrett& brett, const Stellung& stellung);

// Every position of the game is written in exactly this many bytes.
inline constexpr std::size_t Stellungsdateigroesse = 170;

// The largest file that is worth reading as a position: ten lines of 4 kB.
// Reading forgives long lines and ignores what follows line 10 (rules 9 and
// 10 at StellungLesen), and it keeps only a few bytes of each line; but a
// reader that must take a file whole before the game judges it (the
// browser's import) stops here, far above anything a person types into ten
// lines, and far below a picture or a film chosen by mistake.
inline constexpr std::size_t GroessteStellungsdatei = 10 * 4096;

// Why a file was refused, and where.
struct Lesefehler {
  int zeile = 0;   // line of the file, from 1
  int spalte = 0;  // character within that line, from 1; 0 when the whole line is meant
  // "Zeile 5, Spalte 3: ..." in the game's words, ready for the message box.
  std::string meldung;
};

// Either a whole good position or the reason there is none.
struct Leseergebnis {
  std::optional<Stellung> stellung;
  Lesefehler fehler;  // meaningful only when there is no position
  explicit operator bool() const { return stellung.has_value(); }
};

// The format is described once, at StellungLesen in Stellungsdatei.cpp.

// The 170 bytes of a position file. Every cell must hold Leer, Rot or Gelb and
// the side to move must be Rot or Gelb: the game never holds anything else.
std::string StellungSchreiben(const Feld& spielfeld, Farbe spielerAmZug);

// Reads a position from a binary stream. Never throws for bad contents and
// never prints: a refused file comes back as a Lesefehler.
Leseergebnis StellungLesen(std::istream& datei);

// A chosen save path with ".txt" appended unless its last four characters
// already are ".txt" in any mix of upper and lower case letters.
std::string MitTxtEndung(const std::string& pfad);

// What the game shows when a file cannot be opened for reading.
inline constexpr const char* KeineSpielsituationMeldung = "Du hast noch keine Spielsituation gespeichert!";

// What the game shows when it refuses a file.
std::string Ladefehlermeldung(const std::string& pfad, const Lesefehler& fehler);

// The question before a file is replaced that the save dialog did not ask about.
std::string ErsetzenFrage(const std::string& pfad);

// What the game shows when saving failed; `grund` says why, in words.
std::string Speicherfehlermeldung(const std::string& pfad, const std::string& grund);

}  // namespace qw
