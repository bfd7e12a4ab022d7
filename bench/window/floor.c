/* The floor for the game's start-up, for scripts/bench: the least an SDL2
 * program does to show a picture by the game's route. It opens a 504 x 396
 * window with SDL's software renderer, clears it to the game's background
 * colour, presents, and then waits for events until the window is closed,
 * showing the picture again when the X server asks for it. No part of the
 * game, no image or sound library. In the browser, which never lets a page
 * wait, it leaves the page to the browser once the picture is shown. */
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  /* The game's own settings for its renderer. */
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Boden", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 504, 396, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 148, 73, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
#ifdef __EMSCRIPTEN__
  emscripten_exit_with_live_runtime();
#endif

  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
