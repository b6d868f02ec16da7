// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_check_box(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {}
void paint_radio_button(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {}
