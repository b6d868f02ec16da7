// SPDX-License-Identifier: LGPL-2.1-or-later
// border_client: a plain toplevel window for a window manager to decorate,
// built for GTK+ 2, GTK 3 and GTK 4 (a window without a header bar, so that
// the window manager draws its title bar).
//
//   border_client TITLE GEOMETRY
//
// GEOMETRY is X's WIDTHxHEIGHT+X+Y, asked for as the user's own position so
// that window managers keep it; GTK 4 takes only the size (a GTK 4 program
// cannot place its window: the caller moves it). The window holds a few of
// the look's everyday parts (a label, an entry, a check box and a radio
// button that are on, a push button and a toggle that is on, a progress
// bar), so that the three toolkits can be seen side by side, and stays until
// it is closed or killed.
#include <gtk/gtk.h>

#include <cstdio>
#include <initializer_list>

namespace {

#if GTK_MAJOR_VERSION >= 4
void add(GtkWidget* box, GtkWidget* child) { gtk_box_append(GTK_BOX(box), child); }
#else
void add(GtkWidget* box, GtkWidget* child) { gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 0); }
#endif

GtkWidget* column() {
#if GTK_MAJOR_VERSION >= 3
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
#else
  GtkWidget* box = gtk_vbox_new(FALSE, 8);
#endif
#if GTK_MAJOR_VERSION >= 4
  for (auto margin : {gtk_widget_set_margin_start, gtk_widget_set_margin_end, gtk_widget_set_margin_top,
                      gtk_widget_set_margin_bottom})
    margin(box, 12);
#else
  gtk_container_set_border_width(GTK_CONTAINER(box), 12);
#endif
  return box;
}

GtkWidget* entry_with(const char* text) {
  GtkWidget* entry = gtk_entry_new();
#if GTK_MAJOR_VERSION >= 4
  gtk_editable_set_text(GTK_EDITABLE(entry), text);
#else
  gtk_entry_set_text(GTK_ENTRY(entry), text);
#endif
  return entry;
}

GtkWidget* check_on(const char* label) {
  GtkWidget* check = gtk_check_button_new_with_label(label);
#if GTK_MAJOR_VERSION >= 4
  gtk_check_button_set_active(GTK_CHECK_BUTTON(check), TRUE);
#else
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), TRUE);
#endif
  return check;
}

GtkWidget* radio_on(const char* label) {
#if GTK_MAJOR_VERSION >= 4
  // A check button in a group draws as a radio button.
  GtkWidget* radio = gtk_check_button_new_with_label(label);
  GtkWidget* other = GTK_WIDGET(g_object_ref_sink(gtk_check_button_new()));
  gtk_check_button_set_group(GTK_CHECK_BUTTON(radio), GTK_CHECK_BUTTON(other));
  gtk_check_button_set_active(GTK_CHECK_BUTTON(radio), TRUE);
#else
  GtkWidget* radio = gtk_radio_button_new_with_label(nullptr, label);
#endif
  return radio;
}

GtkWidget* toggle_on(const char* label) {
  GtkWidget* toggle = gtk_toggle_button_new_with_label(label);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), TRUE);
  return toggle;
}

GtkWidget* half_full() {
  GtkWidget* bar = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(bar), 0.5);
  return bar;
}

}  // namespace

int main(int argc, char** argv) {
#if GTK_MAJOR_VERSION >= 4
  gtk_init();
#else
  gtk_init(&argc, &argv);
#endif
  int width = 0, height = 0, x = 0, y = 0;
  if (argc != 3 || std::sscanf(argv[2], "%dx%d+%d+%d", &width, &height, &x, &y) != 4) {
    std::fprintf(stderr, "usage: border_client TITLE WIDTHxHEIGHT+X+Y\n");
    return 2;
  }
  GtkWidget* box = column();
  add(box, gtk_label_new(argv[1]));
  add(box, entry_with("Text"));
  add(box, check_on("Check box"));
  add(box, radio_on("Radio button"));
  add(box, gtk_button_new_with_label("Push button"));
  add(box, toggle_on("Toggle, on"));
  add(box, half_full());
#if GTK_MAJOR_VERSION >= 4
  GtkWidget* window = gtk_window_new();
  gtk_window_set_title(GTK_WINDOW(window), argv[1]);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_window_set_child(GTK_WINDOW(window), box);
  gtk_window_present(GTK_WINDOW(window));
  while (g_list_model_get_n_items(gtk_window_get_toplevels()) > 0) g_main_context_iteration(nullptr, TRUE);
#else
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), argv[1]);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_widget_show_all(box);
  // GTK 3 keeps the call for this: the user's position, which window
  // managers keep (a program's own they may override).
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_window_parse_geometry(GTK_WINDOW(window), argv[2]);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_show(window);
  gtk_main();
#endif
  return 0;
}
