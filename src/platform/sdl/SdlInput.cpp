// Events, the pointer, the mouse button, keys and time.
//
// Events are taken from SDL's queue whenever the game asks for input or
// presents, and turned into the few facts the game asks about. A close
// request stays until CloseRequested() reports it, so one made while the game
// is busy (the opponent thinking, a dialog) is not lost.

#include <SDL.h>

#include "platform/os/EventWait.h"
#include "platform/sdl/Presses.h"
#include "platform/sdl/SdlPlatform.h"

namespace qw {

static_assert(SDL_BUTTON_LEFT == LeftButton, "the press filter numbers buttons as SDL does");

namespace {

// A window coordinate in the picture's pixels: the block of `scale` window
// pixels it lies in. Rounded down, also left of and above the window (a drag
// held outside), where dividing alone would round towards 0 and put the
// pointer inside.
int Unscaled(int position, int scale) {
  return position >= 0 ? position / scale : -((-position + scale - 1) / scale);
}

}  // namespace

void SdlPlatform::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  lastPump_ = SDL_GetTicks64();
}

// The game asks for the pointer and the clicks several times a frame; taking
// events once a millisecond is just as current and costs a fraction.
void SdlPlatform::UpdateInput() {
  if (SDL_GetTicks64() != lastPump_) PumpEvents();
}

void SdlPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the close box, or the window manager's close command
      closeRequested_ = true;
      break;
    case SDL_MOUSEMOTION:
      mouseX_ = Unscaled(event.motion.x, scale_);
      mouseY_ = Unscaled(event.motion.y, scale_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouseX_ = Unscaled(event.button.x, scale_);
      mouseY_ = Unscaled(event.button.y, scale_);
      if (MeaningOf(PressSource::MouseButton, event.button.button, false, ignoreClicks_) ==
          PressMeaning::Click) {
        ++clicks_;
      }
      break;
    case SDL_KEYDOWN:
      if (MeaningOf(PressSource::Key, 0, event.key.repeat != 0, ignoreClicks_) == PressMeaning::Key) {
        keyPressed_ = true;
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Repaint();
      }
      break;
    default:
      break;
  }
}

bool SdlPlatform::CloseRequested() {
  UpdateInput();
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested;
}

int SdlPlatform::MouseX() {
  UpdateInput();
  return mouseX_;
}

int SdlPlatform::MouseY() {
  UpdateInput();
  return mouseY_;
}

int SdlPlatform::LeftClicks() {
  UpdateInput();
  const int clicks = clicks_;
  clicks_ = 0;
  return clicks;
}

void SdlPlatform::FlushMouse() {
  PumpEvents();
  clicks_ = 0;
}

void SdlPlatform::FlushKeys() {
  PumpEvents();
  keyPressed_ = false;
}

bool SdlPlatform::KeyPressed() {
  UpdateInput();
  const bool pressed = keyPressed_;
  keyPressed_ = false;
  return pressed;
}

std::int64_t SdlPlatform::Milliseconds() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

void SdlPlatform::Delay(int milliseconds) {
  Sleep(milliseconds);
}

}  // namespace qw
