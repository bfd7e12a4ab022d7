// The program's folder, the same rows on every system.

#include "platform/os/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qw {
namespace {

namespace fs = std::filesystem;

// Each test leaves the working directory as it found it.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { before_ = fs::current_path(); }
  void TearDown() override { fs::current_path(before_); }

 private:
  fs::path before_;
};

// QW_TEST_PROGRAM is this test program's file name, which lies in the
// program's folder.
TEST_F(ProgramFolderTest, StartedFromElsewhereTheProgramFindsWhatLiesBesideIt) {
  fs::current_path(fs::temp_directory_path());
  ASSERT_FALSE(fs::exists(QW_TEST_PROGRAM));
  EnterProgramFolder();
  EXPECT_TRUE(fs::exists(QW_TEST_PROGRAM));
}

TEST_F(ProgramFolderTest, TheWorkingFolderComesAsUtf8WithoutATrailingSeparator) {
  const fs::path folder = fs::temp_directory_path() / fs::path(u8"qw-Gr\u00FC\u00DFe-Ordner");
  fs::create_directories(folder);
  fs::current_path(folder);
  const std::u8string expected = fs::current_path().u8string();
  const std::string working = WorkingFolder();
  EXPECT_EQ(working, std::string(expected.begin(), expected.end()));
  EXPECT_NE(working.back(), '\\');
  EXPECT_NE(working.back(), '/');
  EXPECT_NE(working.find("Gr\xC3\xBC\xC3\x9F\x65"), std::string::npos);
  fs::current_path(fs::temp_directory_path());
  fs::remove(folder);
}

}  // namespace
}  // namespace qw
