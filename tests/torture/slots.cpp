// SPDX-License-Identifier: LGPL-2.1-or-later
// The twenty-one GtkStyle draw slots as the sweep calls them: through
// gtk_paint_*, or through the style class's slot itself for the cases that
// gtk_paint_* would refuse before any engine saw them (a NULL window).
#include "sweep.h"

namespace torture {
namespace {

// The class whose slot a direct call runs: the one the caller put in methods, otherwise the class
// of the style itself. Either way a.style is still what the slot receives as its style, so methods
// can pair one class's drawing with another style object. Without methods the style must be a live
// object, since its class pointer is read. The gtk_paint_* branches do not look at methods. The
// macro names its argument more than once, so pass it a plain variable.
#define CLASS_OF(a) ((a).methods != nullptr ? (a).methods : GTK_STYLE_GET_CLASS((a).style))

// The far end of a line or a triangle's side, held to the int range: the
// sweep's own sums must not overflow where its positions and sizes do not.
gint end_of(gint start, gint length) {
  // Two 32-bit values always fit in a 64-bit sum, so the addition is exact; widening after adding
  // would be too late, as signed overflow in gint is undefined.
  const gint64 end = gint64(start) + length;
  // With start 2147483637 and length 100 the sum is 2147483737, which is held to 2147483647; with
  // start 10 and length 24 it stays 34. A negative length gives an end before the start, and zero
  // gives the start itself.
  return gint(CLAMP(end, gint64(G_MININT), gint64(G_MAXINT)));
}

// The pattern for the functions below: one CallArgs, handed on unchanged either to the class's
// slot or to the public function. Both branches must name the same slot. box, flat_box, check,
// option, shadow, tab and diamond take identical argument lists, so a mix-up among them compiles
// and sweeps the wrong drawing.
void box(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_box(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                          a.height);
  else
    gtk_paint_box(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void flat_box(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_flat_box(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                               a.height);
  else
    gtk_paint_flat_box(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void check(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_check(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                            a.height);
  else
    gtk_paint_check(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void option(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_option(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                             a.height);
  else
    gtk_paint_option(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void shadow(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_shadow(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                             a.height);
  else
    gtk_paint_shadow(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

// The gap values go through as they are, not fitted to the side's length, so the engine has to
// cope with a gap that starts or ends outside the rectangle.
void shadow_gap(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_shadow_gap(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                                 a.height, a.gap_side, a.gap_x, a.gap_width);
  else
    gtk_paint_shadow_gap(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height,
                         a.gap_side, a.gap_x, a.gap_width);
}

void box_gap(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_box_gap(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                              a.height, a.gap_side, a.gap_x, a.gap_width);
  else
    gtk_paint_box_gap(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height,
                      a.gap_side, a.gap_x, a.gap_width);
}

// Takes the side on which the gap lies but no gap position or width, so calls that differ only in
// those two are the same here.
void extension(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_extension(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                                a.height, a.gap_side);
  else
    gtk_paint_extension(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height,
                        a.gap_side);
}

// The focus slot has no shadow argument, so a.shadow has no effect on this call.
void focus(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_focus(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
  else
    gtk_paint_focus(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void slider(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_slider(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                             a.height, a.orientation);
  else
    gtk_paint_slider(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height,
                     a.orientation);
}

void handle(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_handle(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                             a.height, a.orientation);
  else
    gtk_paint_handle(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height,
                     a.orientation);
}

// Only a position and an expander style are passed. Width and height do not reach the slot, so the
// size of what is drawn is up to the style.
void expander(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_expander(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, a.expander);
  else
    gtk_paint_expander(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, a.expander);
}

// The layout is lent for the call: it must already exist in the arguments, and nothing here frees
// it.
void layout(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_layout(a.style, a.window, a.state, a.use_text, a.area, a.widget, a.detail, a.x, a.y, a.layout);
  else
    gtk_paint_layout(a.style, a.window, a.state, a.use_text, a.area, a.widget, a.detail, a.x, a.y, a.layout);
}

// The arrow type and the fill flag come before the rectangle in this slot, whereas the gap and
// orientation slots put their extra values after it.
void arrow(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_arrow(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.arrow, a.fill, a.x, a.y,
                            a.width, a.height);
  else
    gtk_paint_arrow(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.arrow, a.fill, a.x, a.y,
                    a.width, a.height);
}

// The slot takes two x ends and then y, not a rectangle. With x 10 and width 24 the line is asked
// for from 10 to 34; height is not used.
void hline(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_hline(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, end_of(a.x, a.width), a.y);
  else
    gtk_paint_hline(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, end_of(a.x, a.width), a.y);
}

// The order is the two y ends first and x last. All three are plain ints, so swapping them would
// still compile.
void vline(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_vline(a.style, a.window, a.state, a.area, a.widget, a.detail, a.y, end_of(a.y, a.height), a.x);
  else
    gtk_paint_vline(a.style, a.window, a.state, a.area, a.widget, a.detail, a.y, end_of(a.y, a.height), a.x);
}

void tab(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_tab(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                          a.height);
  else
    gtk_paint_tab(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

// The window edge precedes the rectangle, as the arrow's values do.
void resize_grip(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_resize_grip(a.style, a.window, a.state, a.area, a.widget, a.detail, a.edge, a.x, a.y, a.width,
                                  a.height);
  else
    gtk_paint_resize_grip(a.style, a.window, a.state, a.area, a.widget, a.detail, a.edge, a.x, a.y, a.width, a.height);
}

// A triangle over the call's rectangle.
void polygon(const CallArgs& a, bool direct) {
  // For x 10, y 20 and a size of 24 by 24 the corners are (10,20), (34,20) and (10,44), with the
  // right angle at the top left. Each far end is clamped on its own, and the first point is not
  // repeated at the end. The array lives only for the call and is not const because the class's
  // slot takes a plain GdkPoint pointer.
  GdkPoint points[] = {{a.x, a.y}, {end_of(a.x, a.width), a.y}, {a.x, end_of(a.y, a.height)}};
  if (direct)
    CLASS_OF(a)->draw_polygon(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, points, 3, a.fill);
  else
    gtk_paint_polygon(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, points, 3, a.fill);
}

void diamond(const CallArgs& a, bool direct) {
  if (direct)
    CLASS_OF(a)->draw_diamond(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                              a.height);
  else
    gtk_paint_diamond(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width, a.height);
}

void string(const CallArgs& a, bool direct) {
  // The text has a bare ampersand and an unclosed tag, so it would not parse as Pango markup; the
  // slot is given it as plain text. Both branches must carry the same string.
  if (direct)
    CLASS_OF(a)->draw_string(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, "Text & <b>");
  else
    gtk_paint_string(a.style, a.window, a.state, a.area, a.widget, a.detail, a.x, a.y, "Text & <b>");
}

}  // namespace

// The table is built on the first call and then shared. Jobs and plans keep pointers or references
// to its entries, so it must stay one static object that is not changed afterwards.
const std::vector<Slot>& slots() {
  // Names are more than labels: the parent splits "option" and "focus" into parts by name, test
  // names are made from them, and VERNISK_TORTURE_SLOTS is matched against them. A new name must
  // therefore hold no comma or "_part" and must not start with "selftest". Entries are filled by
  // position, and the last two fields may be left to their defaults. The order here is also the
  // order in which jobs are queued.
  static const std::vector<Slot> table = {
      {"box",
       27,
       {"spinbutton", "spinbutton_up", "spinbutton_down", "button", "slider", "vscrollbar", "hscrollbar", "trough",
        "entry-progress", "menuitem", "menu"},
       box},
      {"flat_box",
       226,
       {"checkbutton", "base", "entry_bg", "cell_even", "cell_odd", "cell_even_start", "cell_odd_middle",
        "cell_even_ruled_end", "tooltip", "viewportbin"},
       flat_box},
      {"check", 333, {"check", "checkbutton", "cellcheck"}, check},
      {"option", 363, {"radiobutton"}, option},
      {"shadow",
       396,
       {"frame", "spinbutton", "scrolled_window", "button", "combobox", "entry", "vscollbar", "hscollbar", "viewport"},
       shadow},
      {"shadow_gap", 510, {"frame"}, shadow_gap},
      {"box_gap", 130, {"notebook"}, box_gap},
      {"extension", 453, {"tab"}, extension},
      {"focus",
       268,
       {"button", "tab", "treeview-middle", "treeview", "treeview-right", "checkbutton", "radiobutton"},
       focus},
      {"slider", 0, {"slider"}, slider},
      {"handle", 583, {"paned"}, handle, true},
      {"expander", 483, {"treeview"}, expander},
      {"layout", 0, {"label"}, layout},
      {"arrow", 184, {"arrow", "spinbutton", "vscrollbar", "hscrollbar"}, arrow},
      {"hline", 0, {}, hline},
      {"vline", 0, {}, vline},
      {"tab", 0, {}, tab},
      {"resize_grip", 0, {}, resize_grip, false, 4096},
      {"polygon", 0, {}, polygon},
      {"diamond", 0, {}, diamond},
      {"string", 0, {}, string},
  };
  return table;
}

const Slot* find_slot(const std::string& name) {
  // Compares characters, exactly and with case. The loop must bind by reference, or the address
  // returned would be that of a copy that is gone.
  for (const Slot& slot : slots())
    if (name == slot.name) return &slot;
  // Part names such as "option_part1" end up here too, as the table holds whole slots only;
  // callers have to check for null.
  return nullptr;
}

}  // namespace torture
