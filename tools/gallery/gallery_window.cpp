// SPDX-License-Identifier: LGPL-2.1-or-later
// The gallery window: labelled sections of every widget the engine themes,
// each shown in the states side by side.
#include "gallery.h"
#include "vernisk/markers.h"

namespace gallery {

namespace {

// Builds the gallery's widget tree: two columns of titled sections, most of them tables with one
// row per kind of widget and one column per state. The section builders create widgets and set
// what holds before they are shown, such as text, size, toggle value and marker data. Forced
// states, focus and the tooltip's target are only noted in the Stage that build_gallery passes
// along. So the caller must put the returned tree in a window, show it and then call Stage::apply,
// while the noted widgets still exist; until then the state columns do not yet look different.
struct ButtonLook {
  const char* title;
  const char* key;
};

// The order matters beyond display: buttons_section and focus_section walk the whole list, but
// focus_section also picks entries by index for its "&" labels. A null key gives a button that
// carries no marker.
const ButtonLook kButtonLooks[] = {
    {"Push button", nullptr},
    {"Grey pill", VERNISK_ROUND_GREY_BUTTON},
    {"Blue pill", VERNISK_ROUND_BLUE_BUTTON},
    {"Green", VERNISK_TSR_GREEN_BUTTON},
    {"Grey", VERNISK_TSR_GREY_BUTTON},
    {"Orange", VERNISK_TSR_ORANGE_BUTTON},
};

// A table with a caption column and one column per state.
GtkWidget* state_table(int rows) {
  // One row more than asked for, for the state captions in row 0, so callers fill rows from 1. The
  // six columns are the row's caption in column 0 and the five states in columns 1 to 5.
  GtkWidget* table = gtk_table_new(rows + 1, 6, FALSE);
  gtk_table_set_row_spacings(GTK_TABLE(table), 6);
  gtk_table_set_col_spacings(GTK_TABLE(table), 10);
  // State s stands in column s + 1, and the section builders use the same offset with kStates[s].
  // Changing one without the other would put widgets under the wrong heading.
  for (int s = 0; s < 5; ++s) {
    gtk_table_attach(GTK_TABLE(table), state_caption(kStates[s]), s + 1, s + 2, 0, 1, GTK_FILL, GTK_FILL, 0, 0);
  }
  return table;
}

// Puts the child in a cell at its own requested size, at the left and centred in height. The cell
// is as wide as its column's widest member and GTK_FILL hands all of that on, so the alignment,
// with its scales of 0, takes up the slack instead of the child being stretched.
void attach(GtkWidget* table, GtkWidget* child, int column, int row) {
  GtkWidget* align = gtk_alignment_new(0.0f, 0.5f, 0.0f, 0.0f);
  gtk_container_add(GTK_CONTAINER(align), child);
  gtk_table_attach(GTK_TABLE(table), align, column, column + 1, row, row + 1, GTK_FILL, GTK_FILL, 0, 0);
}

// The heading and content are packed without expanding, so spare height in a column does not pull
// a section apart.
GtkWidget* section(const char* title, GtkWidget* content) {
  GtkWidget* box = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(box), heading(title), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), content, FALSE, FALSE, 0);
  return box;
}

// Rows 1 to 6 are the looks of kButtonLooks and rows 7 and 8 the toggle button, off and then on,
// which makes the 8 given to state_table. A new look needs that count raised with it.
GtkWidget* buttons_section(Stage& stage) {
  GtkWidget* table = state_table(8);
  int row = 1;
  for (const ButtonLook& look : kButtonLooks) {
    gtk_table_attach(GTK_TABLE(table), caption(look.title), 0, 1, row, row + 1, GTK_FILL, GTK_FILL, 0, 0);
    for (int s = 0; s < 5; ++s) {
      // A new button for each cell, since a widget has one parent and one state at a time.
      GtkWidget* button = marked_button(look.title, look.key);
      gtk_widget_set_size_request(button, 104, 28);
      stage.force_state(button, kStates[s]);
      attach(table, button, s + 1, row);
    }
    ++row;
  }
  // on serves both as the loop's counter and as the toggle's value: 0 builds the "Toggle button"
  // row, 1 the "Toggle, on" row.
  for (int on = 0; on < 2; ++on) {
    gtk_table_attach(GTK_TABLE(table), caption(on ? "Toggle, on" : "Toggle button"), 0, 1, row, row + 1, GTK_FILL,
                     GTK_FILL, 0, 0);
    for (int s = 0; s < 5; ++s) {
      GtkWidget* toggle = gtk_toggle_button_new_with_label("Toggle");
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), on);
      gtk_widget_set_size_request(toggle, 104, 28);
      // Switching a toggle button on changes its widget state too. The forced state is only noted
      // here and applied later, so it has the last word, and the "on" row can still show all five
      // states.
      stage.force_state(toggle, kStates[s]);
      attach(table, toggle, s + 1, row);
    }
    ++row;
  }
  return section("Buttons", table);
}

// Shows focus on several buttons at once, which a window cannot do by itself as it has one focus
// widget. Hence show_focus, which gives each button the flag, and not grab_focus.
GtkWidget* focus_section(Stage& stage) {
  GtkWidget* box = gtk_vbox_new(FALSE, 6);
  GtkWidget* focused = gtk_hbox_new(FALSE, 10);
  for (const ButtonLook& look : kButtonLooks) {
    GtkWidget* button = marked_button(look.title, look.key);
    gtk_widget_set_size_request(button, 104, 28);
    stage.show_focus(button);
    gtk_box_pack_start(GTK_BOX(focused), button, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), caption("Focused (keyboard focus on each)"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), focused, FALSE, FALSE, 0);

  GtkWidget* labels = gtk_hbox_new(FALSE, 10);
  GtkWidget* small = marked_button("A label far too long for this small pill", VERNISK_ROUND_BLUE_BUTTON);
  // The size request takes the place of the size the label would ask for, so the text has less
  // room than it needs; that is the case shown here. Without it the button would grow to fit.
  gtk_widget_set_size_request(small, 90, 26);
  gtk_box_pack_start(GTK_BOX(labels), small, FALSE, FALSE, 0);
  GtkWidget* small_grey = marked_button("Another label too long to fit", VERNISK_ROUND_GREY_BUTTON);
  gtk_widget_set_size_request(small_grey, 90, 26);
  gtk_box_pack_start(GTK_BOX(labels), small_grey, FALSE, FALSE, 0);
  // Takes entries 0 to 3 and 5 of kButtonLooks, which leaves out "Grey" at index 4. Inserting or
  // moving a look there changes which ones this row shows.
  const ButtonLook* amp_looks[] = {&kButtonLooks[0], &kButtonLooks[1], &kButtonLooks[2], &kButtonLooks[3],
                                   &kButtonLooks[5]};
  for (const ButtonLook* look : amp_looks) {
    // "&" and "<" have a meaning in Pango markup, so this label shows whether a button's text is
    // drawn as plain text.
    GtkWidget* button = marked_button("Save & <close>", look->key);
    gtk_widget_set_size_request(button, 120, 28);
    gtk_box_pack_start(GTK_BOX(labels), button, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), caption("Long labels in small pills; labels with \"&\" and \"<\""), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), labels, FALSE, FALSE, 0);
  return section("Focus and labels", box);
}

// Three blocks under one heading: the table of kinds by state, a row of marked checks and page
// radios, and a row comparing focus with and without its ring.
GtkWidget* checks_section(Stage& stage) {
  GtkWidget* table = state_table(5);
  struct Kind {
    const char* title;
    bool radio;
    bool active;
    bool inconsistent;
  };
  const Kind kinds[] = {{"Check, off", false, false, false},
                        {"Check, on", false, true, false},
                        {"Check, mixed", false, false, true},
                        {"Radio, off", true, false, false},
                        {"Radio, on", true, true, false}};
  // The two radio buttons of a column share a group, so that the one that is
  // off can stay off.
  GSList* groups[5] = {};
  // Row r shows kinds[r - 1], so the five kinds fill the five rows asked of state_table.
  int row = 1;
  for (const Kind& kind : kinds) {
    gtk_table_attach(GTK_TABLE(table), caption(kind.title), 0, 1, row, row + 1, GTK_FILL, GTK_FILL, 0, 0);
    for (int s = 0; s < 5; ++s) {
      GtkWidget* button =
          kind.radio ? gtk_radio_button_new_with_label(groups[s], "Option") : gtk_check_button_new_with_label("Option");
      // Read again after each new radio button, because joining a group puts the button at the
      // head of the list and the old pointer no longer names the whole group.
      if (kind.radio) groups[s] = gtk_radio_button_get_group(GTK_RADIO_BUTTON(button));
      // The order of kinds matters for the radio buttons. The first of a group starts out on, and
      // GTK does not let the only one be switched off, so the "Radio, off" button stays on here.
      // It goes off one row later, when "Radio, on" joins its group and is made active.
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), kind.active);
      // Inconsistent is separate from active: "Check, mixed" is inactive underneath and only shown
      // as mixed.
      gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(button), kind.inconsistent);
      stage.force_state(button, kStates[s]);
      attach(table, button, s + 1, row);
    }
    ++row;
  }

  GtkWidget* box = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(box), table, FALSE, FALSE, 0);

  GtkWidget* marked = gtk_hbox_new(FALSE, 12);
  for (int mark = 0; mark < 3; ++mark) {
    gchar* text = g_strdup_printf("3-state, mark %d", mark);
    GtkWidget* check = gtk_check_button_new_with_label(text);
    g_free(text);
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(1));
    // For mark 0 the value is a null pointer, and setting null data on a GObject is the same as
    // having none. Mark 0 therefore cannot be told from a missing key; the key set on the line
    // before is what marks the check as 3-state.
    g_object_set_data(G_OBJECT(check), VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER(mark));
    gtk_box_pack_start(GTK_BOX(marked), check, FALSE, FALSE, 0);
  }
  GSList* group = nullptr;
  // Three radio buttons without labels in one group. The first is on when created and stays so
  // until page 1 is made active, which switches it off; the middle one ends up on.
  for (int page = 0; page < 3; ++page) {
    GtkWidget* radio = gtk_radio_button_new(group);
    group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio));
    g_object_set_data(G_OBJECT(radio), VERNISK_CHANGE_PAGE_RADIO, GINT_TO_POINTER(1));
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(radio), page == 1);
    gtk_box_pack_start(GTK_BOX(marked), radio, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(marked), caption("page indicator"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), marked, FALSE, FALSE, 0);

  GtkWidget* focus = gtk_hbox_new(FALSE, 12);
  GtkWidget* plain = gtk_check_button_new_with_label("Focused check");
  // The plain check is the one to compare with: all three get the focus flag, and the next two
  // differ in carrying the marker.
  stage.show_focus(plain);
  GtkWidget* no_ring = gtk_check_button_new_with_label("Focused, no ring");
  g_object_set_data(G_OBJECT(no_ring), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(1));
  stage.show_focus(no_ring);
  GtkWidget* no_ring_radio = gtk_radio_button_new_with_label(nullptr, "Focused radio, no ring");
  g_object_set_data(G_OBJECT(no_ring_radio), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(1));
  stage.show_focus(no_ring_radio);
  gtk_box_pack_start(GTK_BOX(focus), plain, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(focus), no_ring, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(focus), no_ring_radio, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), focus, FALSE, FALSE, 0);
  return section("Check boxes and radio buttons", box);
}

// The number of a row picks both its title, titles[row - 1], and its case in the switch, so the
// two must be changed together.
GtkWidget* entries_section(Stage& stage) {
  GtkWidget* table = state_table(5);
  const char* titles[] = {"Entry", "Spin button", "Combo box", "Combo entry", "Combo, list look"};
  for (int row = 1; row <= 5; ++row) {
    gtk_table_attach(GTK_TABLE(table), caption(titles[row - 1]), 0, 1, row, row + 1, GTK_FILL, GTK_FILL, 0, 0);
    for (int s = 0; s < 5; ++s) {
      GtkWidget* widget = nullptr;
      switch (row) {
        case 1:
          widget = gtk_entry_new();
          gtk_entry_set_text(GTK_ENTRY(widget), "Text");
          break;
        case 2: widget = gtk_spin_button_new_with_range(0, 100, 1); break;
        case 3:
          widget = gtk_combo_box_new_text();
          gtk_combo_box_append_text(GTK_COMBO_BOX(widget), "Choice");
          // A new text combo box has no active row and would show up empty, so the one choice is
          // selected.
          gtk_combo_box_set_active(GTK_COMBO_BOX(widget), 0);
          break;
        case 4:
          widget = gtk_combo_box_entry_new_text();
          gtk_combo_box_append_text(GTK_COMBO_BOX(widget), "Typed");
          // Making the row active also copies its text into the combo's entry.
          gtk_combo_box_set_active(GTK_COMBO_BOX(widget), 0);
          break;
        // Row 5, the list look. A sixth title without a case of its own would also end up here.
        default: widget = list_combo_box("Listed"); break;
      }
      // Only the width is fixed, to line the columns up; -1 leaves the height to the widget, so
      // differences in height between the kinds stay visible.
      gtk_widget_set_size_request(widget, 104, -1);
      stage.force_state(widget, kStates[s]);
      attach(table, widget, s + 1, row);
    }
  }
  return section("Entries and combo boxes", table);
}

// Takes no Stage: forced_scrollbar is given the state and paints it itself, so nothing has to be
// applied after showing.
GtkWidget* scrollbars_section() {
  GtkWidget* table = state_table(4);
  const char* titles[] = {"Horizontal", "Horizontal, thin", "Vertical", "Vertical, thin"};
  for (int row = 1; row <= 4; ++row) {
    gtk_table_attach(GTK_TABLE(table), caption(titles[row - 1]), 0, 1, row, row + 1, GTK_FILL, GTK_FILL, 0, 0);
    // Rows 3 and 4 are vertical, the even rows thin: row 2 is horizontal and thin, row 3 vertical
    // and of normal width. The order of titles must follow this.
    const bool vertical = row > 2;
    const bool thin = row % 2 == 0;
    for (int s = 0; s < 5; ++s) {
      GtkWidget* bar = forced_scrollbar(vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, kStates[s],
                                        thin, vertical ? 90 : 104);
      attach(table, bar, s + 1, row);
    }
  }
  GtkWidget* box = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(box), table, FALSE, FALSE, 0);
  GtkWidget* scales = gtk_hbox_new(FALSE, 12);
  // Counts down so that the sensitive scale comes first, as the caption after the two says.
  for (int sensitive = 1; sensitive >= 0; --sensitive) {
    GtkWidget* scale = gtk_hscale_new_with_range(0, 100, 1);
    gtk_range_set_value(GTK_RANGE(scale), 40);
    gtk_widget_set_size_request(scale, 160, -1);
    gtk_widget_set_sensitive(scale, sensitive);
    gtk_box_pack_start(GTK_BOX(scales), scale, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(scales), caption("Scale (stock), normal and insensitive"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), scales, FALSE, FALSE, 0);
  return section("Scrollbars and scale", box);
}

GtkWidget* containers_section() {
  GtkWidget* box = gtk_hbox_new(FALSE, 12);

  GtkWidget* frame = gtk_frame_new("Labelled frame");
  GtkWidget* inside = gtk_label_new("Frame content");
  gtk_misc_set_padding(GTK_MISC(inside), 12, 12);
  gtk_container_add(GTK_CONTAINER(frame), inside);
  gtk_widget_set_size_request(frame, 130, 80);
  gtk_box_pack_start(GTK_BOX(box), frame, FALSE, FALSE, 0);

  GtkWidget* notebook = gtk_notebook_new();
  const char* pages[] = {"First", "Second", "Third"};
  for (const char* page : pages) {
    GtkWidget* content = gtk_label_new(page);
    // The page and its tab each get a label of their own, as one widget cannot sit in both places.
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), content, gtk_label_new(page));
  }
  gtk_widget_set_size_request(notebook, 170, 80);
  gtk_box_pack_start(GTK_BOX(box), notebook, FALSE, FALSE, 0);

  // The same scrolled window twice, first with the marker and then without, so that its effect can
  // be seen side by side.
  for (int marked = 1; marked >= 0; --marked) {
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    // No scrollbars in either direction, so what is left to see is the frame and the viewport.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
    if (marked) g_object_set_data(G_OBJECT(scrolled), VERNISK_SCROLLWINDOW_FRAME, GINT_TO_POINTER(1));
    GtkWidget* label = gtk_label_new(marked ? "Marked viewport" : "Unmarked viewport");
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), label);
    gtk_widget_set_size_request(scrolled, 150, 80);
    gtk_box_pack_start(GTK_BOX(box), scrolled, FALSE, FALSE, 0);
  }
  return section("Frame, notebook, viewports", box);
}

// The first two views differ only in keyboard focus, to compare a selected row in a focused and an
// unfocused view. At most one view may be marked focused, since a Stage keeps a single widget for
// grab_focus.
GtkWidget* trees_section(Stage& stage) {
  GtkWidget* box = gtk_hbox_new(FALSE, 12);
  struct View {
    const char* title;
    bool tree;
    const char* key;
    bool focused;
  };
  const View views[] = {{"Tree store, dashes, focused", true, VERNISK_DASH, true},
                        {"Tree store, dashes, unfocused", true, VERNISK_DASH, false},
                        {"List store, cell lines", false, VERNISK_LIST_VIEW_CELL_LINE, false},
                        {"List store, plain", false, nullptr, false}};
  // The two short list views share the last column.
  GtkWidget* lists = gtk_vbox_new(FALSE, 8);
  for (const View& v : views) {
    GtkWidget* column = gtk_vbox_new(FALSE, 4);
    gtk_box_pack_start(GTK_BOX(column), caption(v.title), FALSE, FALSE, 0);
    // Paths count from 0: "0:1" selects the second child of the first parent, so a child row, and
    // "1" the second row of the list.
    GtkWidget* view =
        sample_tree_view(v.tree ? sample_tree_store() : sample_list_store(), v.tree ? "0:1" : "1", -1, -1);
    if (v.key != nullptr) g_object_set_data(G_OBJECT(view), v.key, GINT_TO_POINTER(1));
    if (v.focused) stage.grab_focus(view);
    gtk_box_pack_start(GTK_BOX(column), view, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(v.tree ? box : lists), column, FALSE, FALSE, 0);
  }
  // Packed after the loop, so that the lists come to the right of both trees.
  gtk_box_pack_start(GTK_BOX(box), lists, FALSE, FALSE, 0);
  // The dashes are drawn in every cell of a child row, not only in the
  // expander's column: said here, so that they do not read as a fault.
  GtkWidget* with_note = gtk_vbox_new(FALSE, 4);
  gtk_box_pack_start(GTK_BOX(with_note), box, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(with_note),
                     caption("The dashed tree lines run through every column of a child row, by design."), FALSE, FALSE,
                     0);
  return section("Tree and list views", with_note);
}

GtkWidget* menus_section(Stage& stage, bool with_real_popups) {
  GtkWidget* box = gtk_hbox_new(FALSE, 12);
  GtkWidget* column = gtk_vbox_new(FALSE, 6);
  GtkWidget* bar = gtk_menu_bar_new();
  const char* titles[] = {"File", "Edit", "View"};
  for (int i = 0; i < 3; ++i) {
    GtkWidget* item = gtk_menu_item_new_with_label(titles[i]);
    // The screenshot passes false and gets a bar of plain items; the window passes true, and each
    // title opens a menu with the same three entries.
    if (with_real_popups) {
      GtkWidget* menu = gtk_menu_new();
      const char* entries[] = {"Open", "Save", "Quit"};
      for (const char* entry : entries)
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label(entry));
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
    }
    // Only "Edit" (index 1) is highlighted, which leaves a plain item on either side to compare
    // with.
    if (i == 1) stage.force_state(item, GTK_STATE_PRELIGHT);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  }
  gtk_box_pack_start(GTK_BOX(column), caption("Menu bar, \"Edit\" highlighted"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), column, FALSE, FALSE, 0);

  GtkWidget* menu_column = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(menu_column), caption("Menu, drawn in place"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(menu_column), menu_in_place(150, 110), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), menu_column, FALSE, FALSE, 0);

  GtkWidget* tip_column = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(tip_column), caption("Tooltip, drawn in place"), FALSE, FALSE, 0);
  // Keeps the tooltip at its own size; packed straight into the box, it would be stretched to the
  // width of the column.
  GtkWidget* tip_align = gtk_alignment_new(0.0f, 0.0f, 0.0f, 0.0f);
  gtk_container_add(GTK_CONTAINER(tip_align), tooltip_in_place("A tooltip with cut corners"));
  gtk_box_pack_start(GTK_BOX(tip_column), tip_align, FALSE, FALSE, 0);
  GtkWidget* target = gtk_button_new_with_label("Hover for a tooltip");
  gtk_widget_set_tooltip_text(target, "A real tooltip");
  // The screenshot moves the pointer onto this button to bring up a real tooltip window, so it
  // must be a widget that is shown and has a tooltip text.
  stage.tooltip_target = target;
  GtkWidget* target_align = gtk_alignment_new(0.0f, 0.0f, 0.0f, 0.0f);
  gtk_container_add(GTK_CONTAINER(target_align), target);
  gtk_box_pack_start(GTK_BOX(tip_column), target_align, FALSE, FALSE, 6);
  gtk_box_pack_start(GTK_BOX(box), tip_column, FALSE, FALSE, 0);

  // The toggle-button arrow outside a combo box.
  GtkWidget* arrow_column = gtk_vbox_new(FALSE, 6);
  gtk_box_pack_start(GTK_BOX(arrow_column), caption("Arrows in toggle buttons"), FALSE, FALSE, 0);
  GtkWidget* arrows = gtk_hbox_new(FALSE, 6);
  const GtkArrowType types[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT};
  for (int i = 0; i < 4; ++i) {
    GtkWidget* toggle = gtk_toggle_button_new();
    gtk_container_add(GTK_CONTAINER(toggle), gtk_arrow_new(types[i], GTK_SHADOW_NONE));
    gtk_widget_set_size_request(toggle, 28, 28);
    // The last toggle, with the right arrow, is the insensitive sample; the other three stay
    // normal.
    if (i == 3) gtk_widget_set_sensitive(toggle, FALSE);
    gtk_box_pack_start(GTK_BOX(arrows), toggle, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(arrow_column), arrows, FALSE, FALSE, 0);
  // Goes under the menu bar in the first column, not beside the tooltip as a column of its own.
  gtk_box_pack_start(GTK_BOX(column), arrow_column, FALSE, FALSE, 8);
  return section("Menus, tooltip, arrows", box);
}

}  // namespace

// The returned box has no parent yet; the caller places it in a window directly or in a scrolled
// one. The sections note their widgets in stage as they are built, so stage has to be the same
// object that the caller later applies.
GtkWidget* build_gallery(Stage& stage, bool with_real_popups) {
  GtkWidget* columns = gtk_hbox_new(FALSE, 24);
  gtk_container_set_border_width(GTK_CONTAINER(columns), 12);
  GtkWidget* left = gtk_vbox_new(FALSE, 14);
  GtkWidget* right = gtk_vbox_new(FALSE, 14);
  gtk_box_pack_start(GTK_BOX(left), buttons_section(stage), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(left), focus_section(stage), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(left), entries_section(stage), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(left), trees_section(stage), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), checks_section(stage), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), scrollbars_section(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), containers_section(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(right), menus_section(stage, with_real_popups), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(columns), left, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(columns), right, FALSE, FALSE, 0);
  return columns;
}

}  // namespace gallery
