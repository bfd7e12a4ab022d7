#include "Dateilesen.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "Text.h"
#include "platform/os/Files.h"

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

}  // namespace

Dateistellung DateiLesen(const std::string& pfad) {
  errno = 0;
  auto datei = KindOfPath(pfad) == PathKind::File ? OpenFileForReading(pfad) : nullptr;
  if (!datei) {
    // The game says "Du hast noch keine Spielsituation gespeichert!" for all
    // of these; the tool says which it is.
    return {{}, Lesbar(pfad) + ": " + WarumNicht(pfad, errno)};
  }
  Leseergebnis ergebnis = StellungLesen(*datei);
  if (!ergebnis) return {{}, Ladefehlermeldung(Lesbar(pfad), ergebnis.fehler)};
  return {ergebnis.stellung, {}};
}

}  // namespace qw::cli
