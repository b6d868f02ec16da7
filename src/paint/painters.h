// SPDX-License-Identifier: LGPL-2.1-or-later
// Every painter of the engine, by widget family. A painter paints one widget
// part through the drawing layer with fixed geometry and colour tables chosen
// by the state; it never decides dispatch and never calls a draw method.
#ifndef VERNISK_PAINT_PAINTERS_H
#define VERNISK_PAINT_PAINTERS_H

#include <gtk/gtk.h>

#include "drawing/tintwork.h"

// ---- Buttons (paint/buttons.cpp)
// The spin panel and the combo button adjoin the entry on their left, or on
// their right in a right-to-left widget (rtl), and mirror their outline then.
void paint_spin_button_frame(GdkWindow* window, gint x, gint y, gint width, gint height, bool rtl);
void paint_spin_button_stepper(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_combo_box_button(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height, bool rtl);
void paint_list_header_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_push_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y);

// ---- Marked buttons: each look's box, focus and label (paint/marked_buttons.cpp)
struct PillColours {
  Rgb lower_start, lower_end, upper_start, upper_end, halo, border_start, border_end;
};
void paint_round_button(GtkWidget* widget, GdkWindow* window, gint x, gint y, const PillColours& colours);
void paint_round_grey_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y);
void paint_round_blue_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y);
void paint_tsr_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height, Rgb start,
                      Rgb middle, Rgb end, Rgb border);
void paint_tsr_green_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_tsr_grey_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_tsr_orange_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height);
// A focused coloured button: its pointer-over look over its allocation.
void paint_tsr_green_focus(GtkWidget* widget, GdkWindow* window);
void paint_tsr_grey_focus(GtkWidget* widget, GdkWindow* window);
void paint_tsr_orange_focus(GtkWidget* widget, GdkWindow* window);
// Their labels, in the look's colours.
void paint_tsr_green_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                           GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_tsr_grey_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                          GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_tsr_orange_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                            GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_round_grey_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type,
                            gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_round_blue_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type,
                            gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout);

// ---- Scrollbars and menus (paint/scrollbar_menu.cpp)
void paint_scrollbar_slider(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x,
                            gint y, gint width, gint height);
void paint_scrollbar_trough(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_menu_item(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_menu(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height);

// ---- Arrows (paint/arrows.cpp)
void paint_toggle_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y, gint width,
                        gint height);
void paint_spin_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y);
void paint_scrollbar_arrow(GtkStateType state, GtkWidget* widget, GdkWindow* window, GtkArrowType arrow_type, gint x,
                           gint y, gint width, gint height);

// ---- Tree cells and entry backgrounds (paint/tree_cells.cpp)
void paint_entry_background(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height);
void paint_tree_row(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x, gint y,
                    gint width, gint height);

// ---- Tooltip (paint/tooltip.cpp)
// The tooltip window's shape at this size, from its origin: the rectangle
// less its corner pixels, within what X can shape. gdk_region_destroy the
// result. NULL when the size is under 4 pixels either way.
GdkRegion* build_tooltip_shape(gint width, gint height);
void paint_tooltip(GdkWindow* window, GtkWidget* widget, gint x, gint y, gint width, gint height);

// ---- Focus (paint/focus.cpp)
void paint_focus_ring(GdkWindow* window, gint x, gint y, gint width, gint height);

// ---- Check boxes and radio buttons (paint/check_radio.cpp)
void paint_check_box(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type, gint x,
                     gint y, gint width, gint height);
void paint_radio_button(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                        gint x, gint y, gint width, gint height);

// ---- Frames and entries (paint/frames.cpp)
void paint_combo_box_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width,
                           gint height);
void paint_entry_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width,
                       gint height);
void paint_viewport_frame(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height);
void paint_frame_gap(GtkPositionType gap_side, GdkWindow* window, gint gap_x, gint gap_width, gint x, gint y,
                     gint width, gint height);

// ---- Labels (paint/labels.cpp)
void paint_check_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                       GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_plain_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                       GdkRectangle* area, gint x, gint y, PangoLayout* layout);
void paint_markup_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, gint x,
                        gint y, PangoLayout* layout, const gchar* colour_text);
void paint_ellipsized_label(GtkWidget* label, GdkWindow* window, const gchar* text, Rgb colour);

#endif  // VERNISK_PAINT_PAINTERS_H
