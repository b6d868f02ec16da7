// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_entry_background(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height) {}
void paint_tree_row(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x, gint y, gint width, gint height) {}
