// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's few reads of what GDK 2 keeps private about a window, each
// for a behaviour of GTK that its public calls do not tell, all here:
// - the clip of an expose (current_clip), for the drawing layer's contexts;
// - whether a window is destroyed (window_destroyed), for hosts that paint
//   into one from a destroy or unrealize handler;
// - the background a window shows (shown_background), for the dialogs whose
//   window keeps the old theme's background after a live theme switch.
// The layouts are GDK 2's own; nothing is written.
//
// The clip of an expose, read in place. GDK 2 hands out a window's clip
// only as a copy (gdk_drawable_get_clip_region), made and
// destroyed region by region on every paint, each allocation of which GLib
// answers with an abort when memory runs out. The paint GDK keeps on the
// window's paint stack holds the region it clips every drawing of the
// expose to (gdk_cairo_create clips a context to it too), so the drawing
// layer reads that region's boxes where they are, allocating nothing.
//
// The layouts below are GDK 2's own (GdkWindowPaint in gdkwindow.c, the
// region in gdkregion-generic.h: a paint starts with its region, a region is
// its capacity, its number of boxes, the boxes and their extents); every
// read is checked against what GDK's public calls say of the same region, and
// anything that does not agree reads as no paint.
#ifndef VERNISK_DRAWING_GDK_PRIVATE_H
#define VERNISK_DRAWING_GDK_PRIVATE_H

#include <gtk/gtk.h>

namespace gdk_private {

// A box of a region: from (x1, y1) to (x2, y2), the far edges excluded.
struct Box {
  int x1, y1, x2, y2;
};

// The boxes of the region a window being exposed is clipped to, in window
// coordinates, disjoint, and in bands from the top down as GDK keeps them:
// the boxes of a band share their top and bottom, and the tops and the
// bottoms never decrease from one box to the next.
struct Clip {
  const Box* boxes = nullptr;
  long count = 0;
};

// The clip of the one paint the window is in; false when it is in none, in
// more than one, or when what GDK keeps cannot be read as GDK 2 keeps it.
inline bool current_clip(GdkWindow* window, Clip* clip) {
  struct Region {
    long size;
    long count;
    Box* boxes;
    Box extents;
  };
  struct Paint {
    Region* region;
  };
  const GSList* stack = GDK_WINDOW_OBJECT(window)->paint_stack;
  if (stack == nullptr || stack->next != nullptr || stack->data == nullptr) return false;
  const Region* region = static_cast<const Paint*>(stack->data)->region;
  if (region == nullptr || region->count < 0 || region->count > region->size ||
      (region->count > 0 && region->boxes == nullptr))
    return false;
  // The extents GDK gives of the same region must be the ones read.
  GdkRectangle extents;
  gdk_region_get_clipbox(reinterpret_cast<const GdkRegion*>(region), &extents);
  const Box& e = region->extents;
  if (region->count > 0 &&
      (extents.x != e.x1 || extents.y != e.y1 || extents.width != e.x2 - e.x1 || extents.height != e.y2 - e.y1))
    return false;
  // In bands from the top down (GDK's region code keeps no other order,
  // and the drawing layer finds the boxes of a row of pixels by it), the
  // first box starts the extents and the last ends them.
  if (region->count > 0 && (region->boxes[0].y1 != e.y1 || region->boxes[region->count - 1].y2 != e.y2)) return false;
  clip->boxes = region->boxes;
  clip->count = region->count;
  return true;
}

// Whether GDK has destroyed the window: GDK's own drawing then ignores it
// silently, where a cairo context on it would only complain. (The field,
// not gdk_window_is_destroyed, which GTK 2.14 does not have.)
inline bool window_destroyed(GdkWindow* window) { return GDK_WINDOW_OBJECT(window)->destroyed; }

// The background the window shows: its pixmap (NULL for none) and else its
// colour's pixel, as GDK last set them on the X window. GDK has no call that
// reads them back.
struct Background {
  const GdkPixmap* pixmap;
  guint32 pixel;
};
inline Background shown_background(GdkWindow* window) {
  const auto* shown = reinterpret_cast<const GdkWindowObject*>(window);
  return {shown->bg_pixmap, shown->bg_color.pixel};
}

}  // namespace gdk_private

#endif  // VERNISK_DRAWING_GDK_PRIVATE_H
