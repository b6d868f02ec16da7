// SPDX-License-Identifier: LGPL-2.1-or-later
// The widget gallery: every widget the engine themes, in every state.
//
//   gallery                 a window to look at (scrolled)
//   gallery --shot FILE     the same widgets, drawn and written to a PNG
//   gallery --sheet FILE [--text-regions FILE.txt]
//                           the reference sheet: every part in every state at
//                           1x with a 4x strip; FILE.txt lists where text is (x y w h)
//   gallery --version       the version of Vernisk it was built with
//
// It finds the engine and the theme by itself: it sets GTK_PATH and
// GTK2_RC_FILES, unless they are already set, to the build's engine folder
// and the source's theme (gallery, run from the build tree) or to those of
// the prefix it is installed in (vernisk-gallery, in <prefix>/bin).
#include "gallery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// In a sanitizer build: fontconfig keeps its caches to the end of the
// process, which LeakSanitizer would report at exit as the gallery's.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace {

void usage() {
  const char* name = VERNISK_GALLERY_NAME;
  std::fprintf(stderr,
               "usage: %s                          show the gallery\n"
               "       %s --shot FILE.png          write a screenshot of it\n"
               "       %s --sheet FILE.png [--text-regions FILE.txt]\n"
               "                                        write the reference sheet\n"
               "       %s --version                print the version\n",
               name, name, name, name);
}

#ifdef VERNISK_INSTALLED_BINDIR
// The prefix this program is installed in: its own folder less the bin
// folder's components ("/usr" for /usr/bin/vernisk-gallery). Empty when
// the kernel cannot say where the program is.
std::string installed_prefix() {
  gchar* exe = g_file_read_link("/proc/self/exe", nullptr);
  if (exe == nullptr) return {};
  std::string prefix(exe);
  g_free(exe);
  // The program's own name, then each component of the bin folder.
  int components = 2;
  for (const char* c = VERNISK_INSTALLED_BINDIR; *c != '\0'; ++c) components += *c == '/';
  for (int i = 0; i < components; ++i) {
    const std::string::size_type slash = prefix.rfind('/');
    if (slash == std::string::npos) return {};
    prefix.erase(slash);
  }
  return prefix;
}

// The installed engine and theme, unless the caller chose others.
void default_to_installed_theme() {
  const std::string prefix = installed_prefix();
  if (prefix.empty() && g_getenv("GTK2_RC_FILES") == nullptr) {
    std::fprintf(stderr, "%s: cannot tell the prefix it is installed in; set GTK_PATH and GTK2_RC_FILES\n",
                 VERNISK_GALLERY_NAME);
    return;
  }
  g_setenv("GTK_PATH", (prefix + "/" VERNISK_INSTALLED_GTK_PATH).c_str(), FALSE);
  g_setenv("GTK2_RC_FILES", (prefix + "/" VERNISK_INSTALLED_THEME_RC).c_str(), FALSE);
}
#endif

// Fixed font rendering settings, so the sheet has the same pixels on every
// run whatever the desktop's settings or the display's size say. The font is
// one the set-up installs (fonts-liberation), not whatever "Sans" resolves to.
void fix_rendering_settings() {
  GtkSettings* settings = gtk_settings_get_default();
  g_object_set(settings, "gtk-xft-dpi", 96 * 1024, "gtk-xft-antialias", 1, "gtk-xft-hinting", 1, "gtk-xft-hintstyle",
               "hintslight", "gtk-xft-rgba", "none", "gtk-font-name", "Liberation Sans 10", "gtk-cursor-blink", FALSE,
               "gtk-enable-animations", FALSE, NULL);
}

GtkWidget* visible_tooltip_window() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = toplevels; l != nullptr; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    if (gtk_widget_get_mapped(w) && std::strcmp(gtk_widget_get_name(w), "gtk-tooltip") == 0) found = w;
  }
  g_list_free(toplevels);
  return found;
}

// Moves the pointer onto the widget and waits (at most two seconds) for GTK
// to show its tooltip window over the gallery.
void show_real_tooltip(GtkWidget* target) {
  g_object_set(gtk_settings_get_default(), "gtk-tooltip-timeout", 10, NULL);
  gint x = 0, y = 0;
  gdk_window_get_origin(target->window, &x, &y);
  if (!gtk_widget_get_has_window(target)) {
    x += target->allocation.x;
    y += target->allocation.y;
  }
  // Two moves, so that GTK sees motion over the widget even when the pointer
  // was already there (an earlier run on the same display).
  GdkDisplay* display = gdk_display_get_default();
  GdkScreen* screen = gdk_display_get_default_screen(display);
  gdk_display_warp_pointer(display, screen, x + 2, y + 2);
  gallery::settle(1);
  gdk_display_warp_pointer(display, screen, x + target->allocation.width / 2, y + target->allocation.height / 2);
  for (int waited = 0; waited < 200 && visible_tooltip_window() == nullptr; ++waited) gallery::settle(1);
  if (visible_tooltip_window() == nullptr) std::fprintf(stderr, "gallery: the tooltip did not show\n");
  gallery::settle(4);
}

int run_shot(const char* path) {
  gallery::Stage stage;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Vernisk gallery");
  gtk_container_add(GTK_CONTAINER(window), gallery::build_gallery(stage, false));
  gtk_widget_show_all(window);
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  if (!gallery::engine_loaded(window)) return 1;
  stage.apply();
  gallery::settle(8);

  if (stage.tooltip_target != nullptr) show_real_tooltip(stage.tooltip_target);

  const int width = window->allocation.width;
  const int height = window->allocation.height;
  gint screen_w = gdk_screen_get_width(gdk_screen_get_default());
  gint screen_h = gdk_screen_get_height(gdk_screen_get_default());
  gint ox = 0, oy = 0;
  gdk_window_get_origin(window->window, &ox, &oy);
  if (ox + width > screen_w || oy + height > screen_h) {
    std::fprintf(stderr, "gallery: the window (%dx%d at %d,%d) does not fit on the %dx%d screen; the shot is cut\n",
                 width, height, ox, oy, screen_w, screen_h);
  }
  const int w = std::min(width, screen_w - ox);
  const int h = std::min(height, screen_h - oy);
  // From the root window, so that popups over the gallery are in the shot.
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(), nullptr, ox, oy, 0, 0, w, h);
  if (pixbuf == nullptr) {
    std::fprintf(stderr, "gallery: cannot read the window's pixels\n");
    return 1;
  }
  const bool ok = gallery::write_png(pixbuf, path);
  g_object_unref(pixbuf);
  gtk_widget_destroy(window);
  return ok ? 0 : 1;
}

int run_sheet(const char* path, const char* regions_path) {
  fix_rendering_settings();
  return gallery::render_sheet(path, regions_path) ? 0 : 1;
}

// Room the window leaves on its monitor for the desktop's panels and the
// window's frame.
constexpr int kMonitorMarginX = 16;
constexpr int kMonitorMarginY = 100;

// The window opens at the gallery's whole size where its monitor has room
// for it; where it has not, as large as the monitor allows, and the gallery
// scrolls in it.
void fit_to_monitor(GtkWidget* window, GtkWidget* scrolled, GtkWidget* content) {
  gtk_widget_show_all(content);
  GtkRequisition need;
  gtk_widget_size_request(content, &need);
  // The viewport's frame around the gallery, and a scrollbar where the
  // other side does not fit.
  GtkRequisition bar;
  gtk_widget_size_request(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled)), &bar);
  const int frame = 2 * (scrolled->style->xthickness + 2);
  GdkScreen* screen = gtk_window_get_screen(GTK_WINDOW(window));
  gint pointer_x = 0, pointer_y = 0;
  gdk_display_get_pointer(gdk_screen_get_display(screen), nullptr, &pointer_x, &pointer_y, nullptr);
  GdkRectangle monitor;
  gdk_screen_get_monitor_geometry(screen, gdk_screen_get_monitor_at_point(screen, pointer_x, pointer_y), &monitor);
  const int room_w = monitor.width - kMonitorMarginX, room_h = monitor.height - kMonitorMarginY;
  int width = need.width + frame, height = need.height + frame;
  const bool scrolls_down = height > room_h, scrolls_across = width > room_w;
  if (scrolls_down) width += bar.width;
  if (scrolls_across) height += bar.width;
  gtk_window_set_default_size(GTK_WINDOW(window), std::min(width, room_w), std::min(height, room_h));
}

int run_window() {
  gallery::Stage stage;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Vernisk gallery");
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
  GtkWidget* content = gallery::build_gallery(stage, true);
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), content);
  gtk_container_add(GTK_CONTAINER(window), scrolled);
  fit_to_monitor(window, scrolled, content);
  gtk_widget_show_all(window);
  if (!gallery::engine_loaded(window)) return 1;
  stage.apply();
  gtk_main();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s (Vernisk) %s\n", VERNISK_GALLERY_NAME, VERNISK_VERSION);
    return 0;
  }
#ifdef VERNISK_INSTALLED_BINDIR
  default_to_installed_theme();
#else
  // The build tree's engine and theme, unless the caller chose others.
  g_setenv("GTK_PATH", VERNISK_GTK_PATH, FALSE);
  g_setenv("GTK2_RC_FILES", VERNISK_THEME_RC, FALSE);
#endif
  gtk_init(&argc, &argv);

  if (argc == 1) return run_window();
  if (argc == 3 && std::strcmp(argv[1], "--shot") == 0) return run_shot(argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "--sheet") == 0) {
    const char* regions = nullptr;
    if (argc == 5 && std::strcmp(argv[3], "--text-regions") == 0) {
      regions = argv[4];
    } else if (argc != 3) {
      usage();
      return 2;
    }
    return run_sheet(argv[2], regions);
  }
  usage();
  return 2;
}
