// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_combo_box_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width, gint height) {}
void paint_entry_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width, gint height) {}
void paint_viewport_frame(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_frame_gap(GtkPositionType gap_side, GdkWindow* window, gint gap_x, gint gap_width, gint x, gint y, gint width, gint height) {}
