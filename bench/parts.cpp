// SPDX-License-Identifier: LGPL-2.1-or-later
// The painted parts, each as the call GTK makes for it at a typical size.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace {

// Holds the table of painted parts and the geometry helpers behind it. An entry pairs a function
// that gives the painted rectangle with one that makes the GTK paint call; most take both from the
// same helper, so that the area checked for changed pixels and the area painted stay in step.
// Sizes come mostly from the kit's live allocations, so build_kit must have laid out the widgets
// first. Callers walk the table through bench_parts, ask part_target for the drawable, and hand
// that to the entry's draw function.
GdkRectangle rect(int x, int y, int width, int height) { return GdkRectangle{x, y, width, height}; }

// Moves each edge inwards, so the size shrinks by twice the amount: 80 x 26 at (10, 10) inset by 4
// gives 72 x 18 at (14, 14). Nothing is clamped; a side shorter than 2 * by would turn negative.
GdkRectangle inset(const GdkRectangle& r, int by) {
  return rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}

// Valid for buttons made with a label, whose only child is the GtkLabel; a button without a child
// gives null.
GtkWidget* label_of(GtkWidget* button) { return gtk_bin_get_child(GTK_BIN(button)); }

// ---- boxes

void box(GtkWidget* widget, GdkDrawable* target, GtkStateType state, GtkShadowType shadow, const char* detail,
         const GdkRectangle& r) {
  // The null area means no clipping. The widget is passed along with its own style, so the engine
  // that the rc string bound to it does the drawing and can look at the widget itself.
  gtk_paint_box(widget->style, target, state, shadow, nullptr, widget, detail, r.x, r.y, r.width, r.height);
}

// The right-hand strip of 19 pixels that holds the arrows. The spin button at (200, 80) with 80 x
// 26 gives x = 200 + 80 - 19 = 261, a panel of 19 x 26. The spin_entry_frame entry subtracts the
// same 19, so the two must change together.
GdkRectangle spin_panel(const Kit& k) {
  const GtkAllocation& a = k.spin->allocation;
  return rect(a.x + a.width - 19, a.y, 19, a.height);
}

// A fixed place in the trough, not derived from the adjustment: for the bar at y = 120 with a
// height of 200 the slider runs from 155 to 215, clear of the stepper above it.
GdkRectangle slider_rect(GtkWidget* scrollbar) {
  const GtkAllocation& a = scrollbar->allocation;
  return rect(a.x, a.y + 35, a.width, 60);
}

// The stepper at the top end; with a bar 15 pixels wide it is a square.
GdkRectangle stepper_rect(GtkWidget* scrollbar) {
  const GtkAllocation& a = scrollbar->allocation;
  return rect(a.x, a.y, a.width, 15);
}

// ---- arrows

void arrow(GtkWidget* widget, GdkDrawable* target, const char* detail, GtkArrowType type, const GdkRectangle& r) {
  gtk_paint_arrow(widget->style, target, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, widget, detail, type, TRUE, r.x,
                  r.y, r.width, r.height);
}

// Where GtkArrow puts its arrow: a square of 0.7 of the smaller side, centred.
GdkRectangle toggle_arrow_rect(const Kit& k) {
  // The arrow's own allocation, not the toggle button's, is the base here.
  const GtkAllocation& a = k.toggle_arrow->allocation;
  // The cast rounds down: for 20 x 18 the smaller side gives 18 * 0.7 = 12.6, so 12, and the
  // offsets below become 4 and 3.
  const int extent = static_cast<int>(std::min(a.width, a.height) * 0.7);
  return rect(a.x + (a.width - extent) / 2, a.y + (a.height - extent) / 2, extent, extent);
}

// A 7 x 7 arrow in the upper half of the panel. Across it is centred, (19 - 7) / 2 = 6; down it
// takes rows 4 to 10 of the 13 that the upper box has.
GdkRectangle spin_arrow_rect(const Kit& k) {
  const GdkRectangle panel = spin_panel(k);
  return rect(panel.x + 6, panel.y + 4, 7, 7);
}

// Leaves 15 - 2 * 3 = 9 pixels each way, centred in the stepper.
GdkRectangle scrollbar_arrow_rect(const Kit& k) { return inset(stepper_rect(k.vscroll), 3); }

// ---- indicators

GdkRectangle indicator_rect(GtkWidget* widget) {
  // A 13 pixel square near the left edge, centred in height: a check button at (10, 50) and 20
  // high gives (20 - 13) / 2 = 3, so the square starts at (12, 53).
  const GtkAllocation& a = widget->allocation;
  return rect(a.x + 2, a.y + (a.height - 13) / 2, 13, 13);
}

// ---- frames

void shadow(GtkWidget* widget, GdkDrawable* target, GtkShadowType type, const char* detail, const GdkRectangle& r) {
  gtk_paint_shadow(widget->style, target, GTK_STATE_NORMAL, type, nullptr, widget, detail, r.x, r.y, r.width, r.height);
}

GdkRectangle allocation(GtkWidget* widget) { return widget->allocation; }

// The outline starts 7 pixels below the allocation's top, leaving room for the label that sits
// across it. The height shrinks by the same 7, so the bottom edge stays put: 337 + 73 = 410, as
// 330 + 80.
GdkRectangle frame_gap_rect(const Kit& k) {
  const GtkAllocation& a = k.frame->allocation;
  return rect(a.x, a.y + 7, a.width, a.height - 7);
}

// ---- tree rows: three cells of the first row, selected, in a focused view,
// and a cell of a row that is not selected, the call a view makes most

GdkRectangle cell_rect(int column) { return rect(4 + 100 * column, 0, 100, 20); }

// Cells are laid out from the pixmap's top left corner, not at the tree's place in the window:
// columns 0, 1 and 2 start at x = 4, 104 and 204. The tree is passed as the widget, and the detail
// string tells the engine which end of the row it paints.
void cell(const Kit& k, GdkDrawable* target, const char* detail, int column, GtkStateType state = GTK_STATE_SELECTED) {
  const GdkRectangle r = cell_rect(column);
  gtk_paint_flat_box(k.tree->style, target, state, GTK_SHADOW_NONE, nullptr, k.tree, detail, r.x, r.y, r.width,
                     r.height);
}

// ---- focus

GdkRectangle focus_rect(GtkWidget* button) { return inset(button->allocation, 4); }

// Paints 4 pixels inside the button. The table checks a larger area than this: focus_ring uses an
// inset of 3 and tsr_green_focus the whole button, so pixels drawn just outside the rectangle
// count too.
void focus(GtkWidget* button, GdkDrawable* target) {
  const GdkRectangle r = focus_rect(button);
  gtk_paint_focus(button->style, target, GTK_STATE_NORMAL, nullptr, button, "button", r.x, r.y, r.width, r.height);
}

// ---- labels, as GtkLabel's expose draws them

GdkRectangle label_rect(GtkWidget* button) { return button->allocation; }

// Uses the style and allocation of the label inside the button, not the button's own. The layout
// offsets follow from the label's allocation, so they mean something only after the kit has been
// laid out. FALSE selects the style's foreground colour rather than its text colour, and the
// allocation serves as the clip.
void label(GtkWidget* button, GdkDrawable* target) {
  GtkWidget* widget = label_of(button);
  gint x = 0, y = 0;
  gtk_label_get_layout_offsets(GTK_LABEL(widget), &x, &y);
  gtk_paint_layout(widget->style, target, GTK_STATE_NORMAL, FALSE, &widget->allocation, widget, "label", x, y,
                   gtk_label_get_layout(GTK_LABEL(widget)));
}

// A macro because Part holds plain function pointers: a lambda converts to one only when it
// captures nothing, so the member's name has to be pasted into the body. The closing nullptr sends
// the part to the kit's pixmap.
#define BUTTON_PART(name, member)                                                             \
  Part {                                                                                      \
    name, [](const Kit& k) { return allocation(k.member); },                                  \
        [](const Kit& k, GdkDrawable* d) {                                                    \
          box(k.member, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "button", k.member->allocation); \
        },                                                                                    \
        nullptr                                                                               \
  }

// The checked rectangle is the whole button, wider than the text that gets drawn.
#define LABEL_PART(name, member)                                                                                       \
  Part {                                                                                                               \
    name, [](const Kit& k) { return label_rect(k.member); }, [](const Kit& k, GdkDrawable* d) { label(k.member, d); }, \
        nullptr                                                                                                        \
  }

// The position in this table is the index under which the check pass stores its results. Names are
// joined with the engine's as "part/engine", so they should differ from each other, and --only
// matches any piece of them: "slider" also selects "slider_thin".
const std::vector<Part> kParts = {
    // Buttons.
    BUTTON_PART("push_button", button),
    BUTTON_PART("round_grey_button", round_grey),
    BUTTON_PART("round_blue_button", round_blue),
    BUTTON_PART("tsr_green_button", tsr_green),
    BUTTON_PART("tsr_grey_button", tsr_grey),
    BUTTON_PART("tsr_orange_button", tsr_orange),
    {"combo_box_button", [](const Kit& k) { return allocation(k.combo_button); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.combo_button, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "button", k.combo_button->allocation);
     },
     nullptr},
    {"column_header", [](const Kit& k) { return allocation(k.tree_header); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.tree_header, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "button", k.tree_header->allocation);
     },
     nullptr},
    {"spin_panel", spin_panel,
     [](const Kit& k, GdkDrawable* d) { box(k.spin, d, GTK_STATE_NORMAL, GTK_SHADOW_IN, "spinbutton", spin_panel(k)); },
     nullptr},
    // GTK draws the two arrow boxes one after the other; here with the
    // pointer over the up arrow (the peers paint nothing for a stepper in
    // NORMAL).
    {"spin_steppers", spin_panel,
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle p = spin_panel(k);
       // Integer halves, with the remainder given to the lower box: 26 splits into 13 and 13, 27
       // would split into 13 and 14, so the two boxes meet without a gap or an overlap.
       box(k.spin, d, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "spinbutton_up", rect(p.x, p.y, p.width, p.height / 2));
       box(k.spin, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "spinbutton_down",
           rect(p.x, p.y + p.height / 2, p.width, p.height - p.height / 2));
     },
     nullptr},

    // Scrollbars: GTK paints the slider with gtk_paint_slider.
    {"slider", [](const Kit& k) { return slider_rect(k.vscroll); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = slider_rect(k.vscroll);
       // The same call for slider and slider_thin; what differs is the widget, as build_kit marked
       // the second scrollbar as thin.
       gtk_paint_slider(k.vscroll->style, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, k.vscroll, "slider", r.x, r.y,
                        r.width, r.height, GTK_ORIENTATION_VERTICAL);
     },
     nullptr},
    {"slider_thin", [](const Kit& k) { return slider_rect(k.vscroll_thin); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = slider_rect(k.vscroll_thin);
       gtk_paint_slider(k.vscroll_thin->style, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, k.vscroll_thin, "slider",
                        r.x, r.y, r.width, r.height, GTK_ORIENTATION_VERTICAL);
     },
     nullptr},
    {"stepper", [](const Kit& k) { return stepper_rect(k.vscroll); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.vscroll, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "vscrollbar", stepper_rect(k.vscroll));
     },
     nullptr},
    {"stepper_thin", [](const Kit& k) { return stepper_rect(k.vscroll_thin); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.vscroll_thin, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "vscrollbar", stepper_rect(k.vscroll_thin));
     },
     nullptr},
    {"trough", [](const Kit& k) { return allocation(k.vscroll); },
     [](const Kit& k, GdkDrawable* d) {
       // Covers the whole scrollbar, including the places where slider and steppers go.
       box(k.vscroll, d, GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough", k.vscroll->allocation);
     },
     nullptr},
    {"trough_thin", [](const Kit& k) { return allocation(k.vscroll_thin); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.vscroll_thin, d, GTK_STATE_ACTIVE, GTK_SHADOW_IN, "trough", k.vscroll_thin->allocation);
     },
     nullptr},

    // Menus.
    {"menu_item", [](const Kit&) { return rect(10, 10, 150, 24); },
     [](const Kit& k, GdkDrawable* d) {
       // A fixed rectangle, since the menu is a window of its own that is not popped up; its
       // allocations have no place in the toplevel's coordinates.
       box(k.menu_item, d, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, "menuitem", rect(10, 10, 150, 24));
     },
     nullptr},
    {"menu", [](const Kit&) { return rect(0, 0, 160, 200); },
     [](const Kit& k, GdkDrawable* d) {
       box(k.menu, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, "menu", rect(0, 0, 160, 200));
     },
     nullptr},

    // Indicators.
    {"check_tick", [](const Kit& k) { return indicator_rect(k.check); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = indicator_rect(k.check);
       // GTK tells the engine through the shadow whether the box is ticked: GTK_SHADOW_IN means
       // ticked, GTK_SHADOW_OUT not ticked.
       gtk_paint_check(k.check->style, d, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, k.check, "checkbutton", r.x, r.y,
                       r.width, r.height);
     },
     nullptr},
    {"check_square", [](const Kit& k) { return indicator_rect(k.check_multi); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = indicator_rect(k.check_multi);
       // By its shadow this is an unticked box. The square depends on the two multi-state marks
       // that build_kit puts on the widget, so an engine that looks only at the shadow paints an
       // empty box here.
       gtk_paint_check(k.check_multi->style, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, k.check_multi, "checkbutton",
                       r.x, r.y, r.width, r.height);
     },
     nullptr},
    {"radio_dot", [](const Kit& k) { return indicator_rect(k.radio); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = indicator_rect(k.radio);
       // GTK_SHADOW_IN again stands for the chosen state, so the dot is part of what is painted.
       gtk_paint_option(k.radio->style, d, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, k.radio, "radiobutton", r.x, r.y,
                        r.width, r.height);
     },
     nullptr},
    {"page_dot", [](const Kit& k) { return indicator_rect(k.radio_page); },
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = indicator_rect(k.radio_page);
       gtk_paint_option(k.radio_page->style, d, GTK_STATE_NORMAL, GTK_SHADOW_IN, nullptr, k.radio_page, "radiobutton",
                        r.x, r.y, r.width, r.height);
     },
     nullptr},

    // Arrows.
    {"toggle_arrow", toggle_arrow_rect,
     [](const Kit& k, GdkDrawable* d) { arrow(k.toggle_arrow, d, "arrow", GTK_ARROW_DOWN, toggle_arrow_rect(k)); },
     nullptr},
    {"spin_arrow", spin_arrow_rect,
     [](const Kit& k, GdkDrawable* d) { arrow(k.spin, d, "spinbutton", GTK_ARROW_UP, spin_arrow_rect(k)); }, nullptr},
    {"scrollbar_arrow", scrollbar_arrow_rect,
     [](const Kit& k, GdkDrawable* d) { arrow(k.vscroll, d, "vscrollbar", GTK_ARROW_UP, scrollbar_arrow_rect(k)); },
     nullptr},

    // Frames and entries.
    {"entry_frame", [](const Kit& k) { return allocation(k.entry); },
     [](const Kit& k, GdkDrawable* d) { shadow(k.entry, d, GTK_SHADOW_IN, "entry", k.entry->allocation); }, nullptr},
    {"spin_entry_frame",
     [](const Kit& k) {
       const GtkAllocation& a = k.spin->allocation;
       // What the panel leaves over: 80 - 19 = 61 pixels, from x = 200 to 261, where spin_panel
       // begins.
       return rect(a.x, a.y, a.width - 19, a.height);
     },
     [](const Kit& k, GdkDrawable* d) {
       const GtkAllocation& a = k.spin->allocation;
       shadow(k.spin, d, GTK_SHADOW_IN, "entry", rect(a.x, a.y, a.width - 19, a.height));
     },
     nullptr},
    {"combo_entry_frame", [](const Kit& k) { return allocation(k.combo_entry); },
     [](const Kit& k, GdkDrawable* d) { shadow(k.combo_entry, d, GTK_SHADOW_IN, "entry", k.combo_entry->allocation); },
     nullptr},
    {"combo_box_frame",
     [](const Kit& k) {
       const GtkAllocation& a = k.combo->allocation;
       // Leaves out 24 pixels at the right for the button: 140 - 24 = 116. The draw function below
       // repeats this arithmetic, so change both.
       return rect(a.x, a.y, a.width - 24, a.height);
     },
     [](const Kit& k, GdkDrawable* d) {
       const GtkAllocation& a = k.combo->allocation;
       // Style and widget come from the inner frame but the geometry from the combo box, because
       // build_kit parents the frame without giving it a size.
       shadow(k.combo_frame, d, GTK_SHADOW_IN, "frame", rect(a.x, a.y, a.width - 24, a.height));
     },
     nullptr},
    {"viewport_frame", [](const Kit& k) { return allocation(k.viewport); },
     [](const Kit& k, GdkDrawable* d) { shadow(k.viewport, d, GTK_SHADOW_IN, "viewport", k.viewport->allocation); },
     nullptr},
    {"frame_gap", frame_gap_rect,
     [](const Kit& k, GdkDrawable* d) {
       const GdkRectangle r = frame_gap_rect(k);
       // The gap is counted from the box's left edge: with the frame at x = 10 the top line is
       // open from 20 to 60.
       gtk_paint_shadow_gap(k.frame->style, d, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, nullptr, k.frame, "frame", r.x,
                            r.y, r.width, r.height, GTK_POS_TOP, 10, 40);
     },
     nullptr},
    {"entry_background", [](const Kit& k) { return inset(k.entry->allocation, 2); },
     [](const Kit& k, GdkDrawable* d) {
       // The area within the entry's border: 150 x 26 at (290, 80) becomes 146 x 22 at (292, 82).
       const GdkRectangle r = inset(k.entry->allocation, 2);
       gtk_paint_flat_box(k.entry->style, d, GTK_STATE_NORMAL, GTK_SHADOW_NONE, nullptr, k.entry, "entry_bg", r.x, r.y,
                          r.width, r.height);
     },
     nullptr},

    // Tree rows.
    {"tree_row_start", [](const Kit&) { return cell_rect(0); },
     [](const Kit& k, GdkDrawable* d) { cell(k, d, "cell_even_start", 0); }, nullptr},
    {"tree_row_middle", [](const Kit&) { return cell_rect(1); },
     [](const Kit& k, GdkDrawable* d) { cell(k, d, "cell_even_middle", 1); }, nullptr},
    {"tree_row_end", [](const Kit&) { return cell_rect(2); },
     [](const Kit& k, GdkDrawable* d) { cell(k, d, "cell_even_end", 2); }, nullptr},
    {"tree_row_plain", [](const Kit&) { return cell_rect(1); },
     [](const Kit& k, GdkDrawable* d) { cell(k, d, "cell_even_middle", 1, GTK_STATE_NORMAL); }, nullptr},

    // Focus.
    {"focus_ring", [](const Kit& k) { return inset(k.button->allocation, 3); },
     [](const Kit& k, GdkDrawable* d) { focus(k.button, d); }, nullptr},
    {"tsr_green_focus", [](const Kit& k) { return allocation(k.tsr_green); },
     [](const Kit& k, GdkDrawable* d) { focus(k.tsr_green, d); }, nullptr},

    // The tooltip shapes its window, so it draws on its own mapped window.
    {"tooltip", [](const Kit&) { return rect(0, 0, 200, 30); },
     [](const Kit& k, GdkDrawable* d) {
       // Coordinates are those of the popup's own window, so the box starts at 0, 0. The 200 x 30
       // repeats the default size set in build_kit and the rectangle above; keep the three equal.
       gtk_paint_flat_box(k.tooltip->style, d, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, k.tooltip, "tooltip", 0, 0,
                          200, 30);
     },
     [](const Kit& k) { return static_cast<GdkDrawable*>(k.tooltip->window); }},

    // Labels.
    LABEL_PART("plain_label", button),
    LABEL_PART("check_label", check),
    LABEL_PART("tsr_green_label", tsr_green),
    LABEL_PART("tsr_grey_label", tsr_grey),
    LABEL_PART("tsr_orange_label", tsr_orange),
    LABEL_PART("round_grey_label", round_grey),
    LABEL_PART("round_blue_label", round_blue),
};

}  // namespace

// The table lives as long as the process and does not change, so callers may keep the reference
// and index it later, as the registered benchmarks do.
const std::vector<Part>& bench_parts() { return kParts; }

// The drawable still belongs to the kit, so callers must not unref it. Parts without a target
// function share one pixmap per engine and paint over what earlier parts left there; a caller that
// needs a known background has to fill it first.
GdkDrawable* part_target(const Part& part, const Kit& kit) {
  return part.target != nullptr ? part.target(kit) : static_cast<GdkDrawable*>(kit.pixmap);
}
