// The file operations, the same rows on every system: Linux runs them
// natively, the Windows build under Wine.

#include "FilesFixture.h"

namespace qw {
namespace {

TEST_F(FilesTest, KindOfPathTellsFilesFromFolders) {
  Make(folder / u8"Gr\u00FC\u00DFe.txt", "x");
  EXPECT_EQ(KindOfPath(""), PathKind::None);
  EXPECT_EQ(KindOfPath(U8(folder / "fehlt.txt")), PathKind::None);
  // The name on disk comes from the standard library and the lookup goes through KindOfPath's own
  // conversion, so a mismatch between the two would give None here.
  EXPECT_EQ(KindOfPath(U8(folder / u8"Gr\u00FC\u00DFe.txt")), PathKind::File);
  EXPECT_EQ(KindOfPath(U8(folder)), PathKind::Folder);
}

TEST_F(FilesTest, OpenFileForReadingGivesTheBytesUnchangedOrNothing) {
  // The 16 bytes of fresh hold CR LF pairs, a NUL in the middle and one at the end: translated
  // line ends or a stop at the first NUL would change them.
  Make(folder / u8"\u00DCbung a b.txt", fresh);
  auto file = OpenFileForReading(U8(folder / u8"\u00DCbung a b.txt"));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*file), {}), fresh);
  EXPECT_EQ(OpenFileForReading(U8(folder / "fehlt.txt")), nullptr);
  // On Linux open() accepts a folder for reading and only read() fails, so a successful open alone
  // does not prove a file.
  EXPECT_EQ(OpenFileForReading(U8(folder)), nullptr);
}

TEST_F(FilesTest, WritesANewFileUnderItsOwnNameAndLeavesNothingElseBehind) {
  const fs::path target = folder / u8"Gr\u00FC\u00DFe & Stra\u00DFe.txt";
  EXPECT_EQ(WriteFileSafely(U8(target), fresh), Failure{});
  EXPECT_EQ(Content(target), fresh);
  EXPECT_EQ(Entries(), std::vector<std::string>{U8(target.filename())});
}

TEST_F(FilesTest, ReplacesALongerOldFileWholly) {
  const fs::path target = folder / "stellung.txt";
  // Far longer than the 16 new bytes: written over in place without cutting, its tail would
  // remain.
  Make(target, "alt und viel laenger als das Neue, damit kein Rest bleiben darf ..........................");
  EXPECT_EQ(WriteFileSafely(U8(target), fresh), Failure{});
  EXPECT_EQ(Content(target), fresh);
  EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"});
}

// Each failure is reported in words and changes nothing on the disk; these
// hold for root too, who passes every permission check.
struct FailureCase {
  const char* name;
  const char* target;  // below the test folder, which holds "Unterordner/drin.txt" and "datei.txt"
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FailureCase's namespace;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.name;
}

// FilesTest already brings the Test base, so only the parameter interface is added; TestWithParam
// would bring a second one.
class WriteFileSafelyFailureTest : public FilesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFileSafelyFailureTest, ReportsTheReasonAndChangesNothingOnDisk) {
  fs::create_directory(folder / "Unterordner");
  Make(folder / "Unterordner" / "drin.txt", "drin");
  Make(folder / "datei.txt", "alt");

  EXPECT_EQ(WriteFileSafely(U8(folder / GetParam().target), fresh).reason, GetParam().reason);

  // Sorted by byte value, "U" comes before "d". Entries does not look into subfolders, so drin.txt
  // is checked by its content below.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Unterordner", "datei.txt"}));
  EXPECT_EQ(Content(folder / "Unterordner" / "drin.txt"), "drin");
  EXPECT_EQ(Content(folder / "datei.txt"), "alt");
}

// The last argument makes each row's name part of its test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, WriteFileSafelyFailureTest,
                         ::testing::Values(FailureCase{"target_is_folder", "Unterordner",
                                                       "Dort liegt ein Ordner mit diesem Namen."},
                                           FailureCase{"folder_missing", "fehlt/neu.txt",
                                                       "Den Ordner gibt es nicht."},
                                           FailureCase{"folder_is_file", "datei.txt/neu.txt",
                                                       "Ein Teil des Pfades ist kein Ordner."}),
                         [](const auto& fall) { return fall.param.name; });

// This cannot be a row above: joined to the folder, an empty target would still give a path that
// is not empty.
TEST_F(FilesTest, AnEmptyPathIsNoFileName) {
  EXPECT_EQ(WriteFileSafely("", fresh).reason, "Es wurde kein Dateiname angegeben.");
}

}  // namespace
}  // namespace qw
