/*
 * Checks the two functions that decide whether a frame needs drawing and what a repaint has to
 * paint: ChangesNothing compares a new frame with the list on show, and Remember brings that list
 * up to date. Small builders make the commands, and lists are compared command by command, so a
 * difference in one colour, position or text counts.
 */
#include "platform/sdl/DrawList.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

DrawCommand Clear(Color color) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Clear;
  command.color = color;
  return command;
}

// Fields not set here keep the defaults of DrawCommand, so two images built with the same
// arguments compare equal.
DrawCommand Image(int image, int x, int y, int frame = 0) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Image;
  command.color = White;
  command.blend = true;
  command.image = image;
  command.x = x;
  command.y = y;
  command.frame = frame;
  return command;
}

DrawCommand Text(const std::string& text, Color color) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.color = color;
  command.text = text;
  return command;
}

DrawCommand Rect(int x, int y, int width, int height) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Rect;
  command.color = Black;
  command.x = x;
  command.y = y;
  command.width = width;
  command.height = height;
  return command;
}

const Color Braun{148, 73, 0};

TEST(DrawList, OnlyARepeatedFrameFromAClearChangesNothing) {
  const DrawList idle = {Clear(Braun), Image(0, 97, 57), Text("Neu", Black)};
  struct Case {
    const char* what;
    DrawList frame;
    DrawList shown;
    bool changesNothing;
  };
  // A frame changes nothing if it is empty, or if it starts with a clear and equals the shown
  // list; each row expecting false breaks the second condition by a different command, a missing
  // one or the lack of a clear.
  const Case cases[] = {
      {"the same frame again", idle, idle, true},
      {"nothing drawn", {}, idle, true},
      {"nothing drawn, nothing shown yet", {}, {}, true},
      {"first frame", idle, {}, false},
      {"pointer moved the hovering piece",
       {Clear(Braun), Image(0, 97, 57), Image(1, 166, 2)},
       {Clear(Braun), Image(0, 97, 57), Image(1, 112, 2)},
       false},
      {"other strip cell", {Clear(Braun), Image(1, 112, 2, 1)}, {Clear(Braun), Image(1, 112, 2, 0)}, false},
      {"other clear colour", {Clear(Black), Image(0, 97, 57)}, {Clear(Braun), Image(0, 97, 57)}, false},
      {"other text colour", {Clear(Braun), Text("Neu", White)}, {Clear(Braun), Text("Neu", Black)}, false},
      {"other text", {Clear(Braun), Text("Neu", Black)}, {Clear(Braun), Text("Nee", Black)}, false},
      {"one call more", {Clear(Braun), Rect(98, 3, 403, 51)}, {Clear(Braun)}, false},
      // Without a clear the frame paints over the last picture: always carried out.
      {"the band again, without a clear", {Rect(98, 3, 403, 51)}, {Rect(98, 3, 403, 51)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangesNothing(c.frame, c.shown), c.changesNothing) << c.what;
}

// What the window shows is what a repaint paints again: a frame from a clear
// replaces it, a frame without one is drawn over it.
TEST(DrawList, RememberedPictureIsTheLastClearAndWhatWasDrawnOverIt) {
  const DrawList board = {Clear(Braun), Image(0, 97, 57)};
  const DrawList band = {Rect(98, 3, 403, 51), Text("Rot gewinnt", White)};
  DrawList shown;
  // A copy is handed over, so board stays intact for the comparisons below.
  Remember(shown, DrawList(board));
  EXPECT_EQ(shown, board);
  Remember(shown, DrawList(band));
  DrawList boardWithBand = board;
  boardWithBand.insert(boardWithBand.end(), band.begin(), band.end());
  // Two commands and two more: the band brings no clear, so all four are kept, in drawing order.
  EXPECT_EQ(shown, boardWithBand);
  // The band, shown, does not count as repeated by the board alone.
  EXPECT_FALSE(ChangesNothing(board, shown));
  // The clear at the head drops the four commands, band included, which keeps the list from
  // growing frame by frame.
  Remember(shown, DrawList(board));
  EXPECT_EQ(shown, board);
  // An empty frame must not wipe the list, or a repaint would have nothing to paint.
  Remember(shown, DrawList{});
  EXPECT_EQ(shown, board);
}

}  // namespace
}  // namespace qw
