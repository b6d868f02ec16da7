// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_scrollbar_slider(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x, gint y, gint width, gint height) {}
void paint_scrollbar_trough(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_menu_item(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_menu(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {}
