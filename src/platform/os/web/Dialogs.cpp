// Message boxes, the yes/no question and the file dialogs as the page's own
// dialogs (HTML <dialog>, modal, made by page.js), with the window's title
// as their caption. The game waits for each while the browser runs on: under
// ASYNCIFY the wasm stack is put aside until the player has answered. The
// canvas keeps its picture meanwhile, and the modal dialog keeps clicks off
// it, so the owner's keepAlive has nothing to do here.

#include "platform/os/Dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace qw {

namespace {

EM_ASYNC_JS(void, ShowPageMessage, (const char* caption, const char* text), {
  await Module.qwPage.message(UTF8ToString(caption), UTF8ToString(text));
});

EM_ASYNC_JS(int, AskPageQuestion, (const char* caption, const char* question), {
  return (await Module.qwPage.question(UTF8ToString(caption), UTF8ToString(question))) ? 1 : 0;
});

// The chosen path as a string of the C library's heap, which the caller frees.
EM_ASYNC_JS(char*, ChoosePageFile,
            (const char* caption, const char* title, const char* kind, const char* extension, int save,
             const char* folder), {
  const path = await Module.qwSaves.chooseFile(UTF8ToString(caption), UTF8ToString(title), UTF8ToString(kind),
                                              UTF8ToString(extension), save !== 0, UTF8ToString(folder));
  const size = lengthBytesUTF8(path) + 1;
  const text = _malloc(size);
  stringToUTF8(path, text, size);
  return text;
});

}  // namespace

void ShowMessageBox(const DialogOwner& owner, const std::string& text) {
  ShowPageMessage(owner.caption.c_str(), text.c_str());
}

bool AskYesNoBox(const DialogOwner& owner, const std::string& question) {
  return AskPageQuestion(owner.caption.c_str(), question.c_str()) != 0;
}

std::string ChooseFile(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                       const std::string& initialFolder) {
  char* chosen = ChoosePageFile(owner.caption.c_str(), title.c_str(), type.name.c_str(), type.extension.c_str(),
                                save ? 1 : 0, initialFolder.c_str());
  if (!chosen) return "";
  std::string path(chosen);
  std::free(chosen);
  return path;
}

}  // namespace qw
