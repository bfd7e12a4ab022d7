#include <gtest/gtest.h>
#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include "platform/os/windows/FileDialogRequest.h"

namespace qw {
namespace {

const FileType Positionen{"Spielst\xC3\xA4nde", "txt"};

// The folder the game passes, as Windows' dialog wants it: backslashes, no
// trailing one except at a drive's root, umlauts as UTF-16.
struct OrdnerFall {
  const char* name;
  const char* ordner;
  const wchar_t* erwartet;
};

void PrintTo(const OrdnerFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class DialogOrdnerTest : public ::testing::TestWithParam<OrdnerFall> {};

TEST_P(DialogOrdnerTest, StartsInTheGivenFolder) {
  EXPECT_EQ(
      MakeFileDialogRequest("Lade Vier-gewinnt-Spiel", Positionen, false, GetParam().ordner).initialFolder,
      GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DialogOrdnerTest,
    ::testing::Values(OrdnerFall{"gemischte_trenner", "C:\\Spiele\\Quarzwiesel/Beispiel-Situationen/",
                                 L"C:\\Spiele\\Quarzwiesel\\Beispiel-Situationen"},
                      OrdnerFall{"umlaute", "C:\\Gr\xC3\xBC\xC3\x9F\x65/Beispiel-Situationen/",
                                 L"C:\\Gr\u00FC\u00DFe\\Beispiel-Situationen"},
                      OrdnerFall{"wurzel", "C:/", L"C:\\"}),
    [](const auto& fall) { return fall.param.name; });

TEST(DialogAnfrageTest, TheSaveDialogAsksBeforeReplacingAndTheOpenDialogOffersExistingFilesOnly) {
  const FileDialogRequest speichern =
      MakeFileDialogRequest("Speicher Vier-gewinnt-Spiel", Positionen, true, "C:/");
  const FileDialogRequest laden = MakeFileDialogRequest("Lade Vier-gewinnt-Spiel", Positionen, false, "C:/");

  EXPECT_EQ(speichern.title, L"Speicher Vier-gewinnt-Spiel");
  EXPECT_EQ(laden.title, L"Lade Vier-gewinnt-Spiel");
  // The filter's name as the player reads it, umlauts as UTF-16.
  const std::wstring filter(L"Spielst\u00E4nde (*.txt)\0*.txt\0", 26);
  EXPECT_EQ(speichern.filter, filter + L'\0');
  EXPECT_EQ(laden.filter, filter + L'\0');

  EXPECT_TRUE(speichern.flags & OFN_OVERWRITEPROMPT);
  EXPECT_FALSE(speichern.flags & OFN_FILEMUSTEXIST);
  EXPECT_TRUE(laden.flags & OFN_FILEMUSTEXIST);
  EXPECT_FALSE(laden.flags & OFN_OVERWRITEPROMPT);
  // Neither dialog may move the working directory away from the game's folder.
  EXPECT_TRUE(speichern.flags & OFN_NOCHANGEDIR);
  EXPECT_TRUE(laden.flags & OFN_NOCHANGEDIR);
}

}  // namespace
}  // namespace qw
