// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

CornerOffset* compute_corner_profile(gint* count) { return nullptr; }
GdkPoint* build_tooltip_outline(const GdkRectangle* rect, gint* count) { return nullptr; }
void paint_tooltip(GdkWindow* window, GtkWidget* widget, gint x, gint y, gint width, gint height) {}
