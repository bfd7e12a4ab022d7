#pragma once

// The one place where the platform's words for the player stand: what went
// wrong with a file, a picture or a sound, the window or a setting, and the
// answers of the game's question. Every system's file operations, the
// player's-folder logic, the SDL platform and the recording fake take them
// from here, so the same fault reads the same everywhere. The sentences that
// only one system says are that system's own, in os/<system>/ErrorWords.cpp
// (os/ErrorWords.h); all others are in ErrorText.cpp.

#include <string>
#include <system_error>

#include "platform/Platform.h"
#include "platform/PlatformError.h"

namespace qw {

// --- Files -----------------------------------------------------------------

// What the game itself finds wrong, where no error code of the system says it.
enum class FileTrouble {
  NoName,           // the path is empty
  NotARegularFile,  // a device or the like where a file is to be written
  WriteProtected,   // the file itself is marked read-only
  NoHome,           // HOME is unset: the player's data folder is unknown
  NotAFolder,       // something else lies where the player's folder belongs
};

Failure FailureOf(FileTrouble trouble);

// The reasons people can act on, in the game's words; anything rarer in the
// system's own. Compared by meaning (std::errc), so that errno values and
// Windows' error numbers that mean the same give the same words.
Failure FailureOf(const std::error_code& error);

// A name with characters that Windows forbids in file names. Said by each
// system whose disks can have Windows' rules for names (os/ErrorWords.h).
extern const char* const ForbiddenNameWords;

// --- Pictures and sounds ---------------------------------------------------

// Why a picture or a sound cannot be used, read beneath the file's name. The
// bounds the sentences name are those of sdl/MediaFiles.h.
enum class MediaTrouble {
  Missing,     // no such file, or a folder
  Unreadable,  // no regular file, or reading it failed
  Empty,
  FileTooLarge,     // larger than MaxMediaFileBytes
  NoPicture,        // no PNG or JPEG the decoder can read
  PictureTooLarge,  // a side beyond MaxPictureSide
  NoSound,          // no Ogg Vorbis sound the game can play
  SoundTooLong,     // longer than MaxSoundSeconds
  BadCells,         // a strip's cells asked for with sizes or counts below one
  NoWindow,         // a picture loaded before the window is open
  TooFewCells,      // the picture holds fewer cells than the strip asks for
  NotShowable,      // the window cannot take the picture
};

Failure FailureOf(MediaTrouble trouble);

// --- The window ------------------------------------------------------------

// What the game cannot run without at all (PlatformError.h).
enum class WindowTrouble {
  NoDisplay,       // no window system to show a window on
  NoWindowSystem,  // there is one, but it does not start
  NoWindow,        // the window does not open
  NoDrawing,       // nothing can be drawn into it
  NoFont,          // the texts' glyphs cannot be made
};

// `reason` is the system's own, said after the game's words; NoDisplay says
// all it knows without one.
PlatformError PlatformErrorOf(WindowTrouble trouble, const std::string& reason = "");

// A line for standard error: the game could not make its own folder the
// working directory, with the system's `reason` where it gives one.
std::string ProgramFolderRefusal(const std::string& folder, const std::string& reason = "");

// A line for standard error: the scale setting (WindowScale.h) is refused,
// quoted as `excerpt`.
std::string ScaleRefusal(const std::string& excerpt);

// --- The question ----------------------------------------------------------

// The answers of the game's yes/no question, on every system's box.
extern const char* const YesAnswer;
extern const char* const NoAnswer;

}  // namespace qw
