// SPDX-License-Identifier: LGPL-2.1-or-later
// The scrollbar and menu painters' exact drawing calls: the glossy slider and
// its grip, stepper boxes, troughs, the thin look of a marked scrollbar, the
// highlighted menu item and the menu frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

// The two scrollbars, and a widget of neither type (a scale), each at its
// allocation.
struct ScrollbarPainters : PainterTest {
  // Marks the fixture's three bars at once, so a test can pick any of them by row. Nothing here
  // clears the marks, so within one test cases after this call see thin bars; a standard case has
  // to come before it.
  void mark_thin() { vbar.thin = hbar.thin = scale.thin = true; }
  // The allocation supplies the scrollbar's own thickness, here its width 15. It is separate from
  // the rectangle passed to a painter, and tests change it when the two must differ.
  Bar vbar{BarOrientation::kVertical, false, {0, 0, 15, 200}};
  Bar hbar{BarOrientation::kHorizontal, false, {0, 0, 200, 15}};
  // With no orientation there is no axis to shade across, no direction for a grip and no thickness
  // to round by, which is what the cases using this bar check.
  Bar scale{BarOrientation::kNone, false, {0, 0, 200, 20}};
};

// Expected colours of a standard slider in one state, held as "r,g,b" text so they can be pasted
// straight into the expected trace. The first pair shades the left or upper half, the second pair
// the right or lower half.
struct SliderRow {
  GtkStateType state;
  const char *first_start, *first_end, *second_start, *second_end, *grip_dark, *grip_light, *border;
  // False where the state draws no grip however long the slider is; the two grip colours of such a
  // row then go unused.
  bool grip;
};
// Both orientation tests run over this table, so a changed colour needs changing here once. The
// insensitive row repeats the normal colours and differs only in its last value.
const SliderRow kSliderRows[] = {
    {GTK_STATE_NORMAL, "245,245,245", "233,233,233", "217,218,220", "192,192,196", "177,177,177", "199,199,199",
     "151,151,151", true},
    {GTK_STATE_ACTIVE, "206,237,250", "181,228,247", "111,202,240", "102,186,221", "26,64,85", "91,151,183",
     "24,89,138", true},
    {GTK_STATE_PRELIGHT, "227,244,252", "214,238,251", "169,219,246", "156,202,227", "63,132,164", "98,168,202",
     "60,127,177", true},
    // Selected has no colours of its own and looks normal; insensitive keeps
    // the NORMAL colours too and loses the grip.
    {GTK_STATE_SELECTED, "245,245,245", "233,233,233", "217,218,220", "192,192,196", "177,177,177", "199,199,199",
     "151,151,151", true},
    {GTK_STATE_INSENSITIVE, "245,245,245", "233,233,233", "217,218,220", "192,192,196", "177,177,177", "199,199,199",
     "151,151,151", false},
};

// Maps a row onto the placeholders of the slider templates. A row without a grip passes empty
// text, so neither the grip's lines nor its own SetPathWidth(1) are expected for it.
Vars slider_vars(const SliderRow& row, const std::string& grip) {
  return {{"fs", row.first_start}, {"fe", row.first_end},  {"ss", row.second_start},
          {"se", row.second_end},  {"border", row.border}, {"grip", row.grip ? grip : ""}};
}

// Builds the grip's calls as one block to stand in for {grip}: width, dark colour, three lines,
// light colour, three lines. The first three entries of at are the dark positions and the last
// three the light ones, in drawing order.
std::string grip_lines(const SliderRow& row, const char* format, const int (&at)[6]) {
  std::string out = std::string("SetPathWidth(1)\nSetPathRgb(") + row.grip_dark + ")";
  for (int i = 0; i < 6; ++i) {
    // The colour is set once for each group of three rather than for each line, so the light one
    // comes in just before the fourth position.
    if (i == 3) out += std::string("\nSetPathRgb(") + row.grip_light + ")";
    // The position fills both placeholders because the two ends of a grip line share that
    // coordinate: y for a vertical slider, x for a horizontal one. With 47 the vertical format
    // gives DrawLine(7,47,12,47,BUTT).
    out += "\n" + fmt(format, at[i], at[i]);
  }
  return out;
}

TEST_F(ScrollbarPainters, VerticalSliderShadesAcrossItsWidthWithAGripAcrossTheMiddle) {
  for (const SliderRow& row : kSliderRows) {
    SCOPED_TRACE(row.state);
    paint_scrollbar_slider(part_at(win, row.state, {2, 30, 15, 40}), vbar, BarButton::kSlider);
    // Centre y 50: dark lines at 47, 50, 53, light ones at 48, 51, 54.
    const std::string grip = grip_lines(row, "DrawLine(7,%d,12,%d,BUTT)", {47, 50, 53, 48, 51, 54});
    // For x 2 and width 15, the first fill starts two pixels in, at 4, and the second at 2 + 15/2
    // = 9. Both are 15/2 = 7 wide, so they overlap from 9 to 11, and the order of the calls
    // matters there. The pale two-pixel outline goes over the fills, then the grip, then the
    // one-pixel border over the same outline. The width is set to 1 again before the border
    // because a slider without a grip would otherwise still have 2.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "TwDrawLine(1,0,0,0,1,-)",
        "SetLinearShade(4,30,9,30;0:{fs};1:{fe})",
        "DrawRoundRectangle(4,30,7,40,0,0,0,0,0)",
        "SetLinearShade(9,30,15,30;0:{ss}@0.9;1:{se})",
        "DrawRoundRectangle(9,30,7,40,0,0,0,0,0)",
        "SetPathWidth(2)",
        "SetLinearShade(2,30,17,30;0:245,245,245;0.9:207,207,209)",
        "DrawRoundRectangle(2,30,15,40,2,2,2,2,1)",
        "{grip}",
        "SetPathWidth(1)",
        "SetPathRgb({border})",
        "DrawRoundRectangle(2,30,15,40,2,2,2,2,1)",
        "~TwDrawLine",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, slider_vars(row, grip)));
  }
}

// The vertical case with x and y exchanged: the rectangle, the shade's ends and the grip lines are
// mirrored while the colours and the order of calls stay the same. A change to one orientation's
// geometry should show up as a difference between these two templates.
TEST_F(ScrollbarPainters, HorizontalSliderShadesAcrossItsHeightWithAGripAcrossTheMiddle) {
  for (const SliderRow& row : kSliderRows) {
    SCOPED_TRACE(row.state);
    paint_scrollbar_slider(part_at(win, row.state, {30, 2, 40, 15}), hbar, BarButton::kSlider);
    const std::string grip = grip_lines(row, "DrawLine(%d,7,%d,12,BUTT)", {47, 50, 53, 48, 51, 54});
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "TwDrawLine(1,0,0,0,1,-)",
        "SetLinearShade(30,4,30,9;0:{fs};1:{fe})",
        "DrawRoundRectangle(30,4,40,7,0,0,0,0,0)",
        "SetLinearShade(30,9,30,15;0:{ss}@0.9;1:{se})",
        "DrawRoundRectangle(30,9,40,7,0,0,0,0,0)",
        "SetPathWidth(2)",
        "SetLinearShade(30,2,30,17;0:245,245,245;0.9:207,207,209)",
        "DrawRoundRectangle(30,2,40,15,2,2,2,2,1)",
        "{grip}",
        "SetPathWidth(1)",
        "SetPathRgb({border})",
        "DrawRoundRectangle(30,2,40,15,2,2,2,2,1)",
        "~TwDrawLine",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, slider_vars(row, grip)));
  }
}

// The limit is strict: a length of 15 gives no grip and 16 gives all six lines. The 40 by 15
// vertical and 15 by 40 horizontal sliders show that a large thickness does not make up for a
// short length.
TEST_F(ScrollbarPainters, GripNeedsALengthOverFifteenAlongTheScrollbar) {
  struct Row {
    bool vertical;
    int width, height;
    size_t lines;
  };
  const Row rows[] = {
      {true, 15, 15, 0},  {true, 15, 16, 6},  {true, 40, 15, 0},  // a vertical slider measures its height
      {false, 15, 15, 0}, {false, 16, 15, 6}, {false, 15, 40, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt("%s %dx%d", row.vertical ? "vertical" : "horizontal", row.width, row.height));
    // The normal state is used because it has a grip, so a count of zero can only come from the
    // size.
    paint_scrollbar_slider(part_at(win, GTK_STATE_NORMAL, {0, 0, row.width, row.height}), row.vertical ? vbar : hbar,
                           BarButton::kSlider);
    const std::vector<std::string> lines = take_trace();
    // Counts only entries that begin with DrawLine(. The making and ending of the line object also
    // contain that name, but after a prefix, so a plain substring search would count them too.
    EXPECT_EQ(static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                [](const std::string& l) { return l.rfind("DrawLine(", 0) == 0; })),
              row.lines);
  }
}

// Prelight at 40 pixels long would give a slider its grip, so the missing lines here are due to
// the stepper button alone.
TEST_F(ScrollbarPainters, StepperBoxGetsTheSliderLookWithoutAGrip) {
  {
    paint_scrollbar_slider(part_at(win, GTK_STATE_PRELIGHT, {0, 0, 15, 40}), vbar, BarButton::kStepper);
    EXPECT_EQ(traced(),
              "TwCairo(win)\n"
              "TwDrawRoundRectangle(1,0,0,0,1,-)\n"
              "TwDrawLine(1,0,0,0,1,-)\n"
              "SetLinearShade(2,0,7,0;0:227,244,252;1:214,238,251)\n"
              "DrawRoundRectangle(2,0,7,40,0,0,0,0,0)\n"
              "SetLinearShade(7,0,13,0;0:169,219,246@0.9;1:156,202,227)\n"
              "DrawRoundRectangle(7,0,7,40,0,0,0,0,0)\n"
              "SetPathWidth(2)\n"
              "SetLinearShade(0,0,15,0;0:245,245,245;0.9:207,207,209)\n"
              "DrawRoundRectangle(0,0,15,40,2,2,2,2,1)\n"
              "SetPathWidth(1)\n"
              "SetPathRgb(60,127,177)\n"
              "DrawRoundRectangle(0,0,15,40,2,2,2,2,1)\n"
              "~TwDrawLine\n"
              "~TwDrawRoundRectangle\n"
              "~TwCairo\n");
  }
}

// Without an orientation both half fills, the pale outline and the grip are left out, though the
// active state has colours for them. Only the border in that state's colour remains, around the
// call's whole rectangle.
TEST_F(ScrollbarPainters, SliderOnAWidgetThatIsNoScrollbarGetsTheBorderAlone) {
  paint_scrollbar_slider(part_at(win, GTK_STATE_ACTIVE, {3, 4, 30, 12}), scale, BarButton::kSlider);
  EXPECT_EQ(traced(),
            "TwCairo(win)\n"
            "TwDrawRoundRectangle(1,0,0,0,1,-)\n"
            "TwDrawLine(1,0,0,0,1,-)\n"
            "SetPathWidth(1)\n"
            "SetPathRgb(24,89,138)\n"
            "DrawRoundRectangle(3,4,30,12,2,2,2,2,1)\n"
            "~TwDrawLine\n"
            "~TwDrawRoundRectangle\n"
            "~TwCairo\n");
}

// The allocations are set to 12 and 9 so that they differ from the painted rectangle of 10 by 50.
// The radius is half the scrollbar's thickness, truncated: 12/2 = 6 and 9/2 = 4, where the
// rectangle's width would have given 5.
TEST_F(ScrollbarPainters, ThinSliderIsAPillRoundedByTheScrollbarsThicknessAndHasNoSteppers) {
  mark_thin();
  vbar.allocation.width = 12;
  hbar.allocation.height = 9;
  struct Row {
    // A pointer to member lets the table name a bar; it is resolved against the fixture when the
    // row runs, after the marks and allocations above are set.
    Bar ScrollbarPainters::*bar;
    GtkStateType state;
    BarButton button;
    const char* drawing;  // "" for nothing drawn, without a context
  };
  const Row rows[] = {
      // Radius 6 from the allocation's width, not from the slider's 10.
      {&ScrollbarPainters::vbar, GTK_STATE_NORMAL, BarButton::kSlider,
       "SetPathRgb(182,182,182)\nDrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      {&ScrollbarPainters::vbar, GTK_STATE_ACTIVE, BarButton::kSlider,
       "SetPathRgb(106,106,106)\nDrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      {&ScrollbarPainters::vbar, GTK_STATE_PRELIGHT, BarButton::kSlider,
       "SetPathRgb(106,106,106)\nDrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      // No colour of their own: the normal light grey.
      {&ScrollbarPainters::vbar, GTK_STATE_SELECTED, BarButton::kSlider,
       "SetPathRgb(182,182,182)\nDrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      {&ScrollbarPainters::vbar, GTK_STATE_INSENSITIVE, BarButton::kSlider,
       "SetPathRgb(182,182,182)\nDrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      // A state GTK does not define: the shape's black.
      {&ScrollbarPainters::vbar, static_cast<GtkStateType>(7), BarButton::kSlider,
       "DrawRoundRectangle(1,20,10,50,6,6,6,6,0)"},
      // Radius 4 from the height 9.
      {&ScrollbarPainters::hbar, GTK_STATE_NORMAL, BarButton::kSlider,
       "SetPathRgb(182,182,182)\nDrawRoundRectangle(1,20,10,50,4,4,4,4,0)"},
      {&ScrollbarPainters::vbar, GTK_STATE_PRELIGHT, BarButton::kStepper, ""},
      {&ScrollbarPainters::hbar, GTK_STATE_NORMAL, BarButton::kStepper, ""},
      // A marked widget of neither type has no thickness: radius 0.
      {&ScrollbarPainters::scale, GTK_STATE_NORMAL, BarButton::kSlider,
       "SetPathRgb(182,182,182)\nDrawRoundRectangle(1,20,10,50,0,0,0,0,0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt("%s state %d", row.button == BarButton::kSlider ? "slider" : "stepper", row.state));
    paint_scrollbar_slider(part_at(win, row.state, {1, 20, 10, 50}), this->*row.bar, row.button);
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "TwDrawLine(1,0,0,0,1,-)",
        "{drawing}",
        "~TwDrawLine",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    // An empty drawing expects an empty trace, not the template with a gap: a thin stepper must
    // not even make the context and shapes.
    EXPECT_EQ(traced(), *row.drawing == '\0' ? std::string() : expand(lines, {{"drawing", row.drawing}}));
  }
}

// The standard box is inset by one pixel across the scrollbar, at 5 + 1 = 6 with a thickness of 15
// - 2 = 13, and its outline follows the full rectangle. The thin line stops 16 pixels short of
// either end: from 10 + 16 = 26 to 10 + 200 - 16 = 194.
TEST_F(ScrollbarPainters, TroughIsAShadedBoxOrOnTheThinLookOneLineAlongTheMiddle) {
  struct Row {
    bool thin;
    Bar ScrollbarPainters::*bar;
    int x, y, width, height;
    const char* drawing;
  };
  // The standard rows must stay ahead of the thin ones, since the marking lasts until the end of
  // the test. The rows 14 thick, on bars allocated 15, show that the line's place comes from the
  // call's rectangle, unlike the thin slider's radius.
  const Row rows[] = {
      {false, &ScrollbarPainters::hbar, 10, 5, 200, 15,
       "SetLinearShade(10,6,10,18;0:231,231,231;1:242,242,242)\n"
       "DrawRoundRectangle(10,6,200,13,0,0,0,0,0)\n"
       "SetLinearShade(10,5,10,20;0:227,227,227;1:234,234,234)\n"
       "DrawRoundRectangle(10,5,200,15,0,0,0,0,1)"},
      {false, &ScrollbarPainters::vbar, 5, 10, 15, 200,
       "SetLinearShade(6,10,18,10;0:231,231,231;1:242,242,242)\n"
       "DrawRoundRectangle(6,10,13,200,0,0,0,0,0)\n"
       "SetLinearShade(5,10,20,10;0:227,227,227;1:234,234,234)\n"
       "DrawRoundRectangle(5,10,15,200,0,0,0,0,1)"},
      // Neither type: the outline alone, in the shape's black.
      {false, &ScrollbarPainters::scale, 5, 10, 15, 200, "DrawRoundRectangle(5,10,15,200,0,0,0,0,1)"},
      // Odd thickness 15: the line at y + 8; even 14: at y + 7.
      {true, &ScrollbarPainters::hbar, 10, 5, 200, 15, "DrawLine(26,13,194,13,BUTT)"},
      {true, &ScrollbarPainters::hbar, 10, 5, 200, 14, "DrawLine(26,12,194,12,BUTT)"},
      {true, &ScrollbarPainters::vbar, 5, 10, 15, 200, "DrawLine(13,26,13,194,BUTT)"},
      {true, &ScrollbarPainters::vbar, 5, 10, 14, 200, "DrawLine(12,26,12,194,BUTT)"},
      {true, &ScrollbarPainters::scale, 5, 10, 15, 200, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt("%s %dx%d", row.thin ? "thin" : "standard", row.width, row.height));
    if (row.thin) mark_thin();
    paint_scrollbar_trough(part_at(win, GTK_STATE_NORMAL, {row.x, row.y, row.width, row.height}), this->*row.bar);
    // The line object is made with its grey already set, so the thin rows expect a DrawLine
    // without a colour call before it.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "TwDrawLine(1,202,204,206,1,-)",
        "{drawing}",
        "~TwDrawLine",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    // A thin trough of neither scrollbar draws nothing and makes no context.
    EXPECT_EQ(traced(), *row.drawing == '\0' ? std::string() : expand(lines, {{"drawing", row.drawing}}));
  }
}

// The menu rectangle stands for the widget's allocation, from which the painters take a width or
// height passed as -1.
struct MenuPainters : PainterTest {
  Rect menu{0, 0, 120, 24};
};

// From x 5, y 7 and 120 by 24, the outline lies at 7,9 and measures 116 by 21: two pixels off the
// left, right and top, one off the bottom. The body is one pixel further in on every side, 114 by
// 19 at 8,10. The outline's blue is given when the shape is made, so the gradient has to be set
// after the outline is drawn.
TEST_F(MenuPainters, MenuItemIsABlueOutlineAroundAGradientBody) {
  // 24 high, given or taken from the allocation: outline 21, body 19.
  for (auto [width, height] : {std::pair{120, 24}, std::pair{-1, -1}}) {
    SCOPED_TRACE(fmt("%dx%d", width, height));
    paint_menu_item(part_at(win, GTK_STATE_NORMAL, {5, 7, width, height}), menu);
    EXPECT_EQ(traced(),
              "TwCairo(win)\n"
              "TwDrawRoundRectangle(1,124,161,205,1,-)\n"
              "DrawRoundRectangle(7,9,116,21,2,2,2,2,1)\n"
              "SetLinearShade(7,9,7,27;0:255,255,255;0.7:215,235,242;1:197,227,235)\n"
              "DrawRoundRectangle(8,10,114,19,2,2,2,2,0)\n"
              "~TwDrawRoundRectangle\n"
              "~TwCairo\n");
  }
}

// Width and height fall back to the allocation independently: -1 by 40 gives 150 by 40, and 60 by
// -1 gives 60 by 90.
TEST_F(MenuPainters, MenuFrameHasAnIconStripASeparatorAtWindowX27AndAGreyBorder) {
  menu = Rect{0, 0, 150, 90};
  struct Row {
    int width, height;
    // Kept as text for the template. The separator's end is the resolved height less one, so a
    // height of 40 ends it at 39, without adding the call's y of 7.
    const char *w, *h, *line_end;
  };
  const Row rows[] = {{150, 90, "150", "90", "89"},
                      {-1, -1, "150", "90", "89"},
                      {-1, 40, "150", "40", "39"},
                      {60, -1, "60", "90", "89"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt("%dx%d", row.width, row.height));
    // The separator stays at x 27, y 1 whatever the call's x and y.
    paint_menu(part_at(win, GTK_STATE_NORMAL, {5, 7, row.width, row.height}), menu);
    // The strip, separator and border are drawn in this order, so the grey border lies on top.
    // Their drawing objects all last until the painter ends, and the trace closes them in the
    // reverse of the order they were made.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRectangle(1,233,237,249,1,-)",
        "DrawRectangle(5,7,27,{h},0,MITER)",
        "TwDrawLine(1,207,215,239,1,-)",
        "DrawLine(27,1,27,{end},BUTT)",
        "TwDrawRectangle(1,151,151,151,1,-)",
        "DrawRectangle(5,7,{w},{h},1,MITER)",
        "~TwDrawRectangle",
        "~TwDrawLine",
        "~TwDrawRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"w", row.w}, {"h", row.h}, {"end", row.line_end}}));
  }
}

}  // namespace
