#pragma once

// Position files on the real disk, for the SDL platform and the command-line
// tool. Paths are UTF-8 text, used as given: they go to the system calls as
// arguments, never through a shell, so spaces, quotes and umlauts are fine.

#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace qw {

// File for a regular file, Folder for a folder (links followed); the empty
// path, a missing path and anything else (a device, a pipe) are None.
PathKind KindOfPath(const std::string& path);

// A binary stream on a regular file, or nullptr when it cannot be opened.
std::unique_ptr<std::istream> OpenFileForReading(const std::string& path);

// Writes `content` to a new file beside the target, puts it on the disk and
// only then renames it over the target, so the target holds either its old or
// its new contents, never a part. On a failure the target is left untouched
// and no stray temporary file remains. A target that is a folder or
// write-protected is a failure. A link, even one whose file does not exist
// yet, is written through: the file it names gets the content, the link stays.
Failure WriteFileSafely(const std::string& path, const std::string& content);

// WriteFileSafely for the game, whose outcome goes to `written`: at once on
// the desktop; in the browser, where the player's positions are kept in the
// page's store, from a later TakeAnswers() (Dialogs.h).
void SaveFile(const std::string& path, const std::string& content,
              const std::function<void(const Failure& failure)>& written);

}  // namespace qw
