// SPDX-License-Identifier: LGPL-2.1-or-later
#include "draw_methods/effects.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cstring>

#include "draw_methods/widgets.h"
#include "drawing/gdk_private.h"
#include "paint/kit.h"

namespace {

constexpr guint kTooltipBorderWidth = 4;
// X shapes windows in 16-bit coordinates: nothing of a shape lies at or
// beyond this on either axis.
constexpr gint kShapeLimit = G_MAXSHORT;

// The rectangle less its four corner pixels is three rectangles: the top row
// and the bottom row without their ends, and everything between them, in
// the order X keeps a shape's rectangles (by rows, then along them). Each is
// cut to the part X can represent, so a huge tooltip keeps its near corners
// and the far side is simply beyond reach; a row wholly beyond it is left
// out. The number of rectangles, 0 when there is no outline.
int tooltip_shape_rectangles(gint width, gint height, GdkRectangle (&rects)[3]) {
  if (!tooltip_has_outline(width, height)) return 0;
  const auto reachable = [](Coord x, Coord y, Coord w, Coord h) {
    return GdkRectangle{gint(x), gint(y), gint(std::min<Coord>(x + w, kShapeLimit) - x),
                        gint(std::min<Coord>(y + h, kShapeLimit) - y)};
  };
  int count = 0;
  for (const GdkRectangle& rect : {reachable(1, 0, Coord(width) - 2, 1), reachable(0, 1, width, Coord(height) - 2),
                                   reachable(1, Coord(height) - 1, Coord(width) - 2, 1)})
    if (rect.width > 0 && rect.height > 0) rects[count++] = rect;
  return count;
}

// Whether the X server already has the window cut to these rectangles, as
// it is on every expose of a tooltip that kept its size: shaping it again
// would only make GDK copy and recompute its regions, every allocation of
// which GLib answers with an abort when memory runs out. Asked only of a
// window of its own on the screen (a tooltip's is a popup), which the
// question cannot change; false for any other.
bool window_is_shaped_to(GdkWindow* window, const GdkRectangle* rects, int count) {
  const GdkWindowType type = gdk_window_get_window_type(window);
  if ((type != GDK_WINDOW_TEMP && type != GDK_WINDOW_TOPLEVEL) || gdk_private::window_destroyed(window)) return false;
  int shown = 0, ordering = 0;
  XRectangle* held =
      XShapeGetRectangles(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), ShapeBounding, &shown, &ordering);
  bool same = held != nullptr && shown == count;
  for (int i = 0; same && i < count; ++i)
    same = held[i].x == rects[i].x && held[i].y == rects[i].y && held[i].width == rects[i].width &&
           held[i].height == rects[i].height;
  if (held != nullptr) XFree(held);
  return same;
}

// True when the layout already carries exactly what the markup would give
// it: its colour and face over the whole text, nothing else.
bool layout_shows(PangoLayout* layout, const LabelMarkup& markup) {
  PangoAttrList* current = pango_layout_get_attributes(layout);
  if (current == nullptr) return false;
  const guint end = static_cast<guint>(std::strlen(pango_layout_get_text(layout)));
  const Held<PangoAttrList, pango_attr_list_unref> expected(pango_attr_list_new());
  const Held<PangoFontDescription, pango_font_description_free> desc(pango_font_description_from_string(markup.font));
  const Rgb& c = markup.colour;
  for (PangoAttribute* attr :
       {pango_attr_font_desc_new(desc.get()),
        pango_attr_foreground_new(guint16(c.red * 257), guint16(c.green * 257), guint16(c.blue * 257))}) {
    attr->start_index = 0;
    attr->end_index = end;
    pango_attr_list_insert(expected.get(), attr);
  }
  return pango_attr_list_equal(current, expected.get());
}

}  // namespace

bool show_label_markup(PangoLayout* layout, const LabelMarkup& markup) {
  if (markup.font == nullptr) return false;
  if (layout_shows(layout, markup)) return true;
  // Valid text, as Pango takes it without complaint: a host may give its
  // label bytes that are none.
  const ValidText text(pango_layout_get_text(layout));
  const HeldString text_markup(g_markup_printf_escaped("<span foreground=\"#%s\" font_desc=\"%s\">%s</span>",
                                                       hex_of(markup.colour).digits, markup.font, text.get()));
  if (text_markup.get() == nullptr) return false;
  // The label keeps this markup in its layout until it rebuilds it.
  pango_layout_set_markup(layout, text_markup.get(), -1);
  return layout_shows(layout, markup);
}

// Made of rectangles, the region costs the same at any size (a scanned
// polygon grows with the height).
GdkRegion* build_tooltip_shape(gint width, gint height) {
  GdkRectangle rects[3];
  const int count = tooltip_shape_rectangles(width, height, rects);
  if (count == 0) return nullptr;
  GdkRegion* shape = gdk_region_rectangle(&rects[0]);
  for (int i = 1; i < count; ++i) gdk_region_union_with_rect(shape, &rects[i]);
  return shape;
}

void fit_tooltip(GtkWidget* widget, const Part& part, bool whole_window) {
  GdkWindow* window = part.window;
  if (!whole_window || window == nullptr) return;
  if (widget_is_a(widget, GTK_TYPE_CONTAINER))
    gtk_container_set_border_width(GTK_CONTAINER(widget), kTooltipBorderWidth);
  // The window is cut from its own origin, wherever GTK asks the background
  // to be painted.
  if (!tooltip_has_outline(part.rect.width, part.rect.height) || !GDK_IS_WINDOW(window)) return;
  const gint width = static_cast<gint>(part.rect.width), height = static_cast<gint>(part.rect.height);
  GdkRectangle rects[3];
  const int count = tooltip_shape_rectangles(width, height, rects);
  if (window_is_shaped_to(window, rects, count)) return;
  GdkRegion* region = build_tooltip_shape(width, height);
  if (region == nullptr) return;
  gdk_window_shape_combine_region(window, region, 0, 0);
  gdk_region_destroy(region);
}
