#pragma once

// Everything the game needs from the operating system, as one narrow interface.
// The game sees its own small types here, never SDL's. Two implementations:
// SdlPlatform (the real window and sound, with the system's own dialogs and
// files from os/) and FakePlatform, which records every call for the shell's
// tests.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qw {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

// Handles to loaded media; an invalid handle stands for no medium.
struct Image {
  int id = -1;
  bool Valid() const { return id >= 0; }
  friend bool operator==(Image, Image) = default;
};

struct Sound {
  int id = -1;
  bool Valid() const { return id >= 0; }
  friend bool operator==(Sound, Sound) = default;
};

enum class PathKind { None, File, Folder };

// The files a file dialog offers: what the player calls them, and their
// extension without the dot.
struct FileType {
  std::string name;       // "Spielsituationen"
  std::string extension;  // "txt"
  // The largest file of this type worth reading, for a dialog that must
  // read a file whole before the game can judge it; 0 for no bound.
  std::size_t largest = 0;
};

// What the player can cause to fail (a save into a full disk, a folder that
// cannot be made) comes back as a Failure: why, in words for the player, or
// nothing when all went well. What the game cannot run without at all (no
// display, no window) is thrown as a PlatformError instead (PlatformError.h).
struct Failure {
  std::string reason;  // empty: it worked
  explicit operator bool() const { return !reason.empty(); }
  friend bool operator==(const Failure&, const Failure&) = default;
};

// What loading a medium gave: a valid handle and no failure, or an invalid
// handle and, in `failure`, why the file cannot be used, as a sentence for
// the player (ErrorText.h).
template <typename Handle>
struct Loaded {
  Handle handle;
  Failure failure;
};

// Where positions are kept. When the folder could not be made ready, `path`
// is still where it should be and `failure` says why.
struct PositionFolder {
  std::string path;
  Failure failure;
};

// What happened in the game, told to whatever watches it from outside its
// picture: the page around it in the browser. Sides are numbered as in
// position files, 1 red and 2 yellow; columns and rows from 0, row 0 at the
// bottom.
struct GameEvent {
  enum class Kind {
    NewGame,         // the board is empty; `side` begins
    PositionLoaded,  // `board` is on the board now, `side` to move
    PieceLanded,     // a piece of `side` came to rest at (`column`, `row`)
    GameOver,        // `side` won along `line`; side 0 and no line: a draw
  };
  struct Cell {
    int column, row;
    friend bool operator==(Cell, Cell) = default;
  };
  Kind kind;
  int side = 0;
  int column = -1, row = -1;
  // The rows from the top down, each seven digits 0 to 2, joined by "/", as
  // in the tool's position lines: "0000000/.../0001000".
  std::string board{};
  std::vector<Cell> line{};
  friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Window and drawing -------------------------------------------------
  // The title is also the caption of every message box.
  virtual void SetTitle(const std::string& title) = 0;
  // A fixed-size window with a close box and a back buffer that keeps its
  // picture from one present to the next. The game draws width x height
  // pixels; on a scaled desktop the window shows them enlarged by a whole
  // number, and everything else here stays in the game's own pixels.
  // Throws PlatformError (PlatformError.h) when it cannot be had.
  virtual void OpenWindow(int width, int height) = 0;
  // Images are mixed over what lies beneath by their alpha.
  virtual void SetAlphaBlending() = 0;
  virtual void SetClearColor(Color color) = 0;
  virtual void Clear() = 0;
  // Tints images and text and fills rectangles; white at start.
  virtual void SetDrawColor(Color color) = 0;
  // Unscaled, top-left corner at (x, y); frame picks a cell of a strip.
  virtual void DrawImage(Image image, int x, int y, int frame) = 0;
  // Fixed-width font, 8 x 16 pixels a character, top-left corner at (x, y).
  virtual void DrawString(const std::string& text, int x, int y) = 0;
  virtual void FillRect(int x, int y, int width, int height) = 0;
  // Shows the back buffer 1000/60 ms after the previous scheduled present;
  // a late present does not wait. A present that changes nothing lets the
  // desktop game sleep until an event comes (a tenth of a second at most).
  virtual void Present() = 0;

  // --- Input and time -----------------------------------------------------
  // True once per close request; a request made while the game was busy is
  // kept until it is asked for.
  virtual bool CloseRequested() = 0;
  // Pointer in the game's pixels, whatever the window's scale; (0, 0) before
  // it first moved.
  virtual int MouseX() = 0;
  virtual int MouseY() = 0;
  // Left-button presses since the last call or flush; the call resets the count.
  virtual int LeftClicks() = 0;
  virtual void FlushMouse() = 0;
  // True once for each key pressed since the last call or flush; mouse
  // buttons are no keys.
  virtual bool KeyPressed() = 0;
  virtual void FlushKeys() = 0;
  // A millisecond counter; only differences mean anything.
  virtual std::int64_t Milliseconds() = 0;
  // Gives the processor away for at most that long instead of spinning: the
  // desktop game sleeps, while in the browser, which never lets a page sleep,
  // the game's next frame simply comes with the browser's.
  virtual void Delay(int milliseconds) = 0;

  // --- Media --------------------------------------------------------------
  // In an image without alpha channel pure black becomes transparent.
  // A file that is missing, damaged, or larger than the game can use is
  // refused with the reason, quickly and without taking much memory.
  virtual Loaded<Image> LoadPicture(const std::string& path) = 0;
  // Cuts the image into cells of the given size, row by row, left to right,
  // and keeps `count` of them starting at cell `first`.
  virtual Loaded<Image> LoadPictureStrip(const std::string& path, int cellWidth, int cellHeight, int first,
                                         int count) = 0;
  virtual Loaded<Sound> LoadSound(const std::string& path) = 0;
  // Plays once and returns at once; sounds may overlap. Without a sound
  // device this does nothing and the game plays on silently.
  virtual void StartSound(Sound sound) = 0;

  // --- Messages and dialogs ----------------------------------------------
  // A dialog shows itself and returns at once; the player's answer goes to
  // `then`. The desktop's dialogs are modal and block, so there `then` runs
  // before the call returns; the page's dialogs answer while the game's
  // frames go on, and `then` runs in the first TakeAnswers() after that.
  // Mouse presses made while a dialog is open are dropped. One
  // dialog at a time: the next one is shown from `then`, or later.
  //
  // Modal, with an OK button and an information icon; line breaks are kept.
  virtual void ShowMessage(const std::string& text, std::function<void()> then) = 0;
  // A modal question with the answers "Ja" and "Nein"; true for "Ja".
  virtual void AskYesNo(const std::string& question, std::function<void(bool yes)> then) = 0;
  // A file dialog starting in the folder `initialFolder` (ending in "/"),
  // offering files of `type`, by its name, in any case of its extension. The
  // save dialog asks before an existing file is chosen; the open dialog
  // offers existing files only. Answers the chosen path, or "" when the user
  // cancelled.
  virtual void FileDialog(const std::string& title, const FileType& type, bool save,
                          const std::string& initialFolder,
                          std::function<void(const std::string& path)> then) = 0;
  // Runs the `then` of whatever has been answered since the last call: the
  // game calls it once at the start of every frame.
  virtual void TakeAnswers() = 0;
  // Writes the text to standard error exactly as given.
  virtual void WriteError(const std::string& text) = 0;
  // Tells what happened to whatever watches the game from outside its
  // picture; on the desktop nothing does.
  virtual void Report(const GameEvent& event) = 0;

  // --- Files --------------------------------------------------------------
  // The executable's folder, which the platform made the working directory.
  virtual std::string WorkingDirectory() = 0;
  // The folder the position dialogs start in, without a final "/". A game in
  // its build folder or a portable copy keeps its positions beside itself; an
  // installed game's folder belongs to the system, so there it is the
  // player's own folder, made on first use and filled once with copies of
  // the shipped examples.
  virtual PositionFolder PositionsFolder() = 0;
  // The empty path is None.
  virtual PathKind KindOf(const std::string& path) = 0;
  // A binary stream, or nullptr when the file cannot be opened for reading.
  virtual std::unique_ptr<std::istream> OpenForReading(const std::string& path) = 0;
  // Replaces the file with `content` so that the old file stays intact until
  // the new one is completely on disk. The outcome goes to `then`, as a
  // dialog's answer does: the browser keeps the player's files in a store
  // that answers later.
  virtual void WriteFileSafely(const std::string& path, const std::string& content,
                               std::function<void(const Failure& failure)> then) = 0;
};

}  // namespace qw
