/*
 * Turns position files into position lines, one per readable file. Each path is opened, parsed by
 * StellungLesen and written by ZeileSchreiben, the counterpart of the reader that bestmove uses. A
 * file that fails costs only its own line: the message goes to the error stream and the loop goes
 * on.
 */
#include <istream>
#include <ostream>
#include <string>

#include "Befehl.h"
#include "Stellungszeile.h"
#include "platform/files/Dateien.h"
#include "positionfile/Stellungsdatei.h"

namespace qw::cli {

namespace {

// Reads each file with the game's own reader and says what "Laden" would make
// of it: the position as one line, or the game's message on standard error.
int Show(Aufruf& aufruf) {
  if (aufruf.argumente.empty()) return FalscherAufruf(aufruf, ShowBefehl, "no file given");
  int status = StatusOk;
  for (std::string_view argument : aufruf.argumente) {
    const std::string pfad(argument);
    // The kind of path is asked first, so a directory is not opened as a file; it ends in the same
    // null branch as a file that cannot be opened.
    auto datei = KindOfPath(pfad) == PathKind::File ? OpenFileForReading(pfad) : nullptr;
    if (!datei) {
      aufruf.fehler << pfad << ": " << KeineSpielsituationMeldung << '\n';
      status = StatusFalsch;
      continue;
    }
    const Leseergebnis ergebnis = StellungLesen(*datei);
    // Only a successful result may have its stellung dereferenced, as the print below does.
    if (!ergebnis) {
      aufruf.fehler << Ladefehlermeldung(pfad, ergebnis.fehler) << '\n';
      status = StatusFalsch;
      continue;
    }
    aufruf.aus << ZeileSchreiben(ergebnis.stellung->Spielfeld, ergebnis.stellung->SpielerAmZug) << '\n';
  }
  // Once set to StatusFalsch the status stays so, even if later files are read well.
  return status;
}

}  // namespace

const Befehl ShowBefehl{
    "show",
    "FILE...",
    "a position file as the game reads it, as one position line",
    "Reads each position file with the game's own reader and prints the\n"
    "position as one line in the form that bestmove reads (the top row first,\n"
    "then a space and the side to move). For a file the game would refuse or\n"
    "cannot open, it prints the game's message on standard error instead and\n"
    "goes on with the next file; the status is then 2.\n"
    "\n"
    "Use it to check a position file edited by hand before loading it.\n",
    Show,
};

}  // namespace qw::cli
