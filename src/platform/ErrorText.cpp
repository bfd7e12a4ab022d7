/*
 * Turns failures into the German text the player reads, as a Failure, a PlatformError or a plain
 * line. File troubles and error codes first ask SystemWordsFor for the running system's own
 * sentence and fall back to the words kept here. Media and window troubles go straight through a
 * switch. Nothing here holds state, so the functions may be called in any order. An empty Failure
 * means success, so each enumerator needs its own non-empty sentence.
 */
#include "platform/ErrorText.h"

#include "platform/WindowScale.h"
#include "platform/os/ErrorWords.h"
#include "platform/sdl/MediaFiles.h"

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

// Reached only when SystemWordsFor has no sentence for this trouble. The empty string after the
// switch answers values outside the enumeration; a new enumerator without a case would land there
// too and read as success.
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

// The other bounds are put into their sentences as numbers, but this one is spelled out in words,
// so changing the constant stops the build until the SoundTooLong sentence is changed with it.
static_assert(MaxSoundSeconds == 60, "the player reads \"eine Minute\"");

std::string MediaWords(MediaTrouble trouble) {
  switch (trouble) {
    case MediaTrouble::Missing:
      return "Die Datei fehlt.";
    case MediaTrouble::Unreadable:
      return "Die Datei kann nicht gelesen werden.";
    case MediaTrouble::Empty:
      return "Die Datei ist leer.";
    case MediaTrouble::FileTooLarge:
      // Shifting by 20 divides by 1048576 and drops the remainder: a bound of 5242880 bytes reads
      // as 5 MB.
      return "Die Datei ist groesser als " + std::to_string(MaxMediaFileBytes >> 20) + " MB.";
    case MediaTrouble::NoPicture:
      return "Die Datei ist kein lesbares PNG- oder JPEG-Bild.";
    case MediaTrouble::PictureTooLarge:
      return "Das Bild ist groesser als " + std::to_string(MaxPictureSide) + " x " +
             std::to_string(MaxPictureSide) + " Pixel.";
    case MediaTrouble::NoSound:
      return "Die Datei ist kein lesbarer Ogg-Vorbis-Klang.";
    case MediaTrouble::SoundTooLong:
      return "Der Klang ist laenger als eine Minute.";
    case MediaTrouble::BadCells:
      return "Die Felder des Bildstreifens sind ungueltig.";
    case MediaTrouble::NoWindow:
      return "Das Fenster ist noch nicht offen.";
    case MediaTrouble::TooFewCells:
      return "Das Bild hat weniger Felder als verlangt.";
    case MediaTrouble::NotShowable:
      return "Das Bild kann nicht angezeigt werden.";
  }
  return "";
}

// The game's words before the system's reason.
const char* WindowWords(WindowTrouble trouble) {
  switch (trouble) {
    case WindowTrouble::NoDisplay:
      return "Kein Bildschirm gefunden: Das Spiel braucht ein Fenstersystem (ist DISPLAY gesetzt?).";
    // This sentence and those below it have no full stop, because PlatformErrorOf continues them
    // with a colon and the reason.
    case WindowTrouble::NoWindowSystem:
      return "Das Fenstersystem laesst sich nicht starten";
    case WindowTrouble::NoWindow:
      return "Das Fenster laesst sich nicht oeffnen";
    case WindowTrouble::NoDrawing:
      return "Im Fenster laesst sich nicht zeichnen";
    case WindowTrouble::NoFont:
      return "Die Schrift fuer die Texte des Spiels laesst sich nicht anlegen";
  }
  return "";
}

}  // namespace

const char* const ForbiddenNameWords = "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt.";

Failure FailureOf(FileTrouble trouble) {
  const char* words = SystemWordsFor(trouble);
  return {words ? words : SharedWordsFor(trouble)};
}

Failure FailureOf(const std::error_code& error) {
  // Translates a system's own number into the portable one. The cast below is valid only in the
  // generic category: Windows' error 5, access denied, becomes permission_denied here, while a
  // bare 5 would be read as io_error.
  const std::error_condition meaning = error.default_error_condition();
  if (meaning.category() == std::generic_category()) {
    if (const char* words = SystemWordsFor(static_cast<std::errc>(meaning.value()))) return {words};
  }
  for (const Reason& reason : Reasons) {
    // Compares by meaning through the error categories, not by number; the first matching row
    // wins.
    if (error == reason.error) return {reason.words};
  }
  std::string words = error.message();
  // Must come before the full stop is added, since back() needs a non-empty string. An error 1234
  // without a message becomes "Fehler 1234.".
  if (words.empty()) words = "Fehler " + std::to_string(error.value());
  if (words.back() != '.') words += '.';
  return {words};
}

Failure FailureOf(MediaTrouble trouble) {
  return {MediaWords(trouble)};
}

PlatformError PlatformErrorOf(WindowTrouble trouble, const std::string& reason) {
  // This sentence is already complete, so a reason passed along with it is dropped.
  if (trouble == WindowTrouble::NoDisplay) return PlatformError(std::string(WindowWords(trouble)) + "\n");
  return PlatformError(std::string(WindowWords(trouble)) + ": " + reason + "\n");
}

std::string ProgramFolderRefusal(const std::string& folder, const std::string& reason) {
  std::string words = "Kann nicht in den Programmordner " + folder + " wechseln";
  if (!reason.empty()) words += " (" + reason + ").";
  return words + "\n";
}

std::string ScaleRefusal(const std::string& excerpt) {
  // The upper limit follows LargestScale, but the lower limit of 1 is written into the sentence
  // and has to be changed by hand.
  return std::string(ScaleVariable) + "=\"" + excerpt +
         "\" gilt nicht: erlaubt ist eine ganze Zahl von 1 bis " + std::to_string(LargestScale) +
         ". Das Fenster zeigt das Spiel in einfacher Groesse.\n";
}

const char* const YesAnswer = "Ja";
const char* const NoAnswer = "Nein";

}  // namespace qw
