// SPDX-License-Identifier: LGPL-2.1-or-later
// Every painter of the engine, by widget family. A painter paints one widget
// part through the drawing layer with fixed geometry and colour tables chosen
// by the state; it never decides dispatch and never calls a draw method.
//
// Every painter has one shape: paint_x(const Part&, what dispatch decided).
// The draw method describes the part once; what it decoded from the detail
// string (stepper or slider, a row's ends, an arrow's direction) comes as
// plain values after it. No painter sees a detail string.
//
// The widget and the window: the draw methods check both before they call a
// painter, so a painter may rely on them, with two exceptions that the
// painters concerned handle as the engine always has: the tree-row painter
// also takes a NULL widget (it logs "NULL != pWidget" and paints the row
// flat), and the labels' draw method checks neither (the label painters
// check the window and the style themselves; their widget is a label inside
// a button). A painter that reads a neighbour (a widget's parent) checks that
// it is there.
#ifndef VERNISK_PAINT_PAINTERS_H
#define VERNISK_PAINT_PAINTERS_H

#include <gtk/gtk.h>

#include "drawing/tintwork.h"
#include "vernisk/markers.h"

// ---- Geometry
// Painters compute in 64 bits from GTK's ints: no sum of a coordinate and a
// size, nor an inset, wraps round to the other side of the window, however
// near the end of the int range GTK's rectangle lies. Halves are integer
// divisions that truncate toward zero; the drawing layer takes the results as
// doubles.
using Coord = long long;

struct Point {
  Coord x, y;
};

struct Rect {
  Coord x, y, width, height;
};

// ---- The part a draw call asks for
// Built once by the draw method from its arguments. The shadow is
// GTK_SHADOW_NONE for the methods that take none (focus, layout); the
// rectangle of a label is its origin, with no size.
struct Part {
  GdkWindow* window;
  GtkWidget* widget;
  GtkStateType state;
  GtkShadowType shadow;
  Rect rect;
};

// What a label's draw call brings besides its part.
struct LabelText {
  GtkStyle* style;
  gboolean use_text;
  GdkRectangle* area;
  PangoLayout* layout;
};

// ---- Buttons (paint/buttons.cpp)
// The combo box's button adjoins the entry on its left, or on its right in a
// right-to-left combo box (rtl), and mirrors its outline then.
void paint_combo_box_button(const Part& part, bool rtl);
void paint_list_header_button(const Part& part);
// Painted whole at the widget's allocation size from the part's origin.
void paint_push_button(const Part& part);

// ---- Marked buttons (paint/marked_buttons.cpp)
// The looks a host gives a push button by marker, one row each of one table:
// the button's box, its focus (its pointer-over look redrawn whole) and its
// label. The plain look is not among them: it is paint_push_button,
// paint_focus_ring and paint_plain_label.
void paint_marked_button(VerniskButtonLook look, const Part& part);
void paint_marked_focus(VerniskButtonLook look, const Part& part);
void paint_marked_label(VerniskButtonLook look, const Part& part, const LabelText& text);

// ---- Entries and spin buttons (paint/entries.cpp)
void paint_entry_frame(const Part& part);
void paint_entry_background(const Part& part);
// The spin panel adjoins the entry on its left, or on its right in a
// right-to-left spin button (rtl), and mirrors its outline then.
void paint_spin_button_frame(const Part& part, bool rtl);
enum class SpinStepper { kUp, kDown };
void paint_spin_button_stepper(const Part& part, SpinStepper stepper, bool rtl);
void paint_spin_arrow(const Part& part, GtkArrowType arrow_type);

// ---- Scrollbars (paint/scrollbars.cpp)
// A scrollbar's slider or one of its stepper buttons: the same glossy body,
// the grip on the slider only.
enum class BarButton { kSlider, kStepper };
void paint_scrollbar_slider(const Part& part, BarButton button);
void paint_scrollbar_trough(const Part& part);
void paint_scrollbar_arrow(const Part& part, GtkArrowType arrow_type);

// ---- Menus (paint/menus.cpp)
void paint_menu_item(const Part& part);
void paint_menu(const Part& part);

// ---- Arrows (paint/arrows.cpp)
void paint_toggle_arrow(const Part& part, GtkArrowType arrow_type);

// ---- Tree rows (paint/tree_rows.cpp)
// Where a cell lies in its row, as the tree view says in its detail: at the
// row's start, in its middle, at its end (more than one may be set; none for
// a cell that is the whole row).
struct RowEnds {
  bool start, middle, end;
};
// visible: the part of the drawable the call can show (its extent, within
// the call's area when it has one). The tree lines are drawn only there: a
// cell of any height costs what its visible part costs.
void paint_tree_row(const Part& part, RowEnds ends, const Rect& visible);

// ---- Tooltip (paint/tooltip.cpp)
// The tooltip window's shape at this size, from its origin: the rectangle
// less its corner pixels, within what X can shape. gdk_region_destroy the
// result. NULL when the size is under 4 pixels either way.
GdkRegion* build_tooltip_shape(gint width, gint height);
// whole_window: the call paints its window whole (the rectangle has the
// window's size, wherever it lies), as GTK paints a tooltip's window. Only
// then is the window given the tooltip's shape and inner spacing: a host's
// own tooltip-like box inside a larger window leaves that window alone.
void paint_tooltip(const Part& part, bool whole_window);

// ---- Focus (paint/focus.cpp)
void paint_focus_ring(const Part& part);

// ---- Check boxes and radio buttons (paint/check_radio.cpp)
void paint_check_box(const Part& part);
void paint_radio_button(const Part& part);

// ---- Frames (paint/frames.cpp)
void paint_combo_box_frame(const Part& part);
void paint_viewport_frame(const Part& part);
// The gap a labelled frame leaves in its side for the label.
struct FrameGap {
  GtkPositionType side;
  gint x, width;
};
void paint_frame_gap(const Part& part, FrameGap gap);

// ---- Labels (paint/labels.cpp)
// A label outside the buttons in its style's text or foreground colour (by
// use_text), on a window, as GtkStyle draws a sensitive label whose layout
// has no attributes.
void paint_label(const Part& part, const LabelText& text);
void paint_check_label(const Part& part, const LabelText& text);
void paint_plain_label(const Part& part, const LabelText& text);
// The label's text re-set in colour markup (six hex digits, no "#"; empty:
// the layout as it is).
void paint_markup_label(const Part& part, const LabelText& text, const gchar* colour_text);
// The text centred in the button that holds the label (the part's widget),
// ellipsized to stay inside it.
void paint_ellipsized_label(const Part& part, const gchar* text, Rgb colour);

#endif  // VERNISK_PAINT_PAINTERS_H
