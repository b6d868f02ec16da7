// SPDX-License-Identifier: LGPL-2.1-or-later
// A GTK module that makes right to left the default direction of every
// widget, as a Hebrew or Arabic locale does, without translating the
// program's texts (the smoke runs find windows by their titles):
//   GTK_MODULES=/path/to/librtl_direction.so program
#include <gtk/gtk.h>

extern "C" __attribute__((visibility("default"))) void gtk_module_init(gint*, gchar***) {
  gtk_widget_set_default_direction(GTK_TEXT_DIR_RTL);
}
