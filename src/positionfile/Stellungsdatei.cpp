#include "positionfile/Stellungsdatei.h"

#include <cassert>
#include <istream>
#include <utility>

#include "positionfile/Zeilenleser.h"

namespace qw {

// The position file, as "Speichern" writes it and "Laden" reads it:
//
//  1. Ten lines of one-byte characters, every line ending in CR LF, no
//     byte-order mark, nothing after the last line end: 170 bytes.
//  2. Line 1: "Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:".
//  3. Line 2: twenty hyphens.
//  4. Lines 3 to 8: the rows from the top (row 5) down to the bottom (row 0),
//     as the board is seen on screen; seven digits each, column 0 first:
//     0 empty, 1 red, 2 yellow.
//  5. Line 9: twenty hyphens.
//  6. Line 10: the side to move, 1 or 2, followed by " ist am Zug".
//
// People edit these files by hand, so reading forgives what does no harm:
//
//  7. A line ends at LF, at a NUL byte or at the end of the file; CR bytes are
//     dropped wherever they stand, so files with LF alone read the same. Past
//     the end of the file every line reads as empty.
//  8. Lines 1, 2 and 9 are skipped: their text is not compared with anything.
//  9. A board line gives its characters 1 to 7 to columns 0 to 6; a digit is
//     its value, any other character, or one missing from a short line, is an
//     empty cell. Whatever follows the seventh character is ignored.
// 10. The first character of line 10 is the side to move; the rest of that
//     line and everything after it is ignored.
//
// And it is firm wherever the rest of the game would go wrong on what it read:
//
// 11. A digit 3 to 9 on the board, a piece above an empty cell of its column,
//     and a side to move other than 1 or 2 (an empty or missing line 10
//     included) refuse the file, reported in that order, each naming the line
//     and the character. The caller gets a whole good position or none, so a
//     refused file changes nothing.
// 12. Of each line only the characters that matter are kept: memory stays a
//     few kilobytes whatever the file holds.

namespace {

constexpr const char* Kopfzeile = "Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:";
constexpr const char* Trennzeile = "--------------------";
constexpr const char* AmZugText = " ist am Zug";
constexpr const char* Zeilenende = "\r\n";

constexpr int ErsteBrettzeile = 3;  // the file line that holds row 5
constexpr int AmZugZeile = 10;

int DateizeileVon(int zeile) {
  return ErsteBrettzeile + (Oberste - zeile);
}

std::string Ort(int zeile, int spalte) {
  std::string ort = "Zeile " + std::to_string(zeile);
  if (spalte > 0) ort += ", Spalte " + std::to_string(spalte);
  return ort + ": ";
}

Lesefehler Fehler(int zeile, int spalte, const std::string& problem) {
  return Lesefehler{zeile, spalte, Ort(zeile, spalte) + problem};
}

// A character as a person would recognise it in a message; bytes that show
// nothing readable are named by their code.
std::string Beschreibung(unsigned char zeichen) {
  if (zeichen == ' ') return "ein Leerzeichen";
  if (zeichen > ' ' && zeichen < 0x7F) return std::string{'"', static_cast<char>(zeichen), '"'};
  return "das Zeichen mit dem Code " + std::to_string(zeichen);
}

// The number of a board character: a digit is its value, anything else empty.
int Wert(char zeichen) {
  return zeichen >= '0' && zeichen <= '9' ? zeichen - '0' : Nummer(Farbe::Leer);
}

// The first piece, in reading order (top line first, left to right), that has
// an empty cell right below it. Every column with a gap has one.
std::optional<Lesefehler> SchwebenderStein(const Feld& spielfeld) {
  for (int zeile = Oberste; zeile > 0; --zeile) {
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      if (SteinSchwebt(spielfeld, spalte, zeile)) {
        return Fehler(DateizeileVon(zeile), spalte + 1,
                      "Der Stein schwebt, denn das Feld darunter ist leer. Die Steine einer Spalte "
                      "liegen lueckenlos von unten an aufeinander.");
      }
    }
  }
  return std::nullopt;
}

Leseergebnis Abgelehnt(Lesefehler fehler) {
  return Leseergebnis{std::nullopt, std::move(fehler)};
}

}  // namespace

void StellungUebernehmen(Spielbrett& brett, const Stellung& stellung) {
  brett.Aufstellen(stellung.Spielfeld, stellung.SpielerAmZug);
}

std::string StellungSchreiben(const Feld& spielfeld, Farbe spielerAmZug) {
  assert(spielerAmZug == Farbe::Rot || spielerAmZug == Farbe::Gelb);
  std::string text;
  text.reserve(Stellungsdateigroesse);
  text.append(Kopfzeile).append(Zeilenende);
  text.append(Trennzeile).append(Zeilenende);
  for (int zeile = Oberste; zeile >= 0; --zeile) {
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      assert(spielfeld[spalte][zeile] <= Farbe::Gelb);
      text.push_back(static_cast<char>('0' + Nummer(spielfeld[spalte][zeile])));
    }
    text.append(Zeilenende);
  }
  text.append(Trennzeile).append(Zeilenende);
  text.push_back(static_cast<char>('0' + Nummer(spielerAmZug)));
  text.append(AmZugText).append(Zeilenende);
  assert(text.size() == Stellungsdateigroesse);
  return text;
}

Leseergebnis StellungLesen(std::istream& datei) {
  Zeilenleser leser(datei);
  Stellung stellung;

  // 1. Header and separator: read past, whatever they say.
  leser.Lesen(0);
  leser.Lesen(0);

  // 2. The six board lines, top row first; the first bad digit ends the reading.
  for (int zeile = Oberste; zeile >= 0; --zeile) {
    const std::string anfang = leser.Lesen(Spaltenzahl).anfang;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const int wert = spalte < static_cast<int>(anfang.size()) ? Wert(anfang[spalte]) : Nummer(Farbe::Leer);
      if (wert > Nummer(Farbe::Gelb)) {
        return Abgelehnt(Fehler(DateizeileVon(zeile), spalte + 1,
                                "Die Ziffer " + std::to_string(wert) +
                                    " ist kein Stein. Erlaubt sind 0 (leer), 1 (rot) und 2 (gelb)."));
      }
      stellung.Spielfeld[spalte][zeile] = static_cast<Farbe>(wert);
    }
  }

  // A read error refuses the file with its reason, the board lines read so
  // far notwithstanding.
  if (!leser.Fehlergrund().empty()) return Abgelehnt(Fehler(leser.Fehlerzeile(), 0, leser.Fehlergrund()));

  // 3. Stacking: the opponent and the drawing of falling pieces rely on it.
  if (auto schwebend = SchwebenderStein(stellung.Spielfeld)) return Abgelehnt(*schwebend);

  // 4. Separator, then the side to move.
  leser.Lesen(0);
  const Zeile amZug = leser.Lesen(1);
  if (!leser.Fehlergrund().empty()) return Abgelehnt(Fehler(leser.Fehlerzeile(), 0, leser.Fehlergrund()));
  if (!amZug.vorhanden) {
    return Abgelehnt(Fehler(AmZugZeile, 0,
                            "Die Datei endet vor dieser Zeile. Hier muss stehen, wer am Zug ist: "
                            "1 (rot) oder 2 (gelb)."));
  }
  if (amZug.anfang.empty()) {
    return Abgelehnt(Fehler(AmZugZeile, 0,
                            "Die Zeile ist leer. An ihrem Anfang muss stehen, wer am Zug ist: "
                            "1 (rot) oder 2 (gelb)."));
  }
  const char zeichen = amZug.anfang[0];
  if (zeichen != '1' && zeichen != '2') {
    return Abgelehnt(Fehler(AmZugZeile, 1,
                            "Wer am Zug ist, steht hier als 1 (rot) oder 2 (gelb), nicht als " +
                                Beschreibung(static_cast<unsigned char>(zeichen)) + "."));
  }
  stellung.SpielerAmZug = zeichen == '1' ? Farbe::Rot : Farbe::Gelb;
  return Leseergebnis{stellung, {}};
}

std::string MitTxtEndung(const std::string& pfad) {
  const std::size_t laenge = pfad.size() < 4 ? pfad.size() : 4;
  std::string ende = pfad.substr(pfad.size() - laenge);
  // Only A to Z: a locale must not turn other bytes of a UTF-8 name into letters.
  for (char& zeichen : ende) {
    if (zeichen >= 'A' && zeichen <= 'Z') zeichen = static_cast<char>(zeichen - 'A' + 'a');
  }
  return ende == ".txt" ? pfad : pfad + ".txt";
}

std::string Ladefehlermeldung(const std::string& pfad, const Lesefehler& fehler) {
  return "Die Spielsituation aus \"" + pfad + "\" konnte nicht geladen werden:\n" + fehler.meldung;
}

std::string ErsetzenFrage(const std::string& pfad) {
  return "Die Datei \"" + pfad + "\" gibt es schon.\nSoll sie ersetzt werden?";
}

std::string Speicherfehlermeldung(const std::string& pfad, const std::string& grund) {
  return "Die Spielsituation konnte nicht in \"" + pfad + "\" gespeichert werden:\n" + grund;
}

}  // namespace qw
