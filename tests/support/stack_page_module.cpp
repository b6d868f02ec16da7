// SPDX-License-Identifier: LGPL-2.1-or-later
// A GTK 3 module for the smoke runs: shows the page named by
// $VERNISK_STACK_PAGE in the first GtkStack of the program's windows that
// has one, as a click on a stack switcher would, once the window is up.
#include <gtk/gtk.h>

namespace {

GtkStack* find_stack(GtkWidget* widget, const char* page) {
  if (GTK_IS_STACK(widget) && gtk_stack_get_child_by_name(GTK_STACK(widget), page) != nullptr) return GTK_STACK(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkStack* found = nullptr;
  for (GList* l = children; l != nullptr && found == nullptr; l = l->next)
    found = find_stack(GTK_WIDGET(l->data), page);
  g_list_free(children);
  return found;
}

gboolean show_page(gpointer) {
  const char* page = g_getenv("VERNISK_STACK_PAGE");
  if (page == nullptr) return G_SOURCE_REMOVE;
  GList* toplevels = gtk_window_list_toplevels();
  GtkStack* stack = nullptr;
  for (GList* l = toplevels; l != nullptr && stack == nullptr; l = l->next)
    stack = find_stack(GTK_WIDGET(l->data), page);
  g_list_free(toplevels);
  // Not there yet: look again shortly.
  if (stack == nullptr) return G_SOURCE_CONTINUE;
  gtk_stack_set_transition_type(stack, GTK_STACK_TRANSITION_TYPE_NONE);
  gtk_stack_set_visible_child_name(stack, page);
  return G_SOURCE_REMOVE;
}

}  // namespace

extern "C" G_MODULE_EXPORT void gtk_module_init(gint*, gchar***) { g_timeout_add(100, show_page, nullptr); }
