// SPDX-License-Identifier: LGPL-2.1-or-later
// hidpi_marks: how sharp a GTK 3 check mark is under the theme, at the
// display's scale (GDK_SCALE).
//
//   hidpi_marks [--shot FILE.png]
//
// Draws a check button of the theme twice, checked and not, at the window's
// scale factor, in device pixels, and prints one line
//   scale S: E edge pixels, I ink pixels
// where an ink pixel is one the mark covers in its own colour (the colour
// furthest from the box under it) and an edge pixel is one between ink and
// the box: neither the box's pixel there nor the ink. A mark painted for
// the scale has about S times the edge pixels of scale 1 (its edge is as
// long in device pixels, and as thin); a scale-1 image stretched has about
// S times as many again.
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Within this of a colour in every channel counts as that colour.
constexpr int kSame = 16;

cairo_surface_t* draw_check(GtkWidget* window, GtkWidget* check, bool active, int scale) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), active);
  // GTK 3 takes the new state's style on the window's next frame.
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_timeout_add(
      300, [](gpointer l) { return g_main_loop_quit(static_cast<GMainLoop*>(l)), G_SOURCE_REMOVE; }, loop);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  const int width = gtk_widget_get_allocated_width(check), height = gtk_widget_get_allocated_height(check);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t* cr = cairo_create(surface);
  // The window's background under the button, as on the screen.
  gtk_render_background(gtk_widget_get_style_context(window), cr, 0, 0, width, height);
  gtk_widget_draw(check, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

int channel_distance(const unsigned char* a, const unsigned char* b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  g_setenv("XDG_DATA_HOME", VERNISK_THEMES_PARENT, FALSE);
  g_setenv("GTK_THEME", "Vernisk", FALSE);
  gtk_init(&argc, &argv);
  const char* shot = argc == 3 && std::strcmp(argv[1], "--shot") == 0 ? argv[2] : nullptr;
  if (argc != 1 && shot == nullptr) {
    std::fprintf(stderr, "usage: hidpi_marks [--shot FILE.png]\n");
    return 2;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* check = gtk_check_button_new();
  gtk_container_add(GTK_CONTAINER(window), check);
  gtk_widget_show_all(window);
  const int scale = gtk_widget_get_scale_factor(window);

  cairo_surface_t* off = draw_check(window, check, false, scale);
  cairo_surface_t* on = draw_check(window, check, true, scale);
  const int width = cairo_image_surface_get_width(on), height = cairo_image_surface_get_height(on);
  const int stride = cairo_image_surface_get_stride(on);
  const unsigned char* body = cairo_image_surface_get_data(off);
  const unsigned char* mark = cairo_image_surface_get_data(on);
  // CAIRO_FORMAT_RGB24 is BGRx in memory; only distances are compared, so
  // the order of the channels does not matter.
  const auto at = [stride](const unsigned char* data, int x, int y) { return data + y * stride + x * 4; };
  const unsigned char* ink = nullptr;
  int furthest = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int d = channel_distance(at(mark, x, y), at(body, x, y));
      if (d > furthest) furthest = d, ink = at(mark, x, y);
    }
  if (ink == nullptr || furthest <= kSame) {
    std::fprintf(stderr, "hidpi_marks: the checked button shows no mark\n");
    return 1;
  }
  int edges = 0, inked = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = at(mark, x, y);
      if (channel_distance(p, at(body, x, y)) <= kSame) continue;
      if (channel_distance(p, ink) <= kSame)
        ++inked;
      else
        ++edges;
    }
  std::printf("scale %d: %d edge pixels, %d ink pixels\n", scale, edges, inked);
  if (shot != nullptr && cairo_surface_write_to_png(on, shot) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "hidpi_marks: cannot write %s\n", shot);
    return 1;
  }
  cairo_surface_destroy(on);
  cairo_surface_destroy(off);
  gtk_widget_destroy(window);
  return 0;
}
