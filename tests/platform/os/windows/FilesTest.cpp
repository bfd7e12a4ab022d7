// The Windows file operations' own cases, run under Wine in the cross-build:
// read-only files, files held open by another program, names Windows forbids,
// and devices.

#include <windows.h>

#include "FilesFixture.h"

namespace qw {
namespace {

using WindowsFilesTest = FilesTest;

TEST_F(WindowsFilesTest, DevicesAreNoFilesAndAreNotReplaced) {
  EXPECT_EQ(KindOfPath("NUL"), PathKind::None);
  EXPECT_EQ(WriteFileSafely("NUL", fresh).reason, "Dort liegt keine gewoehnliche Datei, sondern ein Geraet.");
}

TEST_F(WindowsFilesTest, ANameWithACharacterWindowsForbidsIsRefused) {
  EXPECT_EQ(WriteFileSafely(U8(folder / "frage?.txt"), fresh).reason,
            "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt.");
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(WindowsFilesTest, AReadOnlyFileIsReportedAndKept) {
  const fs::path target = folder / "stellung.txt";
  Make(target, "alt");
  ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(WriteFileSafely(U8(target), fresh).reason, "Die Datei ist schreibgeschuetzt.");
  ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(Content(target), "alt");
  EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"});
}

// Another program holding the file open without letting it be replaced, as
// an editor or a spreadsheet may do.
TEST_F(WindowsFilesTest, AFileHeldOpenByAnotherProgramIsReportedAndKept) {
  const fs::path target = folder / "stellung.txt";
  Make(target, "alt");
  HANDLE other =
      ::CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  const Failure failure = WriteFileSafely(U8(target), fresh);
  ::CloseHandle(other);
  EXPECT_EQ(failure.reason, "Die Datei ist in einem anderen Programm geoeffnet.");
  EXPECT_EQ(Content(target), "alt");
  EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"});
}

}  // namespace
}  // namespace qw
