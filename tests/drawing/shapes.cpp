// SPDX-License-Identifier: LGPL-2.1-or-later
// The cairo drawing layer on real pixmaps: fills land exactly on their
// rectangle, outlines lie inside it, lines sit on pixel centres.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/tintwork.h"
#include "gtk_test.h"

namespace {

// Draws single shapes, lines, shades and texts through the cairo layer and checks the result pixel
// by pixel. The Canvas tests share a fixture that gives each test its own 64 by 64 pixmap, filled
// with a magenta that none of them paints with, so an untouched pixel can be told from a painted
// one. Drawing happens in an inner block, which ends the TwCairo and the objects pointing to it
// before at() reads the pixmap back as 0xRRGGBB. The text object test works without the fixture
// and compares two pixmaps of its own, one drawn by the layer and one by Pango.
constexpr unsigned kBackground = 0xff00ff;

struct Canvas : ::testing::Test {
  void SetUp() override {
    window = new_window();
    // The pixmap is made from the window, so the window has to exist first; TearDown releases the
    // two in the opposite order.
    pixmap = new_pixmap(window, 64, 64, kBackground);
  }
  void TearDown() override {
    // A failing test leaves its picture in a file named after the test, which has to be written
    // before the pixmap is released.
    if (HasFailure())
      save_png(pixmap, 64, 64, std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    g_object_unref(pixmap);
    gtk_widget_destroy(window);
  }
  unsigned at(int x, int y) { return pixel_at(pixmap, x, y); }
  GtkWidget* window = nullptr;
  GdkPixmap* pixmap = nullptr;
};

TEST_F(Canvas, FillCoversExactlyTheRectangle) {
  {
    TwCairo cr(pixmap);
    TwDrawRectangle rect(&cr, {1.0, {10, 20, 30}, 1.0, nullptr});
    // From x 5 a width of 10 covers columns 5 to 14, and from y 6 a height of 4 covers rows 6 to
    // 9. So (14, 9) is the last pixel inside, while column 15 and row 10 are the first outside.
    rect.DrawRectangle(5, 6, 10, 4, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  }
  EXPECT_EQ(at(5, 6), 0x0a141eu);
  EXPECT_EQ(at(14, 9), 0x0a141eu);
  EXPECT_EQ(at(4, 6), kBackground);
  EXPECT_EQ(at(15, 6), kBackground);
  EXPECT_EQ(at(5, 10), kBackground);
}

TEST_F(Canvas, OutlinesLieInsideAndAHaloShowsJustInsideTheBorder) {
  {
    TwCairo cr(pixmap);
    TwDrawRoundRectangle shape(&cr);
    shape.SetPathRgb(255, 255, 255);
    shape.SetPathWidth(2);
    shape.DrawRoundRectangle(10, 10, 20, 12, 0, 0, 0, 0, TwMode::kStroke);
    shape.SetPathRgb(0, 0, 255);
    shape.SetPathWidth(1);
    // The order matters: the white stroke of width 2 has covered rows 10 and 11, and the blue one
    // of width 1 on the same rectangle repaints row 10 only. Drawn the other way round, the white
    // would hide the blue.
    shape.DrawRoundRectangle(10, 10, 20, 12, 0, 0, 0, 0, TwMode::kStroke);
  }
  EXPECT_EQ(at(15, 10), 0x0000ffu);  // border row
  EXPECT_EQ(at(15, 11), 0xffffffu);  // halo just inside
  EXPECT_EQ(at(15, 12), kBackground);
  EXPECT_EQ(at(10, 15), 0x0000ffu);
  // The last column is 10 + 20 - 1 = 29 and the last row 10 + 12 - 1 = 21, so on the right the
  // halo is at column 28.
  EXPECT_EQ(at(29, 15), 0x0000ffu);
  EXPECT_EQ(at(28, 15), 0xffffffu);
  EXPECT_EQ(at(15, 21), 0x0000ffu);
  EXPECT_EQ(at(15, 9), kBackground);
  EXPECT_EQ(at(30, 15), kBackground);
}

TEST_F(Canvas, RoundedCornersLeaveTheCornerPixelOpen) {
  {
    TwCairo cr(pixmap);
    TwDrawRoundRectangle shape(&cr);
    // The first two radii belong to the top corners; the last two are zero and leave the bottom
    // ones square. No colour is set, so the default black is expected.
    shape.DrawRoundRectangle(10, 10, 20, 20, 4, 4, 0, 0, TwMode::kFill);
  }
  EXPECT_EQ(at(10, 10), kBackground);  // rounded top-left
  EXPECT_EQ(at(29, 10), kBackground);  // rounded top-right
  EXPECT_EQ(at(10, 29), 0x000000u);    // square bottom-left
  EXPECT_EQ(at(20, 20), 0x000000u);
}

TEST_F(Canvas, UnFullRectangleLeavesOutItsOpenSides) {
  struct Case {
    // The TwOpen value as a number, because sides combine as bits: 20 is 4 + 16 and opens right
    // and left together. 32 opens none of the four.
    int open_sides;
    bool top, right, bottom, left;
  };
  for (const Case& c :
       {Case{2, false, true, true, true}, Case{4, true, false, true, true}, Case{16, true, true, true, false},
        Case{20, true, false, true, false}, Case{32, true, true, true, true}}) {
    SCOPED_TRACE(c.open_sides);
    // The cases share one pixmap; without a refill, a side drawn by the case before would still be
    // black where this one leaves it open.
    fill_drawable(pixmap, kBackground);
    {
      TwCairo cr(pixmap);
      TwDrawRoundRectangle shape(&cr);
      shape.DrawUnFullRectangle(10, 10, 20, 20, 3, 3, 3, 3, static_cast<TwOpen>(c.open_sides));
    }
    // Each side is sampled near its middle, clear of the corners of radius 3, and counts as drawn
    // only if it is fully black.
    EXPECT_EQ(at(20, 10) == 0, c.top);
    EXPECT_EQ(at(29, 20) == 0, c.right);
    EXPECT_EQ(at(20, 29) == 0, c.bottom);
    EXPECT_EQ(at(10, 20) == 0, c.left);
    EXPECT_EQ(at(20, 20), kBackground);
  }
  // Next to an open side the drawn sides run to the rectangle's edge.
  fill_drawable(pixmap, kBackground);
  {
    TwCairo cr(pixmap);
    TwDrawRoundRectangle shape(&cr);
    shape.DrawUnFullRectangle(10, 10, 20, 20, 3, 3, 3, 3, TwOpen::kRight);
  }
  // Both right corners were given a radius of 3 too, yet must be solid black, since the top and
  // bottom lines run straight to column 29.
  EXPECT_EQ(at(29, 10), 0x000000u);
  EXPECT_EQ(at(29, 29), 0x000000u);
  // The blue channel is 0xff on the background and 0 under full black, so a value above 0xe0 means
  // that less than an eighth of the pixel is covered.
  EXPECT_GT(at(10, 10) & 0xff, 0xe0u);  // the closed corner is rounded: at most a trace of ink
}

TEST_F(Canvas, LinesOfOddWidthCoverOnePixelRow) {
  {
    TwCairo cr(pixmap);
    TwDrawLine line(&cr);
    // Cairo centres a stroke on its path, so a width of 1 on a whole coordinate would spread
    // half-strength over two rows. Full black in row 20 with rows 19 and 21 untouched shows the
    // shift to the pixel centre. The butt cap ends the line at x 25, making column 24 the last.
    line.DrawLine(5, 20, 25, 20, CAIRO_LINE_CAP_BUTT);
    line.DrawLine(40, 5, 40, 25, CAIRO_LINE_CAP_BUTT);
  }
  EXPECT_EQ(at(5, 20), 0u);
  EXPECT_EQ(at(24, 20), 0u);
  EXPECT_EQ(at(25, 20), kBackground);
  EXPECT_EQ(at(15, 19), kBackground);
  EXPECT_EQ(at(15, 21), kBackground);
  EXPECT_EQ(at(40, 5), 0u);
  EXPECT_EQ(at(39, 15), kBackground);
  EXPECT_EQ(at(41, 15), kBackground);
}

TEST_F(Canvas, DashedLinesHaveGaps) {
  {
    TwCairo cr(pixmap);
    TwDrawLine line(&cr);
    // The character values are the run lengths: one pixel drawn, two left out. The 30 rows hold
    // ten such periods, hence 10 dark and 20 light pixels.
    line.SetPathDash("\1\2");
    line.DrawLine(10, 5, 10, 35, CAIRO_LINE_CAP_BUTT);
  }
  int dark = 0, light = 0;
  for (int y = 5; y < 35; ++y) (at(10, y) == 0 ? dark : light)++;
  EXPECT_EQ(dark, 10);
  EXPECT_EQ(light, 20);
}

TEST_F(Canvas, LinearAndRadialShadesRunBetweenTheirStops) {
  {
    TwCairo cr(pixmap);
    TwDrawRectangle rect(&cr);
    // The blue channel grows with y over 64 rows: row 1 gives about 1.5 / 64 * 255 = 6, row 32
    // about 130 and row 62 about 249, which the limits below allow for.
    rect.SetLinearShade(0, 0, 0, 64, {{0.0, {0, 0, 0}}, {1.0, {0, 0, 255}}});
    rect.DrawRectangle(0, 0, 32, 64, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
    TwDrawCircle circle(&cr);
    // White at the centre fades to black at radius 12. Row 43 is about 11.5 from the centre,
    // leaving a value near 10, and row 46 is outside the disc.
    circle.SetRadialShade(48, 32, 0, 48, 32, 12, {{0.0, {255, 255, 255}}, {1.0, {0, 0, 0}}});
    circle.DrawCircle(48, 32, 12, 0, 2 * M_PI, TwMode::kFill);
  }
  const unsigned top = at(10, 1) & 0xff, middle = at(10, 32) & 0xff, bottom = at(10, 62) & 0xff;
  EXPECT_LT(top, 10u);
  EXPECT_NEAR(middle, 128, 8);
  EXPECT_GT(bottom, 245u);
  EXPECT_EQ(at(10, 1) >> 8, 0u);  // no red or green
  const unsigned centre = at(48, 32) & 0xff, rim = at(48, 43) & 0xff;
  EXPECT_GT(centre, 230u);
  EXPECT_LT(rim, 40u);
  EXPECT_EQ(at(48, 46), kBackground);
}

TEST_F(Canvas, CirclesAndTrianglesFillTheirShape) {
  {
    TwCairo cr(pixmap);
    TwDrawCircle circle(&cr);
    circle.DrawCircle(16, 16, 6, 0, 2 * M_PI, TwMode::kFill);
    circle.SetPathRgb(255, 255, 255);
    circle.DrawCircle(16, 16, 6, 0, 2 * M_PI, TwMode::kStroke);
    TwDrawTriangle triangle(&cr, {1.0, {0, 0, 255}, 1.0, nullptr});
    triangle.DrawTriangle(40, 10, 60, 10, 50, 20, TwMode::kFill);
  }
  EXPECT_EQ(at(16, 16), 0u);
  EXPECT_EQ(at(16, 10), 0xffffffu);  // the outline's top pixel, inside the disc
  EXPECT_EQ(at(16, 8), kBackground);
  EXPECT_EQ(at(10, 10), kBackground);
  EXPECT_EQ(at(50, 12), 0x0000ffu);
  // This pixel is within the triangle's bounding box but left of its slanted side, which has
  // reached x 48 at y 18.
  EXPECT_EQ(at(41, 18), kBackground);
}

TEST_F(Canvas, TextIsDrawnAndEllipsizedInsideItsBox) {
  const GdkRectangle button{4, 4, 40, 20};
  {
    TwCairo cr(pixmap);
    TwCairoFont font(&cr);
    font.SetText("A very long label indeed that spills", "Sans 10px");
    font.DrawEllipsizeFontEx(&button, 10, 6);
  }
  int inked = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Partly covered edge pixels count as ink as well, so even faint smoothing outside columns 4
      // to 43 or rows 4 to 23 fails.
      const bool ink = at(x, y) != kBackground;
      inked += ink;
      if (ink) {
        EXPECT_GE(x, 4);
        EXPECT_LT(x, 44);
        EXPECT_GE(y, 4);
        EXPECT_LT(y, 24);
      }
    }
  // Without a minimum of ink, a text that was not drawn at all would pass the checks above.
  EXPECT_GT(inked, 20);
}

// A text laid out in a family at a pixel size in a label's context has the
// size and the pixels of Pango's own layout of it in that face, drawn from
// the same place: a line in one face that the text object shapes itself as
// much as any other text (other scripts, text read from the right, faces
// that fall back to others), which Pango lays out. The label's own font, a
// bold one here, does not reach the face.
TEST(TextObject, ALineHasThePixelsAndTheSizeOfPangosLayoutOfIt) {
  const char* texts[] = {"Pill",
                         "OK",
                         "Save & Quit",
                         "fi fl ffi AV To Wa",
                         "\u00dcn\u00efc\u00f6d\u00e9 \u00e0\u00e7",
                         "x\u0301y",
                         "  spaced  ",
                         "123 456",
                         "\u041f\u0440\u0438\u0432\u0435\u0442",
                         "\u0645\u0631\u062d\u0628\u0627",
                         "\u65e5\u672c\u8a9e",
                         "Latin \u0438 \u043a\u0438\u0440",
                         "a\tb"};
  GtkWidget* window = new_window();
  GtkWidget* label = gtk_label_new("label");
  gtk_container_add(GTK_CONTAINER(window), label);
  PangoFontDescription* bold = pango_font_description_from_string("Sans Bold 9");
  gtk_widget_modify_font(label, bold);
  pango_font_description_free(bold);
  // The context belongs to the label, so it is not released here and the window must outlive the
  // loop.
  PangoContext* context = gtk_widget_get_pango_context(label);
  constexpr int kWidth = 260, kHeight = 40;
  for (const char* text : texts)
    for (int size : {9, 11, 14, 17, 21, -1}) {  // -1: no size, the label's own
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(size) + "px");
      GdkPixmap* ours = new_pixmap(window, kWidth, kHeight, 0xffffff);
      GdkPixmap* pangos = new_pixmap(window, kWidth, kHeight, 0xffffff);
      int width = 0, height = 0;
      {
        TwCairo cr(ours);
        TwCairoFont font(&cr, {1.0, {20, 40, 60}, 1.0, nullptr});
        font.SetText(text, "Arial", size, context);
        font.GetPixelSize(&width, &height);
        font.DrawEllipsizeFontEx(nullptr, 7, 5);
      }
      PangoLayout* layout = pango_layout_new(context);
      PangoFontDescription* face = pango_font_description_from_string("Arial Normal");
      // Pango counts in units of 1 / PANGO_SCALE, so 14 pixels become 14 * 1024 = 14336. For -1
      // the size stays unset and is taken from the context.
      if (size >= 0) pango_font_description_set_absolute_size(face, size * double(PANGO_SCALE));
      pango_layout_set_font_description(layout, face);
      pango_font_description_free(face);
      pango_layout_set_single_paragraph_mode(layout, TRUE);
      pango_layout_set_text(layout, text, -1);
      int pango_width = 0, pango_height = 0;
      pango_layout_get_pixel_size(layout, &pango_width, &pango_height);
      cairo_t* cr = gdk_cairo_create(pangos);
      cairo_set_source_rgb(cr, 20 / 255.0, 40 / 255.0, 60 / 255.0);
      cairo_move_to(cr, 7, 5);
      pango_cairo_show_layout(cr, layout);
      cairo_destroy(cr);
      g_object_unref(layout);
      EXPECT_EQ(width, pango_width);
      EXPECT_EQ(height, pango_height);
      // Each pixmap read back from the X server once.
      GdkImage* ours_image = gdk_drawable_get_image(ours, 0, 0, kWidth, kHeight);
      GdkImage* pangos_image = gdk_drawable_get_image(pangos, 0, 0, kWidth, kHeight);
      int differing = 0, inked = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const guint32 pixel = gdk_image_get_pixel(ours_image, x, y);
          differing += pixel != gdk_image_get_pixel(pangos_image, x, y);
          // The mask keeps the 24 colour bits. Counting ink guards against two blank pixmaps
          // passing as equal.
          inked += (pixel & 0xffffffu) != 0xffffffu;
        }
      g_object_unref(ours_image);
      g_object_unref(pangos_image);
      EXPECT_EQ(differing, 0);
      EXPECT_GT(inked, 10);
      if (HasFailure()) {
        save_png(ours, kWidth, kHeight, "text_object_line.png");
        save_png(pangos, kWidth, kHeight, "text_object_pango.png");
      }
      g_object_unref(ours);
      g_object_unref(pangos);
    }
  gtk_widget_destroy(window);
}

TEST_F(Canvas, NothingIsDrawnWithoutAreaOrWithoutADrawable) {
  {
    TwCairo cr(pixmap);
    TwDrawRoundRectangle shape(&cr);
    // Zero width, negative width, negative height and negative radius are each tried once, across
    // fill, stroke and open outline.
    shape.DrawRoundRectangle(5, 5, 0, 10, 2, 2, 2, 2, TwMode::kFill);
    shape.DrawRoundRectangle(5, 5, -4, 10, 2, 2, 2, 2, TwMode::kStroke);
    shape.DrawUnFullRectangle(5, 5, 10, -1, 2, 2, 2, 2, TwOpen::kLeft);
    TwDrawCircle circle(&cr);
    circle.DrawCircle(20, 20, -2, 0, 2 * M_PI, TwMode::kFill);
  }
  {
    TwCairo none(nullptr);
    TwDrawRectangle rect(&none);
    rect.SetLinearShade(0, 0, 1, 1, {{0, {1, 2, 3}}, {1, {4, 5, 6}}});
    rect.DrawRectangle(0, 0, 10, 10, TwMode::kFill, CAIRO_LINE_JOIN_MITER);
  }
  // Every third row and column is enough, as anything painted at least 3 by 3 pixels in size
  // contains a sampled point.
  for (int y = 0; y < 64; y += 3)
    for (int x = 0; x < 64; x += 3) ASSERT_EQ(at(x, y), kBackground) << x << "," << y;
}

// A host may paint into a window it has already destroyed (from a destroy
// or unrealize handler): like GDK's own drawing, the layer draws nothing
// there and says nothing.
TEST_F(Canvas, ADestroyedWindowGetsNoContextAndNoMessage) {
  GtkWidget* doomed = new_window();
  // The reference is taken before the destroy, which drops the widget's own, so that the GdkWindow
  // object stays valid memory until the unref at the end.
  GdkWindow* gone = GDK_WINDOW(g_object_ref(doomed->window));
  gtk_widget_destroy(doomed);
  // Capturing starts after the destroy, so only messages from the drawing count.
  LogCapture log;
  {
    TwCairo cr(gone);
    TwDrawRoundRectangle shape(&cr);
    shape.SetLinearShade(0, 0, 0, 10, {{0, {1, 2, 3}}, {1, {4, 5, 6}}});
    shape.DrawRoundRectangle(0, 0, 10, 10, 2, 2, 2, 2, TwMode::kFill);
  }
  // The streamed part is evaluated only when the check fails, so messages()[0] is not reached with
  // an empty list.
  EXPECT_TRUE(log.messages().empty()) << log.messages()[0];
  g_object_unref(gone);
}

}  // namespace
