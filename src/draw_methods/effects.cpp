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

// Cuts a window of its own on the screen (a tooltip's is a popup) to these
// rectangles, in one request that asks for no reply: shaped through GDK, its
// regions would be copied and recomputed on every expose, and asking the X
// server first whether the window has the shape already would wait for a
// reply; every allocation of either GLib and Xlib answer with an abort when
// memory runs out. Setting the shape a window has already changes nothing
// on the screen. False, with nothing done, for any other window: GDK shapes
// a window that lives inside another one.
bool shape_own_window(GdkWindow* window, const GdkRectangle* rects, int count) {
  const GdkWindowType type = gdk_window_get_window_type(window);
  if ((type != GDK_WINDOW_TEMP && type != GDK_WINDOW_TOPLEVEL) || gdk_private::window_destroyed(window)) return false;
  // A server without shapes leaves every window as it is, as GDK would.
  if (!gdk_display_supports_shapes(gdk_drawable_get_display(window))) return true;
  XRectangle cut[3];
  for (int i = 0; i < count; ++i)
    cut[i] = XRectangle{short(rects[i].x), short(rects[i].y), static_cast<unsigned short>(rects[i].width),
                        static_cast<unsigned short>(rects[i].height)};
  XShapeCombineRectangles(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), ShapeBounding, 0, 0, cut, count,
                          ShapeSet, Unsorted);
  return true;
}

// The words a font description's text may name its style, variant, weight,
// stretch or gravity by (Pango's vocabulary, a hyphen optional, any case),
// and those of them read here.
constexpr const char* kStyleWords[] = {"Normal",
                                       "Roman",
                                       "Oblique",
                                       "Italic",
                                       "Small-Caps",
                                       "All-Small-Caps",
                                       "Petite-Caps",
                                       "All-Petite-Caps",
                                       "Unicase",
                                       "Title-Caps",
                                       "Thin",
                                       "Ultra-Light",
                                       "Extra-Light",
                                       "Light",
                                       "Semi-Light",
                                       "Demi-Light",
                                       "Book",
                                       "Regular",
                                       "Medium",
                                       "Semi-Bold",
                                       "Demi-Bold",
                                       "Bold",
                                       "Ultra-Bold",
                                       "Extra-Bold",
                                       "Heavy",
                                       "Black",
                                       "Ultra-Black",
                                       "Extra-Black",
                                       "Ultra-Condensed",
                                       "Extra-Condensed",
                                       "Condensed",
                                       "Semi-Condensed",
                                       "Semi-Expanded",
                                       "Expanded",
                                       "Extra-Expanded",
                                       "Ultra-Expanded",
                                       "Not-Rotated",
                                       "South",
                                       "Upside-Down",
                                       "North",
                                       "Rotated-Left",
                                       "East",
                                       "Rotated-Right",
                                       "West"};

// As g_ascii_tolower, without a call per letter: the family's last word is
// held against every style word on every draw.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether word (length bytes) is vocabulary word, as Pango compares them.
bool is_word(const char* word, size_t length, const char* vocabulary) {
  size_t i = 0;
  for (const char* v = vocabulary; *v != '\0'; ++v) {
    if (i < length && ascii_lower(word[i]) == ascii_lower(*v)) {
      ++i;
    } else if (*v != '-') {
      return false;
    }
  }
  return i == length;
}

// Whether the font description desc is the one Pango makes of text, decided
// without making one: a family of plain words, then any of "Bold", "Italic"
// and "Oblique", then a size in points or pixels ("Arial Bold 12px"). A text
// of another form (a list of families, other style words, variations) is
// never taken for desc: the caller then sets the markup again, which is only
// slower.
bool describes(const char* text, const PangoFontDescription* desc) {
  struct Word {
    const char* start;
    size_t length;
  };
  Word words[16];
  int count = 0;
  for (const char* p = text; *p != '\0';) {
    while (g_ascii_isspace(*p)) ++p;
    if (*p == '\0') break;
    const char* start = p;
    while (*p != '\0' && !g_ascii_isspace(*p)) {
      if (*p == ',' || *p == '@' || *p == '=') return false;
      ++p;
    }
    if (count == G_N_ELEMENTS(words)) return false;
    words[count++] = {start, size_t(p - start)};
  }
  if (count < 2) return false;
  // The size: digits, a point and digits, "px".
  const Word& size_word = words[--count];
  size_t digits = 0;
  bool point = false, absolute = false;
  for (size_t i = 0; i < size_word.length; ++i) {
    const char c = size_word.start[i];
    if (g_ascii_isdigit(c)) {
      ++digits;
    } else if (c == '.' && !point && digits > 0 && i + 1 < size_word.length &&
               g_ascii_isdigit(size_word.start[i + 1])) {
      point = true;
    } else if (digits > 0 && size_word.length - i == 2 && std::strncmp(size_word.start + i, "px", 2) == 0) {
      absolute = true;
      break;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > 7) return false;
  const int size = static_cast<int>(g_ascii_strtod(size_word.start, nullptr) * PANGO_SCALE + 0.5);
  PangoWeight weight = PANGO_WEIGHT_NORMAL;
  PangoStyle style = PANGO_STYLE_NORMAL;
  bool weight_set = false, style_set = false;
  while (count > 1) {
    const Word& w = words[count - 1];
    if (is_word(w.start, w.length, "Bold") && !weight_set) {
      weight = PANGO_WEIGHT_BOLD;
      weight_set = true;
    } else if ((is_word(w.start, w.length, "Italic") || is_word(w.start, w.length, "Oblique")) && !style_set) {
      style = is_word(w.start, w.length, "Italic") ? PANGO_STYLE_ITALIC : PANGO_STYLE_OBLIQUE;
      style_set = true;
    } else {
      break;
    }
    --count;
  }
  // What is left is the family, whose last word Pango would not read as a
  // style either.
  const Word& last = words[count - 1];
  for (const char* vocabulary : kStyleWords)
    if (is_word(last.start, last.length, vocabulary)) return false;
  bool number = true;
  for (size_t i = 0; i < last.length; ++i) number = number && g_ascii_isdigit(last.start[i]);
  if (number) return false;
  // The family as Pango keeps it: its words with one space between them
  // each, as the text has them.
  const char* family = pango_font_description_get_family(desc);
  if (family == nullptr) return false;
  const char* f = family;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      const char* gap = words[i - 1].start + words[i - 1].length;
      const size_t gap_length = size_t(words[i].start - gap);
      if (std::strncmp(f, gap, gap_length) != 0) return false;
      f += gap_length;
    }
    if (std::strncmp(f, words[i].start, words[i].length) != 0) return false;
    f += words[i].length;
  }
  if (*f != '\0') return false;
  return pango_font_description_get_set_fields(desc) ==
             (PANGO_FONT_MASK_FAMILY | PANGO_FONT_MASK_STYLE | PANGO_FONT_MASK_VARIANT | PANGO_FONT_MASK_WEIGHT |
              PANGO_FONT_MASK_STRETCH | PANGO_FONT_MASK_SIZE) &&
         pango_font_description_get_style(desc) == style && pango_font_description_get_weight(desc) == weight &&
         pango_font_description_get_variant(desc) == PANGO_VARIANT_NORMAL &&
         pango_font_description_get_stretch(desc) == PANGO_STRETCH_NORMAL &&
         pango_font_description_get_gravity(desc) == PANGO_GRAVITY_SOUTH &&
         pango_font_description_get_size(desc) == size &&
         bool(pango_font_description_get_size_is_absolute(desc)) == absolute &&
         pango_font_description_get_variations(desc) == nullptr;
}

// What layout_shows looks for in the layout's attributes, and found. A face
// just set from the markup is the markup's: it is not compared again.
struct Shown {
  const LabelMarkup& markup;
  guint end;
  bool face_just_set;
  int attributes = 0;
  bool colour = false, font = false;
};

// Looks at one attribute of the layout, and keeps it there.
gboolean look_at(PangoAttribute* attribute, gpointer data) {
  Shown& shown = *static_cast<Shown*>(data);
  ++shown.attributes;
  if (attribute->start_index != 0 || attribute->end_index != shown.end) return FALSE;
  const Rgb& c = shown.markup.colour;
  if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
    const PangoColor& colour = reinterpret_cast<PangoAttrColor*>(attribute)->color;
    shown.colour = colour.red == guint16(c.red * 257) && colour.green == guint16(c.green * 257) &&
                   colour.blue == guint16(c.blue * 257);
  } else if (attribute->klass->type == PANGO_ATTR_FONT_DESC) {
    shown.font =
        shown.face_just_set || describes(shown.markup.font, reinterpret_cast<PangoAttrFontDesc*>(attribute)->desc);
  }
  return FALSE;
}

// True when the layout already carries exactly what the markup would give
// it: its colour and face over the whole text, nothing else. Decided by
// looking at the layout's attributes where they are, without building any:
// on every draw of a label that shows its markup already, nothing is
// allocated, so nothing can fail.
bool layout_shows(PangoLayout* layout, const LabelMarkup& markup, bool face_just_set = false) {
  PangoAttrList* current = pango_layout_get_attributes(layout);
  if (current == nullptr) return false;
  Shown shown{markup, static_cast<guint>(std::strlen(pango_layout_get_text(layout))), face_just_set};
  // The filter keeps every attribute (look_at takes none), and so makes no
  // list of its own.
  pango_attr_list_filter(current, look_at, &shown);
  return shown.attributes == 2 && shown.colour && shown.font;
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
  // The label keeps this markup in its layout until it rebuilds it. Its
  // face is the markup's: Pango reads any text as a face.
  pango_layout_set_markup(layout, text_markup.get(), -1);
  return layout_shows(layout, markup, true);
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
  if (shape_own_window(window, rects, count)) return;
  GdkRegion* region = build_tooltip_shape(width, height);
  if (region == nullptr) return;
  gdk_window_shape_combine_region(window, region, 0, 0);
  gdk_region_destroy(region);
}
