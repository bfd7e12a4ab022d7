#include "platform/PositionFolder.h"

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

// Makes `folder` with the examples in it: filled beside it under a private
// name, then renamed into place, so a failure or a second game starting at
// the same moment never leaves a half-filled folder behind.
std::error_code MakeFilled(const fs::path& folder, const fs::path& examples) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error) return error;

  // A name of this game's own; mkdir gives it the rights the umask allows,
  // like any folder of the player's.
  std::string name = ".";
  name += AsText(folder.filename());
  name += ".neu-";
  name += std::to_string(std::random_device{}());
  const fs::path fresh = folder.parent_path() / name;
  std::error_code ignored;
  fs::remove_all(fresh, ignored);  // left over from a game that was killed while filling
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
    return {"~/.local/share/quarzwiesel/Beispiel-Situationen",
            {"Die Umgebungsvariable HOME ist nicht gesetzt."}};
  }
  const fs::path folder = data / "quarzwiesel" / ExamplesFolder;
  const std::string path = AsText(folder);

  const fs::file_status status = fs::status(folder, error);
  if (fs::is_directory(status)) return {path, {}};
  if (fs::exists(status)) return {path, {"Dort liegt schon etwas, das kein Ordner ist."}};

  error = MakeFilled(folder, program / ExamplesFolder);
  return {path, error ? FailureOf(error) : Failure{}};
}

}  // namespace qw
