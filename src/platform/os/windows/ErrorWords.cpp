// The sentences that Windows says in words of its own: about files, and
// those of its boxes and dialogs (windows/ErrorWords.h).

#include "platform/os/ErrorWords.h"

#include "platform/os/windows/ErrorWords.h"

namespace qw {

namespace {

std::string WithWindowsNumber(const char* words, long long error) {
  return std::string(words) + " (" + WindowsErrorWords(error) + ").";
}

}  // namespace

// Windows calls a name with one of \ / : * ? " < > | an invalid argument.
const char* SystemWordsFor(std::errc error) {
  if (error == std::errc::invalid_argument) return ForbiddenNameWords;
  return nullptr;
}

// A Windows file system holds no pipes or sockets: what is no file there is
// a device (NUL, COM1).
const char* SystemWordsFor(FileTrouble trouble) {
  if (trouble == FileTrouble::NotARegularFile)
    return "Dort liegt keine gewoehnliche Datei, sondern ein Geraet.";
  return nullptr;
}

std::string WindowsErrorWords(long long error) {
  return "Windows-Fehler " + std::to_string(error);
}

std::string MessageNotShownText(long long error) {
  return WithWindowsNumber("Die Meldung laesst sich nicht anzeigen", error);
}

std::string QuestionNotShownText(long long error) {
  return WithWindowsNumber("Die Frage laesst sich nicht anzeigen", error);
}

std::string FileDialogFailedText(long long error) {
  return WithWindowsNumber("Die Dateiauswahl von Windows laesst sich nicht oeffnen", error);
}

const char* const ProgramFolderUnknownText = "Der Ordner des Programms ist nicht bekannt.";

}  // namespace qw
