// The page around the game hears what happens as a "quarzwiesel" event on
// its window, whose detail is the GameEvent as an object:
// {kind: "neu" | "geladen" | "stein" | "ende", side, column, row, board,
//  line: [[column, row], ...]}.

#include "platform/os/GameEvents.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace qw {

namespace {

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
EM_JS(void, DispatchGameEvent, (const char* kind, int side, int column, int row, const char* board,
                                const int* line, int cells), {
  const detail = {kind: UTF8ToString(kind), side, column, row, board: UTF8ToString(board), line: []};
  for (let k = 0; k < cells; ++k) detail.line.push([HEAP32[(line >> 2) + 2 * k], HEAP32[(line >> 2) + 2 * k + 1]]);
  window.dispatchEvent(new CustomEvent("quarzwiesel", {detail}));
});
// clang-format on

const char* NameOf(GameEvent::Kind kind) {
  switch (kind) {
    case GameEvent::Kind::NewGame:
      return "neu";
    case GameEvent::Kind::PositionLoaded:
      return "geladen";
    case GameEvent::Kind::PieceLanded:
      return "stein";
    case GameEvent::Kind::GameOver:
      return "ende";
  }
  return "";
}

}  // namespace

void TellOutside(const GameEvent& event) {
  std::vector<int> line;
  for (const GameEvent::Cell cell : event.line) line.insert(line.end(), {cell.column, cell.row});
  DispatchGameEvent(NameOf(event.kind), event.side, event.column, event.row, event.board.c_str(), line.data(),
                    static_cast<int>(event.line.size()));
}

}  // namespace qw
