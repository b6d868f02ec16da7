// SPDX-License-Identifier: LGPL-2.1-or-later
// The painters' shared vocabulary: geometry, colour rows by state, the pen
// every shape starts with, and the few sizes and colours more than one
// painter uses. A painter says what it draws; how a colour reaches a shape is
// said here once.
#ifndef VERNISK_PAINT_KIT_H
#define VERNISK_PAINT_KIT_H

#include <gtk/gtk.h>

#include <array>

#include "drawing/tintwork.h"
#include "paint/painters.h"
#include "paint/palette.h"

// ---- Triangles
struct Triangle {
  Point a, b, c;
};

inline void fill_triangle(TwDrawTriangle& shape, const Triangle& t) {
  shape.DrawTriangle(t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, TwMode::kFill);
}

// ---- Along and across a scrollbar
// A scrollbar's part seen along the bar and across it, so that one drawing
// serves both orientations: a vertical bar runs along y, a horizontal one
// along x. at() and band() are the one place where the two meet x and y.
struct BarAxes {
  bool vertical;
  Point origin;
  Coord length;     // along the bar
  Coord thickness;  // across it

  // The axes of a part at (x, y) of width by height.
  static BarAxes of(bool vertical, Coord x, Coord y, Coord width, Coord height) {
    return vertical ? BarAxes{true, {x, y}, height, width} : BarAxes{false, {x, y}, width, height};
  }
  Point at(Coord along, Coord across) const {
    return vertical ? Point{origin.x + across, origin.y + along} : Point{origin.x + along, origin.y + across};
  }
  // The strip of the part from `across` on, `size` wide across the bar, over
  // its whole length.
  Rect band(Coord across, Coord size) const {
    const Point corner = at(0, across);
    return vertical ? Rect{corner.x, corner.y, size, length} : Rect{corner.x, corner.y, length, size};
  }
};

// ---- Neighbours
// A part that adjoins a neighbour part (the spin panel and its entry, an
// entry or combo frame and the button beside it) leaves the side they share
// open and reaches one pixel under the neighbour's edge, so the two outlines
// join without a seam. Only the corners away from the neighbour are rounded.
// In a right-to-left widget the neighbour is on the other side.
enum class Side { kLeft, kRight };

inline Side side_in(bool rtl, Side left_to_right) {
  if (!rtl) return left_to_right;
  return left_to_right == Side::kLeft ? Side::kRight : Side::kLeft;
}

inline void draw_open_towards(TwDrawRoundRectangle& shape, Side neighbour, Coord x, Coord y, Coord width, Coord height,
                              double radius) {
  if (neighbour == Side::kRight)
    shape.DrawUnFullRectangle(x, y, width + 1, height, radius, 0, radius, 0, TwOpen::kRight);
  else
    shape.DrawUnFullRectangle(x - 1, y, width + 1, height, 0, radius, 0, radius, TwOpen::kLeft);
}

// ---- What a call borrows from GLib
// Holds what a GLib, GDK or Pango call handed over and releases it on every
// way out of the scope.
template <typename T, auto release>
class Held {
 public:
  explicit Held(T* held = nullptr) : held_(held) {}
  ~Held() {
    if (held_ != nullptr) release(held_);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* get() const { return held_; }
  // For calls that hand it over through a pointer.
  T** out() { return &held_; }

 private:
  T* held_;
};
using HeldString = Held<gchar, g_free>;

// A label's text as valid UTF-8. A host may give its label bytes that are
// none: Pango keeps them (as 0xFF) in the label's layout and complains each
// time they are set on a layout again, so the painters that re-set the text
// take it with U+FFFD in their place. Valid text is used as it is.
class ValidText {
 public:
  explicit ValidText(const gchar* text) : text_(text) {
    if (text != nullptr && !g_utf8_validate(text, -1, nullptr)) text_ = owned_ = g_utf8_make_valid(text, -1);
  }
  ~ValidText() { g_free(owned_); }
  ValidText(const ValidText&) = delete;
  ValidText& operator=(const ValidText&) = delete;
  const gchar* get() const { return text_; }

 private:
  const gchar* text_;
  gchar* owned_ = nullptr;
};

using HeldRegion = Held<GdkRegion, gdk_region_destroy>;

// ---- Colour rows by state
// A table has one row per GtkStateType, in GTK's order: NORMAL, ACTIVE,
// PRELIGHT, SELECTED, INSENSITIVE.
template <typename Row>
using StateTable = std::array<Row, 5>;

// The row for a state; a state outside the five gets the all-black row (a
// value-initialised Row), like the states a table leaves black.
template <typename Row>
const Row& row_for_state(const StateTable<Row>& table, GtkStateType state) {
  static const Row black{};
  const auto index = static_cast<unsigned>(state);
  return index < table.size() ? table[index] : black;
}

// ---- Pens and shapes
// Every shape starts as a solid, opaque pen 1 pixel wide, black unless the
// painter names its colour.
constexpr double kLine = 1.0;
constexpr double kOpaque = 1.0;
// The engine's one recurring size: the usual corner radius, and the width of
// the wide outlines (halos, glows, inner lines) drawn under a 1-pixel border.
constexpr double kRadius = 2.0;
constexpr double kWideLine = 2.0;

// The grey of the spin button's panel and of the frames that meet it.
constexpr Rgb kGreyFrame = palette::grey_frame;
// The grey of an insensitive toggle or spin arrow.
constexpr Rgb kInsensitiveArrow = palette::insensitive_arrow;

// A shape of the given kind on the context, in colour, with the usual pen.
template <typename Shape>
Shape make_shape(TwCairo& context, Rgb colour = {}, double width = kLine) {
  return Shape(&context, TwPen{width, colour, kOpaque, nullptr});
}

inline void set_rgb(TwCairoPaths& shape, const Rgb& c) { shape.SetPathRgb(c.red, c.green, c.blue); }

// The two-tone body of push buttons and pills: the lower gradient over the
// whole height, the upper one over the top half (rounded at its top only),
// then the 2-pixel halo stroked round the whole. The caller strokes the
// border over it.
void paint_two_tone_body(TwDrawRoundRectangle& shape, const Rect& r, double radius, Rgb lower_start, Rgb lower_end,
                         Rgb upper_start, Rgb upper_end, Rgb halo);

#endif  // VERNISK_PAINT_KIT_H
