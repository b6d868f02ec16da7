// SPDX-License-Identifier: LGPL-2.1-or-later
#include "paint/widgets.h"

gpointer widget_get_data(GtkWidget* widget, const gchar* key) { return g_object_get_data(G_OBJECT(widget), key); }

bool theme_tree_model_is_tree(GtkWidget* widget) {
  if (widget == nullptr) {
    theme_log_assertion(kSupportSource, log_line::kTreeModelIsTree, "NULL != pWidget");
    return false;
  }
  // Other widget types are an ordinary no, so they return without logging.
  if (!widget_is_a(widget, GTK_TYPE_TREE_VIEW)) return false;
  GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
  // Equality, not a bit test: GtkListStore also sets GTK_TREE_MODEL_LIST_ONLY and fails, while
  // GtkTreeStore's lone flag passes.
  return model != nullptr && gtk_tree_model_get_flags(model) == GTK_TREE_MODEL_ITERS_PERSIST;
}
