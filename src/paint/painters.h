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
// No painter sees the widget either. What a painter needs to know of it
// (its allocation, its markers, its type and its parent's, its direction,
// its focus, a tree row's parent) the draw method reads and hands over as
// small plain values beside the part, one kind per family below.
//
// The window: the draw methods check it before they call a painter, so a
// painter may rely on it, with one exception: the labels' draw method checks
// neither widget nor window, and the label painters check the window and the
// style themselves, reporting what they find wrong (LabelFault) for the draw
// method to log.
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
  GtkStateType state;
  GtkShadowType shadow;
  Rect rect;
};

// What a label painter found wrong with its call, and drew nothing for
// (kNone: nothing): the draw method says it in the log. The check, plain and
// markup painters each check their style (and the first two their window)
// and report their own.
enum class LabelFault {
  kNone,
  kCheckLabelStyle,
  kCheckLabelWindow,
  kPlainLabelStyle,
  kPlainLabelWindow,
  kMarkupLabelStyle,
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
// Painted whole at the size of the button's allocation from the part's
// origin.
void paint_push_button(const Part& part, const Rect& allocation);

// ---- Marked buttons (paint/marked_buttons.cpp)
// The looks a host gives a push button by marker, one row each of one table:
// the button's box, its focus (its pointer-over look redrawn whole) and its
// label. The plain look is not among them: it is paint_push_button,
// paint_focus_ring and paint_plain_label.
// allocation: the button's. A pill is painted whole at its size; a coloured
// button's focus covers it.
void paint_marked_button(VerniskButtonLook look, const Part& part, const Rect& allocation);
void paint_marked_focus(VerniskButtonLook look, const Part& part, const Rect& allocation);
// Where a button's label lies: the label's allocation and the button's that
// holds it.
struct ButtonLabel {
  Rect label, button;
};
// What a coloured button's label asks of its layout: its text re-set as
// colour markup in the catalogue's bold face. The draw method sets it
// (show_label_markup) before the label is painted, and says whether the
// layout shows it (markup_shown). None (font NULL) for the other looks, a
// label without text, a state without a colour of its own and a call the
// markup painter refuses: the layout stays as it is.
struct LabelMarkup {
  Rgb colour;
  const char* font;
};
LabelMarkup marked_label_markup(VerniskButtonLook look, const Part& part, const LabelText& text);
LabelFault paint_marked_label(VerniskButtonLook look, const Part& part, const LabelText& text, const ButtonLabel& place,
                              bool markup_shown);

// ---- Entries and spin buttons (paint/entries.cpp)
// Which frame an entry's shadow is: a spin button's, a plain entry's, that
// of whatever sits in a combo box's entry, or none of these (drawn as
// nothing). rtl: the spin button, or the combo box, lays its parts out right
// to left, and the open side is mirrored.
enum class EntryKind { kSpinButton, kEntry, kInComboEntry, kOther };
struct EntryFrame {
  EntryKind kind;
  bool rtl;
};
void paint_entry_frame(const Part& part, EntryFrame frame);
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
// The scrollbar the part belongs to: which one it is (kNone for a widget of
// neither type), whether its host marks it thin, and its allocation (whose
// thickness rounds the thin slider's ends).
enum class BarOrientation { kNone, kHorizontal, kVertical };
struct Bar {
  BarOrientation orientation;
  bool thin;
  Rect allocation;
};
void paint_scrollbar_slider(const Part& part, const Bar& bar, BarButton button);
void paint_scrollbar_trough(const Part& part, const Bar& bar);
void paint_scrollbar_arrow(const Part& part, const Bar& bar, GtkArrowType arrow_type);

// ---- Menus (paint/menus.cpp)
// A width or height of -1 in the part is the allocation's.
void paint_menu_item(const Part& part, const Rect& allocation);
void paint_menu(const Part& part, const Rect& allocation);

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
// What the tree view says of the cell's row: whether its host marks cell
// lines; whether the view shows a tree (not a flat list), which shapes the
// highlight; whether it is a tree whose host asks for tree lines and the row
// has a parent row (the row looked up at row_lookup_x); whether the view has
// the focus.
struct TreeCell {
  bool cell_lines, tree, tree_lines, focused;
};
// Where a tree's cell at x is looked up: its highlight's left edge, which
// the middle and end cells move left to join their neighbours.
Coord row_lookup_x(RowEnds ends, Coord x);
void paint_tree_row(const Part& part, RowEnds ends, const TreeCell& cell, const Rect& visible);

// ---- Tooltip (paint/tooltip.cpp)
// A tooltip under 4 pixels either way has no outline: it is neither shaped
// nor painted.
inline bool tooltip_has_outline(Coord width, Coord height) { return width / 2 > 1 && height / 2 > 1; }
// The gradient and the outline at the part's rectangle. The window's shape
// and the tooltip's inner spacing are the draw method's to set.
void paint_tooltip(const Part& part);

// ---- Focus (paint/focus.cpp)
void paint_focus_ring(const Part& part);

// ---- Check boxes and radio buttons (paint/check_radio.cpp)
// mark: a VerniskCheckMark (any other number shows none).
void paint_check_box(const Part& part, int mark);
// page_dot: the host marks the radio button as a page dot.
void paint_radio_button(const Part& part, bool page_dot);

// ---- Frames (paint/frames.cpp)
// in_combo_box: the shadow's widget sits in a combo box (any other is drawn
// as nothing); rtl: the combo box is right to left.
void paint_combo_box_frame(const Part& part, bool in_combo_box, bool rtl);
// marked: the viewport's parent carries the host's frame marker (without it
// nothing is drawn).
void paint_viewport_frame(const Part& part, bool marked);
// The gap a labelled frame leaves in its side for the label.
struct FrameGap {
  GtkPositionType side;
  gint x, width;
};
void paint_frame_gap(const Part& part, FrameGap gap);

// ---- Labels (paint/labels.cpp)
// A label or a cell's text outside the buttons in its style's text or
// foreground colour (by use_text), on a window, as GtkStyle draws it:
// embossed when insensitive.
void paint_label(const Part& part, const LabelText& text);
LabelFault paint_check_label(const Part& part, const LabelText& text);
LabelFault paint_plain_label(const Part& part, const LabelText& text);
// The label of a coloured button: in the markup's colour where its layout
// shows the markup (markup_shown), else as the layout stands, with GDK.
LabelFault paint_markup_label(const Part& part, const LabelText& text, const LabelMarkup& markup, bool markup_shown);
// The face of the coloured buttons' markup, from the message catalogue.
const char* markup_font();
// Whether style is a GtkStyle, state one of GTK's five, and the painters
// can draw on style in state: both (paint/label_ink.cpp).
bool label_style_is_style(GtkStyle* style);
bool label_state_in_range(GtkStateType state);
bool label_style_usable(GtkStyle* style, GtkStateType state);
// Where the one colour of a label the drawing layer's text object draws
// comes from.
enum class LabelInk {
  kPlain,   // the plain look's: its fixed grey, or the style's text GC when insensitive
  kStyle,   // the style's: the text or foreground GC, as use_text picks
  kMarkup,  // the coloured buttons' markup, where the layout shows it
};
// Whether the text object can draw the label as GDK would: a usable style,
// on a window (on a pixmap GDK's own drawing stays), and all of the text in
// colours it draws as GDK does: the one colour of ink where the layout gives
// none, which it can take (a style not yet attached has no GCs), and
// attributes that the text object draws as GDK does, embossed too for the
// style's insensitive text. The one decision of every label painter and of
// dispatch.
bool text_object_draws(const Part& part, const LabelText& text, LabelInk ink, bool markup_shown = false);
// Whether the text object draws a layout's attributes as GDK does, embossed
// or not (paint/label_ink.cpp).
bool layout_drawn_as_gdk(PangoLayout* layout, bool embossed);
// The text of the label's layout centred in the button that holds the
// label, ellipsized to stay inside it.
void paint_ellipsized_label(const Part& part, PangoLayout* layout, Rgb colour, const ButtonLabel& place);

#endif  // VERNISK_PAINT_PAINTERS_H
