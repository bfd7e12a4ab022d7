#include "platform/ErrorText.h"

#include <string>

#include "platform/os/ErrorWords.h"

namespace qw {

namespace {

struct Reason {
  std::errc error;
  const char* words;
};

// Several codes may share one sentence: what the player can do about them
// is the same.
constexpr Reason Reasons[] = {
    {std::errc::permission_denied, "Es fehlt die Berechtigung, dort zu schreiben."},
    {std::errc::operation_not_permitted, "Es fehlt die Berechtigung, dort zu schreiben."},
    {std::errc::no_space_on_device, "Auf dem Datentraeger ist kein Platz mehr frei."},
    {std::errc::file_too_large, "Die Datei wird zu gross."},
    {std::errc::read_only_file_system, "Der Datentraeger ist schreibgeschuetzt."},
    {std::errc::io_error, "Der Datentraeger meldet einen Schreibfehler."},
    {std::errc::no_such_file_or_directory, "Den Ordner gibt es nicht."},
    {std::errc::not_a_directory, "Ein Teil des Pfades ist kein Ordner."},
    {std::errc::is_a_directory, "Dort liegt ein Ordner mit diesem Namen."},
    {std::errc::filename_too_long, "Der Name ist zu lang."},
    {std::errc::too_many_symbolic_link_levels, "Die Verknuepfungen fuehren im Kreis."},
    {std::errc::device_or_resource_busy, "Die Datei ist in einem anderen Programm geoeffnet."},
};

const char* SharedWordsFor(FileTrouble trouble) {
  switch (trouble) {
    case FileTrouble::NoName:
      return "Es wurde kein Dateiname angegeben.";
    case FileTrouble::NotARegularFile:
      return "Dort liegt keine gewoehnliche Datei, sondern ein Geraet oder eine Verbindung.";
    case FileTrouble::WriteProtected:
      return "Die Datei ist schreibgeschuetzt.";
    case FileTrouble::NoHome:
      return "Die Umgebungsvariable HOME ist nicht gesetzt.";
    case FileTrouble::NotAFolder:
      return "Dort liegt schon etwas, das kein Ordner ist.";
  }
  return "";
}

}  // namespace

Failure FailureOf(FileTrouble trouble) {
  const char* words = SystemWordsFor(trouble);
  return {words ? words : SharedWordsFor(trouble)};
}

Failure FailureOf(const std::error_code& error) {
  const std::error_condition meaning = error.default_error_condition();
  if (meaning.category() == std::generic_category()) {
    if (const char* words = SystemWordsFor(static_cast<std::errc>(meaning.value()))) return {words};
  }
  for (const Reason& reason : Reasons) {
    if (error == reason.error) return {reason.words};
  }
  std::string words = error.message();
  if (words.empty()) words = "Fehler " + std::to_string(error.value());
  if (words.back() != '.') words += '.';
  return {words};
}

}  // namespace qw
