#include "platform/files/PositionFolder.h"

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

namespace {

constexpr const char* Beispielordner = "Beispiel-Situationen";

// The game's paths are UTF-8 text; a path made from a plain string would be
// read in Windows' ANSI code page there, and a folder with an umlaut missed.
fs::path AlsPfad(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string AlsText(const fs::path& pfad) {
  const std::u8string text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

// The reasons people can act on, in the game's words; anything rarer in the
// system's own. Compared by meaning, so the same words come from errno values
// and from the system's own error numbers.
std::string Grund(const std::error_code& fehler) {
  if (fehler == std::errc::permission_denied || fehler == std::errc::operation_not_permitted)
    return "Es fehlt die Berechtigung, dort zu schreiben.";
  if (fehler == std::errc::no_space_on_device) return "Auf dem Datentraeger ist kein Platz mehr frei.";
  if (fehler == std::errc::read_only_file_system) return "Der Datentraeger ist schreibgeschuetzt.";
  if (fehler == std::errc::not_a_directory) return "Ein Teil des Pfades ist kein Ordner.";
  return fehler.message();
}

// The shipped examples, copied into a fresh folder that nobody else sees yet.
std::error_code BeispieleKopieren(const fs::path& von, const fs::path& nach) {
  std::error_code fehler;
  if (!fs::is_directory(von, fehler)) return {};  // nothing shipped: an empty folder
  // Without exceptions: a folder that cannot be read is a reason, not a crash.
  for (fs::directory_iterator it(von, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    // A damaged shipped folder is said, not quietly passed on with fewer examples.
    const bool datei = it->is_regular_file(fehler);
    if (fehler) return fehler;
    if (!datei) continue;
    fs::copy_file(it->path(), nach / it->path().filename(), fehler);
  }
  return fehler;
}

// Makes `ordner` with the examples in it: filled beside it under a private
// name, then renamed into place, so a failure or a second game starting at
// the same moment never leaves a half-filled folder behind.
std::error_code Anlegen(const fs::path& ordner, const fs::path& beispiele) {
  std::error_code fehler;
  fs::create_directories(ordner.parent_path(), fehler);
  if (fehler) return fehler;

  // A name of this game's own; mkdir gives it the rights the umask allows,
  // like any folder of the player's.
  std::string name = ".";
  name += AlsText(ordner.filename());
  name += ".neu-";
  name += std::to_string(std::random_device{}());
  const fs::path neu = ordner.parent_path() / name;
  std::error_code egal;
  fs::remove_all(neu, egal);  // left over from a game that was killed while filling
  if (!fs::create_directory(neu, fehler))
    return fehler ? fehler : std::make_error_code(std::errc::file_exists);

  fehler = BeispieleKopieren(beispiele, neu);
  if (!fehler) {
    fs::rename(neu, ordner, fehler);
    if (fehler && fs::is_directory(ordner, egal)) fehler.clear();  // the other game was first
  }
  if (fs::exists(neu, egal)) fs::remove_all(neu, egal);
  return fehler;
}

}  // namespace

PositionFolder FindPositionsFolder(const std::string& programFolder, const char* xdgDataHome,
                                   const char* home) {
  const fs::path programm = AlsPfad(programFolder);
  std::error_code fehler;
  if (fs::exists(programm / PortableMarker, fehler)) return {AlsText(programm / Beispielordner), ""};

  fs::path daten;
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    daten = AlsPfad(xdgDataHome);
  } else if (home != nullptr && home[0] == '/') {
    daten = AlsPfad(home) / ".local" / "share";
  } else {
    return {"~/.local/share/quarzwiesel/Beispiel-Situationen",
            "Die Umgebungsvariable HOME ist nicht gesetzt."};
  }
  const fs::path ordner = daten / "quarzwiesel" / Beispielordner;
  const std::string pfad = AlsText(ordner);

  const fs::file_status status = fs::status(ordner, fehler);
  if (fs::is_directory(status)) return {pfad, ""};
  if (fs::exists(status)) return {pfad, "Dort liegt schon etwas, das kein Ordner ist."};

  fehler = Anlegen(ordner, programm / Beispielordner);
  return {pfad, fehler ? Grund(fehler) : ""};
}

}  // namespace qw
