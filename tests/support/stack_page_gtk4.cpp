// SPDX-License-Identifier: LGPL-2.1-or-later
// For the GTK 4 smoke runs, preloaded into the program (GTK 4 has no
// modules of GTK_MODULES): shows the page named by $VERNISK_STACK_PAGE in
// the first GtkStack of the program's windows that has one, as a click on
// a stack switcher would, once the window is up.
#include <gtk/gtk.h>

namespace {

GtkStack* find_stack(GtkWidget* widget, const char* page) {
  if (GTK_IS_STACK(widget) && gtk_stack_get_child_by_name(GTK_STACK(widget), page) != nullptr) return GTK_STACK(widget);
  GtkStack* found = nullptr;
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child != nullptr && found == nullptr;
       child = gtk_widget_get_next_sibling(child))
    found = find_stack(child, page);
  return found;
}

gboolean show_page(gpointer) {
  const char* page = g_getenv("VERNISK_STACK_PAGE");
  if (page == nullptr) return G_SOURCE_REMOVE;
  if (!gtk_is_initialized()) return G_SOURCE_CONTINUE;
  GListModel* toplevels = gtk_window_get_toplevels();
  GtkStack* stack = nullptr;
  for (guint i = 0; i < g_list_model_get_n_items(toplevels) && stack == nullptr; ++i) {
    GtkWidget* window = GTK_WIDGET(g_list_model_get_item(toplevels, i));
    if (gtk_widget_get_mapped(window)) stack = find_stack(window, page);
    g_object_unref(window);
  }
  // Not there yet: look again shortly.
  if (stack == nullptr) return G_SOURCE_CONTINUE;
  gtk_stack_set_transition_type(stack, GTK_STACK_TRANSITION_TYPE_NONE);
  gtk_stack_set_visible_child_name(stack, page);
  return G_SOURCE_REMOVE;
}

// Runs when the program loads this library, before its main: the timer
// waits in GLib's default main context, which GTK's main loop runs.
__attribute__((constructor)) void start() { g_timeout_add(100, show_page, nullptr); }

}  // namespace
