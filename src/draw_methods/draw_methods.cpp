// SPDX-License-Identifier: LGPL-2.1-or-later
// ThemeStyle's draw methods. Each one checks its arguments, tries its tests
// in a fixed order and then calls one painter, draws nothing, or hands the
// call with every argument unchanged to GtkStyle's stock method.
#include "draw_methods/draw_methods.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <exception>

#include "draw_methods/details.h"
#include "draw_methods/effects.h"
#include "drawing/gdk_private.h"
#include "module/types.h"
#include "paint/painters.h"

GtkStyleClass* style_parent_class = nullptr;

namespace {

// The frame of the checking methods: true when the call ends here, either
// because widget or window is missing (logged with the method's line number)
// or because there is no detail (silent).
bool frame_ends_call(GtkWidget* widget, GdkWindow* window, const gchar* detail, int line) {
  if (widget == nullptr || window == nullptr) {
    theme_log_assertion(kStyleSource, line, "NULL != widget && NULL != window");
    return true;
  }
  return detail == nullptr;
}

// The part a draw call asks for, exactly as it asks: the menus read a size
// of -1 as their allocation's.
Part part_as_asked(GdkWindow* window, GtkStateType state, GtkShadowType shadow, gint x, gint y, gint width,
                   gint height) {
  return {window, state, shadow, {x, y, width, height}};
}

// The drawable's size; 0 by 0 for what is none (a draw method that checks no
// window passes what GTK passes).
void drawable_size(GdkWindow* window, gint* width, gint* height) {
  if (width != nullptr) *width = 0;
  if (height != nullptr) *height = 0;
  if (window != nullptr && GDK_IS_DRAWABLE(window)) gdk_drawable_get_size(window, width, height);
}

// The part a draw call asks for, as every painter takes it. A width or a
// height of -1 is GTK's "all of the drawable", and stands for the
// drawable's, as GtkStyle's own methods read it.
Part part_of(GdkWindow* window, GtkStateType state, GtkShadowType shadow, gint x, gint y, gint width, gint height) {
  if (width == -1 || height == -1)
    drawable_size(window, width == -1 ? &width : nullptr, height == -1 ? &height : nullptr);
  return part_as_asked(window, state, shadow, x, y, width, height);
}

// Whether the part fills its drawable's size, wherever it lies.
bool fills_drawable(const Part& part) {
  gint width = 0, height = 0;
  drawable_size(part.window, &width, &height);
  return part.rect.width == width && part.rect.height == height;
}

// What of the drawable a call can show: its extent, within the call's area
// when it has one (an empty rectangle when the two do not meet).
Rect visible_extent(GdkWindow* window, const GdkRectangle* area) {
  GdkRectangle extent{0, 0, 0, 0};
  drawable_size(window, &extent.width, &extent.height);
  if (area != nullptr && !gdk_rectangle_intersect(&extent, area, &extent)) return {0, 0, 0, 0};
  return {extent.x, extent.y, extent.width, extent.height};
}

// First exact match of detail in a table of literals, or nullptr.
template <typename Entry, size_t N>
const Entry* find_detail(const Entry (&table)[N], const gchar* detail) {
  for (const Entry& entry : table)
    if (detail_is(detail, entry.detail)) return &entry;
  return nullptr;
}

bool is_scrollbar(GtkWidget* widget) { return bar_orientation(widget) != BarOrientation::kNone; }

// ---- What the painters learn of the widget

Bar bar_of(GtkWidget* widget) {
  return {bar_orientation(widget), has_marker(widget, VERNISK_THIN_SCROLLBAR), allocation_of(widget)};
}

// The host's three-state check boxes carry their mark as a number (a
// VerniskCheckMark; any other number shows none); every other check box
// shows the tick exactly when GTK draws it pressed in.
int check_mark(GtkWidget* widget, GtkShadowType shadow_type) {
  if (marker_value(widget, VERNISK_MULTI_STATE_CHECK) == 1)
    return marker_value(widget, VERNISK_MULTI_STATE_CHECK_STATE);
  return shadow_type == GTK_SHADOW_IN ? VERNISK_CHECK_MARK_TICK : VERNISK_CHECK_MARK_NONE;
}

// A spin button's frame mirrors with the spin button, a combo box entry's
// with the combo box.
EntryFrame entry_frame_of(GtkWidget* widget) {
  if (widget_is_a(widget, GTK_TYPE_SPIN_BUTTON)) return {EntryKind::kSpinButton, is_rtl(widget)};
  if (parent_is_a(widget, GTK_TYPE_COMBO_BOX_ENTRY)) return {EntryKind::kInComboEntry, is_rtl(widget->parent)};
  if (widget_is_a(widget, GTK_TYPE_ENTRY)) return {EntryKind::kEntry, false};
  return {EntryKind::kOther, false};
}

// Asked in this order, each only when the one before leaves it open: the
// tree lines' row lookup is only worth its cost when the lines are wanted,
// and the tree test logs for a missing widget.
TreeCell tree_cell_of(GtkWidget* widget, const Part& part, RowEnds ends) {
  TreeCell cell{};
  cell.cell_lines = widget != nullptr && has_marker(widget, VERNISK_LIST_VIEW_CELL_LINE);
  cell.tree = theme_tree_model_is_tree(widget);
  cell.tree_lines =
      cell.tree && has_marker(widget, VERNISK_DASH) &&
      row_has_parent(GTK_TREE_VIEW(widget), row_lookup_x(ends, part.rect.x), part.rect.y, part.rect.height);
  cell.focused = part.state == GTK_STATE_SELECTED && widget != nullptr && gtk_widget_is_focus(widget);
  return cell;
}

// A label's place in the button that holds it.
ButtonLabel button_label_of(GtkWidget* label) { return {allocation_of(label), allocation_of(label->parent)}; }

// Where a "button" sits. The buttons GTK builds into combo boxes and column
// headers keep those places' looks whatever markers they carry; every other
// one is a push button, painted in the look its markers give it.
enum class ButtonPlace { kComboBox, kColumnHeader, kPushButton };

ButtonPlace button_place(GtkWidget* button) {
  if (parent_is_a(button, GTK_TYPE_COMBO_BOX)) return ButtonPlace::kComboBox;
  if (parent_is_a(button, GTK_TYPE_TREE_VIEW) || parent_is_a(button, GTK_TYPE_CLIST)) return ButtonPlace::kColumnHeader;
  return ButtonPlace::kPushButton;
}

// ------------------------------------------------------------------ draw_box

void theme_draw_box(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                    GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                    gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawBox)) return;
  const Part part = part_of(window, state_type, shadow_type, x, y, width, height);

  if (detail_is(detail, "spinbutton")) {
    paint_spin_button_frame(part, is_rtl(widget));
    return;
  }
  if (detail_is(detail, "spinbutton_up")) {
    paint_spin_button_stepper(part, SpinStepper::kUp, is_rtl(widget));
    return;
  }
  if (detail_is(detail, "spinbutton_down")) {
    paint_spin_button_stepper(part, SpinStepper::kDown, is_rtl(widget));
    return;
  }
  if (detail_is(detail, "button")) {
    switch (button_place(widget)) {
      // The combo box lays its button out, on the left when right to left.
      case ButtonPlace::kComboBox: paint_combo_box_button(part, is_rtl(widget->parent)); return;
      case ButtonPlace::kColumnHeader: paint_list_header_button(part); return;
      case ButtonPlace::kPushButton: break;
    }
    const VerniskButtonLook look = button_look(widget);
    if (look == VERNISK_LOOK_PLAIN)
      paint_push_button(part, allocation_of(widget));
    else
      paint_marked_button(look, part, allocation_of(widget));
    return;
  }
  // A dialog's default button is painted like its neighbours: the stock
  // bevel GTK asks for round it would show at the button's rounded corners.
  if (detail_is(detail, "buttondefault")) return;
  const bool stepper = detail_is_stepper(detail);
  if ((stepper || detail_is(detail, "slider")) && is_scrollbar(widget)) {
    if (stepper && state_type == GTK_STATE_INSENSITIVE) return;
    paint_scrollbar_slider(part, bar_of(widget), stepper ? BarButton::kStepper : BarButton::kSlider);
    return;
  }
  if (detail_is(detail, "trough") && is_scrollbar(widget)) {
    paint_scrollbar_trough(part, bar_of(widget));
    return;
  }
  // A progress box inside an entry is not painted but reported by one line
  // on standard output. The line is part of the engine's outward behaviour,
  // so it stays although nothing is drawn.
  if (detail_is(detail, "entry-progress")) {
    g_print("%s\n", detail);
    return;
  }
  // The menus read a size of -1 as their allocation's.
  if (detail_is(detail, "menuitem")) {
    paint_menu_item(part_as_asked(window, state_type, shadow_type, x, y, width, height), allocation_of(widget));
    return;
  }
  if (detail_is(detail, "menu")) {
    paint_menu(part_as_asked(window, state_type, shadow_type, x, y, width, height), allocation_of(widget));
    return;
  }
  style_parent_class->draw_box(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}

// ------------------------------------------------------------- draw_flat_box

// A window's "base" is the background of its X window, which GTK sets from
// the style when it realizes the window and again on each change of style;
// so the engine leaves "base" unpainted. A dialog is the exception: its
// style-set handler does not chain up, and after a live theme switch its
// window keeps the background of the theme it was realized under. True when
// the widget's own window, drawn in its own style, shows another background
// than the one GtkStyle would give it: the style's pixmap for the state, or
// else its colour.
bool background_is_stale(GtkStyle* style, GdkWindow* window, GtkStateType state, GtkWidget* widget) {
  if (style == nullptr || style != widget->style || window != widget->window || !gtk_widget_get_realized(widget) ||
      !gtk_widget_get_has_window(widget) || static_cast<unsigned>(state) > GTK_STATE_INSENSITIVE)
    return false;
  const gdk_private::Background shown = gdk_private::shown_background(window);
  if (style->bg_pixmap[state] != nullptr) return shown.pixmap != style->bg_pixmap[state];
  return shown.pixmap != nullptr || shown.pixel != style->bg[state].pixel;
}

void theme_draw_flat_box(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                         GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                         gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawFlatBox)) return;
  const Part part = part_of(window, state_type, shadow_type, x, y, width, height);

  if (detail_is(detail, "checkbutton")) return;
  if (detail_is(detail, "base")) {
    if (!background_is_stale(style, window, state_type, widget)) return;
    // Brought up to date as GtkStyle does it, for every later expose; this
    // one is already cleared to the old background, so it gets the stock fill.
    gtk_style_set_background(style, window, state_type);
    style_parent_class->draw_flat_box(style, window, state_type, shadow_type, area, widget, detail, x, y, width,
                                      height);
    return;
  }
  if (detail_is(detail, "entry_bg")) {
    paint_entry_background(part);
    return;
  }
  // Tree views add words and a row-position suffix to these: where the cell
  // lies in its row.
  if (detail_has(detail, "cell_even") || detail_has(detail, "cell_odd")) {
    const RowEnds ends{detail_has(detail, "_start"), detail_has(detail, "_middle"), detail_has(detail, "_end")};
    paint_tree_row(part, ends, tree_cell_of(widget, part, ends), visible_extent(window, area));
    return;
  }
  if (detail_is(detail, "tooltip")) {
    if (style == nullptr) return;
    fit_tooltip(widget, part, fills_drawable(part));
    paint_tooltip(part);
    return;
  }
  if (detail_is(detail, "viewportbin")) return;
  style_parent_class->draw_flat_box(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}

// ---------------------------------------------------------------- draw_focus

struct SuppressedDetail {
  const char* detail;
};
// Focus indicators the engine leaves out: notebook tabs and tree-view rows.
constexpr SuppressedDetail kNoFocusDetails[] = {{"tab"}, {"treeview-middle"}, {"treeview"}, {"treeview-right"}};

void theme_draw_focus(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GdkRectangle* area,
                      GtkWidget* widget, const gchar* detail, gint x, gint y, gint width, gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawFocus)) return;
  const Part part = part_of(window, state_type, GTK_SHADOW_NONE, x, y, width, height);

  if (detail_is(detail, "button") && button_place(widget) == ButtonPlace::kPushButton) {
    const VerniskButtonLook look = button_look(widget);
    if (look == VERNISK_LOOK_PLAIN)
      paint_focus_ring(part);
    else
      paint_marked_focus(look, part, allocation_of(widget));
    return;
  }
  if (find_detail(kNoFocusDetails, detail) != nullptr) return;
  if ((detail_is(detail, "checkbutton") || detail_is(detail, "radiobutton")) &&
      marker_value(widget, VERNISK_NO_FOCUS_CHECK_RADIO) == 1)
    return;
  style_parent_class->draw_focus(style, window, state_type, area, widget, detail, x, y, width, height);
}

// ------------------------------------------------------ draw_check, draw_option

void theme_draw_check(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                      GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                      gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawCheck)) return;
  // Check buttons, check menu items and toggle cells all say "check".
  if (detail_has(detail, "check")) {
    paint_check_box(part_of(window, state_type, shadow_type, x, y, width, height), check_mark(widget, shadow_type));
    return;
  }
  style_parent_class->draw_check(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}

void theme_draw_option(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                       GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                       gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawOption)) return;
  if (detail_is(detail, "radiobutton")) {
    paint_radio_button(part_of(window, state_type, shadow_type, x, y, width, height),
                       has_marker(widget, VERNISK_CHANGE_PAGE_RADIO));
    return;
  }
  style_parent_class->draw_option(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}

// --------------------------------------------------- draw_shadow, draw_shadow_gap

enum class ShadowAction { kComboBoxFrame, kEntryFrame, kViewportFrame, kNothing };
struct ShadowEntry {
  const char* detail;
  ShadowAction action;
};
// The bevels the engine replaces with its own thin outlines or leaves out.
// The two scrollbar entries are spelled without the r, as the engine's list
// has them: they match no detail GTK sends, and a shadow asked for as
// "vscrollbar" or "hscrollbar" goes to the stock drawing.
constexpr ShadowEntry kShadowTable[] = {
    {"frame", ShadowAction::kComboBoxFrame},     {"spinbutton", ShadowAction::kNothing},
    {"scrolled_window", ShadowAction::kNothing}, {"button", ShadowAction::kNothing},
    {"combobox", ShadowAction::kNothing},        {"entry", ShadowAction::kEntryFrame},
    {"vscollbar", ShadowAction::kNothing},       {"hscollbar", ShadowAction::kNothing},
    {"viewport", ShadowAction::kViewportFrame},
};

void theme_draw_shadow(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                       GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                       gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawShadow)) return;
  const ShadowEntry* entry = find_detail(kShadowTable, detail);
  if (entry == nullptr) {
    style_parent_class->draw_shadow(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
    return;
  }
  const Part part = part_of(window, state_type, shadow_type, x, y, width, height);
  switch (entry->action) {
    case ShadowAction::kComboBoxFrame: {
      const bool in_combo_box = parent_is_a(widget, GTK_TYPE_COMBO_BOX);
      paint_combo_box_frame(part, in_combo_box, in_combo_box && is_rtl(widget->parent));
      break;
    }
    case ShadowAction::kEntryFrame: paint_entry_frame(part, entry_frame_of(widget)); break;
    case ShadowAction::kViewportFrame:
      paint_viewport_frame(part, widget->parent != nullptr && has_marker(widget->parent, VERNISK_SCROLLWINDOW_FRAME));
      break;
    case ShadowAction::kNothing: break;
  }
}

void theme_draw_shadow_gap(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                           GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                           gint height, GtkPositionType gap_side, gint gap_x, gint gap_width) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawShadowGap)) return;
  if (detail_is(detail, "frame")) {
    paint_frame_gap(part_of(window, state_type, shadow_type, x, y, width, height), {gap_side, gap_x, gap_width});
    return;
  }
  style_parent_class->draw_shadow_gap(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height,
                                      gap_side, gap_x, gap_width);
}

// --------------------------------------------------- draw_box_gap, draw_extension

// A notebook's page frame and tabs are left unpainted.
void theme_draw_box_gap(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                        GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                        gint height, GtkPositionType gap_side, gint gap_x, gint gap_width) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawBoxGap)) return;
  if (detail_is(detail, "notebook")) return;
  style_parent_class->draw_box_gap(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height,
                                   gap_side, gap_x, gap_width);
}

void theme_draw_extension(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                          GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                          gint height, GtkPositionType gap_side) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawExtension)) return;
  if (detail_is(detail, "tab")) return;
  style_parent_class->draw_extension(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height,
                                     gap_side);
}

// ---------------------------------------------------------------- draw_arrow

void theme_draw_arrow(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                      GdkRectangle* area, GtkWidget* widget, const gchar* detail, GtkArrowType arrow_type,
                      gboolean fill, gint x, gint y, gint width, gint height) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawArrow)) return;
  const Part part = part_of(window, state_type, shadow_type, x, y, width, height);
  if (detail_is(detail, "arrow") && parent_is_a(widget, GTK_TYPE_TOGGLE_BUTTON)) {
    paint_toggle_arrow(part, arrow_type);
    return;
  }
  if (detail_is(detail, "spinbutton")) {
    paint_spin_arrow(part, arrow_type);
    return;
  }
  if (detail_is_stepper(detail)) {
    paint_scrollbar_arrow(part, bar_of(widget), arrow_type);
    return;
  }
  style_parent_class->draw_arrow(style, window, state_type, shadow_type, area, widget, detail, arrow_type, fill, x, y,
                                 width, height);
}

// ------------------------------------------------------- the small methods

void theme_draw_hline(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GdkRectangle* area,
                      GtkWidget* widget, const gchar* detail, gint x1, gint x2, gint y) {
  if (detail == nullptr) return;
  style_parent_class->draw_hline(style, window, state_type, area, widget, detail, x1, x2, y);
}

void theme_draw_expander(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GdkRectangle* area,
                         GtkWidget* widget, const gchar* detail, gint x, gint y, GtkExpanderStyle expander_style) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawExpander)) return;
  style_parent_class->draw_expander(style, window, state_type, area, widget, detail, x, y, expander_style);
}

void theme_draw_tab(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                    GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                    gint height) {
  if (detail == nullptr) return;
  style_parent_class->draw_tab(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height);
}

void theme_draw_slider(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                       GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                       gint height, GtkOrientation orientation) {
  if (detail == nullptr) return;
  // The stock slider paints through draw_box with the same detail, which is
  // where a scrollbar's slider gets its look.
  style_parent_class->draw_slider(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height,
                                  orientation);
}

void theme_draw_handle(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GtkShadowType shadow_type,
                       GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y, gint width,
                       gint height, GtkOrientation orientation) {
  if (frame_ends_call(widget, window, detail, log_line::kDrawHandle)) return;
  if (detail_is(detail, "paned")) return;
  style_parent_class->draw_handle(style, window, state_type, shadow_type, area, widget, detail, x, y, width, height,
                                  orientation);
}

void theme_draw_resize_grip(GtkStyle* style, GdkWindow* window, GtkStateType state_type, GdkRectangle* area,
                            GtkWidget* widget, const gchar* detail, GdkWindowEdge edge, gint x, gint y, gint width,
                            gint height) {
  if (detail == nullptr) return;
  style_parent_class->draw_resize_grip(style, window, state_type, area, widget, detail, edge, x, y, width, height);
}

// --------------------------------------------------------------- draw_layout

void theme_draw_layout(GtkStyle* style, GdkWindow* window, GtkStateType state_type, gboolean use_text,
                       GdkRectangle* area, GtkWidget* widget, const gchar* detail, gint x, gint y,
                       PangoLayout* layout) {
  if (detail == nullptr) return;
  const Part part = part_of(window, state_type, GTK_SHADOW_NONE, x, y, 0, 0);
  const LabelText text{style, use_text, area, layout};
  if (detail_is(detail, "label")) {
    // Check and radio buttons are buttons too, so they are tested first:
    // their labels keep the plain look whatever markers they carry.
    if (parent_is_a(widget, GTK_TYPE_RADIO_BUTTON) || parent_is_a(widget, GTK_TYPE_CHECK_BUTTON)) {
      theme_log_label_fault(paint_check_label(part, text));
      return;
    }
    if (parent_is_a(widget, GTK_TYPE_BUTTON)) {
      const VerniskButtonLook look = button_look(widget->parent);
      if (look == VERNISK_LOOK_PLAIN)
        theme_log_label_fault(paint_plain_label(part, text));
      else {
        // What a coloured button's label does to its layout, before it is
        // painted.
        const bool markup_shown = show_label_markup(layout, marked_label_markup(look, part, text));
        theme_log_label_fault(paint_marked_label(look, part, text, button_label_of(widget), markup_shown));
      }
      return;
    }
  }
  // Any other label, and the text of tree and list cells, that the text
  // object can draw: GtkStyle would draw it with gdk_draw_layout, which
  // clips a cairo context to the whole exposed region, one rectangle per
  // piece; the text object draws the same pixels clipped to where the text
  // lies. The rest keep the stock drawing.
  if ((detail_is(detail, "label") || detail_is(detail, "cellrenderertext")) &&
      text_object_draws(part, text, LabelInk::kStyle)) {
    paint_label(part, text);
    return;
  }
  style_parent_class->draw_layout(style, window, state_type, use_text, area, widget, detail, x, y, layout);
}

// ------------------------------------------------------------- copy, init_from_rc

// The checked casts give GLib's usual warning when GTK hands over a style of
// another type; their result is not needed, as ThemeStyle and ThemeRcStyle
// add no fields to copy or initialise.
void theme_style_copy(GtkStyle* style, GtkStyle* src) {
  (void)THEME_STYLE(style);
  (void)THEME_STYLE(src);
  style_parent_class->copy(style, src);
}

void theme_style_init_from_rc(GtkStyle* style, GtkRcStyle* rc_style) {
  (void)THEME_STYLE(style);
  (void)THEME_RC_STYLE(rc_style);
  style_parent_class->init_from_rc(style, rc_style);
}

// A draw call that failed is said once in the process, however often GTK
// loads the module again (the mark is kept on GtkStyle's type, which
// outlives it): a host that fails on every expose would otherwise flood its
// log.
void report_failed_call(const char* what) {
  static std::atomic<bool> reported{false};
  if (reported.exchange(true)) return;
  const GQuark mark = g_quark_from_string("vernisk-failed-draw-call-reported");
  if (g_type_get_qdata(GTK_TYPE_STYLE, mark) != nullptr) return;
  g_type_set_qdata(GTK_TYPE_STYLE, mark, GINT_TO_POINTER(1));
  g_log(nullptr, G_LOG_LEVEL_WARNING,
        "vernisk: a draw call failed and was left unfinished (%s); later failures are not reported", what);
}

// The wall between GTK's C frames and the engine's C++. No exception that a
// painter or the drawing layer could throw (a failed allocation, say) may
// unwind through GTK, which cannot clean up behind it, so that the host
// would abort: a draw call that fails ends there and draws nothing more.
// The one unwinding that must go on is a thread's cancellation, which ends
// the painting thread through every frame it has, GTK's and the host's.
template <auto method>
struct Walled;
template <typename... Args, void (*method)(Args...)>
struct Walled<method> {
  // The cancellation's unwinding carries no C++ object: the reference the
  // handler binds for it is null by the C++ runtime's design, which the
  // undefined-behaviour checker would take for a fault.
  __attribute__((no_sanitize("null"))) static void call(Args... args) {
    try {
      method(args...);
    } catch (abi::__forced_unwind&) {
      throw;
    } catch (const std::exception& failure) {
      report_failed_call(failure.what());
    } catch (...) {
      report_failed_call("an exception of an unknown type");
    }
  }
};
template <auto method>
constexpr auto walled = &Walled<method>::call;

void theme_style_class_init(gpointer klass_data, gpointer) {
  GtkStyleClass* klass = GTK_STYLE_CLASS(klass_data);
  style_parent_class = GTK_STYLE_CLASS(g_type_class_peek_parent(klass));

  klass->copy = theme_style_copy;
  klass->init_from_rc = theme_style_init_from_rc;

  klass->draw_hline = walled<theme_draw_hline>;
  klass->draw_shadow = walled<theme_draw_shadow>;
  klass->draw_arrow = walled<theme_draw_arrow>;
  klass->draw_box = walled<theme_draw_box>;
  klass->draw_flat_box = walled<theme_draw_flat_box>;
  klass->draw_check = walled<theme_draw_check>;
  klass->draw_option = walled<theme_draw_option>;
  klass->draw_tab = walled<theme_draw_tab>;
  klass->draw_shadow_gap = walled<theme_draw_shadow_gap>;
  klass->draw_box_gap = walled<theme_draw_box_gap>;
  klass->draw_extension = walled<theme_draw_extension>;
  klass->draw_focus = walled<theme_draw_focus>;
  klass->draw_slider = walled<theme_draw_slider>;
  klass->draw_handle = walled<theme_draw_handle>;
  klass->draw_expander = walled<theme_draw_expander>;
  klass->draw_layout = walled<theme_draw_layout>;
  klass->draw_resize_grip = walled<theme_draw_resize_grip>;
}

}  // namespace

void theme_style_register_type(GTypeModule* module) {
  theme_style_type = register_theme_type(module, GTK_TYPE_STYLE, "ThemeStyle", theme_style_class_init);
}
