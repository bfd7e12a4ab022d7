// Files in the browser: the page's file system lives in memory (emscripten's
// MEMFS); the player's positions lie in a folder of it that is kept in the
// browser's IndexedDB (IDBFS, mounted by page.js). There are no links,
// devices, permissions or power cuts here, so a save is simply a new file
// renamed over the old one, and then handed to the browser to keep.
//
// The command-line tool built for node links this file too; there node's
// real files stand behind the same calls, and nothing is kept in a browser.

#include "platform/os/Files.h"

#include <emscripten.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/ErrorText.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

// Writes the page's kept folders to IndexedDB, and tells the page which file
// was saved, so it can offer it as a download. Returns once the browser has
// it (or has refused it: the page says so to the player, once; the position
// is still there until the page is left).
EM_ASYNC_JS(void, KeepInBrowser, (const char* path), {
  if (Module.qwSaves) await Module.qwSaves.fileSaved(UTF8ToString(path));
});

// The C library's reason for the last failed call, where it left one.
std::error_code ErrnoOr(std::errc otherwise) {
  return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(otherwise);
}

}  // namespace

Failure WriteFileSafely(const std::string& path, const std::string& content) {
  if (path.empty()) return {"Es wurde kein Dateiname angegeben."};
  const fs::path target(path);
  std::error_code error;
  if (fs::is_directory(target, error)) return FailureOf(std::make_error_code(std::errc::is_a_directory));

  // The new contents go to a file of their own first, so a failure leaves the
  // old file as it was.
  const fs::path temp = target.parent_path() / ".quarzwiesel-neu.tmp";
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
  KeepInBrowser(target.c_str());
  return {};
}

}  // namespace qw
