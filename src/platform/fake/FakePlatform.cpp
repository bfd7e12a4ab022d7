/*
 * Turns the game's drawing, sound, dialog and save requests into entries in `calls`, while queries
 * for clicks, keys, closing and time are answered from the scripted fields and leave no entry.
 * Loads hand out handles that index `media_`, from which later draw and sound entries get their
 * paths back. Dialogs and saves pass their callback through Answer, which runs it at once or parks
 * it in `waiting_` until TakeAnswers or AnswerNow. Saves change the in-memory `files`, which the
 * reading methods look into.
 */
#include "platform/fake/FakePlatform.h"

#include <sstream>

#include "platform/ErrorText.h"

namespace qw {

// The reference points into `calls`, and the next Record may move the vector's elements. Callers
// therefore fill in their fields before anything else can be recorded.
Call& FakePlatform::Record(Call::Kind kind) {
  Call& call = calls.emplace_back();
  call.kind = kind;
  call.color = drawColor;
  call.time = now;
  return call;
}

std::vector<Call> FakePlatform::Of(Call::Kind kind) const {
  std::vector<Call> result;
  for (const Call& call : calls) {
    if (call.kind == kind) result.push_back(call);
  }
  return result;
}

// A Present closes its frame by opening the next one. Clear, Present, FillRect gives one frame of
// two calls; no calls at all give no frames.
std::vector<std::vector<Call>> FakePlatform::Frames() const {
  std::vector<std::vector<Call>> frames(1);
  for (const Call& call : calls) {
    frames.back().push_back(call);
    if (call.kind == Call::Kind::Present) frames.emplace_back();
  }
  frames.pop_back();  // whatever follows the last present is no frame yet
  return frames;
}

// An invalid handle gives an empty text; a valid one with an id that was never handed out makes
// at() throw.
std::string FakePlatform::PathOf(Image image) const {
  return image.Valid() ? media_.at(image.id) : "";
}
std::string FakePlatform::PathOf(Sound sound) const {
  return sound.Valid() ? media_.at(sound.id) : "";
}

void FakePlatform::SetTitle(const std::string& title) {
  Record(Call::Kind::SetTitle).text = title;
}

void FakePlatform::OpenWindow(int width, int height) {
  Call& call = Record(Call::Kind::OpenWindow);
  call.width = width;
  call.height = height;
}

void FakePlatform::SetAlphaBlending() {
  Record(Call::Kind::SetAlphaBlending);
}

void FakePlatform::SetClearColor(Color color) {
  // The entry carries the clear colour in place of the draw colour Record put there; `drawColor`
  // itself stays as it was.
  Record(Call::Kind::SetClearColor).color = color;
}

void FakePlatform::Clear() {
  Record(Call::Kind::Clear);
}

void FakePlatform::SetDrawColor(Color color) {
  // Set before recording, so that the entry already shows the new colour.
  drawColor = color;
  Record(Call::Kind::SetDrawColor);
}

void FakePlatform::DrawImage(Image image, int x, int y, int frame) {
  Call& call = Record(Call::Kind::DrawImage);
  call.id = image.id;
  call.text = PathOf(image);
  call.x = x;
  call.y = y;
  call.frame = frame;
}

void FakePlatform::DrawString(const std::string& text, int x, int y) {
  Call& call = Record(Call::Kind::DrawString);
  call.text = text;
  call.x = x;
  call.y = y;
}

void FakePlatform::FillRect(int x, int y, int width, int height) {
  Call& call = Record(Call::Kind::FillRect);
  call.x = x;
  call.y = y;
  call.width = width;
  call.height = height;
}

void FakePlatform::Present() {
  Record(Call::Kind::Present);
}

bool FakePlatform::CloseRequested() {
  // The increment stands first so that every query counts, even one answered by closeRequest.
  // Counting starts at 1, which is why a closeOnCall of 0 never matches.
  const bool requested = ++closeQueries_ == closeOnCall || closeRequest;
  closeRequest = false;
  return requested;
}

int FakePlatform::LeftClicks() {
  const int clicks = pendingClicks;
  pendingClicks = 0;
  return clicks;
}

void FakePlatform::FlushMouse() {
  pendingClicks = 0;
  Record(Call::Kind::FlushMouse);
}

bool FakePlatform::KeyPressed() {
  if (pendingKeys == 0) return false;
  --pendingKeys;
  return true;
}

void FakePlatform::FlushKeys() {
  pendingKeys = 0;
  Record(Call::Kind::FlushKeys);
}

std::int64_t FakePlatform::Milliseconds() {
  // Advanced before it is returned: with the defaults the first query gives 1001. A loop that
  // waits for a time thus gets there without calling Delay.
  now += tick;
  return now;
}

Call& FakePlatform::Load(Call::Kind kind, const std::string& path) {
  Call& call = Record(kind);
  call.text = path;
  // A failing load is still recorded but keeps id -1 and takes no place in `media_`. The first
  // load that succeeds gets id 0, and loading the same path again gives a new id.
  if (!mediaFailures.count(path)) {
    media_.push_back(path);
    call.id = static_cast<int>(media_.size()) - 1;
  }
  return call;
}

std::string FakePlatform::LoadFailureOf(const std::string& path) const {
  const auto failure = mediaFailures.find(path);
  return failure == mediaFailures.end() ? "" : failure->second;
}

Loaded<Image> FakePlatform::LoadPicture(const std::string& path) {
  return {Image{Load(Call::Kind::LoadPicture, path).id}, {LoadFailureOf(path)}};
}

Loaded<Image> FakePlatform::LoadPictureStrip(const std::string& path, int cellWidth, int cellHeight,
                                             int first, int count) {
  Call& call = Load(Call::Kind::LoadPictureStrip, path);
  call.width = cellWidth;
  call.height = cellHeight;
  // The strip's first cell and cell count travel in `x` and `frame`; a test reads them there.
  call.x = first;
  call.frame = count;
  return {Image{call.id}, {LoadFailureOf(path)}};
}

Loaded<Sound> FakePlatform::LoadSound(const std::string& path) {
  return {Sound{Load(Call::Kind::LoadSound, path).id}, {LoadFailureOf(path)}};
}

void FakePlatform::StartSound(Sound sound) {
  Call& call = Record(Call::Kind::StartSound);
  call.id = sound.id;
  call.text = PathOf(sound);
}

void FakePlatform::Answer(std::function<void()> answer) {
  if (answerLater) {
    // There is one place for a waiting answer; storing another replaces it.
    waiting_ = std::move(answer);
  } else {
    answer();
  }
}

void FakePlatform::TakeAnswers() {
  // While answerLater is set, the game's own polling gets nothing; AnswerNow delivers regardless.
  if (!answerLater) AnswerNow();
}

void FakePlatform::AnswerNow() {
  if (!waiting_) return;
  // Taken out and cleared before it runs, because the callback may open another dialog whose
  // answer is then parked in `waiting_` and must not be wiped.
  const std::function<void()> answer = std::move(waiting_);
  waiting_ = nullptr;
  answer();
}

void FakePlatform::ShowMessage(const std::string& text, std::function<void()> then) {
  Record(Call::Kind::ShowMessage).text = text;
  // Added before the answer runs, so that a callback flushing the mouse also drops these clicks.
  pendingClicks += clicksWhileDialog;
  Answer([then = std::move(then)] {
    if (then) then();
  });
}

void FakePlatform::AskYesNo(const std::string& question, std::function<void(bool yes)> then) {
  Record(Call::Kind::AskYesNo).text = question;
  pendingClicks += clicksWhileDialog;
  // The scripted answer is used up when the question is asked, not when it is delivered, so
  // held-back answers keep the script's order.
  bool answer = false;
  if (!yesNoAnswers.empty()) {
    answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
  }
  Answer([answer, then = std::move(then)] { then(answer); });
}

void FakePlatform::WriteError(const std::string& text) {
  Record(Call::Kind::WriteError).text = text;
}

void FakePlatform::FileDialog(const std::string& title, const FileType& type, bool save,
                              const std::string& initialFolder,
                              std::function<void(const std::string& path)> then) {
  Call& call = Record(Call::Kind::FileDialog);
  // Title, type name and extension share one text, parted by "|". All fields are set before
  // Answer, whose callback may record further calls.
  call.text = title + "|" + type.name + "|" + type.extension;
  call.save = save;
  call.folder = initialFolder;
  pendingClicks += clicksWhileDialog;
  std::string answer;
  if (!dialogAnswers.empty()) {
    answer = dialogAnswers.front();
    dialogAnswers.pop_front();
  }
  Answer([answer = std::move(answer), then = std::move(then)] { then(answer); });
}

PositionFolder FakePlatform::PositionsFolder() {
  if (!positionsFolder.path.empty()) return positionsFolder;
  return {workingDirectory + "/Beispiel-Situationen", positionsFolder.failure};
}

PathKind FakePlatform::KindOf(const std::string& path) {
  if (path.empty()) return PathKind::None;
  // Folders are looked up first, so a path listed as both counts as a folder. An unreadable file
  // still counts as a file.
  if (folders.count(path)) return PathKind::Folder;
  if (files.count(path)) return PathKind::File;
  return PathKind::None;
}

std::unique_ptr<std::istream> FakePlatform::OpenForReading(const std::string& path) {
  auto file = files.find(path);
  if (file == files.end() || unreadable.count(path)) return nullptr;
  // The stream works on a copy of the contents; a later save to the path does not change what it
  // reads.
  return std::make_unique<std::istringstream>(file->second, std::ios::binary);
}

void FakePlatform::WriteFileSafely(const std::string& path, const std::string& content,
                                   std::function<void(const Failure& failure)> then) {
  // The attempt is recorded even when the write then fails; the contents are found in `files`, not
  // in the entry.
  Record(Call::Kind::WriteFile).text = path;
  // Written now; only the outcome may come later, as from the page's store.
  Answer([failure = Write(path, content), then = std::move(then)] { then(failure); });
}

Failure FakePlatform::Write(const std::string& path, const std::string& content) {
  // A scripted failure comes before the folder checks, and every failure leaves `files` untouched.
  if (auto failure = writeFailures.find(path); failure != writeFailures.end())
    return FailureOf(std::make_error_code(failure->second));
  // As on a real disk: a folder is never replaced by a file, nor can a file
  // be made in a folder that does not exist.
  if (folders.count(path)) return FailureOf(std::make_error_code(std::errc::is_a_directory));
  const std::size_t slash = path.rfind('/');
  // For "/spiel/a.txt" the folder "/spiel" must be listed. "a.txt" has no slash and "/a.txt" has
  // it at 0, so both pass without a folder.
  if (slash != std::string::npos && slash > 0 && !folders.count(path.substr(0, slash))) {
    return FailureOf(std::make_error_code(std::errc::no_such_file_or_directory));
  }
  files[path] = content;
  return {};
}

}  // namespace qw
