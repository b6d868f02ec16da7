// PLACEHOLDER: empty painters until this family is written.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "theme_paint.h"

void paint_check_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_plain_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_markup_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, gint x, gint y, PangoLayout* layout, const gchar* colour_text) {}
void paint_ellipsized_label(GtkWidget* label, GdkWindow* window, const gchar* text, Rgb colour) {}
void paint_tsr_green_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_tsr_grey_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_tsr_orange_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_round_grey_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
void paint_round_blue_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {}
