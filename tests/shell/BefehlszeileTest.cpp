#include "shell/Befehlszeile.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

// Without arguments, or with one position file, the game plays; --help and
// --version answer on standard output with status 0; anything else is
// refused on standard error with status 2, even beside a known option.
TEST(Befehlszeile, PlaysAnswersOrRefuses) {
  struct Fall {
    std::vector<std::string_view> argumente;
    bool spielen;
    const char* datei;
    int status;
    const char* ausgabeBeginn;
    const char* fehler;
  };
  const Fall faelle[] = {
      {{}, true, "", 0, "", ""},
      {{"x.txt"}, true, "x.txt", 0, "", ""},
      {{"Meine Stellung.txt"}, true, "Meine Stellung.txt", 0, "", ""},
      {{"--", "-x.txt"}, true, "-x.txt", 0, "", ""},
      {{"-x.txt"},
       false,
       "",
       2,
       "",
       "quarzwiesel: unbekannte Angabe '-x.txt'\nAufruf: quarzwiesel [--help | --version | DATEI]\n"},
      {{"a.txt", "b.txt"},
       false,
       "",
       2,
       "",
       "quarzwiesel: unbekannte Angabe 'a.txt'\nAufruf: quarzwiesel [--help | --version | DATEI]\n"},
      {{"--version"}, false, "", 0, "quarzwiesel 0.1\n", ""},
      {{"--help"}, false, "", 0, "Aufruf: quarzwiesel [--help | --version | DATEI]\n", ""},
      {{"-h"}, false, "", 0, "Aufruf: quarzwiesel [--help | --version | DATEI]\n", ""},
      {{"--help", "--version"}, false, "", 0, "Aufruf: quarzwiesel", ""},
      {{"--hilfe"},
       false,
       "",
       2,
       "",
       "quarzwiesel: unbekannte Angabe '--hilfe'\nAufruf: quarzwiesel [--help | --version | DATEI]\n"},
      {{"--version", "x.txt"},
       false,
       "",
       2,
       "",
       "quarzwiesel: unbekannte Angabe 'x.txt'\nAufruf: quarzwiesel [--help | --version | DATEI]\n"},
      {{""},
       false,
       "",
       2,
       "",
       "quarzwiesel: unbekannte Angabe ''\nAufruf: quarzwiesel [--help | --version | DATEI]\n"},
  };
  for (const Fall& fall : faelle) {
    const Befehlszeile befehlszeile = BefehlszeileLesen(fall.argumente);
    const std::string wie = fall.argumente.empty() ? "(nichts)" : std::string(fall.argumente.front());
    EXPECT_EQ(befehlszeile.spielen, fall.spielen) << wie;
    EXPECT_EQ(befehlszeile.datei, fall.datei) << wie;
    EXPECT_EQ(befehlszeile.status, fall.status) << wie;
    EXPECT_EQ(befehlszeile.ausgabe.substr(0, std::string_view(fall.ausgabeBeginn).size()), fall.ausgabeBeginn)
        << wie;
    EXPECT_EQ(befehlszeile.fehler, fall.fehler) << wie;
    if (fall.status != 0) {
      EXPECT_EQ(befehlszeile.ausgabe, "") << wie;
    }
  }
}

// The help names what a newcomer asks first: the scale, where the saves go,
// and the tool beside the game.
TEST(Befehlszeile, TheHelpNamesTheScaleTheSavesAndTheTool) {
  const std::string hilfe = BefehlszeileLesen({"--help"}).ausgabe;
  for (const char* wort : {"QW_SCALE", "Beispiel-Situationen", "XDG_DATA_HOME", "quarzwiesel-cli"}) {
    EXPECT_NE(hilfe.find(wort), std::string::npos) << wort;
  }
}

}  // namespace
}  // namespace qw
