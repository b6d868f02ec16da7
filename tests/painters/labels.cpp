// SPDX-License-Identifier: LGPL-2.1-or-later
// The text painters: plain labels in pixels (they draw with GDK), the
// coloured buttons' markup read back from the layout, and the pill labels'
// font and position through the recording drawing layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "paint/palette.h"
#include "painter_test.h"
#include "trace.h"

namespace {

// Colours are packed as 0xrrggbb, the form colour_of() returns and ink() builds from the pixels,
// so they can be compared directly.
constexpr unsigned kWhite = 0xffffff;
// ink() reads an area of this size from the top left corner, so a drawable passed to it must be at
// least as large.
constexpr int kPixmapWidth = 160, kPixmapHeight = 60;

// GDK colours have 16 bits a channel and the pixels 8, so only the high byte is kept: 0xc8c8 gives
// 0xc8.
unsigned colour_of(const GdkColor& c) {
  return (unsigned(c.red >> 8) << 16) | (unsigned(c.green >> 8) << 8) | unsigned(c.blue >> 8);
}

// The sum of the three channel differences: 0 for equal colours, 765 from black to white, and 3 *
// (255 - 34) = 663 from 0x222222 to white. The channels become int before the subtraction, as
// unsigned values would wrap below zero.
int distance(unsigned a, unsigned b) {
  int total = 0;
  for (int shift : {16, 8, 0}) total += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
  return total;
}

// What was drawn over a background: the number of changed pixels in the
// columns [from, to), and the changed pixel farthest from the background,
// which for large text is a fully covered one, the text's own colour.
struct Ink {
  int count = 0;
  // Stays 0 when nothing changed, which reads the same as black, so it means something only when
  // count is above 0.
  unsigned strongest = 0;
};
Ink ink(GdkDrawable* drawable, unsigned background, int from = 0, int to = kPixmapWidth) {
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(nullptr, drawable, nullptr, 0, 0, 0, 0, kPixmapWidth, kPixmapHeight);
  Ink out;
  int best = 0;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < kPixmapHeight; ++y)
    for (int x = from; x < to; ++x) {
      // Rows may be padded and a pixel may carry an alpha byte, so the address comes from the row
      // stride and the channel count, not from the width.
      const guchar* p = pixels + y * stride + x * channels;
      const unsigned value = (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
      const int d = distance(value, background);
      if (d == 0) continue;
      ++out.count;
      // Antialiased edge pixels lie between the background and the text colour, so the largest
      // distance picks out the solid inside of a stroke. On a tie the first pixel stays.
      if (d > best) best = d, out.strongest = value;
    }
  g_object_unref(pixbuf);
  return out;
}

struct LabelPainters : ::testing::Test {
  void SetUp() override {
    toplevel = new_window(kPixmapWidth, kPixmapHeight);
    pixmap = new_pixmap(toplevel, kPixmapWidth, kPixmapHeight, kWhite);
    // The style's own text colours, which the plain painters must ignore
    // except for the insensitive one.
    style = gtk_style_copy(gtk_widget_get_style(toplevel));
    for (int s = 0; s < 5; ++s) gdk_color_parse("#ff0000", &style->text[s]);
    gdk_color_parse("#0a64c8", &style->text[GTK_STATE_INSENSITIVE]);
    // Attaching makes the GCs from the style's colours, so the colours must be set before it. It
    // may return another style than the one it was given, so the result has to be kept.
    style = gtk_style_attach(style, toplevel->window);
    layout = big_layout("WWW");
    name_pointer(pixmap, "win");
    // Drops what the setting up may have recorded, so that a test starts from an empty trace.
    take_trace();
  }
  void TearDown() override {
    g_object_unref(layout);
    // Pairs with the attach in SetUp() and gives the GCs back, so it has to come before the last
    // reference goes.
    gtk_style_detach(style);
    g_object_unref(style);
    g_object_unref(pixmap);
    gtk_widget_destroy(toplevel);
    forget_pointer_names();
  }
  // Bold text large enough to have fully covered pixels.
  PangoLayout* big_layout(const char* text) {
    PangoLayout* out = gtk_widget_create_pango_layout(toplevel, text);
    PangoFontDescription* font = pango_font_description_from_string("Sans Bold 36px");
    pango_layout_set_font_description(out, font);
    pango_font_description_free(font);
    return out;
  }
  GtkWidget* toplevel = nullptr;
  GdkPixmap* pixmap = nullptr;
  GtkStyle* style = nullptr;
  PangoLayout* layout = nullptr;
};

// The label painters as the cases below call them: a draw_layout's
// arguments, the label aside.
using PlainPainter = void (*)(GtkStyle*, GdkWindow*, GtkStateType, gboolean, GdkRectangle*, gint, gint, PangoLayout*);
template <LabelFault (*paint)(const Part&, const LabelText&)>
void with_layout_args(GtkStyle* style, GdkWindow* window, GtkStateType state, gboolean use_text, GdkRectangle* area,
                      gint x, gint y, PangoLayout* layout) {
  EXPECT_EQ(paint(part_at(window, state, {x, y, 0, 0}), {style, use_text, area, layout}), LabelFault::kNone);
}
// A coloured button's label: the place matters only to the pills.
constexpr ButtonLabel kNoPlace{};
template <VerniskButtonLook look>
void marked_with_layout_args(GtkStyle* style, GdkWindow* window, GtkStateType state, gboolean use_text,
                             GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  EXPECT_EQ(
      paint_marked_label(look, part_at(window, state, {x, y, 0, 0}), {style, use_text, area, layout}, kNoPlace, false),
      LabelFault::kNone);
}
struct NamedPainter {
  const char* name;
  PlainPainter paint;
};
const NamedPainter kPlainPainters[] = {{"check", with_layout_args<paint_check_label>},
                                       {"plain", with_layout_args<paint_plain_label>}};

TEST_F(LabelPainters, PlainLabelsAreDarkGreyOrTheStylesInsensitiveTextColour) {
  const unsigned insensitive = colour_of(style->text[GTK_STATE_INSENSITIVE]);
  for (const NamedPainter& p : kPlainPainters)
    for (int state = 0; state < 5; ++state)
      for (gboolean use_text : {0, 1}) {
        SCOPED_TRACE(fmt("%s state %d use_text %d", p.name, state, use_text));
        fill_drawable(pixmap, kWhite);
        p.paint(style, pixmap, GtkStateType(state), use_text, nullptr, 4, 4, layout);
        const Ink drawn = ink(pixmap, kWhite);
        EXPECT_GT(drawn.count, 200);
        // The style's other text colours were made red in SetUp(), so dark grey cannot have come
        // from the style. Insensitive must give the text colour, not the foreground, with use_text
        // off as well.
        EXPECT_EQ(drawn.strongest, state == GTK_STATE_INSENSITIVE ? insensitive : 0x222222u);
      }
}

TEST_F(LabelPainters, PlainLabelsAreClippedToTheAreaAndTheSharedGcIsLeftUnclipped) {
  // Columns 0 to 79. The big text starts at 4 and reaches past column 80, as the unclipped call
  // below shows, so the empty right half is the clip's doing.
  GdkRectangle left_half{0, 0, kPixmapWidth / 2, kPixmapHeight};
  for (const NamedPainter& p : kPlainPainters)
    for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_INSENSITIVE})
      for (gboolean use_text : {0, 1}) {
        SCOPED_TRACE(fmt("%s state %d use_text %d", p.name, state, use_text));
        fill_drawable(pixmap, kWhite);
        p.paint(style, pixmap, state, use_text, &left_half, 4, 4, layout);
        EXPECT_GT(ink(pixmap, kWhite, 0, kPixmapWidth / 2).count, 100);
        EXPECT_EQ(ink(pixmap, kWhite, kPixmapWidth / 2).count, 0);
        // The style's GCs are shared with every widget: no clip may stay on
        // them, neither for the next label nor for anything else drawn with
        // the same GC.
        fill_drawable(pixmap, kWhite);
        p.paint(style, pixmap, state, use_text, nullptr, 4, 4, layout);
        EXPECT_GT(ink(pixmap, kWhite, kPixmapWidth / 2).count, 100);
        for (GdkGC* gc : {style->fg_gc[state], style->text_gc[state]}) {
          fill_drawable(pixmap, kWhite);
          // The square lies in the right half, outside the area used above, so a clip left on the
          // GC would keep it white. The pixel read is one inside the square's edge.
          gdk_draw_rectangle(pixmap, gc, TRUE, 150, 50, 4, 4);
          EXPECT_NE(pixel_at(pixmap, 151, 51), kWhite);
        }
      }
}

TEST_F(LabelPainters, PlainTextReachesPixelsThroughTheTextObjectOnAWindowAndThroughGdkElsewhere) {
  name_pointer(toplevel->window, "window");
  name_pointer(style->text_gc[GTK_STATE_NORMAL], "text_gc");
  name_pointer(style->text_gc[GTK_STATE_INSENSITIVE], "insensitive_gc");
  GdkRectangle area{1, 2, 30, 40};
  paint_plain_label(part_at(toplevel->window, GTK_STATE_NORMAL, {4, 5, 0, 0}), {style, TRUE, &area, layout});
  EXPECT_EQ(take_trace(),
            (std::vector<std::string>{"TwCairo(window)", "TwCairoFont(1,0,0,0,1,-)",
                                      "DrawLayout(4,5,1,2,30,40,8704,8704,8704)", "~TwCairoFont", "~TwCairo"}));
  // A pixmap has no context of the window's clip to spare: GDK draws it,
  // in the dark grey, or in the GC's own colour when insensitive.
  paint_plain_label(part_at(pixmap, GTK_STATE_NORMAL, {4, 5, 0, 0}), {style, TRUE, &area, layout});
  paint_plain_label(part_at(pixmap, GTK_STATE_INSENSITIVE, {4, 5, 0, 0}), {style, TRUE, nullptr, layout});
  EXPECT_EQ(take_trace(), (std::vector<std::string>{"DrawLayoutGdk(win,text_gc,4,5,1,2,30,40,8704,8704,8704)",
                                                    "DrawLayoutGdk(win,insensitive_gc,4,5,-,-)"}));
}

// Other labels keep the style's own colour: its text colour or its
// foreground, by use_text, as GDK would take it from the GC; insensitive,
// over GDK's white relief.
TEST_F(LabelPainters, OtherLabelsReachPixelsThroughTheTextObjectInTheirGcsColour) {
  name_pointer(toplevel->window, "window");
  GdkRectangle area{1, 2, 30, 40};
  paint_label(part_at(toplevel->window, GTK_STATE_NORMAL, {4, 5, 0, 0}), {style, TRUE, &area, layout});
  paint_label(part_at(toplevel->window, GTK_STATE_PRELIGHT, {6, 7, 0, 0}), {style, FALSE, nullptr, layout});
  paint_label(part_at(toplevel->window, GTK_STATE_INSENSITIVE, {8, 9, 0, 0}), {style, FALSE, nullptr, layout});
  // A channel as the window's visual keeps it: 8 bits, queried back as 16.
  const auto channel = [](guint16 c) { return (c >> 8) * 257; };
  const GdkColor& fg = style->fg[GTK_STATE_PRELIGHT];
  const GdkColor& insensitive = style->fg[GTK_STATE_INSENSITIVE];
  EXPECT_EQ(take_trace(), (std::vector<std::string>{
                              "TwCairo(window)", "TwCairoFont(1,0,0,0,1,-)", "DrawLayout(4,5,1,2,30,40,65535,0,0)",
                              "~TwCairoFont", "~TwCairo", "TwCairo(window)", "TwCairoFont(1,0,0,0,1,-)",
                              fmt("DrawLayout(6,7,-,%d,%d,%d)", channel(fg.red), channel(fg.green), channel(fg.blue)),
                              "~TwCairoFont", "~TwCairo", "TwCairo(window)", "TwCairoFont(1,0,0,0,1,-)",
                              fmt("DrawLayout(8,9,-,%d,%d,%d,emboss 65535,65535,65535)", channel(insensitive.red),
                                  channel(insensitive.green), channel(insensitive.blue)),
                              "~TwCairoFont", "~TwCairo"}));
}

TEST_F(LabelPainters, BadArgumentsAreReportedAndNothingIsDrawn) {
  GtkStyle* not_a_style = reinterpret_cast<GtkStyle*>(layout);
  const struct {
    const char* name;
    std::function<LabelFault()> call;
    LabelFault fault;
  } cases[] = {
      {"check, NULL style",
       [&] {
         return paint_check_label(part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                  LabelText{nullptr, FALSE, nullptr, layout});
       },
       LabelFault::kCheckLabelStyle},
      {"check, not a style",
       [&] {
         return paint_check_label(part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                  LabelText{not_a_style, FALSE, nullptr, layout});
       },
       LabelFault::kCheckLabelStyle},
      {"check, NULL window",
       [&] {
         return paint_check_label(part_at(nullptr, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                  LabelText{style, FALSE, nullptr, layout});
       },
       LabelFault::kCheckLabelWindow},
      {"plain, NULL style",
       [&] {
         return paint_plain_label(part_at(pixmap, GTK_STATE_ACTIVE, {0, 0, 0, 0}),
                                  LabelText{nullptr, TRUE, nullptr, layout});
       },
       LabelFault::kPlainLabelStyle},
      {"plain, not a style",
       [&] {
         return paint_plain_label(part_at(pixmap, GTK_STATE_ACTIVE, {0, 0, 0, 0}),
                                  LabelText{not_a_style, TRUE, nullptr, layout});
       },
       LabelFault::kPlainLabelStyle},
      {"plain, NULL window",
       [&] {
         return paint_plain_label(part_at(nullptr, GTK_STATE_ACTIVE, {0, 0, 0, 0}),
                                  LabelText{style, TRUE, nullptr, layout});
       },
       LabelFault::kPlainLabelWindow},
      {"markup, NULL style",
       [&] {
         return paint_markup_label(part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                   LabelText{nullptr, FALSE, nullptr, layout},
                                   LabelMarkup{{0x72, 0x43, 0x01}, "Arial bold 12px"}, true);
       },
       LabelFault::kMarkupLabelStyle},
      {"markup, not a style",
       [&] {
         return paint_markup_label(part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                   LabelText{not_a_style, FALSE, nullptr, layout},
                                   LabelMarkup{{0x72, 0x43, 0x01}, "Arial bold 12px"}, true);
       },
       LabelFault::kMarkupLabelStyle},
      {"tsr label, NULL style: its markup painter logs",
       [&] {
         return paint_marked_label(VERNISK_LOOK_ORANGE, part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}),
                                   LabelText{nullptr, FALSE, nullptr, layout}, kNoPlace, false);
       },
       LabelFault::kMarkupLabelStyle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    fill_drawable(pixmap, kWhite);
    EXPECT_EQ(c.call(), c.fault);
    // The draw method says it; the painter itself is silent.
    EXPECT_TRUE(log.messages().empty()) << log.messages().front();
    EXPECT_EQ(ink(pixmap, kWhite).count, 0);
    EXPECT_EQ(layout_summary(layout), "WWW");
  }
}

// The markup a coloured button's label asks for, by look and state; the
// draw method sets it on the layout (dispatch/effects.cpp).
TEST_F(LabelPainters, ColouredButtonLabelsAskForTheirColourAndFontByState) {
  const struct {
    const char* name;
    VerniskButtonLook look;
    const char* colours[5];  // by state; NULL: the layout stays as it was
  } looks[] = {
      {"green", VERNISK_LOOK_GREEN, {"1b5d07", "1b5d07", "1b5d07", nullptr, "b7b7b7"}},
      {"grey", VERNISK_LOOK_GREY, {"363636", "363636", "000000", nullptr, "b7b7b7"}},
      {"orange", VERNISK_LOOK_ORANGE, {"724301", "5b3501", "4c2d01", nullptr, "b7b7b7"}},
  };
  for (const auto& l : looks)
    for (int state = 0; state < 5; ++state) {
      SCOPED_TRACE(fmt("%s state %d", l.name, state));
      const LabelMarkup markup = marked_label_markup(l.look, part_at(pixmap, GtkStateType(state), {2, 2, 0, 0}),
                                                     {style, FALSE, nullptr, layout});
      if (l.colours[state] == nullptr) {
        EXPECT_EQ(markup.font, nullptr);
        continue;
      }
      ASSERT_NE(markup.font, nullptr);
      EXPECT_STREQ(markup.font, "Arial bold 12px");
      EXPECT_STREQ(hex_of(markup.colour).digits, l.colours[state]);
    }
  // None for the pills, a label without text, a call the markup painter
  // refuses and a state outside GTK's five.
  const Part normal = part_at(pixmap, GTK_STATE_NORMAL, {2, 2, 0, 0});
  EXPECT_EQ(marked_label_markup(VERNISK_LOOK_ROUND_BLUE, normal, {style, FALSE, nullptr, layout}).font, nullptr);
  EXPECT_EQ(marked_label_markup(VERNISK_LOOK_GREEN, normal, {style, FALSE, nullptr, nullptr}).font, nullptr);
  EXPECT_EQ(marked_label_markup(VERNISK_LOOK_GREEN, normal, {nullptr, FALSE, nullptr, layout}).font, nullptr);
  EXPECT_EQ(marked_label_markup(VERNISK_LOOK_GREEN, part_at(pixmap, GtkStateType(7), {2, 2, 0, 0}),
                                {style, FALSE, nullptr, layout})
                .font,
            nullptr);
}

// On a window a label whose layout shows its markup is drawn by the text
// object in the markup's colour; elsewhere, or where the layout does not
// show it, GDK draws the layout as it stands.
TEST_F(LabelPainters, ColouredButtonLabelsReachPixelsInTheirMarkupsColour) {
  name_pointer(toplevel->window, "window");
  name_pointer(style->fg_gc[GTK_STATE_NORMAL], "fg_gc");
  const LabelMarkup orange{{0x72, 0x43, 0x01}, "Arial bold 12px"};
  const Part on_window = part_at(toplevel->window, GTK_STATE_NORMAL, {4, 5, 0, 0});
  EXPECT_EQ(paint_markup_label(on_window, {style, FALSE, nullptr, layout}, orange, true), LabelFault::kNone);
  EXPECT_EQ(take_trace(), (std::vector<std::string>{"TwCairo(window)", "TwCairoFont(1,0,0,0,1,-)",
                                                    "DrawLayout(4,5,-,29298,17219,257)", "~TwCairoFont", "~TwCairo"}));
  paint_markup_label(on_window, {style, FALSE, nullptr, layout}, orange, false);
  paint_markup_label(part_at(pixmap, GTK_STATE_NORMAL, {4, 5, 0, 0}), {style, FALSE, nullptr, layout}, orange, true);
  EXPECT_EQ(take_trace(),
            (std::vector<std::string>{"DrawLayoutGdk(window,fg_gc,4,5,-,-)", "DrawLayoutGdk(win,fg_gc,4,5,-,-)"}));
}

TEST_F(LabelPainters, MarkupLabelsDrawWithATemporaryGcWhenTheStyleHasNone) {
  GtkStyle* detached = gtk_style_new();
  ASSERT_EQ(detached->fg_gc[GTK_STATE_NORMAL], nullptr);
  LogCapture log;
  for (gboolean use_text : {0, 1}) {
    fill_drawable(pixmap, kWhite);
    paint_marked_label(VERNISK_LOOK_GREEN, part_at(pixmap, GTK_STATE_NORMAL, {2, 2, 0, 0}),
                       LabelText{detached, use_text, nullptr, layout}, kNoPlace, false);
    EXPECT_GT(ink(pixmap, kWhite).count, 20);
  }
  EXPECT_TRUE(log.messages().empty());
  g_object_unref(detached);
}

// ---- Pill labels, through the recording drawing layer.

// A pill's label of the given height, in its 120 x 30 button at (10, 20).
ButtonLabel pill_label(int label_height) { return {{14, 24, 112, label_height}, {10, 20, 120, 30}}; }

// The size the toolkit gives text in a font description, measured as plain
// text (no markup involved).
void measure(const char* text, const char* font, int* width, int* height) {
  GtkWidget* scratch = gtk_label_new(nullptr);
  g_object_ref_sink(scratch);
  PangoLayout* layout = gtk_widget_create_pango_layout(scratch, text);
  PangoFontDescription* desc = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_get_pixel_size(layout, width, height);
  g_object_unref(layout);
  g_object_unref(scratch);
}

std::vector<std::string> pill_trace(const Rgb& c, const char* text, int x, int y, const char* font) {
  return {"TwCairo(win)",
          fmt("TwCairoFont(1,%d,%d,%d,1,-)", c.red, c.green, c.blue),
          fmt("SetText(\"%s\",\"%s\")", text, font),
          fmt("DrawEllipsizeFontEx(10,20,120,30,%d,%d,0,0,-1)", x, y),
          "~TwCairoFont",
          "~TwCairo"};
}

TEST_F(LabelPainters, PillLabelsAreCentredInTheButtonInArialSizedFromTheLabelHeight) {
  const struct {
    int height;
    const char* font;
    const char* text;
  } cases[] = {
      {16, "Arial 11px", "OK"},
      {20, "Arial 14px", "Cancel"},
      {21, "Arial 14px", "Save & Quit"},  // an ampersand is measured and centred like any text
      {30, "Arial 21px", "a<b>c</b>"},    // no markup from the label's text
      {30, "Arial 21px", "A very long label that is far wider than its button"},
  };
  LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PangoLayout* label_layout = big_layout(c.text);
    int width = 0, height = 0;
    measure(c.text, c.font, &width, &height);
    ASSERT_GT(width, 0);
    // Centred in the 120 x 30 button at (10, 20), whatever the call's x, y.
    const int x = 120 / 2 + 10 - width / 2, y = 30 / 2 + 20 - height / 2;
    paint_marked_label(VERNISK_LOOK_ROUND_BLUE, part_at(pixmap, GTK_STATE_NORMAL, {99, 98, 0, 0}),
                       LabelText{style, FALSE, nullptr, label_layout}, pill_label(c.height), false);
    EXPECT_EQ(take_trace(), pill_trace({244, 247, 249}, c.text, x, y, c.font));
    g_object_unref(label_layout);
  }
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(LabelPainters, PillLabelColoursByState) {
  const struct {
    const char* name;
    VerniskButtonLook look;
    Rgb colours[5];
  } painters[] = {
      {"grey", VERNISK_LOOK_ROUND_GREY, {{48, 48, 48}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {111, 111, 111}}},
      {"blue",
       VERNISK_LOOK_ROUND_BLUE,
       {{244, 247, 249}, {243, 246, 249}, {244, 248, 250}, {0, 0, 0}, {247, 247, 247}}},
  };
  int width = 0, height = 0;
  measure("Go", "Arial 11px", &width, &height);
  PangoLayout* label_layout = big_layout("Go");
  for (const auto& p : painters)
    for (int state = 0; state < 5; ++state) {
      SCOPED_TRACE(fmt("%s state %d", p.name, state));
      paint_marked_label(p.look, part_at(pixmap, GtkStateType(state), {0, 0, 0, 0}),
                         {style, TRUE, nullptr, label_layout}, pill_label(16), false);
      EXPECT_EQ(take_trace(), pill_trace(p.colours[state], "Go", 70 - width / 2, 35 - height / 2, "Arial 11px"));
    }
  g_object_unref(label_layout);
}

TEST_F(LabelPainters, AnEllipsizedLabelWithoutTextDrawsNothing) {
  paint_ellipsized_label(part_at(pixmap, GTK_STATE_NORMAL, {0, 0, 0, 0}), nullptr, Rgb{1, 2, 3}, pill_label(16));
  EXPECT_TRUE(take_trace().empty());
}

}  // namespace
