/*
 * Runs the commands Speichern and Laden against a FakePlatform, which records their calls and
 * answers them from lists. A test first sets up files, folders, failures and answers, then runs
 * the command and checks the recorded order of calls, the exact texts and what became of the files
 * or the board. The last test holds the answers back and releases them one at a time, which shows
 * where a command waits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Brettbau.h"
#include "platform/fake/FakePlatform.h"
#include "positionfile/Stellungsdatei.h"
#include "shell/Befehle.h"

namespace qw {
namespace {

using Kind = Call::Kind;

// Also the folder the dialogs are expected to start in when a test sets no positionsFolder, so it
// must agree with the default of the fake.
const std::string Ordner = "/spiel/Beispiel-Situationen/";

// Compares the cells and the side to move; other state a Spielbrett may hold is not looked at.
bool GleicheStellung(const Spielbrett& a, const Spielbrett& b) {
  return std::memcmp(a.Spielfeld(), b.Spielfeld(), sizeof(Feld)) == 0 && a.SpielerAmZug() == b.SpielerAmZug();
}

// The kinds of the calls that matter for the commands, in order.
std::vector<Kind> Ablauf(const FakePlatform& platform) {
  // Nothing is filtered out here, so an expected list has to name every recorded call, and an
  // additional one fails the test.
  std::vector<Kind> kinds;
  for (const Call& call : platform.calls) kinds.push_back(call.kind);
  return kinds;
}

// ---------------------------------------------------------------------------
// Speichern

TEST(SpeichernTest, AsksInTheSaveDialogAndWritesTheExactFile) {
  FakePlatform platform;
  // Quotes, spaces and a UTF-8 umlaut must come through unchanged, and the missing ending must be
  // added.
  platform.dialogAnswers = {Ordner + "Mein Spiel \"neu\" \xC3\xA4"};
  const Spielbrett brett = test::BrettNachZuegen("3");

  Speichern(platform, brett);

  ASSERT_EQ(platform.Of(Kind::FileDialog).size(), 1u);
  const Call dialog = platform.Of(Kind::FileDialog)[0];
  // The fake records title, name of the file type and ending as one text, joined with "|".
  EXPECT_EQ(dialog.text, "Speicher Vier-gewinnt-Spiel|Spielsituationen|txt");
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.folder, Ordner);
  const std::string pfad = Ordner + "Mein Spiel \"neu\" \xC3\xA4.txt";
  // Asserted first because the [] in the next check would itself create a missing entry.
  ASSERT_EQ(platform.files.count(pfad), 1u);
  EXPECT_EQ(platform.files[pfad], StellungSchreiben(brett.Spielfeld(), brett.SpielerAmZug()));
  EXPECT_TRUE(platform.Of(Kind::ShowMessage).empty());
}

TEST(SpeichernTest, KeepsANameThatEndsInTxtInAnyCase) {
  FakePlatform platform;
  platform.dialogAnswers = {Ordner + "a.TxT"};
  Speichern(platform, Spielbrett{});
  ASSERT_EQ(platform.Of(Kind::WriteFile).size(), 1u);
  EXPECT_EQ(platform.Of(Kind::WriteFile)[0].text, Ordner + "a.TxT");
}

TEST(SpeichernTest, ACancelledDialogWritesAndShowsNothing) {
  FakePlatform platform;  // no answer: the dialog returns ""
  Speichern(platform, Spielbrett{});
  // The list also rules out a FlushMouse: with no message shown there are no clicks to drop.
  EXPECT_EQ(Ablauf(platform), std::vector<Kind>{Kind::FileDialog});
}

TEST(SpeichernTest, AFailedWriteIsShownWithTheFileAndTheReasonThenClicksAreDropped) {
  FakePlatform platform;
  const std::string pfad = Ordner + "stellung.txt";
  platform.files[pfad] = "alt";
  platform.writeFailures[pfad] = std::errc::no_space_on_device;
  // The chosen name already ends in .txt, so the dialog has asked about this very file. That is
  // why the expected order has no AskYesNo although the file exists.
  platform.dialogAnswers = {Ordner + "stellung.txt"};

  Speichern(platform, Spielbrett{});

  // The flush must come after the message, since it is there for clicks made while the message was
  // open.
  EXPECT_EQ(Ablauf(platform),
            (std::vector<Kind>{Kind::FileDialog, Kind::WriteFile, Kind::ShowMessage, Kind::FlushMouse}));
  EXPECT_EQ(platform.Of(Kind::ShowMessage)[0].text,
            "Die Spielsituation konnte nicht in \"/spiel/Beispiel-Situationen/stellung.txt\" gespeichert "
            "werden:\nAuf dem Datentraeger ist kein Platz mehr frei.");
  EXPECT_EQ(platform.files[pfad], "alt");
}

TEST(SpeichernTest, AFolderIsNeverSavedOver) {
  FakePlatform platform;
  // Ends in .txt so that the path stays as chosen and really meets the folder; with an ending
  // added it would name something else.
  const std::string ordner = Ordner + "Sammlung.txt";
  platform.folders.insert(ordner);
  platform.dialogAnswers = {ordner};

  Speichern(platform, Spielbrett{});

  ASSERT_EQ(platform.Of(Kind::ShowMessage).size(), 1u);
  // The path itself does not contain this word, so it must come from the reason given in the
  // message.
  EXPECT_NE(platform.Of(Kind::ShowMessage)[0].text.find("Ordner"), std::string::npos);
  EXPECT_EQ(platform.KindOf(ordner), PathKind::Folder);
  EXPECT_EQ(platform.files.count(ordner), 0u);
}

TEST(SpeichernTest, AFileThatOnlyTheAppendedTxtNamesIsReplacedOnlyAfterAsking) {
  // The dialog asked about "stellung", which does not exist; "stellung.txt" does.
  for (const bool ersetzen : {false, true}) {
    // Made anew for both answers, so the second pass does not start with the files and calls of
    // the first.
    FakePlatform platform;
    const std::string pfad = Ordner + "stellung.txt";
    platform.files[pfad] = "alt";
    platform.dialogAnswers = {Ordner + "stellung"};
    platform.yesNoAnswers = {ersetzen};

    Speichern(platform, test::BrettNachZuegen("3"));

    ASSERT_EQ(platform.Of(Kind::AskYesNo).size(), 1u);
    EXPECT_EQ(
        platform.Of(Kind::AskYesNo)[0].text,
        "Die Datei \"/spiel/Beispiel-Situationen/stellung.txt\" gibt es schon.\nSoll sie ersetzt werden?");
    // The old content must still be there exactly when the answer was no.
    EXPECT_EQ(platform.files[pfad] == "alt", !ersetzen);
    EXPECT_EQ(platform.Of(Kind::WriteFile).size(), ersetzen ? 1u : 0u);
  }
}

// ---------------------------------------------------------------------------
// Laden

class LadenTest : public ::testing::Test {
 protected:
  // A game in progress that a refused or failed load must leave exactly so.
  const Spielbrett vorher = test::BrettNachZuegen("33425");
  // Starts as a copy of vorher, which therefore has to be declared first. Laden changes this
  // board, while vorher stays as the measure for "nothing changed".
  Spielbrett brett = vorher;
  FakePlatform platform;
  const std::string pfad = Ordner + "Stellung mit Leerzeichen.txt";

  // Stores the content under pfad, queues that path as the dialog's answer and runs Laden at once.
  // Other settings of the fake, such as unreadable, must be made before this call.
  void LadenAus(const std::string& inhalt) {
    platform.files[pfad] = inhalt;
    platform.dialogAnswers = {pfad};
    Laden(platform, brett);
  }
};

TEST_F(LadenTest, AsksInTheOpenDialogAndTakesOverBoardAndSideToMove) {
  const Spielbrett datei = test::BrettNachZuegen("3");
  LadenAus(StellungSchreiben(datei.Spielfeld(), datei.SpielerAmZug()));

  const Call dialog = platform.Of(Kind::FileDialog).at(0);
  EXPECT_EQ(dialog.text, "Lade Vier-gewinnt-Spiel|Spielsituationen|txt");
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.folder, Ordner);
  // Nothing of the game before survives, and nothing is shown.
  EXPECT_TRUE(GleicheStellung(brett, datei));
  EXPECT_TRUE(platform.Of(Kind::ShowMessage).empty());
}

TEST_F(LadenTest, ARefusedFileIsExplainedAndChangesNothing) {
  LadenAus("Kopf\r\n--\r\n0000000\r\n0000000\r\n0000000\r\n0000000\r\n0000000\r\n0007000\r\n--\r\n1\r\n");

  EXPECT_EQ(Ablauf(platform), (std::vector<Kind>{Kind::FileDialog, Kind::ShowMessage, Kind::FlushMouse}));
  EXPECT_EQ(
      platform.Of(Kind::ShowMessage)[0].text,
      "Die Spielsituation aus \"/spiel/Beispiel-Situationen/Stellung mit Leerzeichen.txt\" konnte nicht "
      "geladen werden:\nZeile 8, Spalte 4: Die Ziffer 7 ist kein Stein. Erlaubt sind 0 (leer), 1 (rot) "
      "und 2 (gelb).");
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

// The file exists here but does not open. A path where nothing exists is treated differently: the
// next test expects no message for it.
TEST_F(LadenTest, AFileThatCannotBeOpenedGivesTheOldMessageAndChangesNothing) {
  platform.unreadable.insert(pfad);
  LadenAus("egal");
  EXPECT_EQ(Ablauf(platform), (std::vector<Kind>{Kind::FileDialog, Kind::ShowMessage, Kind::FlushMouse}));
  EXPECT_EQ(platform.Of(Kind::ShowMessage)[0].text, "Du hast noch keine Spielsituation gespeichert!");
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

TEST_F(LadenTest, ACancelledDialogOrAFolderOrAMissingFileDoesNothing) {
  platform.folders.insert(Ordner + "Unterordner");
  // One answer for each of the three calls, in this order: cancelled, a folder, a missing file.
  platform.dialogAnswers = {"", Ordner + "Unterordner", Ordner + "gibt-es-nicht.txt"};
  for (int i = 0; i < 3; ++i) Laden(platform, brett);
  EXPECT_EQ(Ablauf(platform), (std::vector<Kind>{Kind::FileDialog, Kind::FileDialog, Kind::FileDialog}));
  EXPECT_TRUE(GleicheStellung(brett, vorher));
}

// ---------------------------------------------------------------------------
// The folder both dialogs start in

TEST(StartordnerTest, BothDialogsStartInTheFolderThePlatformKeepsPositionsIn) {
  FakePlatform platform;
  // The second part is the reason why the folder could not be made, empty here. The path has no
  // slash at its end; the commands are expected to add it for the dialog.
  platform.positionsFolder = {"/home/spieler/.local/share/quarzwiesel/Beispiel-Situationen", {}};
  Speichern(platform, Spielbrett{});
  Spielbrett brett;
  Laden(platform, brett);
  ASSERT_EQ(platform.Of(Kind::FileDialog).size(), 2u);
  for (const Call& dialog : platform.Of(Kind::FileDialog)) {
    EXPECT_EQ(dialog.folder, "/home/spieler/.local/share/quarzwiesel/Beispiel-Situationen/");
  }
}

TEST(StartordnerTest, AFolderThatCouldNotBeMadeIsShownAndTheDialogStillOpens) {
  for (const bool speichern : {true, false}) {
    // Names the command in a failure, since both run through the same checks.
    SCOPED_TRACE(speichern ? "Speichern" : "Laden");
    FakePlatform platform;
    platform.positionsFolder = {"/home/spieler/q/Beispiel-Situationen",
                                {"Es fehlt die Berechtigung, dort zu schreiben."}};
    Spielbrett brett;
    if (speichern) {
      Speichern(platform, brett);
    } else {
      Laden(platform, brett);
    }
    // A missing folder does not end the command: once the message is closed and the clicks are
    // dropped, the dialog opens as usual.
    EXPECT_EQ(Ablauf(platform), (std::vector<Kind>{Kind::ShowMessage, Kind::FlushMouse, Kind::FileDialog}));
    EXPECT_EQ(
        platform.Of(Kind::ShowMessage)[0].text,
        "Der Ordner \"/home/spieler/q/Beispiel-Situationen\" fuer Spielsituationen konnte nicht angelegt "
        "werden:\nEs fehlt die Berechtigung, dort zu schreiben.");
  }
}

// ---------------------------------------------------------------------------
// Answers that come frames later, as the page's do

// Each step of a command waits for its answer, and what it needs (the path
// the player chose, the folder) is still there when the answer comes.
TEST(SpaeteAntwortenTest, EachStepOfASaveWaitsForItsAnswer) {
  FakePlatform platform;
  // Folder error, existing file and full disk are combined so that one save passes through each of
  // its questions and messages.
  platform.positionsFolder = {"/spiel/Beispiel-Situationen",
                              {"Es fehlt die Berechtigung, dort zu schreiben."}};
  const std::string pfad = Ordner + "stellung.txt";
  platform.files[pfad] = "alt";
  platform.writeFailures[pfad] = std::errc::no_space_on_device;
  platform.dialogAnswers = {Ordner + "stellung"};
  platform.yesNoAnswers = {true};
  platform.answerLater = true;
  const Spielbrett brett = test::BrettNachZuegen("3");

  Speichern(platform, brett);
  // The first entry is taken before any answer is given: nothing but the folder message may have
  // happened by then.
  std::vector<std::vector<Kind>> schritte{Ablauf(platform)};
  for (int antwort = 0; antwort < 5; ++antwort) {
    // Cleared before each answer, so an entry holds just the calls from that answer up to the next
    // wait.
    platform.calls.clear();
    platform.AnswerNow();
    schritte.push_back(Ablauf(platform));
  }
  // Closing the folder message leads to the flush and the dialog; the chosen path to the question
  // about "stellung.txt"; the yes to the write; its failure to the error message; closing that to
  // the last flush. A step that ran ahead of its answer would appear one entry too early.
  EXPECT_EQ(schritte, (std::vector<std::vector<Kind>>{{Kind::ShowMessage},
                                                      {Kind::FlushMouse, Kind::FileDialog},
                                                      {Kind::AskYesNo},
                                                      {Kind::WriteFile},
                                                      {Kind::ShowMessage},
                                                      {Kind::FlushMouse}}));
  EXPECT_EQ(platform.files[pfad], "alt");
}

}  // namespace
}  // namespace qw
