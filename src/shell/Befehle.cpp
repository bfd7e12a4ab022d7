#include "shell/Befehle.h"

#include <istream>

#include "positionfile/Stellungsdatei.h"

namespace qw {

namespace {

constexpr const char* Speichertitel = "Speicher Vier-gewinnt-Spiel";
constexpr const char* Ladetitel = "Lade Vier-gewinnt-Spiel";
// What the dialogs offer: the game's position files, in the player's words.
const FileType Spielsituationen{"Spielsituationen", "txt", GroessteStellungsdatei};

// Both dialogs open on the player's positions: beside the executable in a
// build folder or a portable copy, in the player's own folder when installed.
// A folder that could not be made ready is said out loud; the dialog still
// opens there, and the player may choose another place in it.
std::string Startordner(Platform& platform) {
  const PositionFolder ordner = platform.PositionsFolder();
  if (ordner.failure) {
    platform.ShowMessage("Der Ordner \"" + ordner.path +
                         "\" fuer Spielsituationen konnte nicht angelegt werden:\n" + ordner.failure.reason);
    platform.FlushMouse();
  }
  return ordner.path + "/";
}

}  // namespace

void Speichern(Platform& platform, const Spielbrett& brett) {
  // 1. The user names the file; cancelling ends the command.
  const std::string gewaehlt =
      platform.FileDialog(Speichertitel, Spielsituationen, true, Startordner(platform));
  if (gewaehlt.empty()) return;

  // 2. The dialog asked before the name the user chose was replaced. When
  //    ".txt" is appended, the file it names now has not been asked about.
  const std::string pfad = MitTxtEndung(gewaehlt);
  if (pfad != gewaehlt && platform.KindOf(pfad) == PathKind::File &&
      !platform.AskYesNo(ErsetzenFrage(pfad))) {
    return;
  }

  // 3. Write it whole or not at all: a failed save must not cost the old file.
  const Failure fehler =
      platform.WriteFileSafely(pfad, StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug()));
  if (!fehler) return;

  // 4. A save that did not happen is said out loud, never passed off as done.
  platform.ShowMessage(Speicherfehlermeldung(pfad, fehler.reason));
  platform.FlushMouse();
}

void Laden(Platform& platform, Spielbrett& brett) {
  // 1. Only an existing regular file goes on; this covers a cancelled dialog.
  const std::string pfad = platform.FileDialog(Ladetitel, Spielsituationen, false, Startordner(platform));
  if (platform.KindOf(pfad) != PathKind::File) return;

  // 2. A file that exists but cannot be opened.
  const std::unique_ptr<std::istream> datei = platform.OpenForReading(pfad);
  if (!datei) {
    platform.ShowMessage(KeineSpielsituationMeldung);
    platform.FlushMouse();
    return;
  }

  // 3. Judge the whole file before touching the board, so a refused file
  //    leaves the current game exactly as it was.
  const Leseergebnis ergebnis = StellungLesen(*datei);
  if (!ergebnis) {
    platform.ShowMessage(Ladefehlermeldung(pfad, ergebnis.fehler));
    platform.FlushMouse();
    return;
  }

  // 4. Take it over: nothing of the previous position survives.
  StellungUebernehmen(brett, *ergebnis.stellung);
}

}  // namespace qw
