// SPDX-License-Identifier: LGPL-2.1-or-later
// Dispatch tests link the draw methods against this spy instead of the
// painters: each painter traces its name and arguments, pointers by name.
// Written out from paint/painters.h; keep the two in step.
#include "paint/painters.h"
#include "trace.h"

namespace {
std::string arg(int v) { return fmt("%d", v); }
std::string arg(const void* p) { return ptr_name(p); }
std::string arg(const gchar* s) { return quoted(s); }
std::string arg(const Rgb& c) { return fmt("rgb(%d,%d,%d)", c.red, c.green, c.blue); }
std::string arg(const PillColours& c) { return "pill(" + arg(c.lower_start) + ")"; }
template <typename... T> std::string join(const T&... v) {
  std::string out; ((out += (out.empty() ? "" : ",") + arg(v)), ...); return out; }
}  // namespace

void paint_spin_button_frame(GdkWindow* window, gint x, gint y, gint width, gint height, bool rtl) {
  trace("paint_spin_button_frame(" + join(window, x, y, width, height) + (rtl ? ",rtl)" : ")"));
}
void paint_spin_button_stepper(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_spin_button_stepper(" + join(state, window, x, y, width, height) + ")");
}
void paint_combo_box_button(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height, bool rtl) {
  trace("paint_combo_box_button(" + join(window, state, x, y, width, height) + (rtl ? ",rtl)" : ")"));
}
void paint_list_header_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_list_header_button(" + join(state, window, x, y, width, height) + ")");
}
void paint_push_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {
  trace("paint_push_button(" + join(state, widget, window, x, y) + ")");
}
void paint_round_button(GtkWidget* widget, GdkWindow* window, gint x, gint y, const PillColours& colours) {
  trace("paint_round_button(" + join(widget, window, x, y, colours) + ")");
}
void paint_round_grey_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {
  trace("paint_round_grey_button(" + join(state, widget, window, x, y) + ")");
}
void paint_round_blue_button(GtkStateType state, GtkWidget* widget, GdkWindow* window, gint x, gint y) {
  trace("paint_round_blue_button(" + join(state, widget, window, x, y) + ")");
}
void paint_tsr_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height, Rgb start, Rgb middle, Rgb end, Rgb border) {
  trace("paint_tsr_button(" + join(state, window, x, y, width, height, start, middle, end, border) + ")");
}
void paint_tsr_green_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_tsr_green_button(" + join(state, window, x, y, width, height) + ")");
}
void paint_tsr_grey_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_tsr_grey_button(" + join(state, window, x, y, width, height) + ")");
}
void paint_tsr_orange_button(GtkStateType state, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_tsr_orange_button(" + join(state, window, x, y, width, height) + ")");
}
void paint_scrollbar_slider(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x, gint y, gint width, gint height) {
  trace("paint_scrollbar_slider(" + join(widget, window, state, detail, x, y, width, height) + ")");
}
void paint_scrollbar_trough(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_scrollbar_trough(" + join(widget, window, x, y, width, height) + ")");
}
void paint_menu_item(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_menu_item(" + join(widget, window, x, y, width, height) + ")");
}
void paint_menu(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_menu(" + join(widget, window, x, y, width, height) + ")");
}
void paint_toggle_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y, gint width, gint height) {
  trace("paint_toggle_arrow(" + join(window, state, arrow_type, x, y, width, height) + ")");
}
void paint_spin_arrow(GdkWindow* window, GtkStateType state, GtkArrowType arrow_type, gint x, gint y) {
  trace("paint_spin_arrow(" + join(window, state, arrow_type, x, y) + ")");
}
void paint_scrollbar_arrow(GtkStateType state, GtkWidget* widget, GdkWindow* window, GtkArrowType arrow_type, gint x, gint y, gint width, gint height) {
  trace("paint_scrollbar_arrow(" + join(state, widget, window, arrow_type, x, y, width, height) + ")");
}
void paint_entry_background(GdkWindow* window, GtkStateType state, gint x, gint y, gint width, gint height) {
  trace("paint_entry_background(" + join(window, state, x, y, width, height) + ")");
}
void paint_tree_row(GtkWidget* widget, GdkWindow* window, GtkStateType state, const gchar* detail, gint x, gint y, gint width, gint height) {
  trace("paint_tree_row(" + join(widget, window, state, detail, x, y, width, height) + ")");
}
void paint_tooltip(GdkWindow* window, GtkWidget* widget, gint x, gint y, gint width, gint height) {
  trace("paint_tooltip(" + join(window, widget, x, y, width, height) + ")");
}
void paint_focus_ring(GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_focus_ring(" + join(window, x, y, width, height) + ")");
}
void paint_tsr_green_focus(GtkWidget* widget, GdkWindow* window) {
  trace("paint_tsr_green_focus(" + join(widget, window) + ")");
}
void paint_tsr_grey_focus(GtkWidget* widget, GdkWindow* window) {
  trace("paint_tsr_grey_focus(" + join(widget, window) + ")");
}
void paint_tsr_orange_focus(GtkWidget* widget, GdkWindow* window) {
  trace("paint_tsr_orange_focus(" + join(widget, window) + ")");
}
void paint_check_box(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {
  trace("paint_check_box(" + join(widget, window, state_type, shadow_type, x, y, width, height) + ")");
}
void paint_radio_button(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type, gint x, gint y, gint width, gint height) {
  trace("paint_radio_button(" + join(widget, window, state_type, shadow_type, x, y, width, height) + ")");
}
void paint_combo_box_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width, gint height) {
  trace("paint_combo_box_frame(" + join(widget, window, state_type, x, y, width, height) + ")");
}
void paint_entry_frame(GtkWidget* widget, GdkWindow* window, GtkStateType state_type, gint x, gint y, gint width, gint height) {
  trace("paint_entry_frame(" + join(widget, window, state_type, x, y, width, height) + ")");
}
void paint_viewport_frame(GtkWidget* widget, GdkWindow* window, gint x, gint y, gint width, gint height) {
  trace("paint_viewport_frame(" + join(widget, window, x, y, width, height) + ")");
}
void paint_frame_gap(GtkPositionType gap_side, GdkWindow* window, gint gap_x, gint gap_width, gint x, gint y, gint width, gint height) {
  trace("paint_frame_gap(" + join(gap_side, window, gap_x, gap_width, x, y, width, height) + ")");
}
void paint_check_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_check_label(" + join(style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_plain_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_plain_label(" + join(style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_markup_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, gint x, gint y, PangoLayout* layout, const gchar* colour_text) {
  trace("paint_markup_label(" + join(style, window, state_type, use_text, x, y, layout, colour_text) + ")");
}
void paint_ellipsized_label(GtkWidget* label, GdkWindow* window, const gchar* text, Rgb colour) {
  trace("paint_ellipsized_label(" + join(label, window, text, colour) + ")");
}
void paint_tsr_green_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_tsr_green_label(" + join(style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_tsr_grey_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_tsr_grey_label(" + join(style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_tsr_orange_label(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_tsr_orange_label(" + join(style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_round_grey_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_round_grey_label(" + join(label, style, window, state_type, use_text, area, x, y, layout) + ")");
}
void paint_round_blue_label(GtkWidget* label, GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text, GdkRectangle* area, gint x, gint y, PangoLayout* layout) {
  trace("paint_round_blue_label(" + join(label, style, window, state_type, use_text, area, x, y, layout) + ")");
}
