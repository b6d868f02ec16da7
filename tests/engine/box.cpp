// SPDX-License-Identifier: LGPL-2.1-or-later
// Real boxes drawn by the real engine, read back from the window: a push
// button in each state, a blue pill and a thin scrollbar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr unsigned kBackground = 0xff00ff;
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 260;

// Gradients are sampled where they are flat or nearly so; allow rounding.
constexpr int kTolerance = 2;

struct RealBoxes : MagentaWindow {
  RealBoxes() : MagentaWindow(kWindowWidth, kWindowHeight) {}
  unsigned pixel(int x, int y) { return at(x, y); }
};

TEST_F(RealBoxes, PushButtonShowsItsTwoHalvesHaloAndBorderInEachState) {
  struct Row {
    GtkStateType state;
    unsigned upper, lower, halo, border;
  };
  const Row rows[] = {
      {GTK_STATE_NORMAL, rgb(254, 254, 254), rgb(219, 219, 219), rgb(244, 244, 244), rgb(139, 139, 139)},
      {GTK_STATE_PRELIGHT, rgb(234, 246, 252), rgb(192, 229, 251), rgb(233, 245, 251), rgb(63, 126, 173)},
      {GTK_STATE_ACTIVE, rgb(229, 244, 252), rgb(152, 209, 239), rgb(158, 176, 186), rgb(44, 98, 139)},
      {GTK_STATE_INSENSITIVE, rgb(241, 245, 241), rgb(241, 245, 241), rgb(244, 244, 244), rgb(139, 139, 139)},
  };
  GtkWidget* buttons[4];
  for (int i = 0; i < 4; ++i) buttons[i] = put(gtk_button_new(), 10 + 90 * (i % 3), 10 + 40 * (i / 3), 80, 25);
  show();
  for (int i = 0; i < 4; ++i) gtk_widget_set_state(buttons[i], rows[i].state);
  run_pending_events();

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].state);
    const GtkAllocation& a = buttons[i]->allocation;
    ASSERT_EQ(a.width, 80);
    ASSERT_EQ(a.height, 25);
    const int mid = a.x + a.width / 2;
    // The upper half is 12 rows high; row 12 starts the lower gradient at
    // its flat first half.
    EXPECT_LE(channel_distance(at(mid, a.y + 4), rows[i].upper), kTolerance);
    EXPECT_LE(channel_distance(at(mid, a.y + 12), rows[i].lower), kTolerance);
    EXPECT_LE(channel_distance(at(mid, a.y), rows[i].border), kTolerance);
    EXPECT_LE(channel_distance(at(mid, a.y + 1), rows[i].halo), kTolerance);
    EXPECT_LE(channel_distance(at(a.x, a.y + 12), rows[i].border), kTolerance);
    EXPECT_LE(channel_distance(at(a.x + a.width - 1, a.y + 12), rows[i].border), kTolerance);
    EXPECT_LE(channel_distance(at(mid, a.y + a.height - 1), rows[i].border), kTolerance);
    // Nothing outside the allocation, and the corner pixel is rounded off.
    EXPECT_EQ(at(mid, a.y + a.height), kBackground);
    EXPECT_EQ(at(a.x + a.width, a.y + 12), kBackground);
    EXPECT_NE(at(a.x, a.y), rows[i].border);
  }
}

// The outline ring of a button: its two outer rows and columns inside the
// allocation and the pixel all round outside it, as 0xRRGGBB by position.
std::vector<unsigned> outline_ring(RealBoxes& window, GtkWidget* button) {
  const GtkAllocation& a = button->allocation;
  std::vector<unsigned> ring;
  for (int dy = -1; dy <= a.height; ++dy)
    for (int dx = -1; dx <= a.width; ++dx)
      if (dx < 2 || dx >= a.width - 2 || dy < 2 || dy >= a.height - 2) ring.push_back(window.pixel(a.x + dx, a.y + dy));
  return ring;
}

// Where two rings of buttons of the same size differ, as "dx,dy: A B".
std::vector<std::string> ring_differences(GtkWidget* button, const std::vector<unsigned>& a,
                                          const std::vector<unsigned>& b) {
  std::vector<std::string> out;
  const int width = button->allocation.width, height = button->allocation.height;
  size_t i = 0;
  for (int dy = -1; dy <= height; ++dy)
    for (int dx = -1; dx <= width; ++dx) {
      if (dx >= 2 && dx < width - 2 && dy >= 2 && dy < height - 2) continue;
      if (a[i] != b[i]) {
        char text[48];
        std::snprintf(text, sizeof text, "%d,%d: %06x %06x", dx, dy, a[i], b[i]);
        out.push_back(text);
      }
      ++i;
    }
  return out;
}

TEST_F(RealBoxes, DefaultButtonIsOutlinedExactlyLikeItsNeighbour) {
  // Dialogs make their buttons can-default and one of them the default;
  // that one gets no bevel of its own and no shifted body. Pills too: their
  // focus redraw must still land on the painted pill.
  for (const char* look : {static_cast<const char*>(nullptr), VERNISK_ROUND_GREY_BUTTON}) {
    SCOPED_TRACE(look == nullptr ? "push button" : look);
    GtkWidget* both[2];
    for (int i = 0; i < 2; ++i) {
      both[i] = put(gtk_button_new_with_label("OK"), 10 + 100 * i, look == nullptr ? 10 : 60, 80, 25);
      gtk_widget_set_can_default(both[i], TRUE);
      // So that the focus does not take the default along with it.
      gtk_widget_set_receives_default(both[i], FALSE);
      if (look != nullptr) g_object_set_data(G_OBJECT(both[i]), look, GINT_TO_POINTER(1));
    }
    show();
    gtk_widget_grab_default(both[0]);
    run_pending_events();
    ASSERT_TRUE(gtk_widget_has_default(both[0]));
    ASSERT_EQ(both[0]->allocation.width, 80);
    const std::vector<std::string> none;
    EXPECT_EQ(ring_differences(both[0], outline_ring(*this, both[0]), outline_ring(*this, both[1])), none);
    // With the keyboard focus on each in turn.
    std::vector<unsigned> focused[2];
    for (int i = 0; i < 2; ++i) {
      set_focus(both[i], true);
      run_pending_events();
      focused[i] = outline_ring(*this, both[i]);
    }
    ASSERT_TRUE(gtk_widget_has_default(both[0]));
    EXPECT_EQ(ring_differences(both[0], focused[0], focused[1]), none);
  }
}

TEST_F(RealBoxes, BluePillIsRoundedByHalfItsHeight) {
  GtkWidget* pill = put(gtk_button_new(), 20, 20, 100, 30);
  g_object_set_data(G_OBJECT(pill), VERNISK_ROUND_BLUE_BUTTON, GINT_TO_POINTER(1));
  show();
  const GtkAllocation& a = pill->allocation;
  const int mid = a.x + a.width / 2;
  EXPECT_LE(channel_distance(at(mid, a.y + 5), rgb(58, 144, 224)), kTolerance);   // upper start
  EXPECT_LE(channel_distance(at(mid, a.y + 15), rgb(45, 127, 204)), kTolerance);  // lower start, just past half
  // The ends are half circles of radius 15: their corners stay unpainted
  // well inside the allocation, where a radius-2 button would be filled.
  EXPECT_EQ(at(a.x + 2, a.y + 2), kBackground);
  EXPECT_EQ(at(a.x + a.width - 3, a.y + a.height - 3), kBackground);
  EXPECT_NE(at(a.x + 15, a.y + 15), kBackground);
}

TEST_F(RealBoxes, ThinScrollbarIsAGreyPillOverOneLineWithoutSteppers) {
  GtkObject* adjustment = gtk_adjustment_new(0, 0, 100, 1, 10, 20);
  GtkWidget* bar = put(gtk_vscrollbar_new(GTK_ADJUSTMENT(adjustment)), 200, 10, 12, 220);
  g_object_set_data(G_OBJECT(bar), VERNISK_THIN_SCROLLBAR, GINT_TO_POINTER(1));
  show();
  const GtkAllocation& a = bar->allocation;
  ASSERT_EQ(a.width, 12);
  gint slider_start = 0, slider_end = 0;
  gtk_range_get_slider_range(GTK_RANGE(bar), &slider_start, &slider_end);
  ASSERT_GT(slider_end - slider_start, 12);

  // The slider: flat (182,182,182) across its middle, rounded by radius 6.
  const int slider_mid = a.y + (slider_start + slider_end) / 2;
  EXPECT_EQ(at(a.x + 6, slider_mid), rgb(182, 182, 182));
  EXPECT_EQ(at(a.x + 1, slider_mid), rgb(182, 182, 182));
  EXPECT_EQ(at(a.x, a.y + slider_start), kBackground);

  // The trough: one line at x + 6 (12/2 + 12%2), from 16 below the top to
  // 16 above the bottom; the rest of the scrollbar is left as it was.
  const int below = a.y + slider_end + 20;
  EXPECT_EQ(at(a.x + 6, below), rgb(202, 204, 206));
  for (int x : {a.x, a.x + 3, a.x + 5, a.x + 7, a.x + 11}) EXPECT_EQ(at(x, below), kBackground) << x;
  EXPECT_EQ(at(a.x + 6, a.y + a.height - 17), rgb(202, 204, 206));
  EXPECT_EQ(at(a.x + 6, a.y + a.height - 16), kBackground);
  // No stepper boxes at the ends.
  EXPECT_EQ(at(a.x + 1, a.y + a.height - 2), kBackground);
}

TEST_F(RealBoxes, OddSizesAndWidgetsDrawQuietly) {
  GtkWidget* plain = put(gtk_button_new(), 0, 0, 40, 20);
  GtkWidget* pill = put(gtk_button_new(), 50, 0, 40, 20);
  g_object_set_data(G_OBJECT(pill), VERNISK_ROUND_GREY_BUTTON, GINT_TO_POINTER(1));
  GtkWidget* coloured = put(gtk_button_new(), 100, 0, 40, 20);
  g_object_set_data(G_OBJECT(coloured), VERNISK_TSR_ORANGE_BUTTON, GINT_TO_POINTER(1));
  GtkWidget* vbar = put(gtk_vscrollbar_new(nullptr), 150, 0, 12, 80);
  GtkWidget* thin = put(gtk_hscrollbar_new(nullptr), 170, 0, 80, 12);
  g_object_set_data(G_OBJECT(thin), VERNISK_THIN_SCROLLBAR, GINT_TO_POINTER(1));
  GtkWidget* item = put(gtk_menu_item_new(), 0, 100, 60, 20);
  // Never shown: the allocation GTK starts a widget with.
  GtkWidget* loose = gtk_button_new();
  g_object_ref_sink(loose);
  g_object_set_data(G_OBJECT(loose), VERNISK_ROUND_BLUE_BUTTON, GINT_TO_POINTER(1));
  show();

  GdkPixmap* pixmap = new_pixmap(toplevel, 64, 64);
  LogCapture log;
  const char* details[] = {"button",     "spinbutton", "spinbutton_up", "spinbutton_down", "slider",
                           "vscrollbar", "hscrollbar", "trough",        "menuitem",        "menu"};
  const int sizes[][2] = {{-1, -1}, {0, 0}, {1, 1}, {2, 3}, {-7, 3}, {3, -7}, {100000, 100000}};
  for (GtkWidget* widget : {plain, pill, coloured, vbar, thin, item, loose})
    for (const char* detail : details)
      for (const auto& size : sizes)
        for (int state = GTK_STATE_NORMAL; state <= GTK_STATE_INSENSITIVE; ++state)
          gtk_paint_box(gtk_widget_get_style(fixed), pixmap, static_cast<GtkStateType>(state), GTK_SHADOW_OUT, nullptr,
                        widget, detail, -3, -3, size[0], size[1]);
  EXPECT_TRUE(log.messages().empty()) << log.messages().front();
  g_object_unref(pixmap);
  g_object_unref(loose);
}

// GTK's "all of the drawable": a part asked for at a width or a height of
// -1 (or both) is painted as the same part asked for at the drawable's size,
// as GtkStyle's own drawing reads it; a chat client paints its tooltip so on
// every expose.
TEST_F(RealBoxes, SizesOfMinusOneArePaintedAtTheDrawablesSize) {
  GtkWidget* green = put(gtk_button_new_with_label("Green"), 10, 10, 80, 25);
  GtkWidget* orange = put(gtk_button_new_with_label("Orange"), 100, 10, 80, 25);
  vernisk_button_set_look(green, VERNISK_LOOK_GREEN);
  vernisk_button_set_look(orange, VERNISK_LOOK_ORANGE);
  GtkWidget* combo = put(gtk_combo_box_new_text(), 10, 40, 120, 28);
  GtkWidget* combo_entry = put(gtk_combo_box_entry_new_text(), 140, 40, 120, 28);
  GtkWidget* spin = put(gtk_spin_button_new_with_range(0, 10, 1), 10, 80, 80, -1);
  GtkWidget* bar = put(gtk_vscrollbar_new(nullptr), 280, 10, 15, 200);
  GtkWidget* entry = put(gtk_entry_new(), 100, 80, 100, -1);
  GtkWidget* check = put(gtk_check_button_new_with_label("Check"), 10, 120, -1, -1);
  GtkWidget* view = put(new_tree_view(GTK_TREE_MODEL(gtk_list_store_new(1, G_TYPE_STRING))), 10, 150, 200, 60);
  // The tooltip's widget is no container here, whose spacing would change.
  GtkWidget* tip = put(gtk_label_new("tip"), 200, 120, -1, -1);
  show();
  GtkWidget* combo_button = nullptr;
  gtk_container_forall(
      GTK_CONTAINER(combo),
      [](GtkWidget* child, gpointer found) {
        if (GTK_IS_TOGGLE_BUTTON(child)) *static_cast<GtkWidget**>(found) = child;
      },
      &combo_button);
  ASSERT_NE(combo_button, nullptr);
  GtkWidget* combo_child = gtk_bin_get_child(GTK_BIN(combo_entry));

  using Paint = void (*)(GtkWidget*, GdkPixmap*, const char*, GtkStateType, gint, gint);
  const Paint box = [](GtkWidget* w, GdkPixmap* p, const char* d, GtkStateType s, gint width, gint height) {
    gtk_paint_box(w->style, p, s, GTK_SHADOW_OUT, nullptr, w, d, 0, 0, width, height);
  };
  const Paint flat_box = [](GtkWidget* w, GdkPixmap* p, const char* d, GtkStateType s, gint width, gint height) {
    gtk_paint_flat_box(w->style, p, s, GTK_SHADOW_NONE, nullptr, w, d, 0, 0, width, height);
  };
  const Paint shadow = [](GtkWidget* w, GdkPixmap* p, const char* d, GtkStateType s, gint width, gint height) {
    gtk_paint_shadow(w->style, p, s, GTK_SHADOW_IN, nullptr, w, d, 0, 0, width, height);
  };
  const Paint check_mark = [](GtkWidget* w, GdkPixmap* p, const char* d, GtkStateType s, gint width, gint height) {
    gtk_paint_check(w->style, p, s, GTK_SHADOW_IN, nullptr, w, d, 0, 0, width, height);
  };
  const struct {
    const char* part;
    GtkWidget* widget;
    const char* detail;
    GtkStateType state;
    Paint paint;
  } parts[] = {
      {"green button", green, "button", GTK_STATE_NORMAL, box},
      {"orange button", orange, "button", GTK_STATE_PRELIGHT, box},
      {"combo button", combo_button, "button", GTK_STATE_NORMAL, box},
      {"spin frame", spin, "spinbutton", GTK_STATE_NORMAL, box},
      {"spin stepper up", spin, "spinbutton_up", GTK_STATE_PRELIGHT, box},
      {"spin stepper down", spin, "spinbutton_down", GTK_STATE_NORMAL, box},
      {"scrollbar slider", bar, "slider", GTK_STATE_NORMAL, box},
      {"scrollbar stepper", bar, "vscrollbar", GTK_STATE_PRELIGHT, box},
      {"scrollbar trough", bar, "trough", GTK_STATE_ACTIVE, box},
      {"entry background", entry, "entry_bg", GTK_STATE_INSENSITIVE, flat_box},
      {"selected tree row", view, "cell_even", GTK_STATE_SELECTED, flat_box},
      {"tooltip", tip, "tooltip", GTK_STATE_NORMAL, flat_box},
      {"check box", check, "checkbutton", GTK_STATE_ACTIVE, check_mark},
      {"entry frame", entry, "entry", GTK_STATE_NORMAL, shadow},
      {"combo frame", combo_child, "frame", GTK_STATE_NORMAL, shadow},
  };
  constexpr int kWidth = 90, kHeight = 40;
  for (const auto& part : parts) {
    SCOPED_TRACE(part.part);
    GdkPixmap* sized = new_pixmap(toplevel, kWidth, kHeight);
    part.paint(part.widget, sized, part.detail, part.state, kWidth, kHeight);
    const std::vector<unsigned> expected = pixels_in(sized, 0, 0, kWidth, kHeight);
    int painted = 0;
    for (unsigned pixel : expected) painted += pixel != kBackground;
    EXPECT_GT(painted, 0) << "nothing painted at the pixmap's size";
    for (auto [width, height] : {std::pair{-1, -1}, {-1, kHeight}, {kWidth, -1}}) {
      GdkPixmap* whole = new_pixmap(toplevel, kWidth, kHeight);
      part.paint(part.widget, whole, part.detail, part.state, width, height);
      EXPECT_EQ(pixels_in(whole, 0, 0, kWidth, kHeight), expected) << width << " by " << height;
      g_object_unref(whole);
    }
    g_object_unref(sized);
  }
}

}  // namespace
