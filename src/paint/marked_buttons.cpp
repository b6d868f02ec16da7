// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_round_button(GtkWidget* widget, GdkWindow* window, gint x, gint y, const PillColours& colours) {}
void paint_round_grey_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {}
void paint_round_blue_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {}
void paint_tsr_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height, Rgb start, Rgb middle, Rgb end, Rgb border) {}
void paint_tsr_green_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_tsr_grey_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {}
void paint_tsr_orange_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {}
