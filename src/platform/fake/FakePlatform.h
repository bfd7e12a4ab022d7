#pragma once

// A platform that draws nothing and records everything, for the shell's tests.
// A test scripts what the user does (pointer, clicks, keys, dialog answers,
// close requests) and the clock, runs game code, then reads `calls`.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Platform.h"

namespace qw {

struct Call {
  enum class Kind {
    SetTitle,
    OpenWindow,
    SetAlphaBlending,
    SetClearColor,
    Clear,
    SetDrawColor,
    DrawImage,
    DrawString,
    FillRect,
    Present,
    FlushMouse,
    FlushKeys,
    LoadPicture,
    LoadPictureStrip,
    LoadSound,
    StartSound,
    ShowMessage,
    AskYesNo,
    WriteError,
    FileDialog,
    WriteFile,
  };
  Kind kind;
  int x = 0, y = 0, width = 0, height = 0;
  int frame = 0;
  int id = -1;            // image or sound
  Color color;            // the draw colour in force when the call was made
  std::string text;       // title, string, message, path
  std::int64_t time = 0;  // the fake clock at the call
  bool save = false;      // FileDialog: save or open
  std::string folder;     // FileDialog: initial folder
};

class FakePlatform : public Platform {
 public:
  // --- What the test scripts ----------------------------------------------
  int mouseX = 0, mouseY = 0;
  // Presses waiting to be counted by the next LeftClicks().
  int pendingClicks = 0;
  // Presses the user makes on the game window while a message box, question
  // or file dialog is open; they join pendingClicks. Forgetting them is the
  // game's job (it flushes the mouse), not the fake's.
  int clicksWhileDialog = 0;
  // CloseRequested() answers true on this call (1 = the first); 0 = never.
  int closeOnCall = 0;
  // A close request waiting for the next CloseRequested().
  bool closeRequest = false;
  // Key presses waiting to be taken by KeyPressed(), one a call.
  int pendingKeys = 0;
  // Answer as the page does: while this is set, a dialog's answer, or a
  // save's outcome, is held back; the first TakeAnswers() after it is
  // cleared hands it on. Unset, answers come before the call returns.
  bool answerLater = false;
  // Answers for FileDialog, in order; "" means cancelled.
  std::deque<std::string> dialogAnswers;
  // Answers for AskYesNo, in order; "Nein" once they run out.
  std::deque<bool> yesNoAnswers;
  // The clock: every Milliseconds() query advances it by `tick`.
  std::int64_t now = 1000;
  std::int64_t tick = 1;
  // Media that fail to load: path -> the reason the load gives.
  std::map<std::string, std::string> mediaFailures;
  // An in-memory file system. A file can only be written into a folder listed
  // here (paths without a folder part excepted).
  std::map<std::string, std::string> files;
  std::set<std::string> folders{"/spiel", "/spiel/Beispiel-Situationen"};
  std::set<std::string> unreadable;                // exist, but cannot be opened for reading
  std::map<std::string, std::errc> writeFailures;  // path -> what the system would say
  std::string workingDirectory = "/spiel";
  // Where the position dialogs start; an empty path stands for the folder
  // beside the program, as in a build folder.
  PositionFolder positionsFolder;

  // --- What the game did ---------------------------------------------------
  std::vector<Call> calls;
  // What the game reported, in order.
  std::vector<GameEvent> events;
  Color drawColor = White;

  // The answer held back while answerLater is set comes now, as if the
  // player answered; later answers are held back still.
  void AnswerNow();

  // Calls of one kind, in order.
  std::vector<Call> Of(Call::Kind kind) const;
  // The calls between two presents: frame i holds the calls up to and
  // including the (i+1)-th Present.
  std::vector<std::vector<Call>> Frames() const;
  std::string PathOf(Image image) const;
  std::string PathOf(Sound sound) const;

  // --- Platform --------------------------------------------------------------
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
  int MouseX() override { return mouseX; }
  int MouseY() override { return mouseY; }
  int LeftClicks() override;
  void FlushMouse() override;
  bool KeyPressed() override;
  void FlushKeys() override;
  std::int64_t Milliseconds() override;
  void Delay(int milliseconds) override { now += milliseconds; }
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
  void Report(const GameEvent& event) override { events.push_back(event); }
  std::string WorkingDirectory() override { return workingDirectory; }
  PositionFolder PositionsFolder() override;
  PathKind KindOf(const std::string& path) override;
  std::unique_ptr<std::istream> OpenForReading(const std::string& path) override;
  void WriteFileSafely(const std::string& path, const std::string& content,
                       std::function<void(const Failure& failure)> then) override;

 private:
  Call& Record(Call::Kind kind);
  // Records a load; the call's id is the new handle, -1 for a file in
  // mediaFailures.
  Call& Load(Call::Kind kind, const std::string& path);
  std::string LoadFailureOf(const std::string& path) const;
  // Hands an answer on now, or at the next TakeAnswers() when answerLater.
  void Answer(std::function<void()> answer);
  Failure Write(const std::string& path, const std::string& content);
  std::vector<std::string> media_;  // id -> path, images and sounds alike
  int closeQueries_ = 0;
  std::function<void()> waiting_;  // an answer held back for TakeAnswers()
};

}  // namespace qw
