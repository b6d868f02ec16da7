// SPDX-License-Identifier: LGPL-2.1-or-later
// The marked push buttons' exact drawing calls: the grey and blue pills at
// their allocation's size, and the green, grey and orange radius-3 buttons,
// in every state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/painters.h"
#include "painter_test.h"
#include "trace.h"

namespace {

// Checks the rounded push buttons by the drawing calls they record instead of by pixels. Both
// tests walk a table of look, state and expected colours, paint one button per row, fill that
// row's colours into a template of calls and compare the result with the recorded trace. The
// comparison covers the whole list in order, so an extra, missing or swapped call fails the row.
// Each expected list describes a single button, so the trace has to be read once after every
// paint.
struct MarkedButtonPainters : PainterTest {
  // The origin differs from the part's (4, 6) on purpose of contrast: the expected calls start at
  // 4,6, so only the 120 by 25 size may come from here.
  const Rect allocation{200, 300, 120, 25};
};

TEST_F(MarkedButtonPainters, PillsArePaintedAtTheAllocationWithHalfItsHeightAsRadius) {
  struct Row {
    const char* variant;
    VerniskButtonLook look;
    GtkStateType state;
    // Start and end colours of the full-height fill (ls, le) and of the upper-half fill (us, ue),
    // the wide stroke under the border (halo), then the border's own gradient (bs, be).
    const char *ls, *le, *us, *ue, *halo, *bs, *be;
  };
  // Selected repeats normal's colours in both variants.
  const Row rows[] = {
      {"grey", VERNISK_LOOK_ROUND_GREY, GTK_STATE_NORMAL, "215,215,215", "211,211,211", "231,231,231", "220,220,220",
       "238,238,238", "147,147,147", "98,98,98"},
      {"grey", VERNISK_LOOK_ROUND_GREY, GTK_STATE_ACTIVE, "184,226,249", "127,197,236", "207,235,251", "195,230,250",
       "123,179,210", "130,130,130", "108,123,132"},
      {"grey", VERNISK_LOOK_ROUND_GREY, GTK_STATE_PRELIGHT, "214,238,251", "189,227,248", "254,254,255", "222,241,252",
       "220,241,252", "130,130,130", "137,137,137"},
      {"grey", VERNISK_LOOK_ROUND_GREY, GTK_STATE_SELECTED, "215,215,215", "211,211,211", "231,231,231", "220,220,220",
       "238,238,238", "147,147,147", "98,98,98"},
      {"grey", VERNISK_LOOK_ROUND_GREY, GTK_STATE_INSENSITIVE, "241,241,241", "239,239,239", "249,249,249",
       "242,242,242", "240,240,240", "193,193,193", "190,190,190"},
      {"blue", VERNISK_LOOK_ROUND_BLUE, GTK_STATE_NORMAL, "45,127,204", "34,113,188", "58,144,224", "66,140,211",
       "66,140,211", "50,114,177", "11,90,168"},
      {"blue", VERNISK_LOOK_ROUND_BLUE, GTK_STATE_ACTIVE, "75,135,204", "37,102,178", "62,136,220", "87,144,209",
       "49,122,207", "24,84,156", "11,75,153"},
      {"blue", VERNISK_LOOK_ROUND_BLUE, GTK_STATE_PRELIGHT, "82,166,222", "54,145,208", "89,176,235", "96,174,226",
       "111,180,229", "40,127,194", "17,116,191"},
      {"blue", VERNISK_LOOK_ROUND_BLUE, GTK_STATE_SELECTED, "45,127,204", "34,113,188", "58,144,224", "66,140,211",
       "66,140,211", "50,114,177", "11,90,168"},
      {"blue", VERNISK_LOOK_ROUND_BLUE, GTK_STATE_INSENSITIVE, "145,145,145", "116,116,116", "149,149,149",
       "157,157,157", "136,136,136", "101,101,101", "90,90,90"},
  };
  // Allocation 120 by 25: radius 12.5 untruncated, upper half 12 high.
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variant) + " state " + std::to_string(row.state));
    // The part's width and height are 0, so a painter that took its size from the part instead of
    // the allocation would fail here.
    paint_marked_button(row.look, part_at(win, row.state, {4, 6, 0, 0}), allocation);
    // Shades run straight down from y = 6: the full one to 6 + 25 = 31, the upper one to 6 + 12 =
    // 18. The upper fill rounds just its first two corners, the other two being 0. The halo is
    // stroked at width 2 before the border at width 1 on the same outline; in the other order it
    // would cover the border. The closing pair pins the release order, the drawing object before
    // its context.
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "SetLinearShade(4,6,4,31;0:{ls};0.5:{ls};1:{le})",
        "DrawRoundRectangle(4,6,120,25,12.5,12.5,12.5,12.5,0)",
        "SetLinearShade(4,6,4,18;0:{us};0.5:{us};1:{ue})",
        "DrawRoundRectangle(4,6,120,12,12.5,12.5,0,0,0)",
        "SetPathRgb({halo})",
        "SetPathWidth(2)",
        "DrawRoundRectangle(4,6,120,25,12.5,12.5,12.5,12.5,1)",
        "SetLinearShade(4,6,4,31;0:{bs};1:{be})",
        "SetPathWidth(1)",
        "DrawRoundRectangle(4,6,120,25,12.5,12.5,12.5,12.5,1)",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"ls", row.ls},
                                       {"le", row.le},
                                       {"us", row.us},
                                       {"ue", row.ue},
                                       {"halo", row.halo},
                                       {"bs", row.bs},
                                       {"be", row.be}}));
  }
}

TEST_F(MarkedButtonPainters, ColouredButtonsFillByStateAndStrokeTheirVariantsBorder) {
  struct Row {
    const char* variant;
    VerniskButtonLook look;
    GtkStateType state;
    const char* stops;  // "" when no gradient is set: the fill stays black
    const char* border;
  };
  // Normal and selected share a gradient, and prelight runs the other way, from the darker end to
  // the lighter, with its middle stop at 0.3 instead of 0.7. Insensitive is flat, both stops being
  // 233,234,235 in all three variants.
  const Row rows[] = {
      {"green", VERNISK_LOOK_GREEN, GTK_STATE_NORMAL, "0:161,225,41;0.7:143,217,36;1:136,213,34", "108,163,6"},
      {"green", VERNISK_LOOK_GREEN, GTK_STATE_ACTIVE, "0:140,201,29;1:117,183,29", "108,163,6"},
      {"green", VERNISK_LOOK_GREEN, GTK_STATE_PRELIGHT, "0:136,213,35;0.3:142,216,36;1:161,225,41", "108,163,6"},
      {"green", VERNISK_LOOK_GREEN, GTK_STATE_SELECTED, "0:161,225,41;0.7:143,217,36;1:136,213,34", "108,163,6"},
      {"green", VERNISK_LOOK_GREEN, GTK_STATE_INSENSITIVE, "0:233,234,235;1:233,234,235", "209,209,209"},
      {"grey", VERNISK_LOOK_GREY, GTK_STATE_NORMAL, "0:245,246,247;0.7:237,238,239;1:234,235,236", "192,198,197"},
      {"grey", VERNISK_LOOK_GREY, GTK_STATE_ACTIVE, "0:228,228,228;1:232,233,234", "192,198,197"},
      {"grey", VERNISK_LOOK_GREY, GTK_STATE_PRELIGHT, "0:234,235,236;0.3:237,238,239;1:245,246,247", "192,198,197"},
      {"grey", VERNISK_LOOK_GREY, GTK_STATE_SELECTED, "0:245,246,247;0.7:237,238,239;1:234,235,236", "192,198,197"},
      // The grey one keeps its border when insensitive.
      {"grey", VERNISK_LOOK_GREY, GTK_STATE_INSENSITIVE, "0:233,234,235;1:233,234,235", "192,198,197"},
      {"orange", VERNISK_LOOK_ORANGE, GTK_STATE_NORMAL, "0:255,186,35;0.7:255,169,34;1:255,163,33", "212,127,10"},
      {"orange", VERNISK_LOOK_ORANGE, GTK_STATE_ACTIVE, "0:240,174,20;1:241,152,27", "212,127,10"},
      {"orange", VERNISK_LOOK_ORANGE, GTK_STATE_PRELIGHT, "0:255,163,33;0.3:255,168,34;1:255,186,35", "212,127,10"},
      {"orange", VERNISK_LOOK_ORANGE, GTK_STATE_SELECTED, "0:255,186,35;0.7:255,169,34;1:255,163,33", "212,127,10"},
      {"orange", VERNISK_LOOK_ORANGE, GTK_STATE_INSENSITIVE, "0:233,234,235;1:233,234,235", "209,209,209"},
      // A state GTK does not define has no colours.
      {"orange", VERNISK_LOOK_ORANGE, static_cast<GtkStateType>(7), "", "0,0,0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variant) + " state " + std::to_string(row.state));
    // Part and allocation agree on 70 by 26, so this test pins the position to the part, (10, 20)
    // and not (0, 0), but does not tell which of the two gives the size.
    paint_marked_button(row.look, part_at(win, row.state, {10, 20, 70, 26}), Rect{0, 0, 70, 26});
    // The shade spans the button's height, 20 to 20 + 26 = 46. Without stops the string is empty,
    // and its line has to drop out of the expected list for the row to match.
    const std::string shade = *row.stops != '\0' ? std::string("SetLinearShade(10,20,10,46;") + row.stops + ")" : "";
    const std::vector<std::string> lines = {
        "TwCairo(win)",
        "TwDrawRoundRectangle(1,0,0,0,1,-)",
        "{shade}",
        "DrawRoundRectangle(10,20,70,26,3,3,3,3,0)",
        "SetPathRgb({border})",
        "DrawRoundRectangle(10,20,70,26,3,3,3,3,1)",
        "~TwDrawRoundRectangle",
        "~TwCairo",
    };
    EXPECT_EQ(traced(), expand(lines, {{"shade", shade}, {"border", row.border}}));
  }
}

}  // namespace
