// SPDX-License-Identifier: LGPL-2.1-or-later
// Focus painters through the recording drawing layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

using Lines = std::vector<std::string>;

// The ring grows the part {10, 20, 30, 40} by one pixel on all sides: origin 9, 19 and size 32 by
// 42. Its colour is given when the shape is made, so no SetPathRgb appears in the trace.
TEST(FocusRing, StrokesALightBlueRoundedOutlineOnePixelOutsideTheRectangle) {
  GtkWidget* toplevel = new_window();
  name_pointer(toplevel->window, "win");
  paint_focus_ring(part_at(toplevel->window, GTK_STATE_NORMAL, {10, 20, 30, 40}));
  EXPECT_EQ(take_trace(), (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,47,212,255,1,-)",
                                 "DrawRoundRectangle(9,19,32,42,2,2,2,2,1)", "~TwDrawRoundRectangle", "~TwCairo"}));
  // The name belongs to this window's pointer, so it is dropped before the window is destroyed.
  forget_pointer_names();
  gtk_widget_destroy(toplevel);
}

// The allocation {5, 6, 80, 24} sets both fill and outline, and the gradient runs from y 6 to 6 +
// 24 = 30. The part's own {50, 60, 10, 10} must leave no mark on the trace.
TEST(ColouredFocus, RepaintsTheHighlightedButtonOverTheAllocationInEveryState) {
  GtkWidget* toplevel = new_window();
  GdkWindow* win = toplevel->window;
  name_pointer(win, "win");
  const Rect allocation{5, 6, 80, 24};

  struct Case {
    const char* name;
    VerniskButtonLook look;
    const char* shade;
    const char* border;
  };
  const Case cases[] = {
      {"green", VERNISK_LOOK_GREEN, "SetLinearShade(5,6,5,30;0:136,213,35;0.3:142,216,36;1:161,225,41)",
       "SetPathRgb(108,163,6)"},
      {"grey", VERNISK_LOOK_GREY, "SetLinearShade(5,6,5,30;0:234,235,236;0.3:237,238,239;1:245,246,247)",
       "SetPathRgb(192,198,197)"},
      {"orange", VERNISK_LOOK_ORANGE, "SetLinearShade(5,6,5,30;0:255,163,33;0.3:255,168,34;1:255,186,35)",
       "SetPathRgb(212,127,10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call's state does not matter, insensitive included.
    for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_INSENSITIVE}) {
      paint_marked_focus(c.look, part_at(win, state, {50, 60, 10, 10}), allocation);
      // The trace is kept in a variable because it is compared twice, with the literal calls and
      // with the button painter's output, and the next painter call records anew.
      const Lines focus = take_trace();
      EXPECT_EQ(focus, (Lines{"TwCairo(win)", "TwDrawRoundRectangle(1,0,0,0,1,-)", c.shade,
                              "DrawRoundRectangle(5,6,80,24,3,3,3,3,0)", c.border,
                              "DrawRoundRectangle(5,6,80,24,3,3,3,3,1)", "~TwDrawRoundRectangle", "~TwCairo"}));
      // Exactly what the button painter draws under the pointer at the same
      // rectangle.
      paint_marked_button(c.look, part_at(win, GTK_STATE_PRELIGHT, {5, 6, 80, 24}), allocation);
      // This ties the two painters together: a change to the pointer-over look in one of them must
      // be made in the other as well.
      EXPECT_EQ(focus, take_trace());
    }
  }
  // A pill is redrawn whole in its pointer-over colours from just outside
  // the focus rectangle, whatever the call's state.
  for (VerniskButtonLook look : {VERNISK_LOOK_ROUND_GREY, VERNISK_LOOK_ROUND_BLUE}) {
    SCOPED_TRACE(look);
    // The focus part starts at 12, 14 and the matching button part at 10, 12, so the pill begins
    // two pixels further left and up. The button's part has zero size; both calls get the same
    // allocation.
    paint_marked_focus(look, part_at(win, GTK_STATE_INSENSITIVE, {12, 14, 60, 20}), allocation);
    const Lines focus = take_trace();
    paint_marked_button(look, part_at(win, GTK_STATE_PRELIGHT, {10, 12, 0, 0}), allocation);
    EXPECT_EQ(focus, take_trace());
  }
  forget_pointer_names();
  gtk_widget_destroy(toplevel);
}

}  // namespace
