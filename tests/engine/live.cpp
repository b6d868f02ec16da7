// SPDX-License-Identifier: LGPL-2.1-or-later
// What real programs do to widgets while they run: switch the theme under
// open windows and dialogs, and put buttons in a selected container (a
// list's selected row), whose state GTK passes on to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr unsigned kBackground = 0xff00ff;

unsigned bg_normal(GtkWidget* widget) {
  const GdkColor& c = widget->style->bg[GTK_STATE_NORMAL];
  return rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}

void use_rc_files(const char* file) {
  gchar* files[] = {const_cast<gchar*>(file), nullptr};
  gtk_rc_set_default_files(file != nullptr ? files : files + 1);
  gtk_rc_reparse_all_for_settings(gtk_settings_get_default(), TRUE);
  run_pending_events();
  gdk_window_process_all_updates();
}

// Opened under GTK's own look, a dialog and a window; then the engine's
// theme, as a theme selector switches it.
TEST(LiveThemeSwitch, DialogsAndWindowsShowTheNewBackgroundAtOnce) {
  const std::string theme = VERNISK_SOURCE_DIR "/themes/Vernisk/gtk-2.0/gtkrc";
  use_rc_files(nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* dialog = gtk_dialog_new();
  int left = 0;
  for (GtkWidget* toplevel : {window, dialog}) {
    gtk_window_move(GTK_WINDOW(toplevel), left, 0);
    gtk_window_set_default_size(GTK_WINDOW(toplevel), 200, 100);
    gtk_widget_show_all(toplevel);
    left += 300;
  }
  run_pending_events();
  gdk_window_process_all_updates();
  const unsigned plain = bg_normal(dialog);
  EXPECT_EQ(pixel_at(dialog->window, 1, 1), plain);

  use_rc_files(theme.c_str());
  ASSERT_NE(bg_normal(dialog), plain) << "the theme's background is GTK's own";
  for (GtkWidget* toplevel : {window, dialog}) {
    SCOPED_TRACE(G_OBJECT_TYPE_NAME(toplevel));
    EXPECT_EQ(pixel_at(toplevel->window, 1, 1), bg_normal(toplevel));
    // And in every later expose, where the engine leaves the background to
    // the X window.
    gdk_window_invalidate_rect(toplevel->window, nullptr, TRUE);
    gdk_window_process_all_updates();
    EXPECT_EQ(pixel_at(toplevel->window, 1, 1), bg_normal(toplevel));
  }
  gtk_widget_destroy(dialog);
  gtk_widget_destroy(window);
}

struct SelectedParts : MagentaWindow {
  SelectedParts() : MagentaWindow(400, 300) {}

  // The pixels of one part painted alone on a fresh magenta pixmap.
  std::vector<unsigned> box(GtkWidget* widget, const char* detail, GtkStateType state) {
    return painted(widget, detail, state, false);
  }
  std::vector<unsigned> arrow(GtkWidget* widget, const char* detail, GtkStateType state) {
    return painted(widget, detail, state, true);
  }

 private:
  std::vector<unsigned> painted(GtkWidget* widget, const char* detail, GtkStateType state, bool arrow) {
    constexpr int kWidth = 70, kHeight = 40;
    GdkPixmap* pixmap = new_pixmap(toplevel, kWidth, kHeight, kBackground);
    if (arrow)
      gtk_paint_arrow(widget->style, pixmap, state, GTK_SHADOW_OUT, nullptr, widget, detail, GTK_ARROW_DOWN, TRUE, 2, 2,
                      12, 12);
    else
      gtk_paint_box(widget->style, pixmap, state, GTK_SHADOW_OUT, nullptr, widget, detail, 2, 2, 12, 30);
    std::vector<unsigned> pixels = pixels_in(pixmap, 0, 0, kWidth, kHeight);
    g_object_unref(pixmap);
    return pixels;
  }
};

GtkWidget* internal_button(GtkWidget* container) {
  GtkWidget* found = nullptr;
  gtk_container_forall(
      GTK_CONTAINER(container),
      [](GtkWidget* child, gpointer data) {
        if (GTK_IS_BUTTON(child)) *static_cast<GtkWidget**>(data) = child;
      },
      &found);
  return found;
}

bool untouched(const std::vector<unsigned>& pixels) {
  for (unsigned p : pixels)
    if (p != kBackground) return false;
  return true;
}

// Parts without colours of their own for a state look as in NORMAL there,
// pixel for pixel; the parts that deliberately draw nothing in a state still
// draw nothing.
TEST_F(SelectedParts, PartsWithoutColoursForAStateLookNormalAndEmptyStatesStayEmpty) {
  auto marked = [this](const char* key, int x) {
    GtkWidget* button = put(gtk_button_new(), x, 0, 60, 30);
    if (key != nullptr) g_object_set_data(G_OBJECT(button), key, GINT_TO_POINTER(1));
    return button;
  };
  GtkWidget* push = marked(nullptr, 0);
  GtkWidget* grey_pill = marked(VERNISK_ROUND_GREY_BUTTON, 0);
  GtkWidget* blue_pill = marked(VERNISK_ROUND_BLUE_BUTTON, 0);
  GtkWidget* green = marked(VERNISK_TSR_GREEN_BUTTON, 0);
  GtkWidget* grey = marked(VERNISK_TSR_GREY_BUTTON, 0);
  GtkWidget* orange = marked(VERNISK_TSR_ORANGE_BUTTON, 0);
  GtkWidget* combo = put(gtk_combo_box_new_text(), 0, 40, 120, 30);
  GtkWidget* spin = put(gtk_spin_button_new_with_range(0, 10, 1), 0, 80);
  GtkWidget* bar = put(gtk_vscrollbar_new(nullptr), 200, 0, 12, 200);
  GtkWidget* thin = put(gtk_vscrollbar_new(nullptr), 220, 0, 12, 200);
  g_object_set_data(G_OBJECT(thin), VERNISK_THIN_SCROLLBAR, GINT_TO_POINTER(1));
  GtkWidget* tree = put(gtk_tree_view_new(), 250, 0, 100, 100);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "Header", gtk_cell_renderer_text_new(), nullptr);
  show();
  GtkWidget* combo_button = internal_button(combo);
  GtkWidget* header = gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0)->button;
  ASSERT_NE(combo_button, nullptr);
  ASSERT_NE(header, nullptr);

  struct Case {
    const char* what;
    GtkWidget* widget;
    const char* detail;
    GtkStateType state;
    bool arrow;
  };
  const Case normal_looking[] = {
      {"push button", push, "button", GTK_STATE_SELECTED, false},
      {"grey pill", grey_pill, "button", GTK_STATE_SELECTED, false},
      {"blue pill", blue_pill, "button", GTK_STATE_SELECTED, false},
      {"green button", green, "button", GTK_STATE_SELECTED, false},
      {"grey button", grey, "button", GTK_STATE_SELECTED, false},
      {"orange button", orange, "button", GTK_STATE_SELECTED, false},
      {"combo box button", combo_button, "button", GTK_STATE_SELECTED, false},
      {"spin stepper up", spin, "spinbutton_up", GTK_STATE_SELECTED, false},
      {"spin stepper down", spin, "spinbutton_down", GTK_STATE_SELECTED, false},
      {"slider", bar, "slider", GTK_STATE_SELECTED, false},
      {"scrollbar stepper", bar, "vscrollbar", GTK_STATE_SELECTED, false},
      {"thin slider", thin, "slider", GTK_STATE_SELECTED, false},
      {"thin slider", thin, "slider", GTK_STATE_INSENSITIVE, false},
      {"scrollbar arrow", bar, "vscrollbar", GTK_STATE_SELECTED, true},
  };
  for (const Case& c : normal_looking) {
    SCOPED_TRACE(std::string(c.what) + " state " + std::to_string(c.state));
    const auto normal =
        c.arrow ? arrow(c.widget, c.detail, GTK_STATE_NORMAL) : box(c.widget, c.detail, GTK_STATE_NORMAL);
    ASSERT_FALSE(untouched(normal));
    EXPECT_EQ(c.arrow ? arrow(c.widget, c.detail, c.state) : box(c.widget, c.detail, c.state), normal);
  }
  // A state with colours of its own keeps them.
  EXPECT_NE(box(push, "button", GTK_STATE_PRELIGHT), box(push, "button", GTK_STATE_NORMAL));
  EXPECT_NE(box(thin, "slider", GTK_STATE_ACTIVE), box(thin, "slider", GTK_STATE_NORMAL));

  for (GtkStateType state : {GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE}) {
    SCOPED_TRACE(state);
    EXPECT_TRUE(untouched(box(header, "button", state)));
  }
  EXPECT_TRUE(untouched(box(bar, "vscrollbar", GTK_STATE_INSENSITIVE)));
}

// A list row's visibility toggle: a toggle button holding an icon, in a
// container GTK draws SELECTED.
TEST_F(SelectedParts, ToggleButtonWithAnIconInASelectedContainerShowsItsIcon) {
  GtkWidget* row = put(gtk_event_box_new(), 20, 20, 60, 40);
  GtkWidget* toggle = gtk_toggle_button_new();
  gtk_container_add(GTK_CONTAINER(toggle), gtk_image_new_from_stock(GTK_STOCK_CANCEL, GTK_ICON_SIZE_MENU));
  gtk_container_add(GTK_CONTAINER(row), toggle);
  show();
  auto inside = [this, toggle] {
    // Inside the rounded outline, which the row's own background shows
    // round; the row has a window of its own.
    const GtkAllocation a = toggle->allocation;
    return pixels_in(toggle->window, a.x + 2, a.y + 2, a.width - 4, a.height - 4);
  };
  const std::vector<unsigned> normal = inside();

  gtk_widget_set_state(row, GTK_STATE_SELECTED);
  run_pending_events();
  gdk_window_process_all_updates();
  ASSERT_EQ(gtk_widget_get_state(toggle), GTK_STATE_SELECTED);
  const std::vector<unsigned> selected = inside();
  EXPECT_EQ(selected, normal);
  int black = 0, red = 0;
  for (unsigned p : selected) {
    black += p == 0x000000;
    red += ((p >> 16) & 0xff) > 150 && ((p >> 8) & 0xff) < 100;
  }
  EXPECT_EQ(black, 0);
  EXPECT_GT(red, 5) << "the icon does not show";
}

}  // namespace
