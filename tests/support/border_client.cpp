// SPDX-License-Identifier: LGPL-2.1-or-later
// border_client: a plain toplevel window for a window manager to decorate,
// built for GTK+ 2 and for GTK 3 (a GTK 3 window without a header bar, so
// that the window manager draws its title bar).
//
//   border_client TITLE GEOMETRY
//
// GEOMETRY is X's WIDTHxHEIGHT+X+Y, asked for as the user's own position so
// that window managers keep it. The window holds a label and a push button,
// and stays until it is closed or killed.
#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: border_client TITLE WIDTHxHEIGHT+X+Y\n");
    return 2;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), argv[1]);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
#if GTK_MAJOR_VERSION >= 3
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
#else
  GtkWidget* box = gtk_vbox_new(FALSE, 8);
#endif
  gtk_container_set_border_width(GTK_CONTAINER(box), 12);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new(argv[1]), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_button_new_with_label("Push button"), FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_widget_show_all(box);
  // GTK 3 keeps the call for this: the user's position, which window
  // managers keep (a program's own they may override).
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  const gboolean parsed = gtk_window_parse_geometry(GTK_WINDOW(window), argv[2]);
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (!parsed) {
    std::fprintf(stderr, "border_client: %s is not a geometry\n", argv[2]);
    return 2;
  }
  gtk_widget_show(window);
  gtk_main();
  return 0;
}
