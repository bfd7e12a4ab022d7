// Message boxes, the yes/no question and the file dialogs as the page's own
// dialogs (HTML <dialog>, modal, made by page.js and saves.js), with the
// window's title as their caption. The game waits for each while the browser
// runs on: under ASYNCIFY the wasm stack is put aside until the player has
// answered. The canvas keeps its picture meanwhile, and the modal dialog keeps
// clicks off it, so the owner's keepAlive has nothing to do here.

#include "platform/os/Dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace qw {

namespace {

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
EM_ASYNC_JS(void, ShowPageMessage, (const char* caption, const char* text), {
  await Module.qwPage.message(UTF8ToString(caption), UTF8ToString(text));
});

EM_ASYNC_JS(int, AskPageQuestion, (const char* caption, const char* question), {
  return (await Module.qwPage.question(UTF8ToString(caption), UTF8ToString(question))) ? 1 : 0;
});

// The chosen path as a string of the C library's heap, which the caller frees.
EM_ASYNC_JS(char*, ChoosePageFile,
            (const char* caption, const char* title, const char* kind, const char* extension, int save,
             const char* folder, double largest), {
  const path = await Module.qwSaves.chooseFile(UTF8ToString(caption), UTF8ToString(title), UTF8ToString(kind),
                                               UTF8ToString(extension), save !== 0, UTF8ToString(folder), largest);
  const size = lengthBytesUTF8(path) + 1;
  const text = _malloc(size);
  stringToUTF8(path, text, size);
  return text;
});
// clang-format on

// The game names files by their paths, which in the page are the page's own
// business ("/Gewaehlt/x.txt"): the player knows a file by its name alone. So
// every quoted path in a message, "/..../name", is shown as "name".
std::string NamesNotPaths(std::string text) {
  for (std::size_t start = text.find("\"/"); start != std::string::npos;
       start = text.find("\"/", start + 1)) {
    const std::size_t end = text.find('"', start + 1);
    if (end == std::string::npos) break;
    const std::size_t lastSlash = text.rfind('/', end);
    text.erase(start + 1, lastSlash - start);
  }
  return text;
}

}  // namespace

void ShowMessageBox(const DialogOwner& owner, const std::string& text) {
  ShowPageMessage(owner.caption.c_str(), NamesNotPaths(text).c_str());
}

bool AskYesNoBox(const DialogOwner& owner, const std::string& question) {
  return AskPageQuestion(owner.caption.c_str(), NamesNotPaths(question).c_str()) != 0;
}

std::string ChooseFile(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                       const std::string& initialFolder) {
  char* chosen =
      ChoosePageFile(owner.caption.c_str(), title.c_str(), type.name.c_str(), type.extension.c_str(),
                     save ? 1 : 0, initialFolder.c_str(), static_cast<double>(type.largest));
  if (!chosen) return "";
  std::string path(chosen);
  std::free(chosen);
  return path;
}

}  // namespace qw
