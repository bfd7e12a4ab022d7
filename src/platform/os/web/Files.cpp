// Files in the browser. The page's file system lives in memory (emscripten's
// MEMFS) and holds the game's media and examples. The player's positions are
// the page's (saves.js): a save into the game's folder for them goes to the
// browser's IndexedDB, for that one file, and the outcome comes back once
// the browser has it or has refused it. Any other file is written into the
// page's memory: there are no links, devices, permissions or power cuts
// there, so that is simply a new file renamed over the old one.
//
// The command-line tool built for node links this file too; there node's
// real files stand behind the same calls, and there is no page.

#include "platform/os/Files.h"

#include <emscripten.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/ErrorText.h"
#include "platform/TempFileName.h"
#include "platform/os/web/PageAnswers.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

// What the page did with a save (saves.js's SaveResult).
enum class PageSave { Kept = 0, NotThePages = 1, StoreFull = 2, StoreFailed = 3 };

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
// Hands the bytes to the page, which keeps them and offers them as a
// download; its answer is a PageSave.
EM_JS(void, KeepInPage, (const char* path, const char* bytes, int size), {
  Module.qwAnswerWith(Module.qwSaves.keep(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size)).then(String));
});
// clang-format on

// The C library's reason for the last failed call, where it left one.
std::error_code ErrnoOr(std::errc otherwise) {
  return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(otherwise);
}

Failure WriteIntoMemory(const fs::path& target, const std::string& content) {
  std::error_code error;
  if (fs::is_directory(target, error)) return FailureOf(std::make_error_code(std::errc::is_a_directory));

  // The new contents go to a file of their own first, so a failure leaves the
  // old file as it was.
  static unsigned counter = 0;
  const fs::path temp =
      target.parent_path() / TempFileName(static_cast<unsigned long>(::getpid()), ++counter);
  {
    errno = 0;
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return FailureOf(ErrnoOr(std::errc::permission_denied));
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (!file) {
      const std::error_code reason = ErrnoOr(std::errc::no_space_on_device);
      fs::remove(temp, error);
      return FailureOf(reason);
    }
  }
  fs::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return FailureOf(error);
  }
  return {};
}

}  // namespace

// The tool built for node has no page: its files are simply written.
Failure WriteFileSafely(const std::string& path, const std::string& content) {
  if (path.empty()) return FailureOf(FileTrouble::NoName);
  return WriteIntoMemory(fs::path(path), content);
}

void SaveFile(const std::string& path, const std::string& content,
              const std::function<void(const Failure& failure)>& written) {
  if (path.empty()) {
    written(FailureOf(FileTrouble::NoName));
    return;
  }
  AwaitPageAnswer([path, content, written](const std::string& answer) {
    switch (static_cast<PageSave>(std::stoi(answer))) {
      case PageSave::Kept:
        written({});
        return;
      case PageSave::NotThePages:
        written(WriteIntoMemory(fs::path(path), content));
        return;
      // The browser's refusals in the words the desktop game uses for a disk
      // that refuses: a full store is a full disk, anything else (an aborted
      // or blocked transaction, a store that went away) a failed write.
      case PageSave::StoreFull:
        written(FailureOf(std::make_error_code(std::errc::no_space_on_device)));
        return;
      case PageSave::StoreFailed:
        break;
    }
    written(FailureOf(std::make_error_code(std::errc::io_error)));
  });
  KeepInPage(path.c_str(), content.data(), static_cast<int>(content.size()));
}

}  // namespace qw
