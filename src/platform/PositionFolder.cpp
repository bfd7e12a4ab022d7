#include "platform/PositionFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/ErrorText.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

constexpr const char* ExamplesFolder = "Beispiel-Situationen";

// The game's paths are UTF-8 text; a path made from a plain string would be
// read in Windows' ANSI code page there, and a folder with an umlaut missed.
fs::path AsPath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string AsText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The shipped examples, copied into a fresh folder that nobody else sees yet.
std::error_code CopyExamples(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::is_directory(from, error)) return {};  // nothing shipped: an empty folder
  // Without exceptions: a folder that cannot be read is a reason, not a crash.
  for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    // A damaged shipped folder is said, not quietly passed on with fewer examples.
    const bool isFile = it->is_regular_file(error);
    if (error) return error;
    if (!isFile) continue;
    fs::copy_file(it->path(), to / it->path().filename(), error);
  }
  return error;
}

// The private name a fill uses beside `folder`, before the random number.
std::string FillPrefix(const fs::path& folder) {
  std::string prefix = ".";
  prefix += AsText(folder.filename());
  prefix += ".neu-";
  return prefix;
}

// A game killed while it filled the folder leaves its private folder behind.
// A later start removes those it can tell for its own: the fill's name with
// nothing but a number after it, a real folder (never one behind a link), and
// older than any fill still running can be, since a fill takes milliseconds.
void RemoveLeftoverFills(const fs::path& folder) {
  constexpr auto OldEnough = std::chrono::minutes(10);
  const std::string prefix = FillPrefix(folder);
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = AsText(it->path().filename());
    const std::string number = name.substr(std::min(name.size(), prefix.size()));
    if (name.rfind(prefix, 0) != 0 || number.empty() ||
        number.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::error_code ignored;
    if (!fs::is_directory(it->symlink_status(ignored))) continue;
    const auto written = fs::last_write_time(it->path(), ignored);
    if (ignored || now - written < OldEnough) continue;
    fs::remove_all(it->path(), ignored);
  }
}

// Makes `folder` with the examples in it: filled beside it under a private
// name, then renamed into place, so a failure or a second game starting at
// the same moment never leaves a half-filled folder behind.
std::error_code MakeFilled(const fs::path& folder, const fs::path& examples) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error) return error;

  // A name of this game's own; mkdir gives it the rights the umask allows,
  // like any folder of the player's.
  const fs::path fresh = folder.parent_path() / (FillPrefix(folder) + std::to_string(std::random_device{}()));
  std::error_code ignored;
  if (!fs::create_directory(fresh, error))
    return error ? error : std::make_error_code(std::errc::file_exists);

  error = CopyExamples(examples, fresh);
  if (!error) {
    fs::rename(fresh, folder, error);
    if (error && fs::is_directory(folder, ignored)) error.clear();  // the other game was first
  }
  if (fs::exists(fresh, ignored)) fs::remove_all(fresh, ignored);
  return error;
}

}  // namespace

PositionFolder FindPositionsFolder(const std::string& programFolder, const char* xdgDataHome,
                                   const char* home) {
  const fs::path program = AsPath(programFolder);
  std::error_code error;
  if (fs::exists(program / PortableMarker, error)) return {AsText(program / ExamplesFolder), {}};

  fs::path data;
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    data = AsPath(xdgDataHome);
  } else if (home != nullptr && home[0] == '/') {
    data = AsPath(home) / ".local" / "share";
  } else {
    return {"~/.local/share/quarzwiesel/Beispiel-Situationen", FailureOf(FileTrouble::NoHome)};
  }
  const fs::path folder = data / "quarzwiesel" / ExamplesFolder;
  const std::string path = AsText(folder);

  RemoveLeftoverFills(folder);
  const fs::file_status status = fs::status(folder, error);
  if (fs::is_directory(status)) return {path, {}};
  if (fs::exists(status)) return {path, FailureOf(FileTrouble::NotAFolder)};

  error = MakeFilled(folder, program / ExamplesFolder);
  return {path, error ? FailureOf(error) : Failure{}};
}

}  // namespace qw
