// SPDX-License-Identifier: LGPL-2.1-or-later
// The button painters' exact drawing calls, state by state: the spin
// button's panel and arrow boxes, the combo box's button, column headers and
// the plain push button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

using ButtonPainters = PainterTest;

// The part is {10, 20, 30, 40}. Left to right the outline starts at 10 - 1 = 9 and is 30 + 1 = 31
// wide, so its right edge stays at 40 and the extra pixel reaches towards the entry. The last
// argument, 16, leaves the left side open.
TEST_F(ButtonPainters, SpinPanelIsOutlinedFromOnePixelLeftWithoutItsLeftSideInEveryState) {
  for (GtkStateType state : kAllStates) {
    SCOPED_TRACE(state);  // the painter takes no state; the outline never changes
    paint_spin_button_frame(part_at(win, GTK_STATE_NORMAL, {10, 20, 30, 40}), false);
    // The loop expects one painter's calls on each pass, so reading the trace must also empty it.
    // The comparison covers the whole text, which makes an extra, lost or reordered call fail.
    EXPECT_EQ(traced(),
              "TwCairo(win)\n"
              "TwDrawRoundRectangle(1,0,0,0,1,-)\n"
              "SetPathRgb(154,156,163)\n"
              "DrawUnFullRectangle(9,20,31,40,0,0,0,0,16)\n"
              "~TwDrawRoundRectangle\n"
              "~TwCairo\n");
  }
  // Right to left the entry is on the panel's right: the mirror image.
  paint_spin_button_frame(part_at(win, GTK_STATE_NORMAL, {10, 20, 30, 40}), true);
  // Mirrored, x stays at 10 and the extra pixel goes to the right edge, 10 + 31 = 41. The open
  // side becomes 4, the right one.
  EXPECT_EQ(traced(),
            "TwCairo(win)\n"
            "TwDrawRoundRectangle(1,0,0,0,1,-)\n"
            "SetPathRgb(154,156,163)\n"
            "DrawUnFullRectangle(10,20,31,40,0,0,0,0,4)\n"
            "~TwDrawRoundRectangle\n"
            "~TwCairo\n");
}

// The part {5, 4, 22, 20} becomes the outline (5, 6, 20, 18), and the fill is that box inset by
// one pixel on each side: (6, 7, 18, 16). The shade runs straight down because both ends have x 6,
// from y 7 to 7 + 16 = 23.
TEST_F(ButtonPainters, SpinStepperOutlinesThenFillsInsideByState) {
  struct Row {
    GtkStateType state;
    const char *border, *top, *bottom;
  };
  // The insensitive row has equal top and bottom colours, so its gradient comes out flat although
  // the painter makes the same calls as for the other states.
  const Row rows[] = {
      {GTK_STATE_NORMAL, "171,173,179", "241,241,241", "209,209,209"},
      {GTK_STATE_ACTIVE, "44,98,139", "194,228,246", "145,204,235"},
      {GTK_STATE_PRELIGHT, "60,127,177", "233,246,253", "210,237,252"},
      {GTK_STATE_SELECTED, "171,173,179", "241,241,241", "209,209,209"},  // as NORMAL
      {GTK_STATE_INSENSITIVE, "154,156,163", "230,230,230", "230,230,230"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    // The up box sits 2 pixels lower and is 2 narrower and shorter than asked.
    paint_spin_button_stepper(part_at(win, row.state, {5, 4, 22, 20}), SpinStepper::kUp, false);
    // The names in braces are filled in by expand() from the row. Geometry is written out because
    // it is the same for all the states here; what varies is colour.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "SetPathRgb({border})",
        "DrawRoundRectangle(5,6,20,18,0,0,0,0,1)",
        "SetLinearShade(6,7,6,23;0:{top};1:{bottom})",
        "DrawRoundRectangle(6,7,18,16,0,0,0,0,0)",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"border", row.border}, {"top", row.top}, {"bottom", row.bottom}}));
  }
}

// With the panel at {10, 20, 30, 40} its edges are 40 on the right and 60 at the bottom. The up
// box starts 2 down and ends at 22 + 38 = 60; the down box starts 1 down and ends at 21 + 37 = 58.
// Left to right both end at 10 + 28 = 38, two short of the panel; right to left they start at 12
// and reach 40.
TEST_F(ButtonPainters, SpinSteppersSitInsideThePanelTwoPixelsShortOfItsOuterSide) {
  struct Row {
    SpinStepper stepper;
    bool rtl;
    const char* outline;
  };
  const Row rows[] = {
      {SpinStepper::kUp, false, "DrawRoundRectangle(10,22,28,38,0,0,0,0,1)"},
      {SpinStepper::kDown, false, "DrawRoundRectangle(10,21,28,37,0,0,0,0,1)"},
      // Right to left the panel's outer side is on the left.
      {SpinStepper::kUp, true, "DrawRoundRectangle(12,22,28,38,0,0,0,0,1)"},
      {SpinStepper::kDown, true, "DrawRoundRectangle(12,21,28,37,0,0,0,0,1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.outline);
    // The whole panel rectangle goes in for both steppers, and the painter itself derives each box
    // from it. The up and down offsets differ, so the two cannot be swapped in a caller.
    paint_spin_button_stepper(part_at(win, GTK_STATE_NORMAL, {10, 20, 30, 40}), row.stepper, row.rtl);
    const std::vector<std::string> lines = take_trace();
    // The outline is the fourth call, after the context, the shape and the border colour. The size
    // check has to be an ASSERT, since it must end the test before lines[3] is read from a shorter
    // trace.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], row.outline);
  }
}

// For {10, 20, 24, 33} half the height is 33 / 2 = 16 in whole pixels. The upper fill covers y 22
// to 38 and the lower one 36 to 52, so they overlap by two rows and the lower, drawn later, wins
// there. The lower gradient still runs to the full bottom, 20 + 33 = 53.
TEST_F(ButtonPainters, ComboButtonStacksTwoGradientsUnderHaloAndBorderAndOpensLeftWhenInsensitive) {
  // Positions and radii are kept as text because they are pasted into the expected lines. The
  // radii field holds all four corner values in one string, commas included.
  struct Row {
    GtkStateType state;
    bool rtl;
    const char *upper_start, *upper_end, *lower_start, *lower_end, *halo, *border;
    const char *fill_left, *outline_left, *outline_width, *radii, *open_sides;
  };
  // Height 33: the upper fill starts 2 down and both halves are 16 high.
  const Row rows[] = {
      {GTK_STATE_NORMAL, false, "242,242,242", "235,235,235", "219,219,219", "204,204,204", "255,255,255",
       "154,156,163", "10", "10", "24", "0,2,0,2", "32"},
      {GTK_STATE_ACTIVE, false, "222,237,246", "201,231,247", "152,209,239", "102,175,215", "255,255,255", "44,98,139",
       "10", "10", "24", "0,2,0,2", "32"},
      {GTK_STATE_PRELIGHT, false, "234,246,253", "217,240,252", "188,229,252", "167,217,245", "255,255,255",
       "60,127,177", "10", "10", "24", "0,2,0,2", "32"},
      {GTK_STATE_SELECTED, false, "242,242,242", "235,235,235", "219,219,219", "204,204,204", "255,255,255",
       "154,156,163", "10", "10", "24", "0,2,0,2", "32"},  // as NORMAL
      // Insensitive: the fills move 2 left at the same width; the outlines
      // move 2 left, grow 2 wider and leave their left side open. The
      // gradients keep their x.
      {GTK_STATE_INSENSITIVE, false, "230,230,230", "230,230,230", "230,230,230", "230,230,230", "230,230,230",
       "154,156,163", "8", "8", "26", "0,2,0,2", "16"},
      // Right to left the entry is on the button's right: the mirror image,
      // rounded on the left, reaching and opening to the right.
      {GTK_STATE_NORMAL, true, "242,242,242", "235,235,235", "219,219,219", "204,204,204", "255,255,255", "154,156,163",
       "10", "10", "24", "2,0,2,0", "32"},
      {GTK_STATE_INSENSITIVE, true, "230,230,230", "230,230,230", "230,230,230", "230,230,230", "230,230,230",
       "154,156,163", "12", "10", "26", "2,0,2,0", "4"},
  };
  for (const Row& row : rows) {
    // NORMAL and INSENSITIVE each appear twice in the table, so the state alone would not tell
    // which row failed.
    SCOPED_TRACE(testing::Message() << row.state << (row.rtl ? " rtl" : ""));
    paint_combo_box_button(part_at(win, row.state, {10, 20, 24, 33}), row.rtl);
    // The halo and the border follow the same outline. The halo is 2 wide and must come first, or
    // it would cover the 1 wide border. Insensitive left to right, the outline spans 8 to 34 while
    // the fill spans 8 to 32; mirrored, they span 10 to 36 and 12 to 36.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "SetLinearShade(10,22,10,36;0:{us};1:{ue})",
        "DrawRoundRectangle({fill},22,24,16,{radii},0)",
        "SetLinearShade(10,36,10,53;0:{ls};1:{le})",
        "DrawRoundRectangle({fill},36,24,16,{radii},0)",
        "SetPathRgb({halo})",
        "SetPathWidth(2)",
        "DrawUnFullRectangle({outline},20,{ow},33,{radii},{open})",
        "SetPathWidth(1)",
        "SetPathRgb({border})",
        "DrawUnFullRectangle({outline},20,{ow},33,{radii},{open})",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    // The keys must match the names in braces above. Some, such as fill and outline, occur in two
    // lines, so one row value sets both places.
    EXPECT_EQ(traced(), expand(lines, {{"us", row.upper_start},
                                       {"ue", row.upper_end},
                                       {"ls", row.lower_start},
                                       {"le", row.lower_end},
                                       {"halo", row.halo},
                                       {"border", row.border},
                                       {"fill", row.fill_left},
                                       {"outline", row.outline_left},
                                       {"ow", row.outline_width},
                                       {"radii", row.radii},
                                       {"open", row.open_sides}}));
  }
}

// For {10, 20, 60, 24} the bottom line lies at 20 + 24 = 44 and runs from x 10 to 70. The upright
// lines, light at x 11 and darker at x 70, stop three pixels short of both ends: y 23 to 41. The
// body is filled first so that the lines stay visible on it.
TEST_F(ButtonPainters, ColumnHeaderIsAGradientWithEdgeLinesWhenNormal) {
  paint_list_header_button(part_at(win, GTK_STATE_NORMAL, {10, 20, 60, 24}));
  EXPECT_EQ(traced(),
            "TwCairo(win)\n"
            "TwDrawRectangle(1,0,0,0,1,-)\n"
            "TwDrawLine(1,0,0,0,1,-)\n"
            "SetLinearShade(10,20,10,44;0:249,249,249;1:245,245,245)\n"
            "DrawRectangle(10,20,60,24,0,MITER)\n"
            "SetPathRgb(234,234,234)\n"
            "DrawLine(10,44,70,44,BUTT)\n"
            "SetPathRgb(255,255,255)\n"
            "DrawLine(11,23,11,41,BUTT)\n"
            "SetPathRgb(210,210,210)\n"
            "DrawLine(70,23,70,41,BUTT)\n"
            "~TwDrawLine\n"
            "~TwDrawRectangle\n"
            "~TwCairo\n");
}

// Pressed and hovered headers share one sequence and differ in colour. The upper rectangle is 25 /
// 2 = 12 high and is painted over the full body, so the body colour shows in the lower 13 rows.
// The border comes last, over both fills.
TEST_F(ButtonPainters, ColumnHeaderIsFlatWhenPressedOrHoveredAndUnpaintedOtherwise) {
  struct Row {
    GtkStateType state;
    const char *body, *upper, *border;
  };
  const Row rows[] = {
      {GTK_STATE_ACTIVE, "138,209,245", "188,228,249", "79,143,174"},
      {GTK_STATE_PRELIGHT, "186,238,253", "227,247,255", "105,187,227"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    paint_list_header_button(part_at(win, row.state, {10, 20, 60, 25}));
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRectangle(1,0,0,0,1,-)",
        "TwDrawLine(1,0,0,0,1,-)",
        "SetPathRgb({body})",
        "DrawRectangle(10,20,60,25,0,MITER)",
        "SetPathRgb({upper})",
        "DrawRectangle(10,20,60,12,0,MITER)",
        "SetPathRgb({border})",
        "DrawRectangle(10,20,60,25,1,MITER)",
        "~TwDrawLine",
        "~TwDrawRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"body", row.body}, {"upper", row.upper}, {"border", row.border}}));
  }
  // These two states still create the context and both shapes, so the trace holds their
  // construction and destruction with no drawing between.
  for (GtkStateType state : {GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE}) {
    SCOPED_TRACE(state);
    paint_list_header_button(part_at(win, state, {10, 20, 60, 25}));
    EXPECT_EQ(traced(),
              "TwCairo(win)\n"
              "TwDrawRectangle(1,0,0,0,1,-)\n"
              "TwDrawLine(1,0,0,0,1,-)\n"
              "~TwDrawLine\n"
              "~TwDrawRectangle\n"
              "~TwCairo\n");
  }
}

// The position and the size come from different arguments: x and y from the part, {10, 20}, width
// and height from the allocation, 80 by 25. The part's zero size and the allocation's 300, 400 are
// chosen so that either would show up in the trace if it were used.
TEST_F(ButtonPainters, PushButtonIsPaintedAtItsAllocationFromTheCallsPosition) {
  // The a colour fills both stop 0 and stop 0.5 of a gradient, the b colour stop 1. Each shade is
  // therefore flat over its first half and changes over the second.
  struct Row {
    GtkStateType state;
    const char *lower_a, *lower_b, *upper_a, *upper_b, *halo, *border;
  };
  const Row rows[] = {
      {GTK_STATE_NORMAL, "219,219,219", "207,207,207", "254,254,254", "236,236,236", "244,244,244", "139,139,139"},
      {GTK_STATE_ACTIVE, "152,209,239", "104,179,219", "229,244,252", "196,229,246", "158,176,186", "44,98,139"},
      {GTK_STATE_PRELIGHT, "192,229,251", "169,216,243", "234,246,252", "218,240,251", "233,245,251", "63,126,173"},
      {GTK_STATE_SELECTED, "219,219,219", "207,207,207", "254,254,254", "236,236,236", "244,244,244", "139,139,139"},
      {GTK_STATE_INSENSITIVE, "241,245,241", "241,245,241", "241,245,241", "241,245,241", "244,244,244", "139,139,139"},
      // A state GTK does not define gets no colours either (7 still lies in
      // the enumeration's range, so C++ may hold it).
      {static_cast<GtkStateType>(7), "0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0"},
  };
  // An odd height: the upper half is 12 high.
  const Rect allocation{300, 400, 80, 25};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    paint_push_button(part_at(win, row.state, {10, 20, 0, 0}), allocation);
    // The full box is shaded over 20 to 45 and the upper half over 20 to 32. The upper fill goes
    // on second and has radii at the top alone, so it meets the lower part in a straight edge. The
    // 2 wide halo precedes the 1 wide border on the same outline.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "SetLinearShade(10,20,10,45;0:{la};0.5:{la};1:{lb})",
        "DrawRoundRectangle(10,20,80,25,2,2,2,2,0)",
        "SetLinearShade(10,20,10,32;0:{ua};0.5:{ua};1:{ub})",
        "DrawRoundRectangle(10,20,80,12,2,2,0,0,0)",
        "SetPathRgb({halo})",
        "SetPathWidth(2)",
        "DrawRoundRectangle(10,20,80,25,2,2,2,2,1)",
        "SetPathRgb({border})",
        "SetPathWidth(1)",
        "DrawRoundRectangle(10,20,80,25,2,2,2,2,1)",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"la", row.lower_a},
                                       {"lb", row.lower_b},
                                       {"ua", row.upper_a},
                                       {"ub", row.upper_b},
                                       {"halo", row.halo},
                                       {"border", row.border}}));
  }
}

}  // namespace
