// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_toggle_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y, gint width, gint height) {}
void paint_spin_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y) {}
void paint_scrollbar_arrow(GtkStateType state, GtkWidget* widget, GdkWindow* window, GtkArrowType arrow_type, gint x, gint y, gint width, gint height) {}
