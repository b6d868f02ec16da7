// SPDX-License-Identifier: LGPL-2.1-or-later
// What the draw methods ask of a widget, for themselves and for the
// painters they call: its markers, its type and its parent's, its direction,
// its allocation, which scrollbar it is, and what a tree view says of a
// cell's row.
#ifndef VERNISK_DRAW_METHODS_WIDGETS_H
#define VERNISK_DRAW_METHODS_WIDGETS_H

#include <gtk/gtk.h>

#include "draw_methods/assertion_log.h"
#include "paint/painters.h"
#include "vernisk/markers.h"

// The object data stored under key on a non-NULL widget.
gpointer widget_get_data(GtkWidget* widget, const gchar* key);

// A marker that counts by presence.
inline bool has_marker(GtkWidget* widget, const gchar* key) { return widget_get_data(widget, key) != nullptr; }

// A marker that carries a number (GINT_TO_POINTER).
inline int marker_value(GtkWidget* widget, const gchar* key) { return GPOINTER_TO_INT(widget_get_data(widget, key)); }

// Instance type tests; a NULL widget or parent matches nothing.
inline bool widget_is_a(GtkWidget* widget, GType type) {
  return widget != nullptr && g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(widget), type);
}
inline bool parent_is_a(GtkWidget* widget, GType type) {
  return widget != nullptr && widget_is_a(widget->parent, type);
}

// Whether a widget lays its parts out right to left; the painters mirror
// every side they leave open to a neighbour part by it.
inline bool is_rtl(GtkWidget* widget) {
  return widget != nullptr && gtk_widget_get_direction(widget) == GTK_TEXT_DIR_RTL;
}

// Where GTK placed the widget.
inline Rect allocation_of(const GtkWidget* widget) {
  const GtkAllocation& a = widget->allocation;
  return {a.x, a.y, a.width, a.height};
}

// Which scrollbar a widget is; kNone for any other widget, NULL included.
inline BarOrientation bar_orientation(GtkWidget* widget) {
  if (widget_is_a(widget, GTK_TYPE_HSCROLLBAR)) return BarOrientation::kHorizontal;
  if (widget_is_a(widget, GTK_TYPE_VSCROLLBAR)) return BarOrientation::kVertical;
  return BarOrientation::kNone;
}

// The tree-row painter's model test: the widget is a tree view whose model's
// flags are exactly GTK_TREE_MODEL_ITERS_PERSIST (a tree, not a list). A NULL
// widget logs "NULL != pWidget" and fails.
bool theme_tree_model_is_tree(GtkWidget* widget);

// Whether the row of the cell at (x, y, height) in the tree view's bin window
// has a parent row.
bool row_has_parent(GtkTreeView* tree_view, Coord x, Coord y, Coord height);

#endif  // VERNISK_DRAW_METHODS_WIDGETS_H
