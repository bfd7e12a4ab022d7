#pragma once

// The platform on SDL2 (window, drawing, input, sound), with the media decoded
// by libpng, libjpeg and libvorbisfile (Decoders.h). The dialogs, the files and the
// rest of what differs between systems come from os/.
//
// Drawing calls are recorded per frame and carried out at Present into the
// window's own pixels, which keep their picture from frame to frame (see
// DrawList.h). On a scaled desktop the window shows that picture enlarged by
// a whole number (WindowScale.h), and pointer positions are mapped back, so
// the game sees its own pixels at every scale. The SDL types are only declared here, so that code which makes
// the platform sees no SDL header.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SoundMixer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace qw {

struct DialogOwner;

// Frees each kind of SDL object with SDL's own function.
struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
};

// The owner of one SDL object. SDL's functions take plain pointers, so the
// owner passes for one wherever they want it, as the pointer it replaces did.
template <typename T>
class SdlOwner : public std::unique_ptr<T, SdlDeleter> {
 public:
  using std::unique_ptr<T, SdlDeleter>::unique_ptr;
  operator T*() const { return this->get(); }
};

class SdlPlatform : public Platform {
 public:
  // Starts SDL's video and makes the executable's folder the working
  // directory. Throws PlatformError when there is no display. The sound
  // device is opened after the first picture (see SoundMixer.h).
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Calls `frame` once a frame until it gives the exit status, as this
  // system runs a game (os/Startup.h); the status is returned where the
  // system lets the call return.
  int RunFrames(const std::function<std::optional<int>()>& frame);

  // A path given on the command line, as the folder the game was started in
  // sees it: the platform makes the executable's folder the working
  // directory, where a relative path would name another file.
  std::string FromStartFolder(const std::string& path) const;

  void SetTitle(const std::string& title) override;
  void OpenWindow(int width, int height) override;
  void SetAlphaBlending() override;
  void SetClearColor(Color color) override;
  void Clear() override;
  void SetDrawColor(Color color) override;
  void DrawImage(Image image, int x, int y, int frame) override;
  void DrawString(const std::string& text, int x, int y) override;
  void FillRect(int x, int y, int width, int height) override;
  void Present() override;

  bool CloseRequested() override;
  int MouseX() override;
  int MouseY() override;
  int LeftClicks() override;
  void FlushMouse() override;
  bool KeyPressed() override;
  void FlushKeys() override;
  std::int64_t Milliseconds() override;
  void Delay(int milliseconds) override;

  Loaded<Image> LoadPicture(const std::string& path) override;
  Loaded<Image> LoadPictureStrip(const std::string& path, int cellWidth, int cellHeight, int first,
                                 int count) override;
  Loaded<Sound> LoadSound(const std::string& path) override;
  void StartSound(Sound sound) override;

  void ShowMessage(const std::string& text, std::function<void()> then) override;
  void AskYesNo(const std::string& question, std::function<void(bool yes)> then) override;
  void FileDialog(const std::string& title, const FileType& type, bool save, const std::string& initialFolder,
                  std::function<void(const std::string& path)> then) override;
  void TakeAnswers() override;
  void WriteError(const std::string& text) override;
  void Report(const GameEvent& event) override;

  std::string WorkingDirectory() override;
  PositionFolder PositionsFolder() override;
  PathKind KindOf(const std::string& path) override;
  std::unique_ptr<std::istream> OpenForReading(const std::string& path) override;
  void WriteFileSafely(const std::string& path, const std::string& content,
                       std::function<void(const Failure& failure)> then) override;

 private:
  // A loaded image and the cells it is cut into (one cell for a plain image).
  struct Picture {
    SdlOwner<SDL_Texture> texture;
    int cellWidth = 0, cellHeight = 0;
    int columns = 1;  // cells per row of the image
    int first = 0, count = 1;
  };

  // SdlPlatform.cpp
  int ScaleOfWindow(int width, int height);
  // SdlDrawing.cpp
  void CreateRenderer(int width, int height);
  void CreateGlyphAtlas();
  void CarryOut(const DrawList& frame);
  void DrawCommandText(const DrawCommand& command);
  void ShowPicture();
  void Repaint();
  // SdlInput.cpp
  void PumpEvents();
  void UpdateInput();
  void Handle(const SDL_Event& event);
  // SdlMedia.cpp
  Loaded<Image> AddPicture(const std::string& path, int cellWidth, int cellHeight, int first, int count);
  // SdlDialogs.cpp
  // The game window as a dialog's owner. Presses of the mouse are
  // dropped from the dialog's opening until DialogClosed().
  DialogOwner OpenDialog();
  void DialogClosed();

  // SDL's video, started before every other SDL object and quit after the
  // last one is gone: members are destroyed in the reverse order of these
  // declarations.
  class Video {
   public:
    Video();  // throws PlatformError
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  // Taken before video_ enters the program's folder.
  std::string startFolder_;
  Video video_;
  std::string title_;
  SdlOwner<SDL_Window> window_;
  // How many times the window enlarges the picture; at 1 the renderer draws
  // into the window itself, above 1 into `picture_`.
  int scale_ = 1;
  SdlOwner<SDL_Surface> picture_;
  SdlOwner<SDL_Renderer> renderer_;
  SdlOwner<SDL_Texture> glyphAtlas_;

  // The frame being recorded, and the calls that painted what the window
  // shows.
  DrawList frame_;
  DrawList onScreen_;
  Color clearColor_ = Black;
  Color drawColor_ = White;
  bool blending_ = false;
  FramePacer pacer_;
  // The longest sleep while nothing happens: nothing but events changes the
  // picture, so this only bounds the wait.
  static constexpr int IdleWaitMilliseconds = 100;

  std::vector<Picture> pictures_;
  SoundMixer sounds_;

  int mouseX_ = 0, mouseY_ = 0;  // in the picture's pixels
  int clicks_ = 0;
  std::uint64_t lastPump_ = 0;  // SDL's milliseconds at the last look at the events
  bool closeRequested_ = false;
  bool keyPressed_ = false;
  // While a dialog is open, presses of the mouse are dropped.
  bool ignoreClicks_ = false;
};

}  // namespace qw
