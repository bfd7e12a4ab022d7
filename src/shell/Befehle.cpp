#include "shell/Befehle.h"

#include <istream>
#include <utility>

#include "positionfile/Stellungsdatei.h"

namespace qw {

// Each command is a chain of steps, one for each answer it waits for: a
// dialog's answer comes while the game's frames go on (in the browser), so
// every step captures by value what it needs, and the platform and the board
// by reference, since both live for the whole run.

namespace {

constexpr const char* Speichertitel = "Speicher Vier-gewinnt-Spiel";
constexpr const char* Ladetitel = "Lade Vier-gewinnt-Spiel";
// What the dialogs offer: the game's position files, in the player's words.
const FileType Spielsituationen{"Spielsituationen", "txt", GroessteStellungsdatei};

// Both dialogs open on the player's positions: beside the executable in a
// build folder or a portable copy, in the player's own folder when installed.
// A folder that could not be made ready is said out loud first; the dialog
// still opens there, and the player may choose another place in it.
void ImStartordner(Platform& platform, std::function<void(const std::string& ordner)> weiter) {
  const PositionFolder ordner = platform.PositionsFolder();
  std::string pfad = ordner.path + "/";
  if (!ordner.failure) {
    weiter(pfad);
    return;
  }
  platform.ShowMessage("Der Ordner \"" + ordner.path +
                           "\" fuer Spielsituationen konnte nicht angelegt werden:\n" + ordner.failure.reason,
                       [&platform, pfad = std::move(pfad), weiter = std::move(weiter)] {
                         platform.FlushMouse();
                         weiter(pfad);
                       });
}

// The board as the rows of a position line, from the top down.
std::string Brettzeilen(const Spielbrett& brett) {
  std::string zeilen;
  for (int zeile = Oberste; zeile >= 0; --zeile) {
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      zeilen += static_cast<char>('0' + Nummer(brett.Spielfeld()[spalte][zeile]));
    }
    if (zeile > 0) zeilen += '/';
  }
  return zeilen;
}

// A message about a failed command; clicks made while it was open are forgotten.
void Melden(Platform& platform, const std::string& meldung) {
  platform.ShowMessage(meldung, [&platform] { platform.FlushMouse(); });
}

// Written whole or not at all: a failed save must not cost the old file. A
// save that did not happen is said out loud, never passed off as done.
void Schreiben(Platform& platform, const Spielbrett& brett, const std::string& pfad) {
  platform.WriteFileSafely(pfad, StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug()),
                           [&platform, pfad](const Failure& fehler) {
                             if (fehler) Melden(platform, Speicherfehlermeldung(pfad, fehler.reason));
                           });
}

// The position in an existing file becomes the current one. A file that
// cannot be opened, or whose contents the game refuses, leaves the game as
// it was and is explained.
void Uebernehmen(Platform& platform, Spielbrett& brett, const std::string& pfad) {
  // 1. A file that exists but cannot be opened.
  const std::unique_ptr<std::istream> datei = platform.OpenForReading(pfad);
  if (!datei) {
    Melden(platform, KeineSpielsituationMeldung);
    return;
  }

  // 2. Judge the whole file before touching the board, so a refused file
  //    leaves the current game exactly as it was.
  const Leseergebnis ergebnis = StellungLesen(*datei);
  if (!ergebnis) {
    Melden(platform, Ladefehlermeldung(pfad, ergebnis.fehler));
    return;
  }

  // 3. Take it over: nothing of the previous position survives.
  StellungUebernehmen(brett, *ergebnis.stellung);
  platform.Report({.kind = GameEvent::Kind::PositionLoaded,
                   .side = Nummer(brett.SpielerAmZug()),
                   .board = Brettzeilen(brett)});
}

}  // namespace

void Speichern(Platform& platform, const Spielbrett& brett) {
  ImStartordner(platform, [&platform, &brett](const std::string& ordner) {
    // 1. The user names the file; cancelling ends the command.
    platform.FileDialog(Speichertitel, Spielsituationen, true, ordner,
                        [&platform, &brett](const std::string& gewaehlt) {
                          if (gewaehlt.empty()) return;
                          // 2. The dialog asked before the name the user chose was replaced.
                          //    When ".txt" is appended, the file it names now has not been asked
                          //    about.
                          const std::string pfad = MitTxtEndung(gewaehlt);
                          if (pfad != gewaehlt && platform.KindOf(pfad) == PathKind::File) {
                            platform.AskYesNo(ErsetzenFrage(pfad), [&platform, &brett, pfad](bool ja) {
                              if (ja) Schreiben(platform, brett, pfad);
                            });
                            return;
                          }
                          Schreiben(platform, brett, pfad);
                        });
  });
}

void Laden(Platform& platform, Spielbrett& brett) {
  ImStartordner(platform, [&platform, &brett](const std::string& ordner) {
    platform.FileDialog(Ladetitel, Spielsituationen, false, ordner,
                        [&platform, &brett](const std::string& pfad) {
                          // Only an existing regular file goes on; this covers a cancelled dialog.
                          if (platform.KindOf(pfad) == PathKind::File) Uebernehmen(platform, brett, pfad);
                        });
  });
}

void LadenAus(Platform& platform, Spielbrett& brett, const std::string& pfad) {
  switch (platform.KindOf(pfad)) {
    case PathKind::File:
      Uebernehmen(platform, brett, pfad);
      return;
    case PathKind::Folder:
      Melden(platform, Ladefehlermeldung(pfad, {.meldung = "Das ist ein Ordner, keine Datei."}));
      return;
    case PathKind::None:
      Melden(platform, Ladefehlermeldung(pfad, {.meldung = "Die Datei gibt es nicht."}));
      return;
  }
}

}  // namespace qw
