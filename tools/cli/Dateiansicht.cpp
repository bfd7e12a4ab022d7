// show: position files as the game reads them, one position line each.

#include <cerrno>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "Befehl.h"
#include "Stellungszeile.h"
#include "Text.h"
#include "platform/os/Files.h"
#include "positionfile/Stellungsdatei.h"

namespace qw::cli {

namespace {

// Why a path gives no position file to read.
std::string WarumNicht(const std::string& pfad, int oeffnenFehler) {
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(pfad, fehler);
  if (status.type() == std::filesystem::file_type::not_found) return "no such file";
  if (fehler) return "cannot be examined: " + fehler.message();
  if (std::filesystem::is_directory(status)) return "is a folder, not a position file";
  if (!std::filesystem::is_regular_file(status))
    return "is not a regular file (a device, a pipe or a socket)";
  return "cannot be opened: " + (oeffnenFehler != 0
                                     ? std::error_code(oeffnenFehler, std::generic_category()).message()
                                     : std::string("reason unknown"));
}

// Reads each file with the game's own reader and says what "Laden" would make
// of it: the position as one line, or the game's message on standard error.
int Dateiansicht(Aufruf& aufruf) {
  if (aufruf.argumente.empty()) return FalscherAufruf(aufruf, DateiansichtBefehl, "no file given");
  int status = StatusOk;
  for (std::string_view argument : aufruf.argumente) {
    const std::string pfad(argument);
    errno = 0;
    auto datei = KindOfPath(pfad) == PathKind::File ? OpenFileForReading(pfad) : nullptr;
    if (!datei) {
      // The game says "Du hast noch keine Spielsituation gespeichert!" for all
      // of these; the tool says which it is.
      aufruf.fehler << Lesbar(pfad) << ": " << WarumNicht(pfad, errno) << '\n';
      status = StatusFalsch;
      continue;
    }
    const Leseergebnis ergebnis = StellungLesen(*datei);
    if (!ergebnis) {
      aufruf.fehler << Ladefehlermeldung(Lesbar(pfad), ergebnis.fehler) << '\n';
      status = StatusFalsch;
      continue;
    }
    aufruf.aus << ZeileSchreiben(ergebnis.stellung->Spielfeld, ergebnis.stellung->SpielerAmZug) << '\n';
    if (!Ausgegeben(aufruf)) return StatusEinAusgabe;
  }
  return status;
}

}  // namespace

const Befehl DateiansichtBefehl{
    "show",
    "FILE...",
    "a position file as the game reads it, as one position line",
    "Reads each position file with the game's own reader and prints the\n"
    "position as one line in the form that bestmove reads (the top row first,\n"
    "then a space and the side to move). For a file the game would refuse, it\n"
    "prints the game's message on standard error instead; for one it cannot\n"
    "open or read, the reason. It goes on with the next file; the status is\n"
    "then 2.\n"
    "\n"
    "Use it to check a position file edited by hand before loading it.\n",
    Dateiansicht,
};

}  // namespace qw::cli
