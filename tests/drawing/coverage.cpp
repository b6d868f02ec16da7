// SPDX-License-Identifier: LGPL-2.1-or-later
// The shapes the drawing layer paints from their known coverage (dotted tree
// lines, radius-2 outlines, small whole circles) must have the pixels that
// cairo's own antialiasing gives the same geometry on the X server: exactly
// for the dots and circles, to within one level for the outlines' corners,
// whose coverage is grouped to fewer values. Each case is drawn through the
// layer on one pixmap and with plain cairo on another, over the same
// background, and every pixel is compared. A different rasteriser in the X
// server fails here (and in coverage_current): "make coverage" reads the
// tables of src/drawing/known_coverage.h again from it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/tintwork.h"
#include "gtk_test.h"

namespace {

constexpr int kSize = 48;
constexpr unsigned kBackground = 0x336699;

struct Case {
  std::string name;
  std::function<void(TwCairo&)> layer;  // through the drawing layer
  std::function<void(cairo_t*)> cairo;  // the same geometry in plain cairo
  int tolerance = 0;                    // levels a channel may differ by
};

void set_colour(cairo_t* cr, const Rgb& c, double alpha) {
  cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, alpha);
}

Case dotted(bool down, int length, Rgb c) {
  const int x = 10, y = 12;
  const int x1 = down ? x : x + length, y1 = down ? y + length : y;
  return {std::string(down ? "dotted down " : "dotted across ") + std::to_string(length),
          [=](TwCairo& cr) {
            TwDrawLine line(&cr, {1.0, c, 1.0, "\1\2"});
            line.DrawLine(x, y, x1, y1, CAIRO_LINE_CAP_ROUND);
          },
          [=](cairo_t* cr) {
            const double dash[2] = {1.0, 2.0};
            set_colour(cr, c, 1.0);
            cairo_set_line_width(cr, 1.0);
            cairo_set_dash(cr, dash, 2, 0.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const double along = down ? 0.0 : 0.5, across = down ? 0.5 : 0.0;
            cairo_move_to(cr, x + across, y + along);
            cairo_line_to(cr, x1 + across, y1 + along);
            cairo_stroke(cr);
          }};
}

Case outline(double width, int w, int h, Rgb c, double alpha) {
  const int x = 7, y = 9;
  return {"radius-2 outline " + std::to_string(int(width)) + " wide " + std::to_string(w) + "x" + std::to_string(h) +
              " alpha " + std::to_string(alpha),
          [=](TwCairo& cr) {
            TwDrawRoundRectangle shape(&cr, {width, c, alpha, nullptr});
            shape.DrawRoundRectangle(x, y, w, h, 2, 2, 2, 2, TwMode::kStroke);
          },
          [=](cairo_t* cr) {
            const double inset = width / 2.0, r = 2.0 - inset;
            const double left = x + inset, top = y + inset, right = x + w - inset, bottom = y + h - inset;
            set_colour(cr, c, alpha);
            cairo_set_line_width(cr, width);
            // An outline as wide as its corners are round is stroked as one
            // polygon (the layer's choice, for fewer trapezoids).
            if (width >= 2.0) cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
            cairo_new_sub_path(cr);
            cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
            cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
            cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            cairo_stroke(cr);
          },
          1};
}

Case circle(int radius, TwMode mode, Rgb c, bool shaded) {
  const int cx = 20, cy = 21;
  const auto shade = [=](cairo_pattern_t* pattern) {
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1);
  };
  return {std::string(mode == TwMode::kFill ? "filled" : "outlined") + (shaded ? " shaded" : "") + " circle " +
              std::to_string(radius),
          [=](TwCairo& cr) {
            TwDrawCircle shape(&cr, {1.0, c, 1.0, nullptr});
            if (shaded) shape.SetRadialShade(cx - 2, cy - 2, 0, cx - 2, cy - 2, radius, {{0, {255, 255, 255}}, {1, c}});
            shape.DrawCircle(cx, cy, radius, 0.0, 2.0 * M_PI, mode);
          },
          [=](cairo_t* cr) {
            cairo_pattern_t* pattern = nullptr;
            if (shaded) {
              pattern = cairo_pattern_create_radial(cx - 2, cy - 2, 0, cx - 2, cy - 2, radius);
              shade(pattern);
              cairo_set_source(cr, pattern);
            } else {
              set_colour(cr, c, 1.0);
            }
            cairo_set_line_width(cr, 1.0);
            cairo_arc(cr, cx + 0.5, cy + 0.5, mode == TwMode::kFill ? radius + 0.5 : radius, 0, 2 * M_PI);
            if (mode == TwMode::kFill)
              cairo_fill(cr);
            else
              cairo_stroke(cr);
            if (pattern != nullptr) cairo_pattern_destroy(pattern);
          }};
}

TEST(KnownCoverage, PaintsThePixelsCairosAntialiasingGives) {
  const Rgb black{0, 0, 0}, border{125, 162, 206}, light{233, 246, 253};
  std::vector<Case> cases;
  for (int length : {4, 5, 6, 21, 22})
    for (bool down : {true, false}) cases.push_back(dotted(down, length, length == 21 ? border : black));
  for (double width : {1.0, 2.0})
    for (auto [w, h] : {std::pair{6, 6}, std::pair{31, 24}}) {
      cases.push_back(outline(width, w, h, border, 1.0));
      cases.push_back(outline(width, w, h, light, 0.5));
    }
  for (int radius = 1; radius <= 6; ++radius)
    for (TwMode mode : {TwMode::kFill, TwMode::kStroke}) {
      cases.push_back(circle(radius, mode, border, false));
      cases.push_back(circle(radius, mode, light, true));
    }

  GtkWidget* window = new_window();
  for (const Case& c : cases) {
    GdkPixmap* layer = new_pixmap(window, kSize, kSize, kBackground);
    GdkPixmap* plain = new_pixmap(window, kSize, kSize, kBackground);
    {
      TwCairo cr(layer);
      c.layer(cr);
    }
    cairo_t* cr = gdk_cairo_create(plain);
    c.cairo(cr);
    cairo_destroy(cr);
    GdkPixbuf* got = gdk_pixbuf_get_from_drawable(nullptr, layer, nullptr, 0, 0, 0, 0, kSize, kSize);
    GdkPixbuf* want = gdk_pixbuf_get_from_drawable(nullptr, plain, nullptr, 0, 0, 0, 0, kSize, kSize);
    ASSERT_TRUE(got != nullptr && want != nullptr);
    int differ = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const auto colour = [x, y](GdkPixbuf* p) {
          const guchar* at =
              gdk_pixbuf_get_pixels(p) + y * gdk_pixbuf_get_rowstride(p) + x * gdk_pixbuf_get_n_channels(p);
          return rgb(at[0], at[1], at[2]);
        };
        if (channel_distance(colour(got), colour(want)) > c.tolerance && differ++ == 0)
          ADD_FAILURE() << c.name << ": pixel (" << x << ", " << y << ") is " << std::hex << colour(got)
                        << ", cairo gives " << colour(want);
      }
    g_object_unref(got);
    g_object_unref(want);
    if (differ > 0) {
      save_png(layer, kSize, kSize, "coverage-layer.png");
      save_png(plain, kSize, kSize, "coverage-cairo.png");
    }
    g_object_unref(layer);
    g_object_unref(plain);
  }
  gtk_widget_destroy(window);
}

}  // namespace
