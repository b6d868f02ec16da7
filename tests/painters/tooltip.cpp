// SPDX-License-Identifier: LGPL-2.1-or-later
// The tooltip's painting through the recording drawing layer. Its shape and
// inner spacing are the draw method's (dispatch/effects.cpp); the shape on a
// real window is checked in engine/rows.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

using Lines = std::vector<std::string>;

using TooltipPainter = PainterTest;

TEST_F(TooltipPainter, PaintsTheGradientAtTheCallsRectangle) {
  LogCapture log;
  paint_tooltip(part_at(win, GTK_STATE_NORMAL, {5, 7, 60, 20}));
  EXPECT_EQ(take_trace(), (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)",
                                 "SetLinearShade(5,7,5,27;0:252,252,252;1:229,229,240)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,0)", "SetPathRgba(0,0,0,0.25)",
                                 "DrawRoundRectangle(5,7,60,20,1,1,1,1,1)", "~TwDrawRoundRectangle", "~TwCairo"}));
  EXPECT_TRUE(log.messages().empty());
}

// Nothing to draw, no context made.
TEST_F(TooltipPainter, TooSmallTooltipIsNotPaintedAndAMissingWindowEndsTheCall) {
  for (Rect r : {Rect{0, 0, 3, 30}, Rect{0, 0, 30, 3}, Rect{0, 0, -8, 30}}) {
    paint_tooltip(part_at(win, GTK_STATE_NORMAL, r));
    EXPECT_TRUE(take_trace().empty()) << r.width << "x" << r.height;
  }
  EXPECT_TRUE(tooltip_has_outline(4, 4));
  EXPECT_FALSE(tooltip_has_outline(4, 3));
  paint_tooltip(part_at(nullptr, GTK_STATE_NORMAL, {0, 0, 10, 10}));
  EXPECT_TRUE(take_trace().empty());
}

}  // namespace
