#include "platform/os/web/PageAnswers.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "platform/os/Dialogs.h"

namespace qw {

namespace {

// Who waits for the page's answer: nobody, or the one request made last.
std::function<void(const std::string&)> waiting;

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
// The page's answer (page.js's qwTakeAnswer) as a string of the C library's
// heap, which the caller frees; null while there is none.
EM_JS(char*, TakePageAnswer, (), {
  const answer = Module.qwTakeAnswer();
  if (answer === undefined) return 0;
  const size = lengthBytesUTF8(answer) + 1;
  const text = _malloc(size);
  stringToUTF8(answer, text, size);
  return text;
});

EM_JS(void, AnswerDealtWith, (), {
  Module.qwAnswerDealtWith();
});
// clang-format on

}  // namespace

void AwaitPageAnswer(std::function<void(const std::string& answer)> answered) {
  waiting = std::move(answered);
}

void TakeAnswers() {
  if (!waiting) return;
  char* answer = TakePageAnswer();
  if (!answer) return;
  const std::string text(answer);
  std::free(answer);
  // Taken out first: the answer may lead to the next request.
  const std::function<void(const std::string&)> answered = std::move(waiting);
  waiting = nullptr;
  answered(text);
  AnswerDealtWith();
}

}  // namespace qw
