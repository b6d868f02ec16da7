// SPDX-License-Identifier: LGPL-2.1-or-later
#include "gtk_helpers.h"

#include <cstring>

// Drains the GTK main loop in three rounds, flushing X and pausing two milliseconds in each so
// that events arriving late are handled too, and compares pixbufs by their visible bytes.
void run_pending_events() {
  gdk_flush();
  for (int round = 0; round < 3; ++round) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gdk_window_process_all_updates();
    gdk_flush();
    g_usleep(2000);
  }
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

bool same_pixels(GdkPixbuf* a, GdkPixbuf* b) {
  if (a == nullptr || b == nullptr) return false;
  const int height = gdk_pixbuf_get_height(a);
  if (gdk_pixbuf_get_width(a) != gdk_pixbuf_get_width(b) || height != gdk_pixbuf_get_height(b) ||
      gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b))
    return false;
  // Only visible bytes count, because the rowstride may add padding: a 3-pixel RGB row compares 9
  // bytes even when its stride is 12.
  const size_t row = static_cast<size_t>(gdk_pixbuf_get_width(a)) * gdk_pixbuf_get_n_channels(a);
  for (int y = 0; y < height; ++y)
    if (std::memcmp(gdk_pixbuf_get_pixels(a) + static_cast<size_t>(y) * gdk_pixbuf_get_rowstride(a),
                    gdk_pixbuf_get_pixels(b) + static_cast<size_t>(y) * gdk_pixbuf_get_rowstride(b), row) != 0)
      return false;
  return true;
}
