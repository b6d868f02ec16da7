// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_spin_button_frame(GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_spin_button_stepper(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_combo_box_button(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height) {}
void paint_list_header_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_push_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {}
