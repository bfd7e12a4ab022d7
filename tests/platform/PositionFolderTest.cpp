#include "platform/PositionFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qw {
namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::stringstream text;
  text << datei.rdbuf();
  return text.str();
}

void Schreiben(const fs::path& pfad, const std::string& inhalt) {
  fs::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// A program folder with two shipped examples, and an empty home, in a fresh
// temporary folder of each test's own.
class PositionFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string vorlage = (fs::temp_directory_path() / "qw-ordner.XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    wurzel = vorlage;
    programm = wurzel / "programm";
    home = wurzel / "home";
    Schreiben(programm / "Beispiel-Situationen" / "Rot gewinnt.txt", "rot");
    Schreiben(programm / "Beispiel-Situationen" / "Gelb.txt", "gelb");
    fs::create_directories(home);
  }
  void TearDown() override { fs::remove_all(wurzel); }

  PositionFolder Finden(const char* xdgDataHome) {
    return FindPositionsFolder(programm.string(), xdgDataHome, home.c_str());
  }

  fs::path wurzel, programm, home;
};

TEST_F(PositionFolderTest, APortableCopyKeepsItsPositionsBesideItselfAndMakesNothing) {
  Schreiben(programm / PortableMarker, "");
  const PositionFolder ordner = Finden(nullptr);
  EXPECT_EQ(ordner.path, (programm / "Beispiel-Situationen").string());
  EXPECT_EQ(ordner.failure, Failure{});
  EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(PositionFolderTest, AnInstalledGameUsesTheDataFolderTheEnvironmentNames) {
  const std::string xdg = (wurzel / "daten").string();
  struct Fall {
    const char* xdgDataHome;
    fs::path erwartet;
  } faelle[] = {
      {xdg.c_str(), wurzel / "daten/quarzwiesel/Beispiel-Situationen"},
      {nullptr, home / ".local/share/quarzwiesel/Beispiel-Situationen"},
      {"", home / ".local/share/quarzwiesel/Beispiel-Situationen"},
      {"relativ/daten", home / ".local/share/quarzwiesel/Beispiel-Situationen"},  // ignored
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.xdgDataHome ? fall.xdgDataHome : "(unset)");
    const PositionFolder ordner = Finden(fall.xdgDataHome);
    EXPECT_EQ(ordner.path, fall.erwartet.string());
    EXPECT_EQ(ordner.failure, Failure{});
    EXPECT_EQ(Inhalt(fall.erwartet / "Rot gewinnt.txt"), "rot");
    EXPECT_EQ(Inhalt(fall.erwartet / "Gelb.txt"), "gelb");
  }
  EXPECT_FALSE(fs::exists("relativ"));
}

TEST_F(PositionFolderTest, TheExamplesAreCopiedOnceAndThePlayersChangesStand) {
  const fs::path ordner = Finden(nullptr).path;
  Schreiben(ordner / "Rot gewinnt.txt", "meine eigene Stellung");
  fs::remove(ordner / "Gelb.txt");
  Schreiben(ordner / "neu.txt", "neu");

  EXPECT_EQ(Finden(nullptr).path, ordner.string());
  EXPECT_EQ(Inhalt(ordner / "Rot gewinnt.txt"), "meine eigene Stellung");
  EXPECT_FALSE(fs::exists(ordner / "Gelb.txt"));
  EXPECT_EQ(Inhalt(ordner / "neu.txt"), "neu");
  // Nothing of the filling is left beside it.
  int eintraege = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner.parent_path())) ++eintraege;
  EXPECT_EQ(eintraege, 1);
}

TEST_F(PositionFolderTest, AFolderThatCannotBeMadeIsAReasonAndNothingHalfFilledStays) {
  // A file where the game's data folder should be.
  Schreiben(home / ".local/share/quarzwiesel", "kein Ordner");
  PositionFolder ordner = Finden(nullptr);
  EXPECT_EQ(ordner.path, (home / ".local/share/quarzwiesel/Beispiel-Situationen").string());
  EXPECT_NE(ordner.failure, Failure{});

  // Something that is no folder in the folder's own place.
  fs::remove(home / ".local/share/quarzwiesel");
  Schreiben(home / ".local/share/quarzwiesel/Beispiel-Situationen", "kein Ordner");
  EXPECT_TRUE(Finden(nullptr).failure);

  // A shipped example that cannot even be looked at (a link to itself; the
  // tests run as root, who may read anything else): the copy fails, and no
  // half-filled folder is left to pass for the player's.
  fs::remove_all(home / ".local");
  fs::create_symlink("kaputt.txt", programm / "Beispiel-Situationen" / "kaputt.txt");
  ordner = Finden(nullptr);
  EXPECT_NE(ordner.failure, Failure{});
  EXPECT_FALSE(fs::exists(ordner.path));
  EXPECT_TRUE(fs::is_empty(home / ".local/share/quarzwiesel"));
}

TEST_F(PositionFolderTest, WithoutHomeTheReasonSaysSo) {
  const PositionFolder ordner = FindPositionsFolder(programm.string(), nullptr, nullptr);
  EXPECT_EQ(ordner.failure.reason, "Die Umgebungsvariable HOME ist nicht gesetzt.");
}

// A game killed while filling the folder left its private folder behind; a
// later start removes such leftovers, but only folders it can tell for its
// own: a fill of another game still running (young), other names, and what
// lies behind a link stay.
TEST_F(PositionFolderTest, LeftoversOfAnInterruptedFillAreRemovedAndNothingElse) {
  const fs::path daten = home / ".local" / "share" / "quarzwiesel";
  const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name :
       {".Beispiel-Situationen.neu-123", ".Beispiel-Situationen.neu-9", ".Beispiel-Situationen.neu-77",
        ".Beispiel-Situationen.neu-x1", ".Andere.neu-5", "Beispiel-Situationen.neu-6"}) {
    Schreiben(daten / name / "halb.txt", "halb");
    fs::last_write_time(daten / name, alt);
  }
  fs::last_write_time(daten / ".Beispiel-Situationen.neu-77", fs::file_time_type::clock::now());
  fs::create_directories(wurzel / "fremd");
  fs::create_directory_symlink(wurzel / "fremd", daten / ".Beispiel-Situationen.neu-8");

  for (int start = 0; start < 2; ++start) {  // the first start fills, the second finds the folder
    EXPECT_EQ(Finden(nullptr).failure, Failure{});
    EXPECT_FALSE(fs::exists(daten / ".Beispiel-Situationen.neu-123"));
    EXPECT_FALSE(fs::exists(daten / ".Beispiel-Situationen.neu-9"));
    for (const char* bleibt : {".Beispiel-Situationen.neu-77", ".Beispiel-Situationen.neu-x1",
                               ".Andere.neu-5", "Beispiel-Situationen.neu-6", ".Beispiel-Situationen.neu-8"})
      EXPECT_TRUE(fs::exists(daten / bleibt)) << bleibt;
    EXPECT_TRUE(fs::exists(wurzel / "fremd"));
    Schreiben(daten / ".Beispiel-Situationen.neu-9" / "halb.txt", "halb");
    fs::last_write_time(daten / ".Beispiel-Situationen.neu-9", alt);
  }
}

}  // namespace
}  // namespace qw
