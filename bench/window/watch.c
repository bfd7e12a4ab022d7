/* Watches a window from the X server's side, for scripts/bench: an X client
 * that is told by the server (XDamage) whenever a window's pixels change and
 * then reads them. Nothing is preloaded into the program watched.
 *
 *   qw_bench_watch start QUIET_MS MAX_S PROGRAM [ARG...]
 *     Starts PROGRAM (its standard output goes to standard error) and
 *     watches its 504 x 396 window until the picture has stood still for
 *     QUIET_MS, at most MAX_S seconds; then prints
 *       pid PID mapped MS picture MS
 *     with the ms from exec to the window being mapped and to the first
 *     moment it showed the picture it rests at ("-" when not seen), and
 *     waits for the program to end.
 *   qw_bench_watch frames WINDOW SECONDS FOLDER
 *     Writes every picture WINDOW shows during SECONDS that differs from the
 *     one before as FOLDER/NNN.ppm.
 *
 * A change is dated when the server's notice of it arrives. When more
 * changes arrive while the pixels are being read, they are read again and
 * dated at the end of that reading: a late date, never an early one. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { Width = 504, Height = 396, MaxSnapshots = 4096 };

static Display* display;
static int damageEvent;
static Window target;
static Damage damage;
static long long mappedAt = -1;
static long long lastChange = -1;
static const char* frameFolder; /* frames mode: where the pictures go */

static struct {
  long long at;
  uint64_t hash;
} snapshots[MaxSnapshots];
static int snapshotCount;

static long long Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

/* A window may go away between notice and reading; that is no failure here. */
static int IgnoreErrors(Display* d, XErrorEvent* error) {
  (void)d;
  (void)error;
  return 0;
}

static uint32_t PixelAt(XImage* image, int x, int y) {
  return (uint32_t)XGetPixel(image, x, y) & 0xffffff;
}

static void WriteFrame(XImage* image, int number) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%03d.ppm", frameFolder, number);
  FILE* file = fopen(path, "wb");
  if (!file) {
    perror(path);
    exit(1);
  }
  fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  for (int y = 0; y < image->height; y++) {
    for (int x = 0; x < image->width; x++) {
      const uint32_t p = PixelAt(image, x, y);
      const unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
      fwrite(rgb, 1, 3, file);
    }
  }
  fclose(file);
}

/* Reads the window's pixels and notes their hash (FNV-1a) with the date. */
static void Snapshot(long long at) {
  XImage* image = XGetImage(display, target, 0, 0, Width, Height, AllPlanes, ZPixmap);
  if (!image) return;
  uint64_t hash = 1469598103934665603ULL;
  for (int y = 0; y < image->height; y++) {
    for (int x = 0; x < image->width; x++) {
      hash = (hash ^ PixelAt(image, x, y)) * 1099511628211ULL;
    }
  }
  const int changed = snapshotCount == 0 || snapshots[snapshotCount - 1].hash != hash;
  if (changed && snapshotCount < MaxSnapshots) {
    if (frameFolder) WriteFrame(image, snapshotCount);
    snapshots[snapshotCount].at = at;
    snapshots[snapshotCount].hash = hash;
    snapshotCount++;
    lastChange = at;
  }
  XDestroyImage(image);
}

static Bool IsOurDamage(Display* d, XEvent* event, XPointer unused) {
  (void)d;
  (void)unused;
  return event->type == damageEvent + XDamageNotify;
}

static void ReadChanges(long long at) {
  for (;;) {
    XDamageSubtract(display, damage, None, None);
    Snapshot(at);
    XEvent more;
    int again = 0;
    while (XCheckIfEvent(display, &more, IsOurDamage, NULL)) again = 1;
    if (!again) return;
    at = Now();
  }
}

static void Watch(Window window) {
  target = window;
  damage = XDamageCreate(display, target, XDamageReportNonEmpty);
  XSelectInput(display, target, StructureNotifyMask);
}

static void Handle(XEvent* event, long long at) {
  if (event->type == CreateNotify && !target && event->xcreatewindow.width == Width &&
      event->xcreatewindow.height == Height && !event->xcreatewindow.override_redirect) {
    Watch(event->xcreatewindow.window);
  } else if (event->type == MapNotify && target && event->xmap.window == target) {
    if (mappedAt < 0) mappedAt = at;
    ReadChanges(at);
  } else if (event->type == damageEvent + XDamageNotify && target) {
    ReadChanges(at);
  }
}

/* Handles events until DEADLINE, or until the picture has stood still for
 * QUIET ns (QUIET 0: never). */
static void Loop(long long deadline, long long quiet) {
  for (;;) {
    while (XPending(display)) {
      const long long at = Now();
      XEvent event;
      XNextEvent(display, &event);
      Handle(&event, at);
    }
    const long long now = Now();
    long long until = deadline;
    if (quiet > 0 && lastChange >= 0 && lastChange + quiet < until) until = lastChange + quiet;
    if (now >= until) return;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, (int)((until - now) / 1000000 + 1));
  }
}

static void Usage(void) {
  fprintf(stderr,
          "usage: qw_bench_watch start QUIET_MS MAX_S PROGRAM [ARG...]\n"
          "       qw_bench_watch frames WINDOW SECONDS FOLDER\n");
  exit(2);
}

static void PrintMs(long long from, long long to) {
  if (to < 0) {
    printf(" -");
  } else {
    printf(" %.1f", (double)(to - from) / 1e6);
  }
}

int main(int argc, char** argv) {
  if (argc < 5) Usage();
  display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "qw_bench_watch: cannot open display\n");
    return 1;
  }
  int errorBase;
  if (!XDamageQueryExtension(display, &damageEvent, &errorBase)) {
    fprintf(stderr, "qw_bench_watch: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);

  if (strcmp(argv[1], "frames") == 0) {
    frameFolder = argv[4];
    Watch((Window)strtoul(argv[2], NULL, 0));
    XSync(display, False);
    const long long start = Now();
    Snapshot(start);
    Loop(start + (long long)(atof(argv[3]) * 1e9), 0);
    printf("%d pictures\n", snapshotCount);
    return 0;
  }
  if (strcmp(argv[1], "start") != 0) Usage();

  const long long quiet = atoll(argv[2]) * 1000000LL;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const long long start = Now();
  const pid_t pid = fork();
  if (pid < 0) {
    perror("fork");
    return 1;
  }
  if (pid == 0) {
    close(ConnectionNumber(display));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[4], argv + 4);
    perror(argv[4]);
    _exit(127);
  }
  Loop(start + (long long)(atof(argv[3]) * 1e9), quiet);

  /* The picture it rests at, and the first time it was shown. */
  long long picture = -1;
  if (target) {
    Snapshot(Now());
    const uint64_t rest = snapshots[snapshotCount - 1].hash;
    for (int i = 0; i < snapshotCount; i++) {
      if (snapshots[i].hash == rest) {
        picture = snapshots[i].at;
        break;
      }
    }
  }
  printf("pid %d mapped", (int)pid);
  PrintMs(start, mappedAt);
  printf(" picture");
  PrintMs(start, picture);
  printf("\n");
  fflush(stdout);
  /* The program stays this watcher's child until it ends. */
  XCloseDisplay(display);
  int status;
  waitpid(pid, &status, 0);
  return 0;
}
