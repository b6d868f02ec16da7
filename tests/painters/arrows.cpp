// SPDX-License-Identifier: LGPL-2.1-or-later
// The arrow painters: each arrow's three corners per arrow type, its colour
// per state, and the arrows that are not drawn.
#include <gtest/gtest.h>

#include <climits>

#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

using Lines = std::vector<std::string>;

// The scrollbars a stepper arrow may belong to, and a widget of neither type.
struct ArrowPainters : PainterTest {
  Bar vscrollbar{BarOrientation::kVertical, false, {0, 0, 15, 200}};
  Bar hscrollbar{BarOrientation::kHorizontal, false, {0, 0, 200, 15}};
  Bar other{BarOrientation::kNone, false, {0, 0, 80, 24}};
};

// A triangle painter's whole trace around its middle lines.
Lines triangle(Lines middle) {
  // The frame stays even when middle is empty, so triangle({}) means the drawer was set up but
  // drew nothing, which is not the same as an empty trace. The "~" lines come in reverse order
  // because the triangle drawer is destroyed before the Cairo object it was made after.
  Lines out{"TwCairo(win)", "TwDrawTriangle(1,0,0,0,1,-)"};
  out.insert(out.end(), middle.begin(), middle.end());
  out.push_back("~TwDrawTriangle");
  out.push_back("~TwCairo");
  return out;
}

// Up and down arrows take their corners from x and the vertical centre. For the down arrow, 20 +
// 21/2 = 30 puts the base at y 29, from x + 1 = 11 to x + 9 = 19, and the tip at (x + 5, 33) =
// (15, 33). Left and right arrows swap the axes: they count from the horizontal centre 25 and from
// y. Black shows up as no SetPathRgb line at all; just the insensitive state adds one.
TEST_F(ArrowPainters, ToggleArrowIsBlackUnlessInsensitive) {
  // x 10, y 20, width 30, height 21: centre (25, 30).
  const struct {
    GtkStateType state;
    GtkArrowType arrow;
    Lines expected;
  } cases[] = {
      {GTK_STATE_NORMAL, GTK_ARROW_UP, triangle({"DrawTriangle(15,33,19,37,11,37,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_DOWN, triangle({"DrawTriangle(11,29,19,29,15,33,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_LEFT, triangle({"DrawTriangle(24,25,28,21,28,29,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_RIGHT, triangle({"DrawTriangle(24,21,28,25,24,29,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_NONE, triangle({})},
      {GTK_STATE_PRELIGHT, GTK_ARROW_DOWN, triangle({"DrawTriangle(11,29,19,29,15,33,0)"})},
      {GTK_STATE_ACTIVE, GTK_ARROW_DOWN, triangle({"DrawTriangle(11,29,19,29,15,33,0)"})},
      {GTK_STATE_SELECTED, GTK_ARROW_DOWN, triangle({"DrawTriangle(11,29,19,29,15,33,0)"})},
      {GTK_STATE_INSENSITIVE, GTK_ARROW_DOWN,
       triangle({"SetPathRgb(175,175,175)", "DrawTriangle(11,29,19,29,15,33,0)"})},
      {GTK_STATE_INSENSITIVE, GTK_ARROW_NONE, triangle({"SetPathRgb(175,175,175)"})},
  };
  for (const auto& c : cases) {
    // The cases share the same assertion line, so the state and arrow numbers are what tells a
    // failing row apart.
    SCOPED_TRACE(testing::Message() << "state " << c.state << " arrow " << c.arrow);
    paint_toggle_arrow(part_at(win, c.state, {10, 20, 30, 21}), c.arrow);
    EXPECT_EQ(take_trace(), c.expected);
  }
  // Up and down arrows are placed from x, whatever the width.
  paint_toggle_arrow(part_at(win, GTK_STATE_NORMAL, {0, 0, 99, 21}), GTK_ARROW_DOWN);
  // Half of 21 truncates to 10, so the base is at 9 and the tip at 13, while x stays 1, 9 and 5
  // despite the width of 99.
  EXPECT_EQ(take_trace(), triangle({"DrawTriangle(1,9,9,9,5,13,0)"}));
  // An odd height or width truncates its half.
  paint_toggle_arrow(part_at(win, GTK_STATE_NORMAL, {0, 0, 7, 99}), GTK_ARROW_RIGHT);
  // Here 7/2 = 3 gives x 2 and 6, and the height of 99 leaves y at 1, 5 and 9.
  EXPECT_EQ(take_trace(), triangle({"DrawTriangle(2,1,6,5,2,9,0)"}));
  // 17 is no GtkArrowType value; it must behave like GTK_ARROW_NONE and draw no triangle.
  paint_toggle_arrow(part_at(win, GTK_STATE_NORMAL, {0, 0, 7, 7}), static_cast<GtkArrowType>(17));
  EXPECT_EQ(take_trace(), triangle({}));
}

// Unlike the toggle arrow, the colour is set in every state, and before the arrow type matters:
// left, right and none still leave a SetPathRgb line but no triangle.
TEST_F(ArrowPainters, SpinArrowSetsItsColourAndDrawsOnlyUpAndDown) {
  const struct {
    GtkStateType state;
    GtkArrowType arrow;
    Lines expected;
  } cases[] = {
      {GTK_STATE_NORMAL, GTK_ARROW_UP, triangle({"SetPathRgb(112,133,209)", "DrawTriangle(12,20,15,23,9,23,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_DOWN, triangle({"SetPathRgb(112,133,209)", "DrawTriangle(9,21,15,21,12,24,0)"})},
      {GTK_STATE_PRELIGHT, GTK_ARROW_UP, triangle({"SetPathRgb(112,133,209)", "DrawTriangle(12,20,15,23,9,23,0)"})},
      {GTK_STATE_ACTIVE, GTK_ARROW_DOWN, triangle({"SetPathRgb(112,133,209)", "DrawTriangle(9,21,15,21,12,24,0)"})},
      {GTK_STATE_SELECTED, GTK_ARROW_UP, triangle({"SetPathRgb(112,133,209)", "DrawTriangle(12,20,15,23,9,23,0)"})},
      {GTK_STATE_INSENSITIVE, GTK_ARROW_UP, triangle({"SetPathRgb(175,175,175)", "DrawTriangle(12,20,15,23,9,23,0)"})},
      {GTK_STATE_INSENSITIVE, GTK_ARROW_DOWN,
       triangle({"SetPathRgb(175,175,175)", "DrawTriangle(9,21,15,21,12,24,0)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_LEFT, triangle({"SetPathRgb(112,133,209)"})},
      {GTK_STATE_NORMAL, GTK_ARROW_RIGHT, triangle({"SetPathRgb(112,133,209)"})},
      {GTK_STATE_INSENSITIVE, GTK_ARROW_NONE, triangle({"SetPathRgb(175,175,175)"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " arrow " << c.arrow);
    // The size can be zero because the corners are fixed offsets from x and y: the up arrow's tip
    // is (10 + 2, 20) and its base runs from x 9 to 15 at y 23.
    paint_spin_arrow(part_at(win, c.state, {10, 20, 0, 0}), c.arrow);
    EXPECT_EQ(take_trace(), c.expected);
  }
}

// The gradient runs from the shifted corner to the centre, and the triangle spans the full width
// or height. For "v up active", (10, 20) shifts to (11, 23); halves of 7 and 9 truncate to 3 and
// 4, so the centre is (14, 27), while the base still reaches 11 + 7 = 18. Insensitive and selected
// arrows use the normal shades.
TEST_F(ArrowPainters, ScrollbarArrowIsAGradientTriangleScaledToTheStepper) {
  const struct {
    const char* what;
    // A pointer to member lets a row pick one of the fixture's bars; it is resolved on the running
    // test with this->*.
    Bar ArrowPainters::*widget;
    GtkStateType state;
    GtkArrowType arrow;
    int x, y, width, height;
    Lines expected;
  } cases[] = {
      // A vertical scrollbar shifts the area by (1, 3): centre (5, 7).
      {"v down", &ArrowPainters::vscrollbar, GTK_STATE_NORMAL, GTK_ARROW_DOWN, 0, 0, 8, 8,
       triangle({"SetLinearShade(1,3,5,7;0:45,45,45;1:191,191,191)", "DrawTriangle(1,3,9,3,5,7,0)"})},
      {"v up", &ArrowPainters::vscrollbar, GTK_STATE_PRELIGHT, GTK_ARROW_UP, 0, 0, 8, 8,
       triangle({"SetLinearShade(1,3,5,7;0:12,38,52;1:141,198,229)", "DrawTriangle(5,3,9,7,1,7,0)"})},
      {"v up active", &ArrowPainters::vscrollbar, GTK_STATE_ACTIVE, GTK_ARROW_UP, 10, 20, 7, 9,
       triangle({"SetLinearShade(11,23,14,27;0:13,31,41;1:143,184,206)", "DrawTriangle(14,23,18,27,11,27,0)"})},
      {"v insensitive", &ArrowPainters::vscrollbar, GTK_STATE_INSENSITIVE, GTK_ARROW_DOWN, 0, 0, 8, 8,
       triangle({"SetLinearShade(1,3,5,7;0:45,45,45;1:191,191,191)", "DrawTriangle(1,3,9,3,5,7,0)"})},
      {"v selected", &ArrowPainters::vscrollbar, GTK_STATE_SELECTED, GTK_ARROW_DOWN, 0, 0, 8, 8,
       triangle({"SetLinearShade(1,3,5,7;0:45,45,45;1:191,191,191)", "DrawTriangle(1,3,9,3,5,7,0)"})},
      // A horizontal one by (3, 1): from (13, 21), centre (17, 24).
      {"h left", &ArrowPainters::hscrollbar, GTK_STATE_NORMAL, GTK_ARROW_LEFT, 10, 20, 8, 6,
       triangle({"SetLinearShade(13,21,17,24;0:45,45,45;1:191,191,191)", "DrawTriangle(13,24,17,21,17,27,0)"})},
      {"h right", &ArrowPainters::hscrollbar, GTK_STATE_ACTIVE, GTK_ARROW_RIGHT, 10, 20, 8, 6,
       triangle({"SetLinearShade(13,21,17,24;0:13,31,41;1:143,184,206)", "DrawTriangle(13,21,17,24,13,27,0)"})},
      {"h none", &ArrowPainters::hscrollbar, GTK_STATE_NORMAL, GTK_ARROW_NONE, 10, 20, 8, 6,
       triangle({"SetLinearShade(13,21,17,24;0:45,45,45;1:191,191,191)"})},
      // Any other widget is not shifted.
      {"other", &ArrowPainters::other, GTK_STATE_NORMAL, GTK_ARROW_DOWN, 10, 20, 8, 6,
       triangle({"SetLinearShade(10,20,14,23;0:45,45,45;1:191,191,191)", "DrawTriangle(10,20,18,20,14,23,0)"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    paint_scrollbar_arrow(part_at(win, c.state, {c.x, c.y, c.width, c.height}), this->*c.widget, c.arrow);
    EXPECT_EQ(take_trace(), c.expected);
  }
}

TEST_F(ArrowPainters, ThinScrollbarsHaveNoStepperArrows) {
  // Each bar is a copy, so setting thin leaves the fixture's own bars as they were.
  for (Bar bar : {vscrollbar, hscrollbar}) {
    bar.thin = true;
    // The counter is an int because a plain C enum has no ++ in C++; the state values run without
    // gaps from normal to insensitive.
    for (int state = GTK_STATE_NORMAL; state <= GTK_STATE_INSENSITIVE; ++state)
      for (GtkArrowType arrow : {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT}) {
        paint_scrollbar_arrow(part_at(win, static_cast<GtkStateType>(state), {0, 0, 8, 8}), bar, arrow);
        // Empty means that not even the Cairo object is created, unlike GTK_ARROW_NONE, which
        // still leaves the frame lines.
        EXPECT_TRUE(take_trace().empty()) << "state " << state << " arrow " << arrow;
      }
  }
}

// Corner sums must be done in a type wider than int. The trace prints six significant digits, so
// these expectations check sign and magnitude, not the exact offset.
TEST_F(ArrowPainters, ArrowsAtTheEndOfTheIntRangeDoNotWrapRound) {
  // Adding 5 or 9 to INT_MAX - 2 passes the int range; a wrapped sum would print as negative.
  paint_toggle_arrow(part_at(win, GTK_STATE_NORMAL, {INT_MAX - 2, 0, 0, 0}), GTK_ARROW_UP);
  EXPECT_EQ(take_trace(), triangle({"DrawTriangle(2.14748e+09,3,2.14748e+09,7,2.14748e+09,7,0)"}));
  // This goes past both ends at once: x - 1 below INT_MIN and y + 1 above INT_MAX.
  paint_spin_arrow(part_at(win, GTK_STATE_NORMAL, {INT_MIN, INT_MAX, 0, 0}), GTK_ARROW_DOWN);
  EXPECT_EQ(take_trace(), triangle({"SetPathRgb(112,133,209)",
                                    "DrawTriangle(-2.14748e+09,2.14748e+09,-2.14748e+09,2.14748e+09,-2.14748e+09,"
                                    "2.14748e+09,0)"}));
  // The shift alone takes x to 2147483648; adding the width gives the right corner, 4294967295,
  // and adding half of it the centre, 3221225471.
  paint_scrollbar_arrow(part_at(win, GTK_STATE_NORMAL, {INT_MAX, 0, INT_MAX, 8}), vscrollbar, GTK_ARROW_DOWN);
  EXPECT_EQ(take_trace(), triangle({"SetLinearShade(2.14748e+09,3,3.22123e+09,7;0:45,45,45;1:191,191,191)",
                                    "DrawTriangle(2.14748e+09,3,4.29497e+09,3,3.22123e+09,7,0)"}));
}

}  // namespace
