// SPDX-License-Identifier: LGPL-2.1-or-later
// A GTK module that lets a smoke run change a running program as a user or
// a desktop would, by a key typed into one of its windows:
//   F12  switches the theme live, through GtkSettings, to each theme named in
//        VERNISK_LIVE_THEMES (space-separated) in turn, letting the program
//        redraw after each, as a theme selector does;
//   F11  sets the content of the window the key went to SELECTED, as a list
//        does with the widgets of its selected row (GTK passes a container's
//        state on to its children).
//   GTK_MODULES=/path/to/liblive_change.so VERNISK_LIVE_THEMES="Clearlooks Vernisk" program
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

namespace {

void let_program_redraw() {
  while (gtk_events_pending()) gtk_main_iteration();
  gdk_window_process_all_updates();
}

gboolean switch_themes(gpointer) {
  const char* themes = g_getenv("VERNISK_LIVE_THEMES");
  gchar** names = g_strsplit(themes != nullptr ? themes : "", " ", -1);
  for (gchar** name = names; *name != nullptr; ++name) {
    if (**name == '\0') continue;
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", *name, nullptr);
    let_program_redraw();
  }
  g_strfreev(names);
  return FALSE;
}

gboolean select_content(gpointer data) {
  auto* window = static_cast<GdkWindow*>(data);
  gpointer user_data = nullptr;
  gdk_window_get_user_data(window, &user_data);
  g_object_unref(window);
  if (user_data == nullptr) return FALSE;
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(user_data));
  GtkWidget* content = GTK_IS_BIN(toplevel) ? gtk_bin_get_child(GTK_BIN(toplevel)) : nullptr;
  if (content != nullptr) gtk_widget_set_state(content, GTK_STATE_SELECTED);
  return FALSE;
}

// The change runs after the key's own handling, from the main loop.
gint snoop_key(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->type != GDK_KEY_PRESS) return event->keyval == GDK_F11 || event->keyval == GDK_F12;
  if (event->keyval == GDK_F12) {
    g_idle_add(switch_themes, nullptr);
    return TRUE;
  }
  if (event->keyval == GDK_F11 && event->window != nullptr) {
    g_idle_add(select_content, g_object_ref(event->window));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void gtk_module_init(gint*, gchar***) {
  gtk_key_snooper_install(snoop_key, nullptr);
}
