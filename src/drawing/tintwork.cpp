// SPDX-License-Identifier: LGPL-2.1-or-later
// The cairo implementation of the drawing layer; the pixel rules are in
// tintwork.h.
#include "drawing/tintwork.h"

#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "drawing/gdk_private.h"
#include "drawing/known_coverage.h"

namespace {

constexpr double kHalfPi = M_PI / 2.0;

double clamp_radius(double radius, double width, double height) {
  if (radius <= 0.0) return 0.0;
  return std::min(radius, std::min(width, height) / 2.0);
}

// A rounded rectangle path; a zero radius becomes a plain corner so that
// square shapes stay rectilinear for cairo's fast paths.
void round_rectangle_path(cairo_t* cr, double x, double y, double w, double h, double tl, double tr, double bl,
                          double br) {
  // Radii too large for a side shrink together, so that the two corners of
  // any side just meet: a shape rounded on one side only (the upper half of
  // a pill) may keep radii up to its full height.
  tl = std::max(tl, 0.0);
  tr = std::max(tr, 0.0);
  bl = std::max(bl, 0.0);
  br = std::max(br, 0.0);
  double scale = 1.0;
  for (auto [side, radii] :
       {std::pair{w, tl + tr}, std::pair{w, bl + br}, std::pair{h, tl + bl}, std::pair{h, tr + br}})
    if (radii > side) scale = std::min(scale, side / radii);
  tl *= scale;
  tr *= scale;
  bl *= scale;
  br *= scale;
  if (tl == 0.0 && tr == 0.0 && bl == 0.0 && br == 0.0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + tl, y);
  if (tr > 0.0)
    cairo_arc(cr, x + w - tr, y + tr, tr, -kHalfPi, 0.0);
  else
    cairo_line_to(cr, x + w, y);
  if (br > 0.0)
    cairo_arc(cr, x + w - br, y + h - br, br, 0.0, kHalfPi);
  else
    cairo_line_to(cr, x + w, y + h);
  if (bl > 0.0)
    cairo_arc(cr, x + bl, y + h - bl, bl, kHalfPi, M_PI);
  else
    cairo_line_to(cr, x, y + h);
  if (tl > 0.0)
    cairo_arc(cr, x + tl, y + tl, tl, M_PI, 3.0 * kHalfPi);
  else
    cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

bool odd_width(double width) { return std::lround(width) % 2 != 0; }

// A whole number of pixels, small enough to stay one after a few sums.
bool whole(double v) { return std::fabs(v) < 1e9 && std::nearbyint(v) == v; }

// Sets the colour rgba at coverage (0-255) as the source: the colour the X
// server composites where a mask of that coverage lets rgba through, in its
// 8 bits a channel and its rounding, so that a box painted in it has the
// pixels an antialiased shape would give it there.
void set_covered_source(cairo_t* cr, const double rgba[4], int coverage) {
  // A channel of the source as the server has it (cairo sends 16 bits, the
  // server keeps the upper 8), times the coverage over 255, rounded as the
  // server rounds it.
  const auto times = [coverage](double value) {
    const int t = (static_cast<int>(value * 65535.0 + 0.5) >> 8) * coverage + 128;
    return ((t >> 8) + t) >> 8;
  };
  const int alpha = times(rgba[3]);
  if (alpha == 0) {
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.0);
    return;
  }
  // cairo premultiplies the colour by the alpha again.
  cairo_set_source_rgba(cr, times(rgba[0] * rgba[3]) / double(alpha), times(rgba[1] * rgba[3]) / double(alpha),
                        times(rgba[2] * rgba[3]) / double(alpha), alpha / 255.0);
}

void fill_or_stroke(cairo_t* cr, TwMode mode) {
  if (mode == TwMode::kFill)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
}

// Strokes the outline path of a shape whose largest corner radius is
// radius. cairo's usual stroker sends every segment of a curve as a
// quadrilateral of its own, with a join between each two, as up to five
// trapezoids; where those pieces overlap, their coverage adds up. When the
// line is as wide as the corners are round, the curves' inner side shrinks
// to the corners' centres and the pieces overlap only on pixels the stroke
// covers whole: the outline as one polygon (cairo's other stroker) has the
// same pixels, in about a quarter of the trapezoids.
void stroke_outline(cairo_t* cr, double width, double radius) {
  if (radius > 0.0 && radius <= width) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  } else {
    cairo_stroke(cr);
  }
}

// A radius-2 outline on whole pixels: the X server would rasterise
// trapezoids for each of its corners, which always cover the same pixels by
// the same amounts. Painted as boxes instead (the covered pixels crisp, the
// others in the colour at their coverage, a fill for each of a few
// amounts), its corners' antialiased pixels are within a level of the
// stroke's. The outline of width lw inside (x, y, w, h) in the colour rgba;
// false, drawing nothing, where its geometry is not such an outline's.
bool radius2_outline_in_boxes(cairo_t* cr, const double rgba[4], double x, double y, double w, double h, double lw) {
  if ((lw != 1.0 && lw != 2.0) || w < 6.0 || h < 6.0) return false;
  for (double v : {x, y, w, h})
    if (!whole(v)) return false;
  const known_coverage::CornerCoverage& corners = known_coverage::kRadius2Outline[lw == 1.0 ? 0 : 1];
  const double left[4] = {x, x + w - 3.0, x, x + w - 3.0}, top[4] = {y, y, y + h - 3.0, y + h - 3.0};
  // The straight runs, covered whole, with the corners' whole pixels.
  cairo_rectangle(cr, x + 2.0, y, w - 4.0, 1.0);
  cairo_rectangle(cr, x + 2.0, y + h - 1.0, w - 4.0, 1.0);
  if (lw == 2.0) {
    cairo_rectangle(cr, x + 1.0, y + 1.0, w - 2.0, 1.0);
    cairo_rectangle(cr, x + 1.0, y + h - 2.0, w - 2.0, 1.0);
  }
  cairo_rectangle(cr, x, y + 2.0, lw, h - 4.0);
  cairo_rectangle(cr, x + w - lw, y + 2.0, lw, h - 4.0);
  cairo_fill(cr);
  // The antialiased pixels, one fill for each amount of coverage.
  bool done[4][9] = {};
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 9; ++k) {
      const unsigned char coverage = corners[c][k];
      if (coverage == 0 || coverage == 255 || done[c][k]) continue;
      for (int c2 = c; c2 < 4; ++c2)
        for (int k2 = 0; k2 < 9; ++k2)
          if (corners[c2][k2] == coverage && !done[c2][k2]) {
            done[c2][k2] = true;
            cairo_rectangle(cr, left[c2] + k2 % 3, top[c2] + k2 / 3, 1.0, 1.0);
          }
      set_covered_source(cr, rgba, coverage);
      cairo_fill(cr);
    }
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- TwCairo

TwCairo::TwCairo(GdkDrawable* drawable) : drawable_(drawable) {
  if (drawable_ == nullptr || !GDK_IS_DRAWABLE(drawable_)) return;
  if (GDK_IS_WINDOW(drawable_)) {
    // A host may still paint into a window it has destroyed (from a destroy
    // or unrealize handler): nothing is drawn.
    if (gdk_private::window_destroyed(GDK_WINDOW(drawable_))) return;
    // During an expose GDK draws a window on the expose's pixmap, and a
    // context made on the window clips to the whole exposed region, one
    // rectangle per piece. Draw on that pixmap directly, placed as GDK
    // places the window on it, and leave the clip to Reach.
    GdkDrawable* real = nullptr;
    gint x_offset = 0, y_offset = 0;
    gdk_window_get_internal_paint_info(GDK_WINDOW(drawable_), &real, &x_offset, &y_offset);
    if (real != nullptr && real != drawable_ && GDK_IS_PIXMAP(real)) {
      clipping_ = gdk_private::current_clip(GDK_WINDOW(drawable_), &clip_);
      if (clipping_) {
        cr_ = gdk_cairo_create(real);
        // The pixmap's surface may carry GDK's offset for this window
        // already (it is shared with the expose); add what it lacks.
        double device_x = 0.0, device_y = 0.0;
        cairo_surface_get_device_offset(cairo_get_target(cr_), &device_x, &device_y);
        cairo_translate(cr_, -x_offset - device_x, -y_offset - device_y);
        return;
      }
    }
  }
  cr_ = gdk_cairo_create(drawable_);
}

TwCairo::~TwCairo() {
  if (cr_ != nullptr) cairo_destroy(cr_);
}

void TwCairo::Reach(const GdkRectangle* box) {
  if (!clipping_ || cr_ == nullptr) return;  // the whole clip is set already, or none is needed
  GdkRectangle want;
  if (box == nullptr) {
    want = GdkRectangle{G_MININT / 2, G_MININT / 2, G_MAXINT, G_MAXINT};
  } else if (reached_.width > 0 && reached_.height > 0) {
    if (box->x >= reached_.x && box->y >= reached_.y && box->x + box->width <= reached_.x + reached_.width &&
        box->y + box->height <= reached_.y + reached_.height)
      return;  // inside the clip already
    gdk_rectangle_union(box, &reached_, &want);
  } else {
    want = *box;
  }
  reached_ = want;
  // The boxes of the expose's region are disjoint, and so are their parts
  // within the box wanted: where they fill it, the region holds all the
  // drawing can touch, and a clip would cut nothing. No clip is set then,
  // which spares cairo its clip and the X server the clip rectangles of
  // every picture drawn through.
  const auto part = [&want](const gdk_private::Box& b, long long* left, long long* top, long long* right,
                            long long* bottom) {
    *left = std::max<long long>(b.x1, want.x);
    *top = std::max<long long>(b.y1, want.y);
    *right = std::min<long long>(b.x2, static_cast<long long>(want.x) + want.width);
    *bottom = std::min<long long>(b.y2, static_cast<long long>(want.y) + want.height);
    return *left < *right && *top < *bottom;
  };
  // The boxes from the first band that ends below the box's top to the last
  // that starts above its bottom.
  const gdk_private::Box* first = std::partition_point(clip_.boxes, clip_.boxes + clip_.count,
                                                       [&want](const gdk_private::Box& b) { return b.y2 <= want.y; });
  const gdk_private::Box* const end = clip_.boxes + clip_.count;
  const long long want_bottom = static_cast<long long>(want.y) + want.height;
  long long covered = 0, left, top, right, bottom;
  for (const gdk_private::Box* b = first; b != end && b->y1 < want_bottom; ++b)
    if (part(*b, &left, &top, &right, &bottom)) covered += (right - left) * (bottom - top);
  if (want.width > 0 && want.height > 0 && covered == static_cast<long long>(want.width) * want.height) {
    if (clipped_) cairo_reset_clip(cr_);
    clipped_ = false;
    return;
  }
  // Setting a clip takes the current path: keep a path being built.
  cairo_path_t* pending = cairo_has_current_point(cr_) ? cairo_copy_path(cr_) : nullptr;
  cairo_reset_clip(cr_);
  cairo_new_path(cr_);
  for (const gdk_private::Box* b = first; b != end && b->y1 < want_bottom; ++b)
    if (part(*b, &left, &top, &right, &bottom))
      cairo_rectangle(cr_, double(left), double(top), double(right - left), double(bottom - top));
  cairo_clip(cr_);
  clipped_ = true;
  if (pending != nullptr) {
    cairo_append_path(cr_, pending);
    cairo_path_destroy(pending);
  }
  // The whole region is set: there is nothing more to reach.
  if (box == nullptr) clipping_ = false;
}

// ---------------------------------------------------------------- TwCairoPaths

TwCairoPaths::TwCairoPaths(TwCairo* context, const TwPen& pen) : TwCairoPaths(ShapeTag{nullptr}, context, pen) {}

TwCairoPaths::TwCairoPaths(ShapeTag shape, TwCairo* context, const TwPen& pen)
    : owner_(context), cr_(context != nullptr ? context->context() : nullptr), width_(pen.width), shape_(shape.name) {
  SetPathRgba(pen.colour.red, pen.colour.green, pen.colour.blue, pen.alpha);
  SetPathDash(pen.dash);
}

TwCairoPaths::~TwCairoPaths() { ClearPattern(); }

void TwCairoPaths::ClearPattern() {
  if (pattern_ != nullptr) {
    cairo_pattern_destroy(pattern_);
    pattern_ = nullptr;
  }
}

void TwCairoPaths::SetPathWidth(double width) { width_ = width; }

void TwCairoPaths::SetPathRgb(int red, int green, int blue) { SetPathRgba(red, green, blue, 1.0); }

void TwCairoPaths::SetPathRgba(int red, int green, int blue, double alpha) {
  ClearPattern();
  rgba_[0] = red / 255.0;
  rgba_[1] = green / 255.0;
  rgba_[2] = blue / 255.0;
  rgba_[3] = alpha;
}

void TwCairoPaths::SetPathDash(const char* dash) {
  dash_count_ = 0;
  if (dash == nullptr) return;
  for (const char* p = dash; *p != '\0' && dash_count_ < 8; ++p) dash_[dash_count_++] = static_cast<unsigned char>(*p);
}

static void add_stops(cairo_pattern_t* pattern, TwStops stops) {
  for (const TwStop& stop : stops)
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.red / 255.0, stop.colour.green / 255.0,
                                      stop.colour.blue / 255.0, stop.alpha);
}

void TwCairoPaths::SetLinearShade(double x0, double y0, double x1, double y1, TwStops stops) {
  if (cr_ == nullptr) return;
  ClearPattern();
  pattern_ = cairo_pattern_create_linear(x0, y0, x1, y1);
  add_stops(pattern_, stops);
}

void TwCairoPaths::SetRadialShade(double cx0, double cy0, double radius0, double cx1, double cy1, double radius1,
                                  TwStops stops) {
  if (cr_ == nullptr) return;
  ClearPattern();
  pattern_ = cairo_pattern_create_radial(cx0, cy0, radius0, cx1, cy1, radius1);
  add_stops(pattern_, stops);
}

GdkRectangle TwCairoPaths::Around(double x0, double y0, double x1, double y1, double margin) {
  // Kept within half the int range, so that a part GTK places near its ends
  // still gives a rectangle whose width and height an int can hold; X reaches
  // only 16 bits of it anyway.
  const auto bound = [](double v) { return static_cast<int>(std::clamp(v, -1073741824.0, 1073741823.0)); };
  const int left = bound(std::floor(std::min(x0, x1) - margin));
  const int top = bound(std::floor(std::min(y0, y1) - margin));
  const int right = bound(std::ceil(std::max(x0, x1) + margin));
  const int bottom = bound(std::ceil(std::max(y0, y1) + margin));
  return GdkRectangle{left, top, right - left, bottom - top};
}

bool TwCairoPaths::ApplyWithin(const GdkRectangle& box) {
  if (cr_ == nullptr) return false;
  owner_->Reach(&box);
  SetSource();
  return true;
}

bool TwCairoPaths::Apply() {
  if (cr_ == nullptr) return false;
  owner_->Reach(nullptr);
  SetSource();
  return true;
}

void TwCairoPaths::SetSource() {
  if (pattern_ != nullptr)
    cairo_set_source(cr_, pattern_);
  else
    cairo_set_source_rgba(cr_, rgba_[0], rgba_[1], rgba_[2], rgba_[3]);
  cairo_set_line_width(cr_, width_);
  cairo_set_dash(cr_, dash_, dash_count_, 0.0);
}

void TwCairoPaths::MoveTo(double x, double y) {
  if (cr_ != nullptr) cairo_move_to(cr_, x, y);
}

void TwCairoPaths::LineTo(double x, double y) {
  if (cr_ != nullptr) cairo_line_to(cr_, x, y);
}

void TwCairoPaths::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (cr_ != nullptr) cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}

void TwCairoPaths::Stroke(int flag) {
  if (cr_ == nullptr) return;
  // A miter reaches at most five widths past the path (cairo's limit of ten
  // half widths).
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
  if (!ApplyWithin(Around(x0, y0, x1, y1, 5.0 * width_ + 1.0))) return;
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  if (flag == 0)
    cairo_stroke(cr_);
  else
    cairo_stroke_preserve(cr_);
}

// ---------------------------------------------------------------- shapes

namespace {

// A dotted line (one pixel wide, round caps, dashes of 1 on and 2 off, as
// tree lines are drawn) from (x0, y0) down or across to (x1, y1) on whole
// pixels: stroked, every dot covers its own pixel whole and the pixel before
// and after it by its caps' half discs, always by the same amounts, and the
// X server rasterises trapezoids for every dot. Painted as boxes instead
// (the dots' pixels crisp, the caps' pixels in the colour at their
// coverage), it has the same pixels. A dash that the line's end cuts to
// nothing still shows its two caps, as cairo draws it. False, drawing
// nothing, where the line is not such a line.
bool dotted_in_boxes(cairo_t* cr, const double rgba[4], double x0, double y0, double x1, double y1) {
  const bool down = x0 == x1;
  if (!(down ? y1 > y0 : y0 == y1 && x1 > x0)) return false;
  for (double v : {x0, y0, x1, y1})
    if (!whole(v)) return false;
  const double across = down ? x0 : y0, start = down ? y0 : x0, end = down ? y1 : x1;
  const auto box = [&](double t) {
    if (down)
      cairo_rectangle(cr, across, t, 1.0, 1.0);
    else
      cairo_rectangle(cr, t, across, 1.0, 1.0);
  };
  for (double t = start; t < end; t += 3.0) box(t);
  cairo_fill(cr);
  const int* caps = down ? known_coverage::kDotCapsDown : known_coverage::kDotCapsAcross;
  for (int side = 0; side < 2; ++side) {
    for (double t = start; t <= end; t += 3.0) box(side == 0 ? t - 1.0 : t < end ? t + 1.0 : t);
    // Before and after share a fill where their coverage is the same.
    if (side == 0 && caps[0] == caps[1]) continue;
    set_covered_source(cr, rgba, caps[side]);
    cairo_fill(cr);
  }
  return true;
}

}  // namespace

void TwDrawLine::DrawLine(double x0, double y0, double x1, double y1, cairo_line_cap_t cap) {
  if (!ApplyWithin(Around(x0, y0, x1, y1, width_ + 1.0))) return;
  if (cap == CAIRO_LINE_CAP_ROUND && width_ == 1.0 && pattern_ == nullptr && dash_count_ == 2 && dash_[0] == 1.0 &&
      dash_[1] == 2.0) {
    cairo_new_path(cr_);
    cairo_set_line_cap(cr_, cap);
    if (dotted_in_boxes(cr_, rgba_, x0, y0, x1, y1)) return;
  }
  if (y0 == y1 && x0 != x1) {
    if (odd_width(width_)) y0 = y1 = y0 + 0.5;
  } else if (x0 == x1 && y0 != y1) {
    if (odd_width(width_)) x0 = x1 = x0 + 0.5;
  } else {
    x0 += 0.5;
    y0 += 0.5;
    x1 += 0.5;
    y1 += 0.5;
  }
  cairo_new_path(cr_);
  cairo_set_line_cap(cr_, cap);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

void TwDrawRectangle::DrawRectangle(double x, double y, double width, double height, TwMode mode,
                                    cairo_line_join_t join) {
  if (width <= 0.0 || height <= 0.0 || !ApplyWithin(Around(x, y, x + width, y + height, 1.0))) return;
  cairo_new_path(cr_);
  if (mode == TwMode::kFill) {
    cairo_rectangle(cr_, x, y, width, height);
    cairo_fill(cr_);
    return;
  }
  const double inset = width_ / 2.0;
  if (width <= width_ || height <= width_) {
    // Too small for an outline inside it: the outline is the whole rectangle.
    cairo_rectangle(cr_, x, y, width, height);
    cairo_fill(cr_);
    return;
  }
  cairo_set_line_join(cr_, join);
  cairo_rectangle(cr_, x + inset, y + inset, width - width_, height - width_);
  cairo_stroke(cr_);
}

void TwDrawRoundRectangle::DrawRoundRectangle(double x, double y, double width, double height, double radius_tl,
                                              double radius_tr, double radius_bl, double radius_br, TwMode mode) {
  if (width <= 0.0 || height <= 0.0 || !ApplyWithin(Around(x, y, x + width, y + height, 1.0))) return;
  cairo_new_path(cr_);
  if (mode == TwMode::kFill) {
    round_rectangle_path(cr_, x, y, width, height, radius_tl, radius_tr, radius_bl, radius_br);
    cairo_fill(cr_);
    return;
  }
  const double inset = width_ / 2.0;
  if (width <= width_ || height <= width_) {
    round_rectangle_path(cr_, x, y, width, height, radius_tl, radius_tr, radius_bl, radius_br);
    cairo_fill(cr_);
    return;
  }
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  if (pattern_ == nullptr && radius_tl == 2.0 && radius_tr == 2.0 && radius_bl == 2.0 && radius_br == 2.0 &&
      radius2_outline_in_boxes(cr_, rgba_, x, y, width, height, width_))
    return;
  round_rectangle_path(cr_, x + inset, y + inset, width - width_, height - width_, radius_tl - inset, radius_tr - inset,
                       radius_bl - inset, radius_br - inset);
  stroke_outline(cr_, width_, std::max({radius_tl, radius_tr, radius_bl, radius_br}));
}

void TwDrawRoundRectangle::DrawUnFullRectangle(double x, double y, double width, double height, double radius_tl,
                                               double radius_tr, double radius_bl, double radius_br,
                                               TwOpen open_sides) {
  // Sides clockwise from the top; corner k joins side k to side k + 1.
  const bool drawn[4] = {!LeavesOut(open_sides, TwOpen::kTop), !LeavesOut(open_sides, TwOpen::kRight),
                         !LeavesOut(open_sides, TwOpen::kBottom), !LeavesOut(open_sides, TwOpen::kLeft)};
  if (drawn[0] && drawn[1] && drawn[2] && drawn[3]) {
    DrawRoundRectangle(x, y, width, height, radius_tl, radius_tr, radius_bl, radius_br, TwMode::kStroke);
    return;
  }
  if (width <= 0.0 || height <= 0.0 || !ApplyWithin(Around(x, y, x + width, y + height, 1.0))) return;

  const double i = width_ / 2.0;
  const double left = x + i, right = x + width - i, top = y + i, bottom = y + height - i;
  const double inner_w = std::max(0.0, width - width_), inner_h = std::max(0.0, height - width_);
  const double radius[4] = {
      clamp_radius(radius_tr - i, inner_w, inner_h), clamp_radius(radius_br - i, inner_w, inner_h),
      clamp_radius(radius_bl - i, inner_w, inner_h), clamp_radius(radius_tl - i, inner_w, inner_h)};
  // Start and end of each side, reaching the outer edge next to an open side;
  // the sides as a table, one row each.
  // clang-format off
  auto start_of = [&](int s, double* px, double* py) {
    const bool open_before = !drawn[(s + 3) % 4];
    switch (s) {
      case 0: *px = open_before ? x : left; *py = top; break;
      case 1: *px = right; *py = open_before ? y : top; break;
      case 2: *px = open_before ? x + width : right; *py = bottom; break;
      default: *px = left; *py = open_before ? y + height : bottom; break;
    }
  };
  auto end_of = [&](int s, double* px, double* py) {
    const bool open_after = !drawn[(s + 1) % 4];
    const double r = open_after ? 0.0 : radius[s];
    switch (s) {
      case 0: *px = open_after ? x + width : right - r; *py = top; break;
      case 1: *px = right; *py = open_after ? y + height : bottom - r; break;
      case 2: *px = open_after ? x : left + r; *py = bottom; break;
      default: *px = left; *py = open_after ? y : top + r; break;
    }
  };
  // clang-format on
  // Centres of the corner arcs and their start angles.
  const double centre[4][2] = {{right - radius[0], top + radius[0]},
                               {right - radius[1], bottom - radius[1]},
                               {left + radius[2], bottom - radius[2]},
                               {left + radius[3], top + radius[3]}};

  cairo_new_path(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  for (int s = 0; s < 4; ++s) {
    if (!drawn[s] || drawn[(s + 3) % 4]) continue;  // runs start after an open side
    double px, py;
    start_of(s, &px, &py);
    cairo_move_to(cr_, px, py);
    for (int k = s; drawn[k % 4]; ++k) {
      const int side = k % 4;
      end_of(side, &px, &py);
      cairo_line_to(cr_, px, py);
      if (!drawn[(side + 1) % 4]) break;
      if (radius[side] > 0.0)
        cairo_arc(cr_, centre[side][0], centre[side][1], radius[side], (side - 1) * kHalfPi, side * kHalfPi);
    }
  }
  cairo_stroke(cr_);
}

void TwDrawCircle::DrawCircle(double cx, double cy, double radius, double angle1, double angle2, TwMode mode) {
  const double r = mode == TwMode::kFill ? radius + 0.5 : radius + 0.5 - width_ / 2.0;
  if (radius <= 0.0 || r <= 0.0) return;
  if (!ApplyWithin(Around(cx + 0.5 - r, cy + 0.5 - r, cx + 0.5 + r, cy + 0.5 + r, width_ + 1.0))) return;
  // A whole circle of a small whole radius on a pixel's centre covers the
  // same pixels by the same amounts wherever it lies: painted through a
  // mask of that coverage, the X server composites it at once instead of
  // rasterising the trapezoids of a polygon of its arcs.
  if (angle1 == 0.0 && angle2 == 2.0 * M_PI && (mode == TwMode::kFill || width_ == 1.0) && whole(cx) && whole(cy) &&
      whole(radius) && radius <= known_coverage::kCircleRadii) {
    const int radius_px = static_cast<int>(radius), side = 2 * radius_px + 1;
    const unsigned char* coverage =
        (mode == TwMode::kFill ? known_coverage::kCircleFill : known_coverage::kCircleOutline)[radius_px - 1];
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, side);
    unsigned char mask[16 * (2 * known_coverage::kCircleRadii + 1)] = {};
    for (int row = 0; row < side; ++row) std::copy_n(coverage + row * side, side, mask + row * stride);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(mask, CAIRO_FORMAT_A8, side, side, stride);
    // When memory runs out in the middle of the mask, cairo lets go of the
    // surface once more than it took it (1.16 does), and would free it
    // under the reference made here: held once more, it is let go of as
    // often as it is still held afterwards.
    cairo_surface_reference(surface);
    cairo_mask_surface(cr_, surface, cx - radius_px, cy - radius_px);
    for (unsigned held = cairo_surface_get_reference_count(surface); held > 0; --held) cairo_surface_destroy(surface);
    return;
  }
  cairo_new_path(cr_);
  cairo_arc(cr_, cx + 0.5, cy + 0.5, r, angle1, angle2);
  fill_or_stroke(cr_, mode);
}

void TwDrawTriangle::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3, TwMode mode) {
  const double margin = mode == TwMode::kFill ? 1.0 : 5.0 * width_ + 1.0;
  if (!ApplyWithin(Around(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}),
                          std::max({y1, y2, y3}), margin)))
    return;
  cairo_new_path(cr_);
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  cairo_line_to(cr_, x3, y3);
  cairo_close_path(cr_);
  fill_or_stroke(cr_, mode);
}

TwCairoFont::~TwCairoFont() {
  ClearLine();
  if (layout_ != nullptr) g_object_unref(layout_);
  if (face_description_ != nullptr) pango_font_description_free(face_description_);
}

void TwCairoFont::SetText(const char* text, const char* font) {
  PangoFontDescription* desc = font != nullptr ? pango_font_description_from_string(font) : nullptr;
  ClearLine();
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = nullptr;
  if (text != nullptr && desc != nullptr && cr_ != nullptr) {
    layout_ = pango_cairo_create_layout(cr_);
    pango_layout_set_font_description(layout_, desc);
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
    pango_layout_set_text(layout_, text, -1);
  }
  if (desc != nullptr) pango_font_description_free(desc);
}

namespace {

// Characters that Pango lays out in a run of their own, or draws otherwise
// than as the face's glyph: controls, the scripts that read from the right,
// characters the toolkit shows as nothing (soft hyphen, joiners, variation
// selectors), and everything from the general punctuation block on (spaces
// of other widths, bidirectional marks, emoji, the scripts of East Asia).
bool simple_character(gunichar c) {
  if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c >= 0x2000) return false;
  if (c >= 0x0590 && c < 0x0900) return false;
  switch (c) {
    case 0x00ad:
    case 0x034f:
    case 0x115f:
    case 0x1160:
    case 0x17b4:
    case 0x17b5:
    case 0x180b:
    case 0x180c:
    case 0x180d:
    case 0x180e:
    case 0x180f: return false;
    default: return true;
  }
}

gboolean take_first_face(PangoFontset*, PangoFont* font, gpointer data) {
  *static_cast<PangoFont**>(data) = font;
  return TRUE;
}

}  // namespace

void TwCairoFont::ClearLine() {
  if (line_.glyphs != line_.inline_glyphs) std::free(line_.glyphs);
  line_.glyphs = line_.inline_glyphs;
  line_.count = 0;
  if (line_.face != nullptr) g_object_unref(line_.face);
  line_.face = nullptr;
  shaped_ = false;
}

// The text in one face, shaped as Pango shapes one run: HarfBuzz with the
// face's own HarfBuzz font and features, advances and offsets rounded to
// whole pixels. False, with nothing kept, where the text is not such a line
// or memory ran out.
bool TwCairoFont::ShapeLine(const char* text, PangoFontset* fonts, PangoLanguage* language) {
  if (*text == '\0') return false;  // an empty line is as high as the label's own font: Pango's
  PangoFont* face = nullptr;
  pango_fontset_foreach(fonts, take_first_face, &face);
  if (face == nullptr || !PANGO_IS_CAIRO_FONT(face) || !PANGO_IS_FC_FONT(face)) return false;
  // The characters the face has, as Pango's fontconfig faces answer for
  // them, read where fontconfig keeps them.
  FcCharSet* has = nullptr;
  if (FcPatternGetCharSet(pango_fc_font_get_pattern(PANGO_FC_FONT(face)), FC_CHARSET, 0, &has) != FcResultMatch)
    return false;
  // One script, which the language writes (else Pango would pick the faces
  // of another language), and the first face has every character.
  GUnicodeScript script = G_UNICODE_SCRIPT_COMMON;
  for (const char* p = text; *p != '\0'; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (!simple_character(c) || !FcCharSetHasChar(has, c)) return false;
    const GUnicodeScript s = g_unichar_get_script(c);
    if (s == G_UNICODE_SCRIPT_COMMON || s == G_UNICODE_SCRIPT_INHERITED) continue;
    if (script != G_UNICODE_SCRIPT_COMMON && s != script) return false;
    script = s;
  }
  if (!pango_language_includes_script(language, PangoScript(script))) return false;

  const int length = static_cast<int>(std::strlen(text));
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(g_unicode_script_to_iso15924(script)));
  hb_buffer_set_language(buffer, hb_language_from_string(pango_language_to_string(language), -1));
  hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
  hb_buffer_set_invisible_glyph(buffer, PANGO_GLYPH_EMPTY);
  hb_buffer_add_utf8(buffer, text, length, 0, length);
  hb_feature_t features[32];
  guint feature_count = 0;
  pango_font_get_features(face, features, G_N_ELEMENTS(features), &feature_count);
  hb_shape(pango_font_get_hb_font(face), buffer, features, feature_count);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  bool ok = hb_buffer_allocation_successful(buffer) && count > 0 && positions != nullptr;
  if (ok && count > unsigned(Line::kInline)) {
    line_.glyphs = static_cast<cairo_glyph_t*>(std::malloc(count * sizeof(cairo_glyph_t)));
    if (line_.glyphs == nullptr) line_.glyphs = line_.inline_glyphs, ok = false;
  }
  const auto round = [](hb_position_t v) { return PANGO_UNITS_ROUND(int(v)); };
  int x = 0;
  for (unsigned i = 0; ok && i < count; ++i) {
    // The glyph's place from the line's origin, in Pango units for now.
    const double gx = x + round(positions[i].x_offset), gy = -round(positions[i].y_offset);
    x += round(positions[i].x_advance);
    if (infos[i].codepoint == PANGO_GLYPH_EMPTY) continue;
    line_.glyphs[line_.count++] = cairo_glyph_t{infos[i].codepoint, gx, gy};
  }
  hb_buffer_destroy(buffer);
  if (!ok) {
    ClearLine();
    return false;
  }
  // The line is as high as the face's extents, its baseline their ascent.
  PangoRectangle logical;
  pango_font_get_glyph_extents(face, line_.count > 0 ? PangoGlyph(line_.glyphs[0].index) : PANGO_GLYPH_EMPTY, nullptr,
                               &logical);
  line_.face = PANGO_FONT(g_object_ref(face));
  line_.width = x;
  line_.height = logical.height;
  line_.ascent = -logical.y;
  shaped_ = true;
  return true;
}

void TwCairoFont::SetText(const char* text, const char* family, int size, PangoContext* context) {
  ClearLine();
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = nullptr;
  text_ = nullptr;
  if (text == nullptr || family == nullptr || context == nullptr || cr_ == nullptr) return;
  // Every field set, so that nothing of the context's own font (a bold
  // style font, say) reaches the face.
  if (face_description_ == nullptr) face_description_ = pango_font_description_new();
  PangoFontDescription* desc = face_description_;
  pango_font_description_set_family_static(desc, family);
  pango_font_description_set_style(desc, PANGO_STYLE_NORMAL);
  pango_font_description_set_variant(desc, PANGO_VARIANT_NORMAL);
  pango_font_description_set_weight(desc, PANGO_WEIGHT_NORMAL);
  pango_font_description_set_stretch(desc, PANGO_STRETCH_NORMAL);
  text_ = text;
  text_context_ = context;
  // Without a size the face takes the context's, as Pango merges it into
  // the layout.
  if (size < 0) {
    pango_font_description_unset_fields(desc, PANGO_FONT_MASK_SIZE);
    LayOut();
    return;
  }
  pango_font_description_set_absolute_size(desc, size * double(PANGO_SCALE));
  PangoLanguage* language = pango_context_get_language(context);
  PangoFontset* fonts = pango_font_map_load_fontset(pango_context_get_font_map(context), context, desc, language);
  const bool shaped = fonts != nullptr && ShapeLine(text, fonts, language);
  if (fonts != nullptr) g_object_unref(fonts);
  if (!shaped) LayOut();
}

void TwCairoFont::LayOut() {
  if (layout_ != nullptr || text_ == nullptr) return;
  layout_ = pango_layout_new(text_context_);
  pango_layout_set_font_description(layout_, face_description_);
  pango_layout_set_single_paragraph_mode(layout_, TRUE);
  pango_layout_set_text(layout_, text_, -1);
}

void TwCairoFont::SetLayout(PangoLayout* layout) {
  if (layout != nullptr) g_object_ref(layout);
  if (layout_ != nullptr) g_object_unref(layout_);
  layout_ = layout;
}

void TwCairoFont::GetPixelSize(int* width, int* height) {
  *width = *height = 0;
  if (shaped_) {
    *width = PANGO_PIXELS_CEIL(line_.width);
    *height = PANGO_PIXELS_CEIL(line_.height);
  } else if (layout_ != nullptr) {
    pango_layout_get_pixel_size(layout_, width, height);
  }
}

void TwCairoFont::DrawLayout(int x, int y, const GdkRectangle* clip, const GdkColor& colour, const GdkColor* emboss) {
  PangoLayout* const layout = layout_;
  if (layout == nullptr || cr_ == nullptr) return;
  // The text reaches its ink and its lines, and antialiasing a little past
  // them.
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  const double left = x, top = y;
  GdkRectangle reach = Around(left + std::min(ink.x, logical.x), top + std::min(ink.y, logical.y),
                              left + std::max(ink.x + ink.width, logical.x + logical.width),
                              top + std::max(ink.y + ink.height, logical.y + logical.height), 4.0);
  if (clip != nullptr && !gdk_rectangle_intersect(&reach, clip, &reach)) return;
  owner_->Reach(&reach);
  cairo_save(cr_);
  if (clip != nullptr) {
    cairo_rectangle(cr_, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr_);
  }
  gdk_cairo_set_source_color(cr_, &colour);
  if (emboss == nullptr && pango_layout_get_line_count(layout) == 1) {
    // A layout of one line is drawn as that line, from its origin: as Pango
    // draws the whole layout, without the iterator over its lines that it
    // would allocate for that (an allocation GLib answers with an abort
    // when memory runs out).
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    PangoRectangle layout_logical, line_logical;
    pango_layout_get_extents(layout, nullptr, &layout_logical);
    pango_layout_line_get_extents(line, nullptr, &line_logical);
    cairo_move_to(cr_, x + double(layout_logical.x) / PANGO_SCALE,
                  y + double(layout_logical.y - line_logical.y) / PANGO_SCALE);
    pango_cairo_show_layout_line(cr_, line);
  } else if (emboss == nullptr) {
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
  } else {
    // GDK embosses glyph string by glyph string, in the order of the runs,
    // so that a run's relief lies over the text of the runs before it.
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
      PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
      if (run == nullptr) continue;  // a line's end
      PangoRectangle run_logical;
      pango_layout_iter_get_run_extents(iter, nullptr, &run_logical);
      const double run_x = left + double(run_logical.x) / PANGO_SCALE;
      const double baseline = top + double(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
      // One device pixel right and down, whatever the user matrix.
      cairo_save(cr_);
      cairo_matrix_t matrix;
      cairo_get_matrix(cr_, &matrix);
      matrix.x0 += 1.0;
      matrix.y0 += 1.0;
      cairo_set_matrix(cr_, &matrix);
      gdk_cairo_set_source_color(cr_, emboss);
      cairo_move_to(cr_, run_x, baseline);
      pango_cairo_show_glyph_string(cr_, run->item->analysis.font, run->glyphs);
      cairo_restore(cr_);
      cairo_move_to(cr_, run_x, baseline);
      pango_cairo_show_glyph_string(cr_, run->item->analysis.font, run->glyphs);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
  }
  cairo_restore(cr_);
}

void TwCairoFont::DrawLayoutGdk(GdkDrawable* drawable, GdkGC* gc, PangoLayout* layout, int x, int y,
                                const GdkRectangle* clip, const GdkColor* foreground) {
  GdkText(drawable, gc, layout, x, y, clip, foreground);
}

void TwCairoFont::DrawEllipsizeFontEx(const GdkRectangle* box, int x, int y, const TwEllipsis& ellipsis) {
  if ((layout_ == nullptr && !shaped_) || cr_ == nullptr) return;
  const int pad_x = ellipsis.padding_x, pad_y = ellipsis.padding_y;

  int left = x;
  int avail = -1;
  GdkRectangle clip{0, 0, 0, 0};
  if (box != nullptr) {
    const GdkRectangle& a = *box;
    const int box_left = a.x + pad_x, box_right = a.x + a.width - pad_x;
    left = std::max(x, box_left);
    avail = box_right - left;
    if (avail <= 0 || a.height - 2 * pad_y <= 0) return;
    clip = GdkRectangle{box_left, a.y + pad_y, box_right - box_left, a.height - 2 * pad_y};
    ApplyWithin(clip);
  } else {
    Apply();
  }
  cairo_save(cr_);
  if (box != nullptr) {
    cairo_rectangle(cr_, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr_);
  }
  if (ellipsis.max_width > 0.0)
    avail = avail < 0 ? static_cast<int>(ellipsis.max_width) : std::min(avail, static_cast<int>(ellipsis.max_width));

  // Ask for the ellipsis only where the text does not fit, so that a text
  // that fits keeps the line it was measured with. Only Pango ellipsizes: a
  // line shaped here that does not fit is laid out by it after all.
  int width = 0, height = 0;
  GetPixelSize(&width, &height);
  if (shaped_ && !(avail > 0 && width > avail)) {
    // Placed as Pango's renderer places a run's glyphs (from the origin by
    // Pango units, each an exact binary fraction of a pixel), and back.
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(line_.face));
    if (scaled != nullptr && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS) {
      cairo_set_scaled_font(cr_, scaled);
      const double left_at = left, baseline = y + line_.ascent / double(PANGO_SCALE);
      for (int i = 0; i < line_.count; ++i) {
        line_.glyphs[i].x = left_at + line_.glyphs[i].x / PANGO_SCALE;
        line_.glyphs[i].y = baseline + line_.glyphs[i].y / PANGO_SCALE;
      }
      cairo_show_glyphs(cr_, line_.glyphs, line_.count);
      for (int i = 0; i < line_.count; ++i) {
        line_.glyphs[i].x = (line_.glyphs[i].x - left_at) * PANGO_SCALE;
        line_.glyphs[i].y = (line_.glyphs[i].y - baseline) * PANGO_SCALE;
      }
    }
    cairo_restore(cr_);
    return;
  }
  if (shaped_) {
    ClearLine();
    LayOut();
    if (layout_ == nullptr) {
      cairo_restore(cr_);
      return;
    }
  }
  if (avail > 0 && width > avail) {
    pango_layout_set_width(layout_, avail * PANGO_SCALE);
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
  }
  cairo_move_to(cr_, left, y);
  pango_cairo_show_layout(cr_, layout_);
  cairo_restore(cr_);
}
