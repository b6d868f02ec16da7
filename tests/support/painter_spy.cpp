// SPDX-License-Identifier: LGPL-2.1-or-later
// Dispatch tests link the draw methods against this spy instead of the
// painters: each painter traces its name, the fields of the part it paints
// from (pointers by name) and what dispatch decided for it.
#include "paint/painters.h"
#include "trace.h"

namespace {
// Overload resolution picks the format: enums and bools promote to int and print as numbers, while
// any object pointer converts to const void* and prints by name. A char pointer would thus show a
// pointer name, not its text. An unsigned or plain long argument converts equally well to int and
// long long, so the call is ambiguous and does not compile.
std::string arg(int v) { return fmt("%d", v); }
std::string arg(long long v) { return fmt("%lld", v); }
std::string arg(const void* p) { return ptr_name(p); }
template <typename... T>
std::string join(const T&... v) {
  // The fold over the comma operator appends from left to right, and a comma goes in only once out
  // holds something: join(3, 4) appends "3", then ",4". With no arguments the result is empty.
  std::string out;
  ((out += (out.empty() ? "" : ",") + arg(v)), ...);
  return out;
}
// Also closes the trace's parenthesis, so it must come last in a line, and its callers add no ")"
// of their own.
std::string rtl(bool rtl) { return rtl ? ",rtl)" : ")"; }
// The part's fields in the order the painter's trace has always shown them.
std::string at(const Part& p) { return join(p.rect.x, p.rect.y); }
std::string box(const Part& p) { return join(p.rect.x, p.rect.y, p.rect.width, p.rect.height); }
// A widget's allocation, which a painter gets in its place, by the widget's
// name (see DispatchTest::own).
std::string named(const Rect& r) { return rect_name(r.x, r.y, r.width, r.height); }
// State, allocation, window, box: the state comes before the allocation and the window after it,
// so one join over the part's fields cannot produce this.
std::string whole(const Part& p, const Rect& allocation) {
  return join(p.state) + "," + named(allocation) + "," + join(p.window) + "," + box(p);
}
// The names stand in the order of the enum's values. The cast turns a negative value into a huge
// one, so a single comparison guards both ends of the array: 2 gives "round_blue", while 6, one
// past the last name, gives "look6".
std::string look_name(VerniskButtonLook look) {
  static const char* const names[] = {"plain", "round_grey", "round_blue", "green", "grey", "orange"};
  return static_cast<unsigned>(look) < G_N_ELEMENTS(names) ? names[look] : fmt("look%d", look);
}
// Brings its own leading comma and is empty when unset, so an unset flag leaves no gap in the
// trace.
std::string flag(bool set, const char* name) { return set ? std::string(",") + name : std::string(); }
// The orientation indexes the names directly, so they must follow the enum's order. A thin
// vertical bar reads as its allocation's name, then "/vertical/thin".
std::string bar(const Bar& b) {
  static const char* const orientations[] = {"none", "horizontal", "vertical"};
  return named(b.allocation) + "/" + orientations[static_cast<int>(b.orientation)] + (b.thin ? "/thin" : "");
}
// Only the part's position goes in, between the area and the layout; its width and height do not
// show in any label trace.
std::string label(const Part& p, const LabelText& t) {
  return join(t.style, p.window, p.state, t.use_text, t.area) + "," + at(p) + "," + arg(t.layout);
}
}  // namespace

// The flag is called r because a parameter named rtl would hide the helper that ends the line.
void paint_combo_box_button(const Part& p, bool r) {
  trace("paint_combo_box_button(" + join(p.window, p.state) + "," + box(p) + rtl(r));
}
void paint_list_header_button(const Part& p) {
  trace("paint_list_header_button(" + join(p.state, p.window) + "," + box(p) + ")");
}
// The part's own width and height are left out here, so a test cannot see a change in them.
void paint_push_button(const Part& p, const Rect& allocation) {
  trace("paint_push_button(" + join(p.state) + "," + named(allocation) + "," + join(p.window) + "," + at(p) + ")");
}
void paint_marked_button(VerniskButtonLook look, const Part& p, const Rect& allocation) {
  trace("paint_marked_button(" + look_name(look) + "," + whole(p, allocation) + ")");
}
void paint_marked_focus(VerniskButtonLook look, const Part& p, const Rect& allocation) {
  // The focus look is the pointer-over look whatever the call's state.
  trace("paint_marked_focus(" + look_name(look) + "," + named(allocation) + "," + join(p.window) + "," + box(p) + ")");
}
// The spy's labels ask for no markup: their layouts stay as they are.
LabelMarkup marked_label_markup(VerniskButtonLook, const Part&, const LabelText&) { return {{}, nullptr}; }
LabelFault paint_marked_label(VerniskButtonLook look, const Part& p, const LabelText& t, const ButtonLabel& place,
                              bool markup_shown) {
  trace("paint_marked_label(" + look_name(look) + "," + named(place.label) + " in " + named(place.button) + "," +
        label(p, t) + flag(markup_shown, "markup shown") + ")");
  // Reports no fault whatever the label, so a test linked with the spy sees only the caller's path
  // for a label painted without one.
  return LabelFault::kNone;
}
void paint_entry_frame(const Part& p, EntryFrame frame) {
  // Indexed by the frame's kind without a fallback, so a new kind needs its name here, at the same
  // position as in the enum.
  static const char* const kinds[] = {"spin", "entry", "in combo entry", "other"};
  trace("paint_entry_frame(" + std::string(kinds[static_cast<int>(frame.kind)]) + "," + join(p.window, p.state) + "," +
        box(p) + rtl(frame.rtl));
}
void paint_entry_background(const Part& p) {
  trace("paint_entry_background(" + join(p.window, p.state) + "," + box(p) + ")");
}
// The state is not traced, so a call that differs only in state gives the same line.
void paint_spin_button_frame(const Part& p, bool r) {
  trace("paint_spin_button_frame(" + join(p.window) + "," + box(p) + rtl(r));
}
void paint_spin_button_stepper(const Part& p, SpinStepper stepper, bool r) {
  trace("paint_spin_button_stepper(" + join(p.state, p.window) + "," + box(p) + "," +
        (stepper == SpinStepper::kUp ? "up" : "down") + rtl(r));
}
// The arrow prints as its GTK number, for example 1 for GTK_ARROW_DOWN.
void paint_spin_arrow(const Part& p, GtkArrowType arrow) {
  trace("paint_spin_arrow(" + join(p.window, p.state, arrow) + "," + at(p) + ")");
}
// Every button other than kSlider reads as "stepper".
void paint_scrollbar_slider(const Part& p, const Bar& b, BarButton button) {
  trace("paint_scrollbar_slider(" + bar(b) + "," + join(p.window, p.state) + "," +
        (button == BarButton::kSlider ? "slider" : "stepper") + "," + box(p) + ")");
}
void paint_scrollbar_trough(const Part& p, const Bar& b) {
  trace("paint_scrollbar_trough(" + bar(b) + "," + join(p.window) + "," + box(p) + ")");
}
void paint_scrollbar_arrow(const Part& p, const Bar& b, GtkArrowType arrow) {
  trace("paint_scrollbar_arrow(" + join(p.state) + "," + bar(b) + "," + join(p.window, arrow) + "," + box(p) + ")");
}
void paint_menu_item(const Part& p, const Rect& allocation) {
  trace("paint_menu_item(" + named(allocation) + "," + join(p.window) + "," + box(p) + ")");
}
void paint_menu(const Part& p, const Rect& allocation) {
  trace("paint_menu(" + named(allocation) + "," + join(p.window) + "," + box(p) + ")");
}
void paint_toggle_arrow(const Part& p, GtkArrowType arrow) {
  trace("paint_toggle_arrow(" + join(p.window, p.state, arrow) + "," + box(p) + ")");
}
// The cell is looked up where the painter puts its highlight: a middle or
// an end cell 2 pixels to the left, one at both 4.
Coord row_lookup_x(RowEnds ends, Coord x) { return x - 2 * (ends.middle + ends.end); }
void paint_tree_row(const Part& p, RowEnds ends, const TreeCell& cell, const Rect& seen) {
  std::string where;
  // The first pair gives the list its element type, which the bare braces after it take on. Set
  // ends are joined with "+": middle and end give "middle+end", and none set leaves where empty,
  // which prints as "whole".
  for (auto [set, name] : {std::pair{ends.start, "start"}, {ends.middle, "middle"}, {ends.end, "end"}})
    if (set) where += (where.empty() ? "" : "+") + std::string(name);
  // The seen rectangle is printed in numbers rather than by name, so expected lines must spell out
  // its four values.
  trace("paint_tree_row(" + join(p.window, p.state) + "," + (where.empty() ? "whole" : where) + "," + box(p) +
        ",seen " + join(seen.x, seen.y, seen.width, seen.height) + flag(cell.cell_lines, "cell lines") +
        flag(cell.tree, "tree") + flag(cell.tree_lines, "tree lines") + flag(cell.focused, "focused") + ")");
}
void paint_tooltip(const Part& p) { trace("paint_tooltip(" + join(p.window) + "," + box(p) + ")"); }
void paint_focus_ring(const Part& p) { trace("paint_focus_ring(" + join(p.window) + "," + box(p) + ")"); }
// The shadow is traced for check boxes and radio buttons because GTK tells checked, unchecked and
// inconsistent indicators apart by it.
void paint_check_box(const Part& p, int mark) {
  trace("paint_check_box(mark " + arg(mark) + "," + join(p.window, p.state, p.shadow) + "," + box(p) + ")");
}
void paint_radio_button(const Part& p, bool page_dot) {
  trace("paint_radio_button(" + join(p.window, p.state, p.shadow) + "," + box(p) + flag(page_dot, "page dot") + ")");
}
// The combo box flag has to precede rtl(), which closes the line: both set end it with ",in combo
// box,rtl)".
void paint_combo_box_frame(const Part& p, bool in_combo_box, bool r) {
  trace("paint_combo_box_frame(" + join(p.window, p.state) + "," + box(p) + flag(in_combo_box, "in combo box") +
        rtl(r));
}
void paint_viewport_frame(const Part& p, bool marked) {
  trace("paint_viewport_frame(" + join(p.window) + "," + box(p) + flag(marked, "marked") + ")");
}
void paint_frame_gap(const Part& p, FrameGap gap) {
  trace("paint_frame_gap(" + join(gap.side, p.window, gap.x, gap.width) + "," + box(p) + ")");
}
LabelFault paint_check_label(const Part& p, const LabelText& t) {
  trace("paint_check_label(" + label(p, t) + ")");
  return LabelFault::kNone;
}
// Returns nothing, unlike the check, plain and marked labels, so its caller has no fault to act
// on.
void paint_label(const Part& p, const LabelText& t) { trace("paint_label(" + label(p, t) + ")"); }
LabelFault paint_plain_label(const Part& p, const LabelText& t) {
  trace("paint_plain_label(" + label(p, t) + ")");
  return LabelFault::kNone;
}
