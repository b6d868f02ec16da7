// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_focus_ring(GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_tsr_green_focus(GtkWidget* widget, GdkWindow* window) {}
void paint_tsr_grey_focus(GtkWidget* widget, GdkWindow* window) {}
void paint_tsr_orange_focus(GtkWidget* widget, GdkWindow* window) {}
