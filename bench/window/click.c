/* One left click at the pointer, as a person's click reaches the X server,
 * and the wall-clock time (ns, CLOCK_REALTIME) at which it was sent, for
 * scripts/bench. The time is taken after connecting to the display, so the
 * tool's own start-up does not count towards the game's answer, as it would
 * with `date; xdotool click 1`.
 *   qw_bench_click        prints: NS */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "qw_bench_click: cannot open display\n");
    return 1;
  }
  XSync(display, False);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  XCloseDisplay(display);
  return 0;
}
