// SPDX-License-Identifier: LGPL-2.1-or-later
#include "draw_methods/widgets.h"

gpointer widget_get_data(GtkWidget* widget, const gchar* key) { return g_object_get_data(G_OBJECT(widget), key); }

bool theme_tree_model_is_tree(GtkWidget* widget) {
  if (widget == nullptr) {
    theme_log_assertion(kSupportSource, log_line::kTreeModelIsTree, "NULL != pWidget");
    return false;
  }
  if (!widget_is_a(widget, GTK_TYPE_TREE_VIEW)) return false;
  GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
  return model != nullptr && gtk_tree_model_get_flags(model) == GTK_TREE_MODEL_ITERS_PERSIST;
}

// The row is looked up at the cell's half height: GTK's lookup is off by one
// pixel at some row boundaries (the first pixel of a row that follows an
// expanded subtree answers with the subtree's last row), and a top-level row
// must not get tree lines from the child above it. The path GTK returns is
// freed on every way out.
bool row_has_parent(GtkTreeView* tree_view, Coord x, Coord y, Coord height) {
  const Coord middle = y + height / 2;
  // A point beyond GTK's int range lies outside every row.
  if (x < G_MININT || middle < G_MININT || middle > G_MAXINT) return false;
  GtkTreeModel* model = gtk_tree_view_get_model(tree_view);
  GtkTreePath* path = nullptr;
  const gboolean found = gtk_tree_view_get_path_at_pos(tree_view, static_cast<gint>(x), static_cast<gint>(middle),
                                                       &path, nullptr, nullptr, nullptr);
  GtkTreeIter iter, parent;
  const bool has_parent = found && path != nullptr && model != nullptr && gtk_tree_model_get_iter(model, &iter, path) &&
                          gtk_tree_model_iter_parent(model, &parent, &iter);
  if (path != nullptr) gtk_tree_path_free(path);
  return has_parent;
}
