// SPDX-License-Identifier: LGPL-2.1-or-later
// window_shot: drives another program's toplevel window on the X display the
// way a user and a window manager would. It waits for the window titled
// TITLE to map, then in this order: saves a PNG of it once its contents have
// settled (FILE), gives it the keyboard focus and types the keys (--keys,
// X keysym names such as "Down", "Return" or "Alt+e", separated by spaces),
// and asks it to close as a window manager's close button does (--close).
// An empty TITLE stands for an untitled window.
//
//   window_shot [--timeout SECONDS] [--keys "KEY ..."] [--close] TITLE [FILE.png]
//
// Exit status: 0 done, 1 no mapped window titled TITLE in time, the PNG
// could not be written or the window did not close in time, 2 usage or an
// unknown key name.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "gtk_helpers.h"

namespace {

std::string window_title(Display* display, Window window) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(display, window, &name) && name != nullptr) title = name;
  if (name != nullptr) XFree(name);
  return title;
}

// Depth-first, so a window manager's frames (if any) do not hide it. An
// empty title finds an untitled window (a bare message dialog, say).
Window find_mapped_in(Display* display, Window parent, const char* title) {
  XWindowAttributes attributes;
  if (parent != DefaultRootWindow(display) && window_title(display, parent) == title &&
      XGetWindowAttributes(display, parent, &attributes) && attributes.map_state == IsViewable)
    return parent;
  Window root, grandparent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &grandparent, &children, &count)) return None;
  Window found = None;
  for (unsigned i = 0; i < count && found == None; i++) found = find_mapped_in(display, children[i], title);
  if (children != nullptr) XFree(children);
  return found;
}

Window find_mapped(Display* display, const char* title) {
  return find_mapped_in(display, DefaultRootWindow(display), title);
}

// The program destroys its windows when it likes, also while this one walks
// the tree or types into them: the X errors that gives are expected. The
// call that failed returns nothing, which the callers handle.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The window's pixels as they are on the screen, taken from the root window
// (no compositor under Xvfb, so the screen holds what the window drew).
GdkPixbuf* grab(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  GdkWindow* root = gdk_get_default_root_window();
  return gdk_pixbuf_get_from_drawable(nullptr, root, gdk_drawable_get_colormap(root), x, y, 0, 0, attributes.width,
                                      attributes.height);
}

// Without a window manager nothing gives a window the focus, and GTK ignores
// keys for a window that does not have it: focus it first, as a click would.
bool type_keys(Display* display, Window window, const char* keys) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  gchar** names = g_strsplit_set(keys, " ", -1);
  bool known = true;
  for (gchar** name = names; *name != nullptr && known; name++) {
    if (**name == '\0') continue;
    // Modifier prefixes: "Alt+e", "Ctrl+s", "Shift+Tab".
    unsigned state = 0;
    const char* key_name = *name;
    for (;;) {
      if (g_str_has_prefix(key_name, "Alt+")) {
        state |= Mod1Mask;
        key_name += 4;
      } else if (g_str_has_prefix(key_name, "Ctrl+")) {
        state |= ControlMask;
        key_name += 5;
      } else if (g_str_has_prefix(key_name, "Shift+")) {
        state |= ShiftMask;
        key_name += 6;
      } else {
        break;
      }
    }
    const KeySym keysym = XStringToKeysym(key_name);
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (keycode == 0) {
      std::fprintf(stderr, "window_shot: unknown key \"%s\"\n", *name);
      known = false;
      break;
    }
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = keycode;
    key.state = state;
    for (int type : {KeyPress, KeyRelease}) {
      key.type = type;
      XSendEvent(display, window, False, NoEventMask, reinterpret_cast<XEvent*>(&key));
    }
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  g_strfreev(names);
  return known;
}

void ask_to_close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  gdk_init(&argc, &argv);
  double timeout = 30;
  bool close = false;
  const char* keys = nullptr;
  int arg = 1;
  for (; arg < argc && argv[arg][0] == '-'; arg++) {
    if (std::strcmp(argv[arg], "--close") == 0) {
      close = true;
    } else if (std::strcmp(argv[arg], "--keys") == 0 && arg + 1 < argc) {
      keys = argv[++arg];
    } else if (std::strcmp(argv[arg], "--timeout") == 0 && arg + 1 < argc) {
      timeout = std::atof(argv[++arg]);
    } else {
      break;
    }
  }
  if (argc - arg != 1 && argc - arg != 2) {
    std::fprintf(stderr, "usage: %s [--timeout SECONDS] [--keys \"KEY ...\"] [--close] TITLE [FILE.png]\n", argv[0]);
    return 2;
  }
  const char* title = argv[arg];
  const char* file = argc - arg == 2 ? argv[arg + 1] : nullptr;

  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  XSetErrorHandler(ignore_x_error);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
  const auto pause = std::chrono::milliseconds(200);
  Window window = None;
  while ((window = find_mapped(display, title)) == None) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "window_shot: no mapped window \"%s\" after %g s\n", title, timeout);
      return 1;
    }
    std::this_thread::sleep_for(pause);
  }

  if (file != nullptr) {
    // Settled: two grabs a moment apart show the same pixels, or a few
    // seconds have passed (something in the window keeps moving).
    const auto settle_by = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    GdkPixbuf* shot = grab(display, window);
    for (;;) {
      std::this_thread::sleep_for(pause);
      GdkPixbuf* again = grab(display, window);
      const bool settled = same_pixels(shot, again);
      if (shot != nullptr) g_object_unref(shot);
      shot = again;
      const auto now = std::chrono::steady_clock::now();
      if (settled || now > settle_by || now > deadline) break;
    }
    GError* error = nullptr;
    if (shot == nullptr || !gdk_pixbuf_save(shot, file, "png", &error, nullptr)) {
      std::fprintf(stderr, "window_shot: cannot save %s: %s\n", file, error ? error->message : "no pixels");
      if (error != nullptr) g_error_free(error);
      return 1;
    }
    g_object_unref(shot);
    std::printf("%s\n", file);
  }
  if (keys != nullptr && !type_keys(display, window, keys)) return 2;
  if (close) {
    // Done when the window has gone: a program may ignore input to its
    // other windows while this one is up (a modal dialog).
    ask_to_close(display, window);
    while (find_mapped(display, title) == window) {
      if (std::chrono::steady_clock::now() > deadline) {
        std::fprintf(stderr, "window_shot: \"%s\" still open after %g s\n", title, timeout);
        return 1;
      }
      std::this_thread::sleep_for(pause);
    }
  }
  return 0;
}
