/*
 * Runs both folder functions against the process's real working directory: one test starts in the
 * temporary folder and expects to end up beside the test program, the other enters a folder with
 * umlauts and compares the UTF-8 spelling.
 */
#include "platform/windows/WorkingFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

namespace qw {
namespace {

namespace fs = std::filesystem;

// Each test leaves the working directory as it found it.
class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { vorher_ = fs::current_path(); }
  void TearDown() override { fs::current_path(vorher_); }

 private:
  fs::path vorher_;
};

TEST_F(WorkingFolderTest, StartedFromElsewhereTheProgramFindsWhatLiesBesideIt) {
  fs::current_path(fs::temp_directory_path());
  // Without this the check after the call would prove nothing.
  ASSERT_FALSE(fs::exists(L"platform_windows_tests.exe"));
  EXPECT_EQ(EnterExecutableFolder(), "");
  EXPECT_TRUE(fs::exists(L"platform_windows_tests.exe"));
}

TEST_F(WorkingFolderTest, TheCurrentFolderComesAsUtf8WithoutATrailingSeparator) {
  const fs::path ordner = fs::temp_directory_path() / L"qw-Gr\u00FC\u00DFe-Ordner";
  fs::create_directories(ordner);
  fs::current_path(ordner);
  const std::u8string erwartet = fs::current_path().u8string();
  EXPECT_EQ(CurrentFolder(), std::string(erwartet.begin(), erwartet.end()));
  EXPECT_NE(CurrentFolder().back(), '\\');
  EXPECT_NE(CurrentFolder().find("Gr\xC3\xBC\xC3\x9F\x65"), std::string::npos);
  // Windows does not remove a folder that is a process's current directory, so the test steps out
  // first.
  fs::current_path(fs::temp_directory_path());
  fs::remove(ordner);
}

}  // namespace
}  // namespace qw
