// The file operations on a Windows disk, run under Wine in the cross-build.
// Names with umlauts throughout: a path that went through the ANSI code page
// instead of UTF-16 would come out garbled on the disk.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/Dateien.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

// UTF-8 for the functions under test, made by the standard library rather
// than by the conversion they use themselves.
std::string U8(const fs::path& pfad) {
  const std::u8string text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

class DateienTest : public ::testing::Test {
 protected:
  void SetUp() override {
    basis_ = fs::temp_directory_path() / (L"qw-dateien-" + std::to_wstring(::GetCurrentProcessId()));
    ordner = basis_ / L"Ordner mit \u00C4 \u00F6 \u00FC und Leerzeichen";
    fs::create_directories(ordner);
  }
  void TearDown() override {
    std::error_code egal;
    for (const auto& eintrag : fs::recursive_directory_iterator(basis_, egal))
      ::SetFileAttributesW(eintrag.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(basis_, egal);
  }

  static std::string Inhalt(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), {});
  }
  static void Anlegen(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }
  // Everything in the folder, as Windows spells the names: a stray temporary
  // file or a garbled name would show up here.
  std::vector<std::wstring> Eintraege() const {
    std::vector<std::wstring> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner))
      namen.push_back(eintrag.path().filename().wstring());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  fs::path ordner;
  const std::string neu = std::string("neu\r\n\0mit NUL\r\n", 16);

 private:
  fs::path basis_;
};

TEST_F(DateienTest, KindOfPathTellsFilesFromFoldersAndEverythingElse) {
  Anlegen(ordner / L"Gr\u00FC\u00DFe.txt", "x");
  EXPECT_EQ(KindOfPath(""), PathKind::None);
  EXPECT_EQ(KindOfPath(U8(ordner / L"fehlt.txt")), PathKind::None);
  EXPECT_EQ(KindOfPath(U8(ordner / L"Gr\u00FC\u00DFe.txt")), PathKind::File);
  EXPECT_EQ(KindOfPath(U8(ordner)), PathKind::Folder);
  EXPECT_EQ(KindOfPath("NUL"), PathKind::None);
}

TEST_F(DateienTest, OpenFileForReadingGivesTheBytesUnchangedOrNothing) {
  Anlegen(ordner / L"\u00DCbung.txt", neu);
  auto datei = OpenFileForReading(U8(ordner / L"\u00DCbung.txt"));
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*datei), {}), neu);
  EXPECT_EQ(OpenFileForReading(U8(ordner / L"fehlt.txt")), nullptr);
  EXPECT_EQ(OpenFileForReading(U8(ordner)), nullptr);
}

TEST_F(DateienTest, WritesANewFileUnderItsOwnNameAndLeavesNothingElseBehind) {
  const fs::path ziel = ordner / L"Gr\u00FC\u00DFe & Stra\u00DFe.txt";
  EXPECT_EQ(WriteFileSafely(U8(ziel), neu), "");
  EXPECT_EQ(Inhalt(ziel), neu);
  EXPECT_EQ(Eintraege(), std::vector<std::wstring>{L"Gr\u00FC\u00DFe & Stra\u00DFe.txt"});
}

TEST_F(DateienTest, ReplacesALongerOldFileWholly) {
  const fs::path ziel = ordner / L"stellung.txt";
  Anlegen(ziel, "alt und viel laenger als das Neue, damit kein Rest bleiben darf ..........................");
  EXPECT_EQ(WriteFileSafely(U8(ziel), neu), "");
  EXPECT_EQ(Inhalt(ziel), neu);
  EXPECT_EQ(Eintraege(), std::vector<std::wstring>{L"stellung.txt"});
}

// Each failure is reported in words and changes nothing on the disk.
struct FehlerFall {
  const char* name;
  const wchar_t* ziel;  // below the test folder, which holds "Unterordner\drin.txt" and "datei.txt"
  const char* grund;
};

void PrintTo(const FehlerFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class WriteFileSafelyFehlerTest : public DateienTest, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(WriteFileSafelyFehlerTest, ReportsTheReasonAndChangesNothingOnDisk) {
  fs::create_directory(ordner / L"Unterordner");
  Anlegen(ordner / L"Unterordner" / L"drin.txt", "drin");
  Anlegen(ordner / L"datei.txt", "alt");

  EXPECT_EQ(WriteFileSafely(U8(ordner) + "\\" + U8(GetParam().ziel), neu), GetParam().grund);

  EXPECT_EQ(Eintraege(), (std::vector<std::wstring>{L"Unterordner", L"datei.txt"}));
  EXPECT_EQ(Inhalt(ordner / L"Unterordner" / L"drin.txt"), "drin");
  EXPECT_EQ(Inhalt(ordner / L"datei.txt"), "alt");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WriteFileSafelyFehlerTest,
    ::testing::Values(
        FehlerFall{"ziel_ist_ordner", L"Unterordner", "Dort liegt ein Ordner mit diesem Namen."},
        FehlerFall{"ordner_fehlt", L"fehlt\\neu.txt", "Den Ordner gibt es nicht."},
        FehlerFall{"ordner_ist_datei", L"datei.txt\\neu.txt", "Ein Teil des Pfades ist kein Ordner."},
        FehlerFall{"verbotenes_zeichen", L"frage?.txt",
                   "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt."}),
    [](const auto& info) { return info.param.name; });

TEST_F(DateienTest, AReadOnlyFileIsReportedAndKept) {
  const fs::path ziel = ordner / L"stellung.txt";
  Anlegen(ziel, "alt");
  ASSERT_TRUE(::SetFileAttributesW(ziel.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(WriteFileSafely(U8(ziel), neu), "Die Datei ist schreibgeschuetzt.");
  EXPECT_EQ(Inhalt(ziel), "alt");
  EXPECT_EQ(Eintraege(), std::vector<std::wstring>{L"stellung.txt"});
}

// Another program holding the file open without letting it be replaced, as
// an editor or a spreadsheet may do.
TEST_F(DateienTest, AFileHeldOpenByAnotherProgramIsReportedAndKept) {
  const fs::path ziel = ordner / L"stellung.txt";
  Anlegen(ziel, "alt");
  HANDLE fremd =
      ::CreateFileW(ziel.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(fremd, INVALID_HANDLE_VALUE);
  const std::string grund = WriteFileSafely(U8(ziel), neu);
  ::CloseHandle(fremd);
  EXPECT_EQ(grund, "Die Datei ist in einem anderen Programm geoeffnet.");
  EXPECT_EQ(Inhalt(ziel), "alt");
  EXPECT_EQ(Eintraege(), std::vector<std::wstring>{L"stellung.txt"});
}

}  // namespace
}  // namespace qw
