// SPDX-License-Identifier: LGPL-2.1-or-later
// The host's marker kit (include/vernisk/markers.h) with the real engine:
// each helper stores what the engine reads, under the key hosts that set
// object data by hand rely on, and the look it asks for is what gets drawn.
#include "vernisk/markers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gtk_test.h"

namespace {

// Spelled out as literals, not through the header's macros, so a helper that stored its mark under
// any other string would fail here. The array order matters too: look_keys_set() joins the keys in
// this order.
const char* const kLookKeys[] = {"_Round_grey_button_", "_Round_blue_button_", "_Tsr_2_5_green_button_",
                                 "_Tsr_2_5_grey_button_", "_Tsr_2_5_orange_button_"};

// Returns null both for a key never set and for one set to null, so a null result below means
// "cleared" either way.
gpointer data(GtkWidget* widget, const char* key) { return g_object_get_data(G_OBJECT(widget), key); }

// The keys set on a button, in the engine's order, as "k1 k2".
std::string look_keys_set(GtkWidget* button) {
  std::string out;
  // Any non-null value counts as set, whatever the number, so leftovers count as well as what a
  // helper stores.
  for (const char* key : kLookKeys)
    if (data(button, key) != nullptr) out += (out.empty() ? "" : " ") + std::string(key);
  return out;
}

// Each case starts with all five keys present, so the setter has to remove the others as well as
// store its own; the plain look must remove all five.
TEST(MarkerKit, ButtonLookLeavesExactlyTheOneKeySet) {
  const struct {
    VerniskButtonLook look;
    const char* keys;
  } cases[] = {
      {VERNISK_LOOK_PLAIN, ""},
      {VERNISK_LOOK_ROUND_GREY, "_Round_grey_button_"},
      {VERNISK_LOOK_ROUND_BLUE, "_Round_blue_button_"},
      {VERNISK_LOOK_GREEN, "_Tsr_2_5_green_button_"},
      {VERNISK_LOOK_GREY, "_Tsr_2_5_grey_button_"},
      {VERNISK_LOOK_ORANGE, "_Tsr_2_5_orange_button_"},
  };
  for (const auto& c : cases) {
    // A new widget has a floating reference and no container takes it here, so the test sinks it
    // and owns it until the unref.
    GtkWidget* button = g_object_ref_sink(gtk_button_new_with_label("x"));
    // A green look that left the grey key behind would read "_Tsr_2_5_green_button_
    // _Tsr_2_5_grey_button_" and fail the comparison.
    for (const char* key : kLookKeys) g_object_set_data(G_OBJECT(button), key, GINT_TO_POINTER(7));
    vernisk_button_set_look(button, c.look);
    EXPECT_EQ(look_keys_set(button), c.keys) << c.look;
    EXPECT_EQ(vernisk_button_get_look(button), c.look);
    g_object_unref(button);
  }
}

TEST(MarkerKit, GetLookReportsWhatTheEngineChoosesFromHandSetKeys) {
  GtkWidget* button = g_object_ref_sink(gtk_button_new());
  EXPECT_EQ(vernisk_button_get_look(button), VERNISK_LOOK_PLAIN);
  // Set in the "wrong" order: the engine's order still decides.
  g_object_set_data(G_OBJECT(button), "_Tsr_2_5_green_button_", GINT_TO_POINTER(1));
  // Both keys are now set. Blue stands second in kLookKeys and green third, so blue is reported.
  g_object_set_data(G_OBJECT(button), "_Round_blue_button_", GINT_TO_POINTER(1));
  EXPECT_EQ(vernisk_button_get_look(button), VERNISK_LOOK_ROUND_BLUE);
  g_object_unref(button);
}

TEST(MarkerKit, SwitchingLookGivesTheLabelAFreshLayout) {
  // The coloured looks restyle the label's own layout with markup; a button
  // switched back to plain must not keep that font and colour.
  GtkWidget* window = new_window(160, 40);
  GtkWidget* button = gtk_button_new_with_label("Save");
  gtk_container_add(GTK_CONTAINER(window), button);
  vernisk_button_set_look(button, VERNISK_LOOK_ORANGE);
  gtk_widget_show_all(window);
  // The button has to be exposed once in the orange look before its label's layout carries
  // attributes; without that the check after the switch would prove nothing.
  run_pending_events();
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(button));
  ASSERT_NE(pango_layout_get_attributes(gtk_label_get_layout(GTK_LABEL(label))), nullptr)
      << "the orange look did not restyle the label";

  vernisk_button_set_look(button, VERNISK_LOOK_PLAIN);
  // No events run between the switch and this check, so the setter itself must drop the old layout
  // rather than leave it to the next expose. gtk_label_get_layout() then builds a new one from the
  // label's own text.
  EXPECT_EQ(pango_layout_get_attributes(gtk_label_get_layout(GTK_LABEL(label))), nullptr);
  // The markup went only into the layout; the label's own string must come through both looks
  // unchanged.
  EXPECT_STREQ(gtk_label_get_label(GTK_LABEL(label)), "Save");
  gtk_widget_destroy(window);
}

TEST(MarkerKit, CheckMarksMakeTheBoxThreeStateAndOrdinaryAgain) {
  GtkWidget* check = g_object_ref_sink(gtk_check_button_new());
  // Without the mode, a stored mark means nothing to the engine.
  g_object_set_data(G_OBJECT(check), "MULTI_STATE_CHECK_BUTTON_STATE", GINT_TO_POINTER(2));
  EXPECT_EQ(vernisk_check_button_get_mark(check), VERNISK_CHECK_MARK_NONE);

  const struct {
    VerniskCheckMark mark;
    int stored;
  } marks[] = {{VERNISK_CHECK_MARK_SQUARE, 1}, {VERNISK_CHECK_MARK_TICK, 2}, {VERNISK_CHECK_MARK_NONE, 0}};
  // NONE comes last so that its 0 has to replace the 2 left by TICK. It differs from an ordinary
  // check box in that the mode key stays 1.
  for (const auto& m : marks) {
    vernisk_check_button_set_mark(check, m.mark);
    EXPECT_EQ(GPOINTER_TO_INT(data(check, "DRAW_MULTI_STATE_CHECK_BUTTON")), 1);
    EXPECT_EQ(GPOINTER_TO_INT(data(check, "MULTI_STATE_CHECK_BUTTON_STATE")), m.stored);
    EXPECT_EQ(vernisk_check_button_get_mark(check), m.mark);
  }
  // Stores a 2 again, since NONE left a 0 that reads the same as a missing key and would hide a
  // failure to clear it.
  vernisk_check_button_set_mark(check, VERNISK_CHECK_MARK_TICK);
  vernisk_check_button_set_three_state(check, FALSE);
  EXPECT_EQ(data(check, "DRAW_MULTI_STATE_CHECK_BUTTON"), nullptr);
  EXPECT_EQ(data(check, "MULTI_STATE_CHECK_BUTTON_STATE"), nullptr);
  g_object_unref(check);
}

TEST(MarkerKit, SwitchesStoreOneAndClearToNothing) {
  // The lambdas capture nothing, so they convert to plain function pointers and give constructors
  // with different arguments one signature. The focus helper is listed twice because it must
  // accept a radio button as well as a check button.
  const struct {
    const char* key;
    GtkWidget* (*make)();
    void (*set)(GtkWidget*, gboolean);
  } switches[] = {
      {"TSR_2_5_SCROLLBAR", [] { return gtk_vscrollbar_new(nullptr); }, vernisk_scrollbar_set_thin},
      {"DRAW_CHANGE_PAGE_RADIOBUTTON", [] { return gtk_radio_button_new(nullptr); },
       vernisk_radio_button_set_page_indicator},
      {"DRAW_DISK_PART_CHECK_RADIO", [] { return gtk_radio_button_new(nullptr); }, vernisk_check_button_hide_focus},
      {"DRAW_DISK_PART_CHECK_RADIO", [] { return gtk_check_button_new(); }, vernisk_check_button_hide_focus},
      {"DRAW_SCROLLWINDOW_FRAME", [] { return gtk_scrolled_window_new(nullptr, nullptr); },
       vernisk_scrolled_window_set_frame},
      {"DRAW_LIST_VIEW_CELL_LINE", [] { return gtk_tree_view_new(); }, vernisk_tree_view_set_cell_lines},
      {"DRAW_DASH", [] { return gtk_tree_view_new(); }, vernisk_tree_view_set_tree_lines},
  };
  for (const auto& s : switches) {
    GtkWidget* widget = g_object_ref_sink(s.make());
    s.set(widget, TRUE);
    // One, not just any pointer: "no focus ring" is read as exactly 1.
    EXPECT_EQ(GPOINTER_TO_INT(data(widget, s.key)), 1) << s.key;
    s.set(widget, FALSE);
    EXPECT_EQ(data(widget, s.key), nullptr) << s.key;
    g_object_unref(widget);
  }
}

// GtkButton is the base class of GtkCheckButton, so the mark helper has to check for the derived
// type; being some kind of button is not enough.
TEST(MarkerKit, AWidgetOfTheWrongTypeIsRefusedAndLeftAlone) {
  GtkWidget* button = g_object_ref_sink(gtk_button_new());
  LogCapture log;
  vernisk_scrollbar_set_thin(button, TRUE);
  vernisk_check_button_set_mark(button, VERNISK_CHECK_MARK_TICK);
  vernisk_button_set_look(nullptr, VERNISK_LOOK_GREEN);
  // One message for each of the three calls, the null widget included; rfind() at position 0 tests
  // that each begins with "CRITICAL".
  EXPECT_EQ(log.messages().size(), 3u);
  for (const std::string& m : log.messages()) EXPECT_EQ(m.rfind("CRITICAL", 0), 0u) << m;
  EXPECT_EQ(data(button, "TSR_2_5_SCROLLBAR"), nullptr);
  EXPECT_EQ(data(button, "DRAW_MULTI_STATE_CHECK_BUTTON"), nullptr);
  g_object_unref(button);
}

TEST(MarkerKit, AHelperMarkedButtonIsDrawnInItsLookByTheEngine) {
  GtkWidget* window = new_window(220, 40);
  GtkWidget* box = gtk_hbox_new(TRUE, 10);
  GtkWidget* plain = gtk_button_new();
  GtkWidget* green = gtk_button_new();
  gtk_box_pack_start(GTK_BOX(box), plain, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(box), green, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  EXPECT_FALSE(vernisk_widget_is_themed(green)) << "an unanchored widget has GTK's default style";
  vernisk_button_set_look(green, VERNISK_LOOK_GREEN);
  gtk_widget_show_all(window);
  run_pending_events();
  EXPECT_TRUE(vernisk_widget_is_themed(green));

  // A GtkButton draws on its parent's window, so its allocation offset must be added to reach its
  // own pixels. The buttons have no label, so no text covers the middle.
  auto middle = [](GtkWidget* w) {
    return pixel_at(w->window, w->allocation.x + w->allocation.width / 2, w->allocation.y + w->allocation.height / 2);
  };
  const unsigned p = middle(plain), g = middle(green);
  // Signed copies, because the unsigned difference of two channels would wrap when negative. For
  // example, 0xe0e0dc gives 0 + 4, under 20, and counts as grey; 0x60c060 has green 192 against 96
  // + 40 and counts as green.
  const int pr = p >> 16, pg = (p >> 8) & 0xff, pb = p & 0xff;
  const int gr = g >> 16, gg = (g >> 8) & 0xff, gb = g & 0xff;
  EXPECT_LT(std::abs(pr - pg) + std::abs(pg - pb), 20) << std::hex << p << " is not the grey push button";
  EXPECT_GT(gg, gr + 40) << std::hex << g << " is not the green look";
  EXPECT_GT(gg, gb + 40) << std::hex << g << " is not the green look";
  gtk_widget_destroy(window);
}

}  // namespace
