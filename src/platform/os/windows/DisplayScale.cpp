// The desktop's scale on Windows: the DPI of the monitor the window opens on,
// over the 96 of an unscaled desktop. The program declares itself per-monitor
// DPI aware in its manifest (Quarzwiesel.manifest, beside this file), so
// Windows gives it the monitor's true DPI and real pixels instead of
// stretching a 96-DPI picture.
//
// The scale is chosen once, when the window opens. Moved to a monitor with
// another DPI, the window keeps its size in pixels (SDL does so for a program
// that scales itself) and with it its scale: a window that changed its size
// under the pointer while being dragged would be harder to use than one that
// looks a little larger or smaller on the other monitor.

#include "platform/os/DisplayScale.h"

#include <windows.h>

#include "platform/os/windows/WindowHandle.h"

namespace qw {

namespace {

constexpr double UnscaledDpi = 96.0;

// GetDpiForWindow came with Windows 10 (1607); before it the system's DPI,
// which is the only one an older Windows knows, stands in.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow && window) {
    if (const UINT dpi = getDpiForWindow(window); dpi > 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : static_cast<UINT>(UnscaledDpi);
}

}  // namespace

DisplayScale DisplayScaleOf(SDL_Window* window) {
  DisplayScale scale;
  const HWND handle = WindowHandleOf(window);
  scale.factor = DpiOf(handle) / UnscaledDpi;
  // The window exists already, with the frame Windows draws at this DPI.
  RECT outer{}, client{};
  if (handle && GetWindowRect(handle, &outer) && GetClientRect(handle, &client)) {
    scale.frameWidth = (outer.right - outer.left) - (client.right - client.left);
    scale.frameHeight = (outer.bottom - outer.top) - (client.bottom - client.top);
  }
  return scale;
}

}  // namespace qw
