/*
 * Turns the command-line arguments into one result: play, play from a named position file, print a
 * text, or refuse with a message and a status. Nothing is printed or opened here; the caller acts
 * on the fields that were filled in. A start of the game is recognised first, then every remaining
 * argument must be a known option, and only then is the text to print chosen.
 */
#include "shell/Befehlszeile.h"

namespace qw {

namespace {

// The project's version, from the build.
constexpr std::string_view Version = QW_VERSION;

constexpr int StatusFalsch = 2;  // a wrong call, as quarzwiesel-cli has it

constexpr std::string_view Aufrufzeile = "Aufruf: quarzwiesel [--help | --version | DATEI]\n";

// Begins with an empty line because it is appended directly to the usage line.
constexpr std::string_view Hilfe =
    "\n"
    "Vier gewinnt gegen den Computer, in einem Fenster. Ein Klick auf eine Spalte\n"
    "wirft einen Stein der Seite am Zug ein; \"PC spielt\" laesst den Computer einen\n"
    "Zug fuer sie machen; \"Speichern\" und \"Laden\" halten Stellungen in Textdateien.\n"
    "\n"
    "  DATEI       beginnt mit der Spielsituation aus dieser Datei, wie \"Laden\"\n"
    "  --help      zeigt diese Hilfe\n"
    "  --version   zeigt die Version\n"
    "\n"
    "Umgebung:\n"
    "  QW_SCALE=N  zeigt das Fenster N-fach vergroessert, N von 1 bis 8. Ohne diese\n"
    "              Angabe richtet es sich nach dem Desktop (GDK_SCALE oder Xft.dpi\n"
    "              unter X11, die DPI des Bildschirms unter Windows); nie groesser,\n"
    "              als auf den Bildschirm passt.\n"
    "\n"
    "Spielstaende liegen in Beispiel-Situationen neben dem Spiel, wenn dort\n"
    "portable.txt liegt (ein Build-Ordner, das Windows-Zip), beim installierten\n"
    "Spiel in $XDG_DATA_HOME/quarzwiesel/Beispiel-Situationen\n"
    "(~/.local/share/quarzwiesel/Beispiel-Situationen, wenn XDG_DATA_HOME fehlt).\n"
    "\n"
    "Ohne Fenster spielt, zeigt und erklaert quarzwiesel-cli Stellungen mit demselben\n"
    "Gegner (quarzwiesel-cli --help).\n";

}  // namespace

// Expects the arguments without the program's own name, since an empty list means a plain start.
Befehlszeile BefehlszeileLesen(const std::vector<std::string_view>& argumente) {
  Befehlszeile befehlszeile;
  if (argumente.empty()) {
    befehlszeile.spielen = true;
    return befehlszeile;
  }
  // One position file, named as the player's shell names it; "--" before a
  // name that begins with "-".
  const bool mitTrenner = argumente.size() == 2 && argumente.front() == "--";
  // So "-- --help" loads a file called "--help", while a lone "--" or an empty name falls through
  // to the refusal below.
  if ((argumente.size() == 1 || mitTrenner) && !argumente.back().empty() &&
      (mitTrenner || !argumente.back().starts_with("-"))) {
    befehlszeile.spielen = true;
    befehlszeile.datei = argumente.back();
    return befehlszeile;
  }
  // Anything unknown is refused, wherever it stands: a typing error must not
  // pass for the game's answer to the rest.
  for (const std::string_view argument : argumente) {
    if (argument == "--help" || argument == "-h" || argument == "--version") continue;
    befehlszeile.status = StatusFalsch;
    // Names only the first unknown argument: "--help a.txt" is refused because of 'a.txt'.
    befehlszeile.fehler =
        "quarzwiesel: unbekannte Angabe '" + std::string(argument) + "'\n" + std::string(Aufrufzeile);
    return befehlszeile;
  }
  // Only known options are left, and the first one decides: "--version --help" prints the version.
  if (argumente.front() == "--version") {
    befehlszeile.ausgabe = "quarzwiesel " + std::string(Version) + "\n";
  } else {
    befehlszeile.ausgabe = std::string(Aufrufzeile) + std::string(Hilfe);
  }
  return befehlszeile;
}

}  // namespace qw
