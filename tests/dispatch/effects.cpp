// SPDX-License-Identifier: LGPL-2.1-or-later
// What a draw call does to its widget and window besides the pixels: a
// coloured button's label markup on its layout; the tooltip's shape as data,
// and the shape and inner spacing a tooltip's window gets when GTK paints it
// whole. The shape as the X server shows it in a real program is checked in
// engine/rows.cpp.
#include "draw_methods/effects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dispatch_test.h"
#include "gtk_test.h"
#include "paint/palette.h"
#include "theme_module.h"
#include "trace.h"

// Last: Xlib's macros (None, Bool) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

namespace {

using Rects = std::vector<std::vector<int>>;

Rects shape_of(gint width, gint height) {
  GdkRegion* region = build_tooltip_shape(width, height);
  Rects out;
  if (region == nullptr) return out;
  GdkRectangle* rects = nullptr;
  gint count = 0;
  gdk_region_get_rectangles(region, &rects, &count);
  for (gint i = 0; i < count; ++i) out.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
  g_free(rects);
  gdk_region_destroy(region);
  return out;
}

// The shape is the rectangle less its corner pixels; beyond what X can
// represent in 16 bits it stops, so the far corners of a huge tooltip are
// out of reach and its near ones are still cut.
TEST(TooltipShape, RectangleLessItsCornerPixelsWithinTheReachOfX) {
  const struct {
    gint width, height;
    Rects rects;
  } cases[] = {
      {100, 30, {{1, 0, 98, 1}, {0, 1, 100, 28}, {1, 29, 98, 1}}},
      {4, 4, {{1, 0, 2, 1}, {0, 1, 4, 2}, {1, 3, 2, 1}}},
      {32767, 32767, {{1, 0, 32765, 1}, {0, 1, 32767, 32765}, {1, 32766, 32765, 1}}},
      {30, 32768, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, 40000, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, 100000000, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {30, G_MAXINT, {{1, 0, 28, 1}, {0, 1, 30, 32766}}},
      {G_MAXINT, 30, {{1, 0, 32766, 1}, {0, 1, 32767, 28}, {1, 29, 32766, 1}}},
      {G_MAXINT, G_MAXINT, {{1, 0, 32766, 1}, {0, 1, 32767, 32766}}},
  };
  for (const auto& c : cases) EXPECT_EQ(shape_of(c.width, c.height), c.rects) << c.width << "x" << c.height;

  // Under 4 pixels either way there is no shape.
  for (auto size : {std::pair<gint, gint>{3, 30}, {30, 3}, {0, 0}, {-8, 30}, {30, G_MININT}})
    EXPECT_EQ(build_tooltip_shape(size.first, size.second), nullptr) << size.first << "x" << size.second;
}

struct LabelMarkupFixture : DispatchTest {
  PangoLayout* layout_of(const char* text) { return gtk_widget_create_pango_layout(toplevel, text); }
};

TEST_F(LabelMarkupFixture, TheTextIsReSetInTheMarkupsColourAndFaceEscaped) {
  const char* text = "Save & <Quit> \"now\"";
  PangoLayout* layout = layout_of(text);
  LogCapture log;
  // Twice, as on two exposes: the markup stays on the label's layout and is
  // not set again.
  for (int expose = 0; expose < 2; ++expose) {
    EXPECT_TRUE(show_label_markup(layout, {{0x72, 0x43, 0x01}, "Arial bold 12px"}));
    EXPECT_EQ(layout_summary(layout), std::string(text) + "|fg=#724301|font=Arial Bold 12px");
  }
  // No markup: the layout stays as it is.
  PangoLayout* plain = layout_of("plain");
  EXPECT_FALSE(show_label_markup(plain, {{0x72, 0x43, 0x01}, nullptr}));
  EXPECT_EQ(layout_summary(plain), "plain");
  // Bytes that are no UTF-8 are set as U+FFFD, without a message.
  PangoLayout* invalid = layout_of("ok");
  pango_layout_set_text(invalid, "a\xff", -1);
  log.take();
  EXPECT_TRUE(show_label_markup(invalid, {{0x1b, 0x5d, 0x07}, "Arial bold 12px"}));
  EXPECT_EQ(layout_summary(invalid), "a\xef\xbf\xbd|fg=#1b5d07|font=Arial Bold 12px");
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
  for (PangoLayout* l : {layout, plain, invalid}) g_object_unref(l);
}

// The label's own layout, already holding the orange colour and face but
// also an underline of its own: the markup replaces all of it, and follows
// the button's state on the same layout.
TEST_F(LabelMarkupFixture, TheMarkupFollowsTheButtonsStateOnTheSameLayout) {
  PangoLayout* layout = layout_of("Quit");
  pango_layout_set_markup(layout, "<span foreground=\"#724301\" font_desc=\"Arial bold 12px\"><u>Q</u>uit</span>", -1);
  ASSERT_EQ(layout_summary(layout), "Quit|fg=#724301|font=Arial Bold 12px|underline@0-1");
  for (Rgb colour : {Rgb{0x72, 0x43, 0x01}, Rgb{0x72, 0x43, 0x01}, Rgb{0x5b, 0x35, 0x01}, Rgb{0xb7, 0xb7, 0xb7}}) {
    EXPECT_TRUE(show_label_markup(layout, {colour, "Arial bold 12px"}));
    EXPECT_EQ(layout_summary(layout), std::string("Quit|fg=#") + hex_of(colour).digits + "|font=Arial Bold 12px");
  }
  g_object_unref(layout);
}

// Whether a layout shows the markup already is decided without building
// anything, from the face's text and the layout's attributes: the plain
// forms of a face (a family, "Bold", "Italic", a size) are read here, and a
// layout that shows one is left as it is; for any other form the markup is
// set again. Either way the face the layout ends with is the one the text
// names, whatever face it showed before: no two texts that Pango reads as two
// faces are taken for one.
TEST_F(LabelMarkupFixture, TheFaceShownIsTheOneTheTextNames) {
  const char* faces[] = {// read here
                         "Arial bold 12px", "Arial Bold 12px", "DejaVu Serif Italic 15px",
                         "Liberation  Sans BOLD oblique 9.5px", "Sans 10", "Arial 12.25px", "Arial Bold Italic 12px",
                         // left to Pango
                         "Arial Semi-Bold 12px", "Arial Condensed 12px", "Arial Normal 12px", "Arial bold bold 12px",
                         "Sans, Serif 12px", "Sans Bold,", "Cantarell 12 @wght=200", "Bold 12px", "Arial bold",
                         "Arial 1e1px", "Arial weight=700 12px", "Arial 2000000px", "Arial Italic Bold 12px", "12px",
                         ""};
  const auto font_text = [](const char* font) {
    PangoFontDescription* desc = pango_font_description_from_string(font);
    gchar* text = pango_font_description_to_string(desc);
    std::string out = text;
    g_free(text);
    pango_font_description_free(desc);
    return out;
  };
  const Rgb colour{0x1b, 0x5d, 0x07};
  LogCapture log;
  for (const char* shown : faces)
    for (const char* asked : faces) {
      SCOPED_TRACE(std::string(shown) + " shown, " + asked + " asked");
      PangoLayout* layout = layout_of("Apply");
      ASSERT_TRUE(show_label_markup(layout, {colour, shown}));
      EXPECT_TRUE(show_label_markup(layout, {colour, asked}));
      EXPECT_EQ(layout_summary(layout), "Apply|fg=#1b5d07|font=" + font_text(asked));
      g_object_unref(layout);
    }
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
}

// A popup window of the given size, as GTK makes a tooltip's.
struct TooltipWindow : DispatchTest {
  void open(int width, int height) {
    tip = own(gtk_window_new(GTK_WINDOW_POPUP));
    gtk_window_resize(GTK_WINDOW(tip), width, height);
    gtk_widget_realize(tip);
    gdk_window_resize(tip->window, width, height);
    gdk_flush();
  }
  // The window's bounding shape as the X server has it.
  Rects shape() {
    int count = 0, ordering = 0;
    XRectangle* held = XShapeGetRectangles(GDK_WINDOW_XDISPLAY(tip->window), GDK_WINDOW_XID(tip->window), ShapeBounding,
                                           &count, &ordering);
    Rects out;
    for (int i = 0; i < count; ++i) out.push_back({held[i].x, held[i].y, held[i].width, held[i].height});
    if (held != nullptr) XFree(held);
    return out;
  }
  void paint(GdkDrawable* drawable, GtkWidget* widget, gint x, gint y, gint width, gint height) {
    theme_style_class()->draw_flat_box(style, drawable, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, widget, "tooltip", x,
                                       y, width, height);
    take_trace();
  }
  GtkWidget* tip = nullptr;
};

TEST_F(TooltipWindow, PaintedWholeItIsShapedAndGetsItsInnerSpacing) {
  open(60, 20);
  LogCapture log;
  paint(tip->window, tip, 0, 0, -1, -1);
  EXPECT_EQ(shape(), (Rects{{1, 0, 58, 1}, {0, 1, 60, 18}, {1, 19, 58, 1}}));
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);
  // Again at the same size: the shape stays as it is.
  paint(tip->window, tip, 0, 0, 60, 20);
  EXPECT_EQ(shape(), (Rects{{1, 0, 58, 1}, {0, 1, 60, 18}, {1, 19, 58, 1}}));
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
}

// A tooltip-like box that a host paints inside a larger window leaves that
// window's shape and inner spacing alone.
TEST_F(TooltipWindow, ABoxInsideALargerWindowLeavesItAlone) {
  open(60, 20);
  gtk_container_set_border_width(GTK_CONTAINER(tip), 7);
  const Rects unshaped = shape();
  paint(tip->window, tip, 5, 7, 30, 10);
  EXPECT_EQ(shape(), unshaped);
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 7u);
}

// Too small for an outline: the spacing is set, the window keeps its shape.
// A widget that is no container gets no spacing; a pixmap of the window's
// depth (GTK may paint a tooltip's background into one) has no shape to cut.
// None of them says anything.
TEST_F(TooltipWindow, TooSmallOrNoContainerOrAPixmap) {
  LogCapture log;
  open(3, 30);
  const Rects unshaped = shape();
  paint(tip->window, tip, 0, 0, -1, -1);
  EXPECT_EQ(shape(), unshaped);
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(tip)), 4u);

  GtkWidget* label = own(gtk_label_new("x"));
  paint(tip->window, label, 0, 0, -1, -1);
  GdkPixmap* pixmap = gdk_pixmap_new(tip->window, 60, 20, -1);
  paint(pixmap, tip, 0, 0, -1, -1);
  g_object_unref(pixmap);
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
}

}  // namespace
