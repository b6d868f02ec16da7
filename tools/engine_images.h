// SPDX-License-Identifier: LGPL-2.1-or-later
// What the image painters share (make_gtk3_assets, make_window_borders): a
// part painted by the engine on a pixmap, once over black and once over
// white, turned into an image with the colour and coverage of each pixel,
// so that its antialiased edges blend with whatever lies under it.
#ifndef VERNISK_TOOLS_ENGINE_IMAGES_H
#define VERNISK_TOOLS_ENGINE_IMAGES_H

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine_images {

// Whether the engine draws the realized window; if not, says so on stderr
// in the tool's name.
inline bool engine_loaded(GtkWidget* window, const char* tool) {
  if (std::strcmp(G_OBJECT_TYPE_NAME(window->style), "ThemeStyle") == 0) return true;
  std::fprintf(stderr, "%s: the vernisk engine is not loaded (set GTK_PATH and GTK2_RC_FILES)\n", tool);
  return false;
}

// A pixmap of the window's depth (the engine paints only on a drawable of
// its style's depth), width by height, filled with background (0xRRGGBB).
inline GdkPixmap* filled_pixmap(GdkWindow* window, int width, int height, guint32 background) {
  GdkPixmap* pixmap = gdk_pixmap_new(window, width, height, -1);
  GdkGC* gc = gdk_gc_new(pixmap);
  GdkColor colour{0, static_cast<guint16>(((background >> 16) & 0xff) * 257),
                  static_cast<guint16>(((background >> 8) & 0xff) * 257),
                  static_cast<guint16>((background & 0xff) * 257)};
  gdk_gc_set_rgb_fg_color(gc, &colour);
  gdk_draw_rectangle(pixmap, gc, TRUE, 0, 0, width, height);
  g_object_unref(gc);
  return pixmap;
}

// The colour and coverage of each pixel, from its values over black (b) and
// over white (w): w - b = 255 (1 - alpha), and b = colour x alpha.
inline GdkPixbuf* unblend(GdkPixbuf* over_black, GdkPixbuf* over_white) {
  const int width = gdk_pixbuf_get_width(over_black), height = gdk_pixbuf_get_height(over_black);
  GdkPixbuf* out = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
  const int bs = gdk_pixbuf_get_rowstride(over_black), bc = gdk_pixbuf_get_n_channels(over_black);
  const int ws = gdk_pixbuf_get_rowstride(over_white), wc = gdk_pixbuf_get_n_channels(over_white);
  const int os = gdk_pixbuf_get_rowstride(out);
  const guchar* b = gdk_pixbuf_get_pixels(over_black);
  const guchar* w = gdk_pixbuf_get_pixels(over_white);
  guchar* o = gdk_pixbuf_get_pixels(out);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const guchar* pb = b + y * bs + x * bc;
      const guchar* pw = w + y * ws + x * wc;
      guchar* po = o + y * os + x * 4;
      int spread = 0;
      for (int c = 0; c < 3; ++c) spread = std::max(spread, pw[c] - pb[c]);
      const int alpha = 255 - std::clamp(spread, 0, 255);
      for (int c = 0; c < 3; ++c) po[c] = alpha == 0 ? 0 : static_cast<guchar>(std::min(255, pb[c] * 255 / alpha));
      po[3] = static_cast<guchar>(alpha);
    }
  return out;
}

// What paint(pixmap) draws on a width by height pixmap of the window, as an
// image with its coverage: painted over black and over white, then
// unblended.
template <typename Paint>
GdkPixbuf* painted_image(GdkWindow* window, int width, int height, Paint paint) {
  GdkPixbuf* over[2] = {};
  const guint32 backgrounds[2] = {0x000000, 0xffffff};
  for (int i = 0; i < 2; ++i) {
    GdkPixmap* pixmap = filled_pixmap(window, width, height, backgrounds[i]);
    paint(pixmap);
    over[i] = gdk_pixbuf_get_from_drawable(nullptr, pixmap, nullptr, 0, 0, 0, 0, width, height);
    g_object_unref(pixmap);
  }
  GdkPixbuf* image = unblend(over[0], over[1]);
  g_object_unref(over[0]);
  g_object_unref(over[1]);
  return image;
}

}  // namespace engine_images

#endif  // VERNISK_TOOLS_ENGINE_IMAGES_H
