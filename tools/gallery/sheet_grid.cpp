// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet's grid: a row a part, a column a state, under a
// heading a family.
#include <algorithm>

#include "sheet.h"
#include "vernisk/markers.h"

namespace gallery {

namespace {

// Packs one painted cell per entry of the longer list and repeats the last entry of the shorter
// one. Five shadows with no markers give five cells; one shadow with four marker sets gives four.
// shadows must not be empty, as size() - 1 would wrap around.
GtkWidget* indicator_strip(PaintKind kind, const char* detail, GtkStateType state,
                           const std::vector<GtkShadowType>& shadows,
                           const std::vector<std::vector<std::pair<const char*, gpointer>>>& markers) {
  // The gap of 4 and the 17 pixel cells put the second cell at x 21; the crops of the zoom strip
  // count on these numbers.
  GtkWidget* box = gtk_hbox_new(FALSE, 4);
  const size_t count = std::max(shadows.size(), markers.size());
  for (size_t i = 0; i < count; ++i) {
    PaintCall call{kind, detail, state, shadows[std::min(i, shadows.size() - 1)]};
    call.x = 2;
    call.y = 2;
    // The test for an empty list keeps markers.size() - 1 from wrapping around.
    gtk_box_pack_start(GTK_BOX(box),
                       paint_cell(call, 17, 17,
                                  markers.empty() ? std::vector<std::pair<const char*, gpointer>>{}
                                                  : markers[std::min(i, markers.size() - 1)]),
                       FALSE, FALSE, 0);
  }
  return box;
}

// The grid note spells out this order, and the "IN, OUT" crops take the first two cells, so a
// reordering has to touch all three places.
const std::vector<GtkShadowType> kShadows = {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN, GTK_SHADOW_ETCHED_OUT,
                                             GTK_SHADOW_NONE};

}  // namespace

// Each call appends at grid_row_, so the order here is the order down the sheet.
void Sheet::build_grid() {
  build_button_rows();
  build_indicator_rows();
  build_entry_rows();
  build_scrollbar_rows();
  build_menu_and_rows();
}

// The button looks, the toggle buttons, then the looks again with the
// keyboard focus.
void Sheet::build_button_rows() {
  // keep is the member that receives the button for the zoom strip, or null when no crop is taken
  // from that look.
  struct Look {
    const char* title;
    const char* key;
    GtkWidget** keep;
  };
  // The title is both the row's caption and the button's label. A null key stands for the look
  // without a marker.
  const Look looks[] = {{"Push button", nullptr, &push_},
                        {"Grey pill", VERNISK_ROUND_GREY_BUTTON, &grey_pill_},
                        {"Blue pill", VERNISK_ROUND_BLUE_BUTTON, &blue_pill_},
                        {"Green button", VERNISK_TSR_GREEN_BUTTON, &green_},
                        {"Grey button", VERNISK_TSR_GREY_BUTTON, nullptr},
                        {"Orange button", VERNISK_TSR_ORANGE_BUTTON, &orange_}};

  grid_heading("Buttons");
  for (const Look& look : looks) {
    // The callback captures look by reference, which is fine because state_row runs it to the end
    // before the loop moves on.
    state_row(look.title, 32, [&](GtkStateType state) {
      GtkWidget* button = marked_button(look.title, look.key);
      // Leaves 8 pixels of the 116 wide column and 4 of the 32 high row free around the button.
      gtk_widget_set_size_request(button, 108, 28);
      stage_.force_state(button, state);
      // The callback runs once per state, but a crop has a single source, so just the normal
      // button is kept.
      if (look.keep != nullptr && state == GTK_STATE_NORMAL) *look.keep = button;
      return button;
    });
  }
  // on doubles as the active flag: 0 fills the first row, 1 the second.
  for (int on = 0; on < 2; ++on) {
    state_row(on ? "Toggle button, on" : "Toggle button, off", 32, [&](GtkStateType state) {
      GtkWidget* toggle = gtk_toggle_button_new_with_label("Toggle");
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), on);
      gtk_widget_set_size_request(toggle, 108, 28);
      stage_.force_state(toggle, state);
      return toggle;
    });
  }
  state_row("Toggle arrows", 30, [&](GtkStateType state) {
    GtkWidget* box = gtk_hbox_new(FALSE, 2);
    const GtkArrowType types[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT};
    // Four toggles of 26 with three gaps of 2 make 110, which still fits the 116 wide cell. The
    // "toggle arrows" crop, 56 wide, covers the first two, up and down.
    for (GtkArrowType type : types) {
      GtkWidget* toggle = gtk_toggle_button_new();
      gtk_container_add(GTK_CONTAINER(toggle), gtk_arrow_new(type, GTK_SHADOW_NONE));
      gtk_widget_set_size_request(toggle, 26, 26);
      stage_.force_state(toggle, state);
      gtk_box_pack_start(GTK_BOX(box), toggle, FALSE, FALSE, 0);
    }
    if (state == GTK_STATE_NORMAL) arrows_ = box;
    return box;
  });

  grid_heading("Focused buttons");
  // keep is left alone in this second pass, so the stored pointers go on naming the unfocused
  // buttons.
  for (const Look& look : looks) {
    state_row(look.title, 32, [&](GtkStateType state) {
      GtkWidget* button = marked_button(look.title, look.key);
      gtk_widget_set_size_request(button, 108, 28);
      stage_.force_state(button, state);
      stage_.show_focus(button);
      // The null key picks the plain push button, the one look whose focused form has a crop.
      if (look.key == nullptr && state == GTK_STATE_NORMAL) push_focused_ = button;
      return button;
    });
  }
}

void Sheet::build_indicator_rows() {
  grid_heading("Indicators");
  grid_note("Left to right: shadow IN, OUT, ETCHED_IN, ETCHED_OUT, NONE; marks 0 to 3 under shadow IN");
  state_row("Check box", 22, [&](GtkStateType state) {
    GtkWidget* strip = indicator_strip(PaintKind::Check, "checkbutton", state, kShadows, {});
    // Kept in the prelight state, so the enlarged check marks show the hover colours; the
    // three-state strip below is kept in the normal state instead.
    if (state == GTK_STATE_PRELIGHT) checks_ = strip;
    return strip;
  });
  state_row("Three-state, marks 0-3", 22, [&](GtkStateType state) {
    std::vector<std::vector<std::pair<const char*, gpointer>>> markers;
    // Each mark gets a marker set of its own with two entries: the flag that turns the three-state
    // look on, and the mark number from 0 to 3.
    for (int mark = 0; mark < 4; ++mark) {
      markers.push_back(
          {{VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(1)}, {VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER(mark)}});
    }
    // The single shadow repeats under all four marker sets, so the cells differ in their mark
    // alone.
    GtkWidget* strip = indicator_strip(PaintKind::Check, "checkbutton", state, {GTK_SHADOW_IN}, markers);
    if (state == GTK_STATE_NORMAL) marks_ = strip;
    return strip;
  });
  state_row("Radio button", 22, [&](GtkStateType state) {
    GtkWidget* strip = indicator_strip(PaintKind::Option, "radiobutton", state, kShadows, {});
    if (state == GTK_STATE_PRELIGHT) radios_ = strip;
    return strip;
  });
  state_row("Page indicator", 22, [&](GtkStateType state) {
    // Here it is the other way round: one marker set repeats under the five shadows.
    GtkWidget* strip = indicator_strip(PaintKind::Option, "radiobutton", state, kShadows,
                                       {{{VERNISK_CHANGE_PAGE_RADIO, GINT_TO_POINTER(1)}}});
    if (state == GTK_STATE_PRELIGHT) page_radios_ = strip;
    return strip;
  });
  struct Toggle {
    const char* title;
    bool radio;
    bool active;
    bool inconsistent;
  };
  // Real widgets, where the rows above paint bare indicators. The mixed case leaves active off and
  // sets inconsistent.
  const Toggle toggles[] = {{"Check button, off", false, false, false},
                            {"Check button, on", false, true, false},
                            {"Check button, mixed", false, false, true},
                            {"Radio button, on", true, true, false}};
  for (const Toggle& t : toggles) {
    state_row(t.title, 22, [&](GtkStateType state) {
      // A null group starts a new group for each radio button, so activating one does not switch
      // off its neighbours in the row.
      GtkWidget* button =
          t.radio ? gtk_radio_button_new_with_label(nullptr, "Label") : gtk_check_button_new_with_label("Label");
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), t.active);
      gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(button), t.inconsistent);
      stage_.force_state(button, state);
      return button;
    });
  }
}

void Sheet::build_entry_rows() {
  grid_heading("Entries");
  state_row("Entry", 30, [&](GtkStateType state) {
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), "Text");
    // Fixes the width and leaves the height, -1, to the widget's own request.
    gtk_widget_set_size_request(entry, 108, -1);
    stage_.force_state(entry, state);
    if (state == GTK_STATE_NORMAL) entry_ = entry;
    return entry;
  });
  state_row("Spin button", 30, [&](GtkStateType state) {
    GtkWidget* spin = gtk_spin_button_new_with_range(0, 100, 1);
    gtk_widget_set_size_request(spin, 108, -1);
    stage_.force_state(spin, state);
    if (state == GTK_STATE_NORMAL) spin_ = spin;
    return spin;
  });
  state_row("Spin panel and arrows", 30, [&](GtkStateType state) {
    // Paints the panel by hand as a 19 by 26 box with two halves 13 high. The 9 by 5 arrows are
    // centred in the halves: (19 - 9) / 2 = 5 across, (13 - 5) / 2 = 4 down, and 13 + 4 = 17 for
    // the lower one.
    GtkWidget* cell =
        paint_cell_multi({{PaintKind::Box, "spinbutton", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 0, 0, 19, 26},
                          {PaintKind::Box, "spinbutton_up", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 0, 0, 19, 13},
                          {PaintKind::Box, "spinbutton_down", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 0, 13, 19, 13},
                          {PaintKind::Arrow, "spinbutton", state, GTK_SHADOW_OUT, GTK_ARROW_UP, 5, 4, 9, 5},
                          {PaintKind::Arrow, "spinbutton", state, GTK_SHADOW_OUT, GTK_ARROW_DOWN, 5, 17, 9, 5}},
                         24, 26);
    if (state == GTK_STATE_PRELIGHT) spin_cell_ = cell;
    return cell;
  });
  state_row("Combo box", 30, [&](GtkStateType state) {
    GtkWidget* combo = gtk_combo_box_new_text();
    // One entry is added and made active, so that the closed combo box has text to show.
    gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "Choice");
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    gtk_widget_set_size_request(combo, 108, -1);
    stage_.force_state(combo, state);
    if (state == GTK_STATE_NORMAL) combo_ = combo;
    return combo;
  });
  state_row("Combo box entry", 30, [&](GtkStateType state) {
    GtkWidget* combo = gtk_combo_box_entry_new_text();
    gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "Typed");
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    gtk_widget_set_size_request(combo, 108, -1);
    stage_.force_state(combo, state);
    if (state == GTK_STATE_NORMAL) combo_entry_ = combo;
    return combo;
  });
  state_row("Combo box, list look", 30, [&](GtkStateType state) {
    GtkWidget* combo = list_combo_box("Listed");
    gtk_widget_set_size_request(combo, 108, -1);
    stage_.force_state(combo, state);
    if (state == GTK_STATE_NORMAL) list_combo_ = combo;
    return combo;
  });
}

void Sheet::build_scrollbar_rows() {
  grid_heading("Scrollbars");
  state_row("Horizontal", 20, [&](GtkStateType state) {
    // The state goes into the helper as an argument here, not through stage_.force_state as in the
    // rows of buttons and entries.
    GtkWidget* bar = forced_scrollbar(GTK_ORIENTATION_HORIZONTAL, state, false, 108);
    if (state == GTK_STATE_PRELIGHT) scrollbar_ = bar;
    return bar;
  });
  state_row("Horizontal, thin", 20, [&](GtkStateType state) {
    GtkWidget* bar = forced_scrollbar(GTK_ORIENTATION_HORIZONTAL, state, true, 108);
    if (state == GTK_STATE_NORMAL) thin_scrollbar_ = bar;
    return bar;
  });
  state_row("Vertical; vertical, thin", 96, [&](GtkStateType state) {
    GtkWidget* box = gtk_hbox_new(FALSE, 24);
    GtkWidget* bar = forced_scrollbar(GTK_ORIENTATION_VERTICAL, state, false, 92);
    // Just the first bar of the pair is kept, and in the active state, so the "vertical slider"
    // crop shows the pressed colours.
    if (state == GTK_STATE_ACTIVE) vscrollbar_ = bar;
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), forced_scrollbar(GTK_ORIENTATION_VERTICAL, state, true, 92), FALSE, FALSE, 0);
    return box;
  });
}

void Sheet::build_menu_and_rows() {
  grid_heading("Menu and rows");
  state_row("Menu item (menuitem box)", 26, [&](GtkStateType state) {
    // A box of 104 by 20 placed at 2, 2 leaves a margin of 2 on all four sides of the 108 by 24
    // cell, so its outline and corners stay in view.
    return paint_cell_multi({{PaintKind::Box, "menuitem", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 2, 2, 104, 20}}, 108,
                            24);
  });
  state_row("Entry background (entry_bg)", 26, [&](GtkStateType state) {
    return paint_cell_multi({{PaintKind::FlatBox, "entry_bg", state, GTK_SHADOW_NONE, GTK_ARROW_NONE, 2, 2, 104, 20}},
                            108, 24);
  });
}

}  // namespace gallery
