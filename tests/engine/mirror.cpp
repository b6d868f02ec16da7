// SPDX-License-Identifier: LGPL-2.1-or-later
// Right-to-left widgets: the parts that leave a side open to a neighbour
// (an entry's frame to its spin panel or combo button, and back) mirror that
// choice, so that each widget is the mirror image of its left-to-right self.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gtk_test.h"

namespace {

// cairo does not antialias a rounded corner exactly as it does its mirror
// image: a few levels apart, far below what a missing side changes.
constexpr int kEdgeTolerance = 4;

struct Mirrored : MagentaWindow {
  Mirrored() : MagentaWindow(420, 300) {}

  // Where the LTR widget differs from the mirror image of the RTL one, as
  // "dx,dy: LTR RTL", over its allocation and the pixel round it; text
  // (the entry's digits, the combo's cell) and its mirror are left out.
  std::vector<std::string> mirror_differences(GtkWidget* ltr, GtkWidget* rtl, const GdkRectangle& skip) {
    std::vector<std::string> out;
    const GtkAllocation& a = ltr->allocation;
    const GtkAllocation& b = rtl->allocation;
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    for (int dy = -1; dy <= a.height; ++dy)
      for (int dx = -1; dx <= a.width; ++dx) {
        const bool text = dx >= skip.x && dx < skip.x + skip.width && dy >= skip.y && dy < skip.y + skip.height;
        const bool text_mirrored = a.width - 1 - dx >= skip.x && a.width - 1 - dx < skip.x + skip.width &&
                                   dy >= skip.y && dy < skip.y + skip.height;
        if (text || text_mirrored) continue;
        const unsigned left = at(a.x + dx, a.y + dy), right = at(b.x + b.width - 1 - dx, b.y + dy);
        if (channel_distance(left, right) > kEdgeTolerance) {
          char line[48];
          std::snprintf(line, sizeof line, "%d,%d: %06x %06x", dx, dy, left, right);
          out.push_back(line);
        }
      }
    return out;
  }
};

// The text a widget shows, in its own allocation's coordinates.
GdkRectangle text_area(GtkWidget* widget) {
  GtkWidget* entry = GTK_IS_ENTRY(widget) ? widget : gtk_bin_get_child(GTK_BIN(widget));
  if (GTK_IS_ENTRY(entry)) {
    gint x = 0, y = 0, width = 0, height = 0;
    gdk_window_get_position(GTK_ENTRY(entry)->text_area, &x, &y);
    gdk_drawable_get_size(GTK_ENTRY(entry)->text_area, &width, &height);
    // The entry's own window sits at its allocation (spin button) or inside
    // the combo box's.
    gint ex = 0, ey = 0;
    gdk_window_get_position(entry->window, &ex, &ey);
    return {ex - widget->allocation.x + x, ey - widget->allocation.y + y, width, height};
  }
  // A combo box's cell view, inside its toggle button.
  GtkWidget* cell = entry;
  return {cell->allocation.x - widget->allocation.x, cell->allocation.y - widget->allocation.y, cell->allocation.width,
          cell->allocation.height};
}

TEST_F(Mirrored, SpinButtonsAndComboBoxesMirrorTheirFrames) {
  gtk_rc_parse_string(
      "style \"mirror-list-combo\" { GtkComboBox::appears-as-list = 1 }\n"
      "widget \"*.mirror-list-combo\" style \"mirror-list-combo\"\n");
  struct Pair {
    const char* name;
    GtkWidget* widget[2];
  };
  std::vector<Pair> pairs;
  auto make = [](int kind) -> GtkWidget* {
    switch (kind) {
      case 0: return gtk_spin_button_new_with_range(0, 10, 1);
      case 1: {
        GtkWidget* combo = gtk_combo_box_entry_new_text();
        gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "a");
        return combo;
      }
      default: {
        GtkWidget* combo = gtk_combo_box_new_text();
        if (kind == 3) gtk_widget_set_name(combo, "mirror-list-combo");
        gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "a");
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
        return combo;
      }
    }
  };
  const char* names[] = {"spin button", "combo box entry", "combo box", "list combo box"};
  for (int kind = 0; kind < 4; ++kind)
    for (int insensitive = 0; insensitive < 2; ++insensitive) {
      Pair pair{names[kind], {}};
      for (int rtl = 0; rtl < 2; ++rtl) {
        GtkWidget* widget = make(kind);
        gtk_widget_set_direction(widget, rtl ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
        if (GtkWidget* child = gtk_bin_get_child(GTK_IS_BIN(widget) ? GTK_BIN(widget) : nullptr))
          gtk_widget_set_direction(child, rtl ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
        gtk_widget_set_sensitive(widget, !insensitive);
        pair.widget[rtl] = put(widget, 10 + 200 * rtl, 10 + 35 * (2 * kind + insensitive), 120, 28);
      }
      pairs.push_back(pair);
    }
  show();
  const std::vector<std::string> none;
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.name) + (gtk_widget_is_sensitive(pair.widget[0]) ? "" : ", insensitive"));
    EXPECT_EQ(mirror_differences(pair.widget[0], pair.widget[1], text_area(pair.widget[0])), none);
  }
}

}  // namespace
