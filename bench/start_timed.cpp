// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and times it from exec to the moment the X server maps
// its window of the given title, for scripts/measure-window.sh.
//
//   gravok-start-timed TITLE PROGRAM [ARGUMENT...]
//
// Prints "PID MILLISECONDS" and exits, leaving the program running. The
// program writes both its outputs to this tool's standard error, so that a
// caller reading the figures is not held by a pipe the program keeps open. Exits with 1 when the program ends
// first or nothing is mapped within 30 s.
//
// It waits on the server's map notifications instead of asking the server
// again and again: a polling loop of short-lived processes keeps one core
// busy, which on a two-core machine takes a core from the very program it
// times, and the more so the more that program does in parallel.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The window's title: the UTF-8 one desktops read, else the plain one.
std::string TitleOf(Display* display, Window window) {
  static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 8) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

// True when the window or one of its descendants (a window manager's frame
// holds the program's window) carries the title.
bool CarriesTitle(Display* display, Window window, const std::string& title) {
  if (TitleOf(display, window) == title) return true;
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) found = CarriesTitle(display, children[i], title);
  if (children != nullptr) XFree(children);
  return found;
}

// A window that is destroyed while it is looked at is no fault of ours.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  // Subscribed before the program starts, so no map can be missed.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    close(ConnectionNumber(display));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[2], argv + 2);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[2], std::strerror(errno));
    _exit(127);
  }

  const Clock::time_point giveUp = start + std::chrono::seconds(30);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < giveUp) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      // Read as the map is told, before the round trips that check the title:
      // their replies wait behind whatever the program keeps the server busy
      // with, which is no part of its start.
      const Clock::time_point mapped = Clock::now();
      if (!CarriesTitle(display, event.xmap.window, title)) continue;
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(mapped - start);
      std::printf("%d %lld\n", static_cast<int>(child), static_cast<long long>(elapsed.count()));
      return 0;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "%s ended (status %d) before its window appeared\n", argv[2],
                   WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
      return 1;
    }
    // Woken by the server at once; the timeout only notices an early end.
    poll(&connection, 1, 50);
  }
  std::fprintf(stderr, "%s: no window \"%s\" within 30 s\n", argv[0], title.c_str());
  return 1;
}
