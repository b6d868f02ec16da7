// SPDX-License-Identifier: LGPL-2.1-or-later
// Check box and radio button indicators: the exact drawing calls per state,
// mark and look, and how the odd-sided square is fitted into the rectangle.
#include <gtest/gtest.h>

#include <climits>

#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"
#include "vernisk/markers.h"

namespace {

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr int kNoMark = VERNISK_CHECK_MARK_NONE;
constexpr int kTick = VERNISK_CHECK_MARK_TICK;
constexpr int kSquare = VERNISK_CHECK_MARK_SQUARE;

struct IndicatorPainters : PainterTest {
  // The indicators below are the usual 13 x 13 at (10, 20).
  Lines check_box(GtkStateType state, int mark) {
    paint_check_box(part_at(win, state, {10, 20, 13, 13}), mark);
    return take_trace();
  }
  Lines radio_button(GtkStateType state, GtkShadowType shadow, bool page_dot = false) {
    paint_radio_button(part_at(win, state, {10, 20, 13, 13}, shadow), page_dot);
    return take_trace();
  }
};

// The box of a 13 x 13 check box at (10, 20): plain fill and outline, then
// (when given) the inner gradient fill and gradient outline; mark lines go
// between that and the end.
Lines box(const char* fill, const char* outline, const char* inner_fill = nullptr,
          const char* inner_outline = nullptr) {
  Lines out{"TwCairo(win)",
            "TwDrawRectangle(1,0,0,0,1,-)",
            std::string("SetPathRgb(") + fill + ")",
            "DrawRectangle(10,20,13,13,0,MITER)",
            std::string("SetPathRgb(") + outline + ")",
            "DrawRectangle(10,20,13,13,1,MITER)"};
  if (inner_fill != nullptr) {
    out.push_back(std::string("SetLinearShade(13,23,17,27;") + inner_fill + ")");
    out.push_back("DrawRectangle(13,23,7,7,0,MITER)");
    out.push_back(std::string("SetLinearShade(12,22,19,29;") + inner_outline + ")");
    out.push_back("DrawRectangle(12,22,9,9,1,MITER)");
  }
  return out;
}
Lines tick(const char* colour) {
  return {std::string("TwDrawLine(1.5,") + colour + ",1,-)", "DrawLine(14,26,15,30,BUTT)", "DrawLine(15,30,19,23,BUTT)",
          "~TwDrawLine"};
}
Lines square(const char* colour) {
  return {std::string("SetLinearShade(12,22,19,29;0:") + colour + ";1:" + colour + ")",
          "DrawRectangle(12,22,9,9,0,MITER)"};
}
const Lines kBoxEnd{"~TwDrawRectangle", "~TwCairo"};

const Lines kNormalBox =
    box("244,244,244", "143,143,143", "0:203,207,213;1:246,246,246", "0:174,179,185;1:233,233,233");

TEST_F(IndicatorPainters, CheckBoxByStateAndMark) {
  const Lines prelight = box("222,240,250", "85,134,163", "0:177,223,253;1:231,247,254", "0:121,198,249;1:207,236,253");
  const Lines insensitive = box("240,240,240", "177,177,177");
  const struct {
    GtkStateType state;
    int mark;
    Lines expected;
  } cases[] = {
      {GTK_STATE_NORMAL, kTick, kNormalBox + tick("76,97,152") + kBoxEnd},
      {GTK_STATE_ACTIVE, kTick, kNormalBox + tick("76,97,152") + kBoxEnd},
      {GTK_STATE_NORMAL, kNoMark, kNormalBox + kBoxEnd},
      {GTK_STATE_PRELIGHT, kTick, prelight + tick("4,34,113") + kBoxEnd},
      {GTK_STATE_PRELIGHT, kNoMark, prelight + kBoxEnd},
      // Insensitive: the plain box only, the tick still drawn, in grey.
      {GTK_STATE_INSENSITIVE, kTick, insensitive + tick("191,191,191") + kBoxEnd},
      {GTK_STATE_INSENSITIVE, kNoMark, insensitive + kBoxEnd},
      // No colours of its own for SELECTED (a selected row's toggle cell)
      // or a state outside the five: the normal look, never black.
      {GTK_STATE_SELECTED, kTick, kNormalBox + tick("76,97,152") + kBoxEnd},
      {GTK_STATE_SELECTED, kNoMark, kNormalBox + kBoxEnd},
      {static_cast<GtkStateType>(7), kTick, kNormalBox + tick("76,97,152") + kBoxEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " mark " << c.mark);
    EXPECT_EQ(check_box(c.state, c.mark), c.expected);
  }
}

// The host's three-state boxes show the square; a number that is no mark
// shows none. The square is drawn over the plain box when insensitive.
TEST_F(IndicatorPainters, CheckBoxSquareAndUnknownMarks) {
  EXPECT_EQ(check_box(GTK_STATE_NORMAL, kSquare), kNormalBox + square("76,97,152") + kBoxEnd);
  EXPECT_EQ(check_box(GTK_STATE_NORMAL, 3), kNormalBox + kBoxEnd);
  EXPECT_EQ(check_box(GTK_STATE_NORMAL, -1), kNormalBox + kBoxEnd);
  EXPECT_EQ(check_box(GTK_STATE_INSENSITIVE, kSquare),
            box("240,240,240", "177,177,177") + square("191,191,191") + kBoxEnd);
  EXPECT_EQ(check_box(GTK_STATE_SELECTED, kSquare), kNormalBox + square("76,97,152") + kBoxEnd);
}

TEST_F(IndicatorPainters, TheIndicatorIsAnOddSquareFittedIntoTheRectangle) {
  // The first call after the shapes is the box fill: origin and side.
  const struct {
    int x, y, width, height;
    const char* box_fill;
    const char* first_tick;
    const char* radio_disc;
  } cases[] = {
      {0, 0, 13, 13, "DrawRectangle(0,0,13,13,0,MITER)", "DrawLine(4,6,5,10,BUTT)", "DrawCircle(6,6,6,0,6.28319,0)"},
      {0, 0, 14, 14, "DrawRectangle(0,0,13,13,0,MITER)", "DrawLine(4,6,5,10,BUTT)", "DrawCircle(6,6,6,0,6.28319,0)"},
      {0, 0, 20, 13, "DrawRectangle(3,0,13,13,0,MITER)", "DrawLine(7,6,8,10,BUTT)", "DrawCircle(9,6,6,0,6.28319,0)"},
      {0, 0, 13, 20, "DrawRectangle(0,3,13,13,0,MITER)", "DrawLine(4,9,5,13,BUTT)", "DrawCircle(6,9,6,0,6.28319,0)"},
      {5, 7, 12, 12, "DrawRectangle(5,7,11,11,0,MITER)", "DrawLine(9,12,9,15,BUTT)", "DrawCircle(10,12,5,0,6.28319,0)"},
      {-4, -4, 16, 15, "DrawRectangle(-4,-4,15,15,0,MITER)", "DrawLine(0,3,2,8,BUTT)", "DrawCircle(3,3,7,0,6.28319,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
    paint_check_box(part_at(win, GTK_STATE_NORMAL, {c.x, c.y, c.width, c.height}), kTick);
    const Lines lines = take_trace();
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[3], c.box_fill);
    EXPECT_EQ(lines[11], c.first_tick);
    paint_radio_button(part_at(win, GTK_STATE_NORMAL, {c.x, c.y, c.width, c.height}, GTK_SHADOW_OUT), false);
    const Lines disc = take_trace();
    ASSERT_GE(disc.size(), 4u);
    EXPECT_EQ(disc[3], c.radio_disc);
  }
}

TEST_F(IndicatorPainters, TinyIndicatorsPassTheirNegativeSizesOn) {
  // A 4 x 4 rectangle: side 3, inner rectangles of negative side.
  paint_check_box(part_at(win, GTK_STATE_NORMAL, {0, 0, 4, 4}), kNoMark);
  const Lines lines = take_trace();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[7], "DrawRectangle(3,3,-3,-3,0,MITER)");
  EXPECT_EQ(lines[9], "DrawRectangle(2,2,-1,-1,1,MITER)");
  paint_radio_button(part_at(win, GTK_STATE_NORMAL, {0, 0, 4, 4}, GTK_SHADOW_IN), false);
  const Lines disc = take_trace();
  ASSERT_EQ(disc.size(), 16u);
  EXPECT_EQ(disc[3], "DrawCircle(1,1,1,0,6.28319,0)");
  EXPECT_EQ(disc[13], "DrawCircle(1,1,-2,0,6.28319,1)");
}

TEST_F(IndicatorPainters, ExtremeSizesDoNotWrapRound) {
  // An even side of INT_MIN is made odd below it, not above INT_MAX.
  paint_check_box(part_at(win, GTK_STATE_NORMAL, {0, 0, INT_MIN, INT_MIN}), kNoMark);
  const Lines lines = take_trace();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "DrawRectangle(0,0,-2.14748e+09,-2.14748e+09,0,MITER)");
  // A huge indicator far right keeps its centre to the right.
  paint_radio_button(part_at(win, GTK_STATE_NORMAL, {INT_MAX - 3, 0, INT_MAX, INT_MAX}, GTK_SHADOW_OUT), false);
  const Lines disc = take_trace();
  ASSERT_GE(disc.size(), 4u);
  EXPECT_EQ(disc[3], "DrawCircle(3.22123e+09,1.07374e+09,1.07374e+09,0,6.28319,0)");
}

const Lines kCircleStart{"TwCairo(win)", "TwDrawCircle(1,0,0,0,1,-)"};
const Lines kCircleEnd{"~TwDrawCircle", "~TwCairo"};

// The 13 x 13 radio at (10, 20): centre (16, 26), radius 6, the inner ring
// of radius 4 shaded from (18, 28), the dot of radius 3 shaded from (15, 25).
Lines disc(const char* fill, const char* outline) {
  return {std::string("SetPathRgb(") + fill + ")", "DrawCircle(16,26,6,0,6.28319,0)",
          std::string("SetPathRgb(") + outline + ")", "DrawCircle(16,26,6,0,6.28319,1)"};
}
Lines ring(const char* fill_stops, const char* outline_stops) {
  return {std::string("SetRadialShade(18,28,0,18,28,4;") + fill_stops + ")", "DrawCircle(16,26,4,0,6.28319,0)",
          std::string("SetRadialShade(18,28,0,18,28,4;") + outline_stops + ")", "DrawCircle(16,26,4,0,6.28319,1)"};
}
Lines dot(const char* stops, const char* outline) {
  return {std::string("SetRadialShade(15,25,0,15,25,3;") + stops + ")", "DrawCircle(16,26,3,0,6.28319,0)",
          std::string("SetPathRgb(") + outline + ")", "DrawCircle(16,26,3,0,6.28319,1)"};
}

TEST_F(IndicatorPainters, RadioButtonByStateAndShadow) {
  const Lines normal =
      disc("244,244,244", "143,143,143") + ring("0:246,246,246;1:203,207,213", "0:233,233,233;1:174,179,185");
  const Lines normal_dot = dot("0:199,235,253;1:11,130,199", "25,52,74");
  const Lines prelight =
      disc("222,240,250", "85,134,163") + ring("0:231,247,254;1:177,223,253", "0:207,236,253;1:121,198,249");
  const struct {
    GtkStateType state;
    GtkShadowType shadow;
    Lines expected;
  } cases[] = {
      {GTK_STATE_NORMAL, GTK_SHADOW_IN, kCircleStart + normal + normal_dot + kCircleEnd},
      {GTK_STATE_ACTIVE, GTK_SHADOW_IN, kCircleStart + normal + normal_dot + kCircleEnd},
      // Only the shadow shows the button as chosen; ACTIVE alone does not.
      {GTK_STATE_ACTIVE, GTK_SHADOW_OUT, kCircleStart + normal + kCircleEnd},
      {GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, kCircleStart + normal + kCircleEnd},
      {GTK_STATE_PRELIGHT, GTK_SHADOW_IN,
       kCircleStart + prelight + dot("0:233,247,254;1:13,160,243", "24,53,75") + kCircleEnd},
      {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, kCircleStart + prelight + kCircleEnd},
      {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN,
       kCircleStart + disc("240,240,240", "177,177,177") + dot("0:213,213,213;1:180,180,180", "152,152,152") +
           kCircleEnd},
      {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, kCircleStart + disc("240,240,240", "177,177,177") + kCircleEnd},
      // SELECTED and a state outside the five take the normal colours.
      {GTK_STATE_SELECTED, GTK_SHADOW_IN, kCircleStart + normal + normal_dot + kCircleEnd},
      {GTK_STATE_SELECTED, GTK_SHADOW_OUT, kCircleStart + normal + kCircleEnd},
      {static_cast<GtkStateType>(7), GTK_SHADOW_IN, kCircleStart + normal + normal_dot + kCircleEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " shadow " << c.shadow);
    EXPECT_EQ(radio_button(c.state, c.shadow), c.expected);
  }
}

TEST_F(IndicatorPainters, PageIndicatorRadioButton) {
  // The dot of radius 3 inside the ring of radius 5; chosen, a filled ring.
  auto page = [](const char* dot_fill, const char* ring) {
    return kCircleStart + Lines{std::string("SetPathRgb(") + dot_fill + ")", "DrawCircle(16,26,3,0,6.28319,0)",
                                std::string("SetPathRgb(") + ring + ")", "DrawCircle(16,26,5,0,6.28319,1)"};
  };
  auto chosen = [](const char* fill, const char* ring) {
    return Lines{std::string("SetPathRgb(") + fill + ")", "DrawCircle(16,26,5,0,6.28319,0)",
                 std::string("SetPathRgb(") + ring + ")", "DrawCircle(16,26,5,0,6.28319,1)"};
  };
  const struct {
    GtkStateType state;
    GtkShadowType shadow;
    Lines expected;
  } cases[] = {
      {GTK_STATE_NORMAL, GTK_SHADOW_OUT, page("255,255,255", "100,100,100") + kCircleEnd},
      {GTK_STATE_ACTIVE, GTK_SHADOW_OUT, page("255,255,255", "100,100,100") + kCircleEnd},
      {GTK_STATE_NORMAL, GTK_SHADOW_IN,
       page("255,255,255", "100,100,100") + chosen("10,89,141", "100,100,100") + kCircleEnd},
      {GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, page("10,89,141", "100,100,100") + kCircleEnd},
      {GTK_STATE_PRELIGHT, GTK_SHADOW_IN,
       page("10,89,141", "100,100,100") + chosen("10,89,141", "100,100,100") + kCircleEnd},
      // No colours of its own when insensitive or selected: the normal dot.
      {GTK_STATE_INSENSITIVE, GTK_SHADOW_IN,
       page("255,255,255", "100,100,100") + chosen("10,89,141", "100,100,100") + kCircleEnd},
      {GTK_STATE_INSENSITIVE, GTK_SHADOW_OUT, page("255,255,255", "100,100,100") + kCircleEnd},
      {GTK_STATE_SELECTED, GTK_SHADOW_OUT, page("255,255,255", "100,100,100") + kCircleEnd},
      {GTK_STATE_SELECTED, GTK_SHADOW_IN,
       page("255,255,255", "100,100,100") + chosen("10,89,141", "100,100,100") + kCircleEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " shadow " << c.shadow);
    EXPECT_EQ(radio_button(c.state, c.shadow, true), c.expected);
  }
}

}  // namespace
