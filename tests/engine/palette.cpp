// SPDX-License-Identifier: LGPL-2.1-or-later
// The theme's palette: the text GTK draws itself stays readable on what the
// engine (or GTK, from the same palette) paints beneath it.
#include "paint/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gtk_test.h"

namespace {

Rgb rgb(const GdkColor& c) { return {c.red >> 8, c.green >> 8, c.blue >> 8}; }

// Contrast ratio of two colours as the usual accessibility guidelines
// measure it: 1 (equal) to 21 (black on white).
double contrast(Rgb a, Rgb b) {
  auto luminance = [](Rgb c) {
    auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The style a widget gets from the theme, once it is in a toplevel.
GtkStyle* themed_style(GtkWidget* window, GtkWidget* widget) {
  gtk_container_add(GTK_CONTAINER(window), widget);
  gtk_widget_ensure_style(widget);
  return gtk_widget_get_style(widget);
}

TEST(Palette, TextReadsOnWhatIsPaintedBeneathIt) {
  GtkWidget* tree_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* entry_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* menu_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* tooltip_window = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_widget_set_name(tooltip_window, "gtk-tooltip");  // as GTK names its tooltip windows
  GtkStyle* tree = themed_style(tree_window, gtk_tree_view_new());
  GtkStyle* entry = themed_style(entry_window, gtk_entry_new());
  GtkStyle* item = themed_style(menu_window, gtk_menu_item_new_with_label("Open"));
  GtkStyle* tooltip = themed_style(tooltip_window, gtk_label_new("tip"));
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(tree), "ThemeStyle");

  // What the engine paints beneath the text: the darker end of each
  // gradient, the flat fills whole.
  const Rgb focused_highlight = palette::row_focused_bottom, focused_flat = palette::row_focused_flat;
  const Rgb unfocused_highlight = palette::row_unfocused_bottom;
  const Rgb menu_highlight = palette::menu_item_bottom, tooltip_gradient = palette::tooltip_bottom;
  const Rgb entry_fill = palette::entry_fill, disabled_entry_fill = palette::entry_insensitive_fill;
  const struct {
    const char* what;
    Rgb text, beneath;
    double minimum;
  } cases[] = {
      // Painted by the engine.
      {"selected row, focused tree", rgb(tree->text[GTK_STATE_SELECTED]), focused_highlight, 4.5},
      {"selected row, focused list", rgb(tree->text[GTK_STATE_SELECTED]), focused_flat, 4.5},
      {"selected row, unfocused", rgb(tree->text[GTK_STATE_ACTIVE]), unfocused_highlight, 4.5},
      {"highlighted menu item", rgb(item->fg[GTK_STATE_PRELIGHT]), menu_highlight, 4.5},
      {"entry text", rgb(entry->text[GTK_STATE_NORMAL]), entry_fill, 4.5},
      {"disabled entry text", rgb(entry->text[GTK_STATE_INSENSITIVE]), disabled_entry_fill, 2.5},
      {"tooltip text", rgb(tooltip->fg[GTK_STATE_NORMAL]), tooltip_gradient, 4.5},
      // Painted by GTK from the palette.
      {"selected entry text, focused", rgb(entry->text[GTK_STATE_SELECTED]), rgb(entry->base[GTK_STATE_SELECTED]), 4.5},
      {"selected entry text, unfocused", rgb(entry->text[GTK_STATE_ACTIVE]), rgb(entry->base[GTK_STATE_ACTIVE]), 4.5},
      {"window text", rgb(entry->fg[GTK_STATE_NORMAL]), rgb(entry->bg[GTK_STATE_NORMAL]), 4.5},
      {"progress bar text", rgb(entry->fg[GTK_STATE_PRELIGHT]), rgb(entry->bg[GTK_STATE_PRELIGHT]), 4.5},
      {"disabled label", rgb(entry->fg[GTK_STATE_INSENSITIVE]), rgb(entry->bg[GTK_STATE_INSENSITIVE]), 2.5},
  };
  for (const auto& c : cases)
    EXPECT_GE(contrast(c.text, c.beneath), c.minimum)
        << c.what << ": text " << c.text.red << "," << c.text.green << "," << c.text.blue << " on " << c.beneath.red
        << "," << c.beneath.green << "," << c.beneath.blue;

  for (GtkWidget* w : {tree_window, entry_window, menu_window, tooltip_window}) gtk_widget_destroy(w);
}

}  // namespace
