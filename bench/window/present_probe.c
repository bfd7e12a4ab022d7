/* Times the real game window from outside, for scripts/bench: preloaded into
 * the game (LD_PRELOAD), it stands in front of the few SDL calls that mark
 * what the player sees and hears, notes the wall-clock time of each in the
 * file named by QW_PROBE_FILE, and calls through to SDL. The game itself
 * knows nothing of it and prints no timing.
 *
 * One line per event, times in ns of CLOCK_REALTIME (comparable with the
 * script's own clock):
 *   clear START R,G,B     SDL_RenderClear with that draw colour; the game's
 *                         frames begin with a clear to the brown background
 *   present START END     SDL_RenderPresent: called at START, returned at END;
 *                         the script counts a frame as shown at END
 *   press START           the game took a mouse button press from SDL's
 *                         queue (SDL_PollEvent)
 *   sound START           SDL_LockAudioDevice: a sound starts
 *   init START END        SDL_Init, which opens the video driver
 *   window START END      SDL_CreateWindow
 *   audio START END       SDL_OpenAudioDevice, which opens the sound device
 *
 * The game links SDL2 dynamically and calls these exported functions
 * through its PLT, so a preloaded definition is the one it gets.
 * The real ones are looked up with dlsym(RTLD_NEXT, ...). No SDL header is
 * needed: the probe only passes the pointers on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { MouseButtonDown = 0x401 }; /* SDL_MOUSEBUTTONDOWN */

static int probeFile = -1;

__attribute__((constructor)) static void OpenProbeFile(void) {
  const char* path = getenv("QW_PROBE_FILE");
  if (path) probeFile = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static long long Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

/* One write per line: O_APPEND keeps lines whole. */
static void Note(const char* line, int length) {
  if (probeFile >= 0 && length > 0) {
    if (write(probeFile, line, (size_t)length) < 0) {
      /* Nothing to be done from inside the game; the script notices the gap. */
    }
  }
}

static void* Real(const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (!function) {
    fprintf(stderr, "present_probe: %s not found\n", name);
    abort();
  }
  return function;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))Real("SDL_RenderPresent");
  const long long start = Now();
  real(renderer);
  const long long end = Now();
  char line[64];
  Note(line, snprintf(line, sizeof line, "present %lld %lld\n", start, end));
}

int SDL_RenderClear(void* renderer) {
  static int (*real)(void*);
  static int (*drawColor)(void*, uint8_t*, uint8_t*, uint8_t*, uint8_t*);
  if (!real) {
    real = (int (*)(void*))Real("SDL_RenderClear");
    drawColor = (int (*)(void*, uint8_t*, uint8_t*, uint8_t*, uint8_t*))Real("SDL_GetRenderDrawColor");
  }
  const long long start = Now();
  uint8_t r = 0, g = 0, b = 0, a = 0;
  drawColor(renderer, &r, &g, &b, &a);
  char line[64];
  Note(line, snprintf(line, sizeof line, "clear %lld %u,%u,%u\n", start, r, g, b));
  return real(renderer);
}

int SDL_PollEvent(void* event) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))Real("SDL_PollEvent");
  const int got = real(event);
  /* The event's type is its first 32-bit field; a null event only asks. */
  if (got && event && *(const uint32_t*)event == MouseButtonDown) {
    char line[64];
    Note(line, snprintf(line, sizeof line, "press %lld\n", Now()));
  }
  return got;
}

/* A sound is started under the audio device's lock; nothing else in the
 * game takes it. */
void SDL_LockAudioDevice(uint32_t device) {
  static void (*real)(uint32_t);
  if (!real) real = (void (*)(uint32_t))Real("SDL_LockAudioDevice");
  char line[64];
  Note(line, snprintf(line, sizeof line, "sound %lld\n", Now()));
  real(device);
}

/* The start-up's two big steps, for splitting the time to the first frame. */
int SDL_Init(uint32_t flags) {
  static int (*real)(uint32_t);
  if (!real) real = (int (*)(uint32_t))Real("SDL_Init");
  const long long start = Now();
  const int result = real(flags);
  char line[64];
  Note(line, snprintf(line, sizeof line, "init %lld %lld\n", start, Now()));
  return result;
}

void* SDL_CreateWindow(const char* title, int x, int y, int width, int height, uint32_t flags) {
  static void* (*real)(const char*, int, int, int, int, uint32_t);
  if (!real) real = (void* (*)(const char*, int, int, int, int, uint32_t))Real("SDL_CreateWindow");
  const long long start = Now();
  void* window = real(title, x, y, width, height, flags);
  char line[64];
  Note(line, snprintf(line, sizeof line, "window %lld %lld\n", start, Now()));
  return window;
}

uint32_t SDL_OpenAudioDevice(const char* device, int capture, const void* desired, void* obtained,
                             int allowedChanges) {
  static uint32_t (*real)(const char*, int, const void*, void*, int);
  if (!real) real = (uint32_t(*)(const char*, int, const void*, void*, int))Real("SDL_OpenAudioDevice");
  const long long start = Now();
  const uint32_t opened = real(device, capture, desired, obtained, allowedChanges);
  char line[64];
  Note(line, snprintf(line, sizeof line, "audio %lld %lld\n", start, Now()));
  return opened;
}
