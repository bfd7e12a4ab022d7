// The sentences that Linux says in words of its own: about files, and those
// of its dialogs (posix/ErrorWords.h).

#include "platform/os/ErrorWords.h"

#include "platform/os/posix/ErrorWords.h"

namespace qw {

// Linux refuses a name as an invalid argument only where the file system
// has Windows' rules for names: a USB stick or a shared disk in FAT, exFAT
// or NTFS, which forbid \ : * ? " < > |.
const char* SystemWordsFor(std::errc error) {
  if (error == std::errc::invalid_argument) return ForbiddenNameWords;
  return nullptr;
}

const char* SystemWordsFor(FileTrouble) {
  return nullptr;
}

std::string ZenityFailureText(const ProgramResult& result) {
  if (!result.started) return "Das Programm zenity konnte nicht gestartet werden.";
  if (result.tooLong) return "Das Programm zenity hat eine zu lange Antwort gegeben.";
  if (result.status < 0) return "Das Programm zenity ist abgestuerzt.";
  return "Das Programm zenity ist mit dem Status " + std::to_string(result.status) + " beendet worden.";
}

const char* const ZenityMissingText =
    "Die Dateiauswahl braucht das Programm zenity,\n"
    "das hier nicht installiert ist. Unter Debian:\n"
    "sudo apt-get install zenity";

const char* const ZenityFailedText =
    "Die Dateiauswahl konnte nicht geoeffnet werden:\n"
    "das Programm zenity ist mit einem Fehler beendet worden.\n"
    "Es wurde nichts gespeichert und nichts geladen.";

const char* const UnusableNameText =
    "Mit diesem Dateinamen kann das Spiel nicht umgehen:\n"
    "die Dateiauswahl hat ihn nicht lesbar weitergegeben.\n"
    "Bitte einen anderen Namen waehlen.";

const char* const UnusableNameNote = "Das Programm zenity hat keinen gueltigen Dateinamen geliefert.";

std::string NoSuchFileText(const std::string& path) {
  return "Die Datei \"" + path + "\" gibt es nicht.\nBitte eine vorhandene Datei waehlen.";
}

std::string MessageNotShownText(const std::string& reason) {
  return "Auch SDL konnte die Meldung nicht zeigen: " + reason;
}

std::string QuestionNotShownText(const std::string& reason) {
  return "Auch SDL konnte die Frage nicht zeigen, die Antwort ist \"Nein\": " + reason;
}

}  // namespace qw
