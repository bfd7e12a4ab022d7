// Message boxes, the yes/no question and the file dialogs as the page's own
// dialogs (HTML <dialog>, modal, made by page.js and saves.js), with the
// window's title as their caption. Each is shown and left to the page; the
// game's frames go on meanwhile, and the answer comes back through
// PageAnswers.h. The modal dialog keeps clicks off the canvas, so the
// owner's keepAlive has nothing to do here.

#include "platform/os/Dialogs.h"

#include <emscripten.h>

#include <string>

#include "platform/os/web/PageAnswers.h"

namespace qw {

namespace {

// Each hands the page's promise to page.js's qwAnswerWith, as the text its
// answer is read back from.
// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
EM_JS(void, ShowPageMessage, (const char* caption, const char* text), {
  Module.qwAnswerWith(Module.qwPage.message(UTF8ToString(caption), UTF8ToString(text)).then(() => ""));
});

EM_JS(void, AskPageQuestion, (const char* caption, const char* question), {
  Module.qwAnswerWith(
    Module.qwPage.question(UTF8ToString(caption), UTF8ToString(question)).then((yes) => (yes ? "Ja" : "")));
});

EM_JS(void, ChoosePageFile,
      (const char* caption, const char* title, const char* kind, const char* extension, int save,
       const char* folder, double largest), {
  Module.qwAnswerWith(Module.qwSaves.chooseFile(UTF8ToString(caption), UTF8ToString(title), UTF8ToString(kind),
                                                UTF8ToString(extension), save !== 0, UTF8ToString(folder), largest));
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

void ShowMessageBox(const DialogOwner& owner, const std::string& text,
                    const std::function<void()>& answered) {
  AwaitPageAnswer([answered](const std::string&) { answered(); });
  ShowPageMessage(owner.caption.c_str(), NamesNotPaths(text).c_str());
}

void AskYesNoBox(const DialogOwner& owner, const std::string& question,
                 const std::function<void(bool yes)>& answered) {
  AwaitPageAnswer([answered](const std::string& answer) { answered(answer == "Ja"); });
  AskPageQuestion(owner.caption.c_str(), NamesNotPaths(question).c_str());
}

void ChooseFile(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                const std::string& initialFolder,
                const std::function<void(const std::string& path)>& answered) {
  AwaitPageAnswer(answered);
  ChoosePageFile(owner.caption.c_str(), title.c_str(), type.name.c_str(), type.extension.c_str(),
                 save ? 1 : 0, initialFolder.c_str(), static_cast<double>(type.largest));
}

}  // namespace qw
