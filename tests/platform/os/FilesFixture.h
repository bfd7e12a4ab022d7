#pragma once

// A fresh folder on the real disk for each test of the file operations, on
// whichever system they are built for. Its name has umlauts, spaces and an
// apostrophe: a path that went through a shell or through Windows' ANSI code
// page instead of UTF-16 would come out broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/os/Files.h"

namespace qw {

namespace fs = std::filesystem;

// UTF-8 for the functions under test, made by the standard library rather
// than by the conversion they use themselves.
inline std::string U8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("qw-files-" + std::to_string(std::random_device{}()));
    folder = base_ / fs::path(u8"Ordner mit \u00C4 \u00F6 \u00FC & 'Leerzeichen'");
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(base_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(base_, ignored);
  }

  static std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  static void Make(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // Everything in the folder: a stray temporary file or a garbled name
  // would show up here.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(U8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }
  const fs::path& Base() const { return base_; }

  fs::path folder;
  const std::string fresh = std::string("neu\r\n\0mit NUL\r\n", 16);

 private:
  fs::path base_;
};

}  // namespace qw
