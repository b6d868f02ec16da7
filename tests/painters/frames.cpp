// SPDX-License-Identifier: LGPL-2.1-or-later
// The frame and entry painters: the outline of each sort of frame and its
// open sides per state and direction, and the labelled frame's gap.
#include <gtest/gtest.h>

#include <climits>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

using Lines = std::vector<std::string>;

// A painter's trace around its middle lines: one rounded-rectangle shape.
Lines frame(Lines middle) {
  // The context is made before the shape and both are destroyed in reverse order, which fixes the
  // two lines at either end. The name win is built in, so a painter drawing on another drawable
  // needs its lines written out in full.
  Lines out{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)"};
  out.insert(out.end(), middle.begin(), middle.end());
  out.push_back("~TwDrawRoundRectangle");
  out.push_back("~TwCairo");
  return out;
}
// A frame that draws nothing makes no context.
const Lines kNothing{};

using FramePainters = PainterTest;

// The frame turns 50 into 51 wide so that it reaches one pixel towards the button, and the final 4
// leaves that right side open. The insensitive state changes the colour and nothing else.
TEST_F(FramePainters, ComboBoxFrameOnlyInsideAComboBox) {
  const struct {
    GtkStateType state;
    const char* colour;
  } cases[] = {{GTK_STATE_NORMAL, "112,112,112"},
               {GTK_STATE_PRELIGHT, "112,112,112"},
               {GTK_STATE_ACTIVE, "112,112,112"},
               {GTK_STATE_SELECTED, "112,112,112"},
               {GTK_STATE_INSENSITIVE, "154,156,163"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Rounded on the left, open on the right and one pixel wider.
    paint_combo_box_frame(part_at(win, c.state, {100, 200, 50, 30}), true, false);
    EXPECT_EQ(take_trace(),
              frame({std::string("SetPathRgb(") + c.colour + ")", "DrawUnFullRectangle(100,200,51,30,2,0,2,0,4)"}));
    // Outside a combo box even the context is missing from the trace, which is why the expected
    // list is empty and not frame({}).
    paint_combo_box_frame(part_at(win, c.state, {100, 200, 50, 30}), false, false);
    EXPECT_EQ(take_trace(), kNothing);
  }
}

TEST_F(FramePainters, EntryFramesBySortOfEntry) {
  // The spin button's entry has square corners and no fill, and its outline is one pixel wider and
  // open on the right, where the panel adjoins.
  const Lines spin_frame = frame({"SetPathRgb(154,156,163)", "DrawUnFullRectangle(100,200,51,30,0,0,0,0,4)"});
  // The plain entry's box starts one pixel down and is one shorter, 201 and 29, so its bottom edge
  // stays at 230. A second colour then goes over the top edge from x 100 to 150, which has to
  // follow the outline to be seen.
  const Lines plain = frame({"SetPathRgb(173,184,192)", "DrawRoundRectangle(100,201,50,29,0,0,0,0,1)",
                             "TwDrawLine(1,130,145,155,1,-)", "DrawLine(100,201,150,201,BUTT)", "~TwDrawLine"});
  // The fill covers the part's own 50 pixels, while the outline drawn after it is 51 wide and open
  // on the right.
  const Lines in_combo = frame({"SetPathRgb(255,255,255)", "DrawRoundRectangle(100,200,50,30,2,2,2,2,0)",
                                "SetPathRgb(154,156,163)", "DrawUnFullRectangle(100,200,51,30,2,0,2,0,4)"});
  const Lines in_combo_insensitive = frame({"SetPathRgb(230,230,230)", "DrawRoundRectangle(100,200,50,30,2,2,2,2,0)",
                                            "SetPathRgb(173,184,192)", "DrawUnFullRectangle(100,200,51,30,2,0,2,0,4)"});
  // One expected trace serves the four sensitive states. Just the entry inside a combo box has a
  // different one when insensitive; the other kinds repeat theirs to state that they do not
  // change.
  const struct {
    const char* what;
    EntryKind kind;
    Lines sensitive, insensitive;
  } cases[] = {
      {"spin button", EntryKind::kSpinButton, spin_frame, spin_frame},
      {"plain entry", EntryKind::kEntry, plain, plain},
      {"in a combo box entry", EntryKind::kInComboEntry, in_combo, in_combo_insensitive},
      {"none of these", EntryKind::kOther, kNothing, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT, GTK_STATE_SELECTED}) {
      paint_entry_frame(part_at(win, state, {100, 200, 50, 30}), {c.kind, false});
      EXPECT_EQ(take_trace(), c.sensitive) << "state " << state;
    }
    paint_entry_frame(part_at(win, GTK_STATE_INSENSITIVE, {100, 200, 50, 30}), {c.kind, false});
    EXPECT_EQ(take_trace(), c.insensitive);
  }
}

// Mirroring moves x from 100 to 99 and keeps the width of 51, so the right edge stays at 150. The
// open side changes from 4 to 16 and the radii swap from 2,0,2,0 to 0,2,0,2, which keeps the
// rounding on the side away from the neighbour.
TEST_F(FramePainters, RightToLeftFramesOpenTowardsTheirNeighbourOnTheLeft) {
  paint_entry_frame(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), {EntryKind::kSpinButton, true});
  EXPECT_EQ(take_trace(), frame({"SetPathRgb(154,156,163)", "DrawUnFullRectangle(99,200,51,30,0,0,0,0,16)"}));
  paint_entry_frame(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), {EntryKind::kInComboEntry, true});
  EXPECT_EQ(take_trace(), frame({"SetPathRgb(255,255,255)", "DrawRoundRectangle(100,200,50,30,2,2,2,2,0)",
                                 "SetPathRgb(154,156,163)", "DrawUnFullRectangle(99,200,51,30,0,2,0,2,16)"}));
  paint_combo_box_frame(part_at(win, GTK_STATE_INSENSITIVE, {100, 200, 50, 30}), true, true);
  EXPECT_EQ(take_trace(), frame({"SetPathRgb(154,156,163)", "DrawUnFullRectangle(99,200,51,30,0,2,0,2,16)"}));
  // A plain entry has no neighbour to mirror towards.
  paint_entry_frame(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), {EntryKind::kEntry, true});
  EXPECT_EQ(take_trace()[3], "DrawRoundRectangle(100,201,50,29,0,0,0,0,1)");
}

TEST_F(FramePainters, ViewportOutlineWhenItsScrolledWindowAsks) {
  paint_viewport_frame(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), false);
  EXPECT_EQ(take_trace(), kNothing);
  paint_viewport_frame(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), true);
  EXPECT_EQ(take_trace(), frame({"SetPathRgb(160,160,160)", "DrawRoundRectangle(100,200,50,30,0,0,0,0,1)"}));
}

// Width and height are replaced separately, and -1 is the one value that is replaced: -2 reaches
// the drawing call as it is. The window's full size is taken without subtracting the origin, so at
// x 2 the width is still 64.
TEST_F(FramePainters, ViewportOutlineOfSizeMinusOneTakesTheWindowsSize) {
  // GtkViewport asks for its shadow at 0, 0 with -1 by -1.
  GtkWidget* toplevel = new_window();
  // The unequal sides, 64 and 48, show up a width and height taken the wrong way round.
  GdkPixmap* pixmap = new_pixmap(toplevel, 64, 48);
  name_pointer(pixmap, "pix");
  const struct {
    int x, y, width, height;
    const char* outline;
  } cases[] = {
      {0, 0, -1, -1, "DrawRoundRectangle(0,0,64,48,0,0,0,0,1)"},
      {2, 3, 10, -1, "DrawRoundRectangle(2,3,10,48,0,0,0,0,1)"},
      {2, 3, -1, 10, "DrawRoundRectangle(2,3,64,10,0,0,0,0,1)"},
      {2, 3, -2, 10, "DrawRoundRectangle(2,3,-2,10,0,0,0,0,1)"},
  };
  for (const auto& c : cases) {
    paint_viewport_frame(part_at(pixmap, GTK_STATE_NORMAL, {c.x, c.y, c.width, c.height}), true);
    EXPECT_EQ(take_trace(), (Lines{"TwCairo(pix)", "TwDrawRoundRectangle(1,0,0,0,1,-)", "SetPathRgb(160,160,160)",
                                   c.outline, "~TwDrawRoundRectangle", "~TwCairo"}));
  }
  g_object_unref(pixmap);
  gtk_widget_destroy(toplevel);
}

// With the part at {100, 200, 50, 30} and the gap starting 10 in, the top edge stops at 110 and
// resumes at 110 + 20 = 130, or at 113 for a gap of 3. The corners are curves 3 pixels deep, and
// the rest of the outline is a box from y 203, 27 high, with its top open.
TEST_F(FramePainters, LabelledFrameLeavesItsGapOnTheTopSideOnly) {
  const Lines top_gap =
      frame({"SetPathRgb(184,214,251)", "TwCairoPaths(1,184,214,251,1,-)", "MoveTo(100,203.5)",
             "CurveTo(100,200.5,110,200.5,110,200.5)", "Stroke(0)", "MoveTo(130,200.5)", "LineTo(147,200.5)",
             "CurveTo(150,200.5,150,203.5,150,203.5)", "Stroke(0)", "DrawUnFullRectangle(100,203,50,27,3,3,3,3,2)"});
  const Lines top_gap_3 =
      frame({"SetPathRgb(184,214,251)", "TwCairoPaths(1,184,214,251,1,-)", "MoveTo(100,203.5)",
             "CurveTo(100,200.5,110,200.5,110,200.5)", "Stroke(0)", "MoveTo(113,200.5)", "LineTo(147,200.5)",
             "CurveTo(150,200.5,150,203.5,150,203.5)", "Stroke(0)", "DrawUnFullRectangle(100,203,50,27,3,3,3,3,2)"});
  const Lines closed = frame({"SetPathRgb(184,214,251)", "DrawRoundRectangle(100,200,50,30,3,3,3,3,1)"});
  const Lines closed_other_side = frame({"SetPathRgb(184,214,251)", "DrawUnFullRectangle(100,200,50,30,3,3,3,3,32)"});
  // The rows meet at the limit: a gap of 3 opens the top and 2 does not, so narrow, zero and
  // negative gaps all give the closed outline. On the other sides a wide gap changes the call used
  // but leaves no break at the gap's position.
  const struct {
    GtkPositionType side;
    int gap_width;
    Lines expected;
  } cases[] = {
      {GTK_POS_TOP, 20, top_gap},
      {GTK_POS_TOP, 3, top_gap_3},
      {GTK_POS_TOP, 2, closed},
      {GTK_POS_TOP, 0, closed},
      {GTK_POS_TOP, -5, closed},
      {GTK_POS_BOTTOM, 2, closed},
      {GTK_POS_BOTTOM, 20, closed_other_side},
      {GTK_POS_LEFT, 20, closed_other_side},
      {GTK_POS_RIGHT, 20, closed_other_side},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " gap " << c.gap_width);
    paint_frame_gap(part_at(win, GTK_STATE_NORMAL, {100, 200, 50, 30}), {c.side, 10, c.gap_width});
    EXPECT_EQ(take_trace(), c.expected);
  }
}

// Here 0 + INT_MAX + 1 must stay positive; int arithmetic would overflow. The trace prints six
// significant digits, so INT_MAX and INT_MAX + 1 look alike, and what the text proves is the sign
// and the magnitude.
TEST_F(FramePainters, FramesAtTheEndOfTheIntRangeDoNotWrapRound) {
  paint_combo_box_frame(part_at(win, GTK_STATE_NORMAL, {0, 0, INT_MAX, 30}), true, false);
  EXPECT_EQ(take_trace(), frame({"SetPathRgb(112,112,112)", "DrawUnFullRectangle(0,0,2.14748e+09,30,2,0,2,0,4)"}));
  // This stretches both adjustments of the plain entry: y is INT_MAX + 1 and the height INT_MIN -
  // 1. The top line's right end, INT_MAX + 10, is past the range too.
  paint_entry_frame(part_at(win, GTK_STATE_NORMAL, {INT_MAX, INT_MAX, 10, INT_MIN}), {EntryKind::kEntry, false});
  EXPECT_EQ(take_trace(),
            frame({"SetPathRgb(173,184,192)", "DrawRoundRectangle(2.14748e+09,2.14748e+09,10,-2.14748e+09,0,0,0,0,1)",
                   "TwDrawLine(1,130,145,155,1,-)", "DrawLine(2.14748e+09,2.14748e+09,2.14748e+09,2.14748e+09,BUTT)",
                   "~TwDrawLine"}));
  // The gap painter moves the lower box down by 3 and shortens it by 3, so y passes INT_MAX and
  // the height passes INT_MIN.
  paint_frame_gap(part_at(win, GTK_STATE_NORMAL, {0, INT_MAX, 50, INT_MIN}), {GTK_POS_TOP, 10, 20});
  const Lines gap = take_trace();
  // The lower box is the twelfth line, after the two opening lines, the colour, the path object
  // and the seven path calls of the top edge.
  ASSERT_GE(gap.size(), 12u);
  EXPECT_EQ(gap[11], "DrawUnFullRectangle(0,2.14748e+09,50,-2.14748e+09,3,3,3,3,2)");
}

}  // namespace
