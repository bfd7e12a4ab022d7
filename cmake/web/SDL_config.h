/* SDL's configuration for the browser edition: SDL's own one for emscripten
   (SDL_config_emscripten.h, which needs no configure run), less what the game
   never uses. Joysticks, haptics, sensors, power and shared objects are left
   out as in the Windows build; the OpenGL ES renderer goes too, because the
   game draws with the software renderer into the canvas's 2D context, the
   same pixels as on every other system. Installed as SDL_config.h, so SDL
   and the game see the same settings. */
#ifndef QW_WEB_SDL_CONFIG_H
#define QW_WEB_SDL_CONFIG_H

#include "SDL_config_emscripten.h"

#undef SDL_JOYSTICK_EMSCRIPTEN
#define SDL_JOYSTICK_DISABLED 1
#define SDL_JOYSTICK_DUMMY 1
#define SDL_HAPTIC_DUMMY 1
#undef SDL_SENSOR_DUMMY
#define SDL_SENSOR_DISABLED 1
#define SDL_SENSOR_DUMMY 1
#undef SDL_POWER_EMSCRIPTEN
#define SDL_POWER_DISABLED 1
#undef SDL_LOADSO_DLOPEN
#define SDL_LOADSO_DISABLED 1
#define SDL_LOADSO_DUMMY 1

/* The browser's audio is the only device worth having. */
#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_AUDIO_DRIVER_DUMMY

#undef SDL_VIDEO_RENDER_OGL_ES2
#undef SDL_VIDEO_OPENGL_ES2
#undef SDL_VIDEO_OPENGL_EGL

/* Every picture of the game, and the canvas, has 32 bits a pixel: SDL's
   blitters for 1-, 8- and 16-bit pixels and its YUV conversions (for video)
   are never called, and every byte of code travels to the player. */
#define SDL_HAVE_BLIT_0 0
#define SDL_HAVE_BLIT_1 0
#define SDL_HAVE_BLIT_N_RGB565 0
#define SDL_HAVE_YUV 0

#endif
