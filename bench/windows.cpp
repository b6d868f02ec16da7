// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windows.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "vernisk/markers.h"

// The table's rows choose what gets built and how far it scrolls. The name's prefix picks the
// builder in build_bench_window, and amount sets how many copies or widgets that builder makes.
// The two tree rows share one builder that ignores amount, so they show the same 100,000 rows and
// differ only in scroll_rows. The last row's null name is what stops the loop in
// find_bench_window, so new rows go before it.
const BenchWindow kBenchWindows[] = {
    {"gallery", "window", 1, 0},        {"form1", "area unit", 1, 0},
    {"form2", "area unit", 2, 0},       {"form4", "area unit", 4, 0},
    {"buttons10", "button", 10, 0},     {"buttons100", "button", 100, 0},
    {"buttons1000", "button", 1000, 0}, {"checks10", "check box", 10, 0},
    {"checks100", "check box", 100, 0}, {"checks1000", "check box", 1000, 0},
    {"plain1", "area unit", 1, 0},      {"plain2", "area unit", 2, 0},
    {"plain4", "area unit", 4, 0},      {"tree1", "row a step", 1, 1},
    {"tree20", "row a step", 20, 20},   {nullptr, nullptr, 0, 0},
};

// Matches the whole name, so "form" alone finds nothing. The result points into the static table
// and must not be freed; an unknown name gives nullptr. The name itself must not be null, since it
// goes straight to strcmp.
const BenchWindow* find_bench_window(const char* name) {
  for (const BenchWindow* w = kBenchWindows; w->name != nullptr; ++w)
    if (std::strcmp(w->name, name) == 0) return w;
  return nullptr;
}

namespace {

// Covers one row and the cells from column up to, but not including, column + columns: column 0
// with columns 2 spans cells 0 and 1. Spare width goes to the child, while spare height does not
// stretch its row.
void attach(GtkWidget* table, GtkWidget* child, int column, int row, int columns = 1) {
  gtk_table_attach(GTK_TABLE(table), child, column, column + columns, row, row + 1,
                   GtkAttachOptions(GTK_EXPAND | GTK_FILL), GTK_FILL, 0, 0);
}

// A note of text in a scrolled window with its frame, height pixels high.
GtkWidget* scrolled_note(const char* text, int height) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  // The vertical bar shows even when the text fits, so every note adds a scrollbar to the drawing.
  // With no horizontal scrolling, the width follows the child's request.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  GtkWidget* note = gtk_text_view_new();
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(note)), text, -1);
  gtk_container_add(GTK_CONTAINER(scrolled), note);
  gtk_widget_set_size_request(scrolled, -1, height);
  return scrolled;
}

// A dialog's row of buttons, at its end: those labelled, then the host's
// marked default, OK.
GtkWidget* button_row(std::initializer_list<const char*> labels) {
  GtkWidget* buttons = gtk_hbutton_box_new();
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(buttons), 6);
  for (const char* label : labels) gtk_container_add(GTK_CONTAINER(buttons), gtk_button_new_with_label(label));
  gtk_container_add(GTK_CONTAINER(buttons), gallery::marked_button("OK", VERNISK_ROUND_BLUE_BUTTON));
  return buttons;
}

// A dialog's form, as hosts build them: a framed table of labelled entries,
// a combo box and a spin button, options, a scrolled note and a row of
// buttons, one of them the host's marked default.
GtkWidget* form(gallery::Stage& stage, int copy) {
  GtkWidget* frame = gtk_frame_new("Account");
  GtkWidget* table = gtk_table_new(10, 2, FALSE);
  gtk_table_set_row_spacings(GTK_TABLE(table), 4);
  gtk_table_set_col_spacings(GTK_TABLE(table), 8);
  gtk_container_set_border_width(GTK_CONTAINER(table), 8);
  const char* fields[] = {"Name", "E-mail", "Server", "Password"};
  // The caption uses row as it stands and the widget beside it advances it, so the two share a
  // line. After the four entries row is 4, which puts Protocol on row 4 and Port on row 5.
  int row = 0;
  for (const char* field : fields) {
    attach(table, gallery::caption(field), 0, row);
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), field);
    attach(table, entry, 1, row++);
  }
  attach(table, gallery::caption("Protocol"), 0, row);
  GtkWidget* combo = gtk_combo_box_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "IMAP");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  attach(table, combo, 1, row++);
  attach(table, gallery::caption("Port"), 0, row);
  attach(table, gtk_spin_button_new_with_range(1, 65535, 1), 1, row++);
  GtkWidget* remember = gtk_check_button_new_with_label("Remember the password");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(remember), TRUE);
  attach(table, remember, 0, row++, 2);
  attach(table, gtk_check_button_new_with_label("Check for mail at start"), 0, row++, 2);
  GtkWidget* plain = gtk_radio_button_new_with_label(nullptr, "Plain text");
  // Joining the group of the first button makes the two exclusive; the first stays the active one.
  GtkWidget* html = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(plain), "HTML");
  GtkWidget* options = gtk_hbox_new(FALSE, 8);
  gtk_box_pack_start(GTK_BOX(options), plain, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(options), html, FALSE, FALSE, 0);
  attach(table, options, 0, row++, 2);
  attach(table, scrolled_note("A note\non two lines", 60), 0, row++, 2);
  attach(table, button_row({"Help", "Cancel"}), 0, row++, 2);
  gtk_container_add(GTK_CONTAINER(frame), table);
  // Form windows can hold several copies, but a window has one focus widget, so only copy 0 hands
  // its combo box to stage.
  if (copy == 0) stage.grab_focus(combo);
  return frame;
}

// A plain window of the same kinds of widget with few labels, as a
// settings page or a tool's panel has them: entries, a combo box and a spin
// button without captions, a scale, a progress bar, check and radio buttons
// without text, a scrolled note, an arrow button and two labelled buttons
// in an unlabelled frame.
GtkWidget* plain(gallery::Stage& stage, int copy) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  // Nine rows: three entries, combo box with spin button, scale with progress bar, the options,
  // the note, the separator and the buttons.
  GtkWidget* table = gtk_table_new(9, 3, FALSE);
  gtk_table_set_row_spacings(GTK_TABLE(table), 4);
  gtk_table_set_col_spacings(GTK_TABLE(table), 8);
  gtk_container_set_border_width(GTK_CONTAINER(table), 8);
  int row = 0;
  for (const char* text : {"alpha", "beta", "gamma"}) {
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), text);
    attach(table, entry, 0, row++, 3);
  }
  GtkWidget* combo = gtk_combo_box_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "One");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  // The combo box takes columns 0 and 1 and the spin button column 2 of the same row, so row
  // advances only with the second attach. The scale and progress bar below pair up the same way.
  attach(table, combo, 0, row, 2);
  attach(table, gtk_spin_button_new_with_range(0, 100, 1), 2, row++);
  GtkWidget* scale = gtk_hscale_new_with_range(0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_range_set_value(GTK_RANGE(scale), 40);
  attach(table, scale, 0, row, 2);
  GtkWidget* progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.6);
  attach(table, progress, 2, row++);
  GtkWidget* options = gtk_hbox_new(FALSE, 8);
  for (int i = 0; i < 3; ++i) {
    GtkWidget* check = gtk_check_button_new();
    // The first and third boxes are checked and the middle one is not, so both states are drawn.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), i != 1);
    gtk_box_pack_start(GTK_BOX(options), check, FALSE, FALSE, 0);
  }
  GtkWidget* radio = gtk_radio_button_new(nullptr);
  gtk_box_pack_start(GTK_BOX(options), radio, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(options), gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(radio)), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(options), gtk_vseparator_new(), FALSE, FALSE, 0);
  GtkWidget* arrow = gtk_toggle_button_new();
  gtk_container_add(GTK_CONTAINER(arrow), gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_NONE));
  gtk_box_pack_start(GTK_BOX(options), arrow, FALSE, FALSE, 0);
  attach(table, options, 0, row++, 3);
  attach(table, scrolled_note("A note", 80), 0, row++, 3);
  attach(table, gtk_hseparator_new(), 0, row++, 3);
  attach(table, button_row({"Cancel"}), 0, row++, 3);
  gtk_container_add(GTK_CONTAINER(frame), table);
  if (copy == 0) stage.grab_focus(combo);
  return frame;
}

// count small widgets made by make, in a grid of columns.
template <typename Make>
GtkWidget* grid(int count, int columns, Make make) {
  // Rounds up so that a part-filled last row still counts: with 30 columns, 10 widgets need 1 row,
  // 100 need 4 and 1000 need 34.
  const int rows = (count + columns - 1) / columns;
  GtkWidget* table = gtk_table_new(rows, columns, TRUE);
  // Cells fill left to right, then down: i = 34 lands in column 4 of row 1 with the label "35".
  // The label buffer is overwritten on each pass, so make must not keep the pointer; GTK's label
  // constructors copy the text.
  for (int i = 0; i < count; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "%d", i + 1);
    gtk_table_attach(GTK_TABLE(table), make(label), i % columns, i % columns + 1, i / columns, i / columns + 1,
                     GTK_FILL, GTK_FILL, 0, 0);
  }
  return table;
}

// A tree of 2,000 parents with 49 children each, all expanded: 100,000
// rows, with the host's dashed tree lines.
GtkWidget* tree_window(GtkWidget** tree) {
  GtkTreeStore* store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT);
  GtkTreeIter parent, child;
  char name[32];
  // The store is filled before a view exists, so no view has to follow 100,000 insertions.
  // Position -1 appends, and the store copies each string, which lets name be reused for parents
  // and children alike.
  for (int p = 0; p < 2000; ++p) {
    std::snprintf(name, sizeof name, "Folder %d", p + 1);
    gtk_tree_store_insert_with_values(store, &parent, nullptr, -1, 0, name, 1, "folder", 2, p, -1);
    for (int c = 0; c < 49; ++c) {
      std::snprintf(name, sizeof name, "Message %d.%d", p + 1, c + 1);
      gtk_tree_store_insert_with_values(store, &child, &parent, -1, 0, name, 1, "mail", 2, c, -1);
    }
  }
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  // The view holds its own reference, so dropping this one leaves the store to be freed along with
  // the view.
  g_object_unref(store);
  const char* titles[] = {"Subject", "Kind", "Size"};
  const int widths[] = {240, 120, 80};
  // View column c shows model column c. The third model column holds integers, which GObject
  // converts to strings when the renderer's text property is set.
  for (int c = 0; c < 3; ++c) {
    GtkTreeViewColumn* column =
        gtk_tree_view_column_new_with_attributes(titles[c], gtk_cell_renderer_text_new(), "text", c, nullptr);
    // Fixed height mode, turned on below, is refused by GTK unless every column has fixed sizing,
    // so this must come first.
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, widths[c]);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  // As hosts show long lists: rows of one height, so that the view measures
  // one row, not 100,000.
  gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
  g_object_set_data(G_OBJECT(view), VERNISK_DASH, GINT_TO_POINTER(1));
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  // Path 0:2 is the third child of the first parent, "Message 1.3", near the top of the view. The
  // selection ignores a row whose parent is collapsed, so this has to follow the expansion.
  GtkTreePath* path = gtk_tree_path_new_from_string("0:2");
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
  gtk_tree_path_free(path);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  // A tree view scrolls natively and needs no viewport: it takes over the scrolled window's
  // adjustments, and scroll_tree later moves the vertical one.
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  gtk_widget_set_size_request(scrolled, 500, 800);
  *tree = view;
  return scrolled;
}

}  // namespace

// Tests the name's prefix in turn, and whatever matches none gets the tree, so a new kind of
// window needs its own branch before the end. Only the tree sets *tree to a widget; for the others
// it stays null.
GtkWidget* build_bench_window(const BenchWindow& window, gallery::Stage& stage, GtkWidget** tree) {
  *tree = nullptr;
  const char* name = window.name;
  if (std::strcmp(name, "gallery") == 0) return gallery::build_gallery(stage, false);
  const bool is_form = std::strncmp(name, "form", 4) == 0;
  if (is_form || std::strncmp(name, "plain", 5) == 0) {
    // 2 and 4 times the area: the form side by side, then two by two.
    const int columns = window.amount >= 2 ? 2 : 1, rows = window.amount / columns;
    // The listed amounts divide evenly: 1 gives one cell, 2 gives two columns and one row, 4 gives
    // two of each. Equal cells keep the copies the same size.
    GtkWidget* table = gtk_table_new(rows, columns, TRUE);
    gtk_table_set_row_spacings(GTK_TABLE(table), 8);
    gtk_table_set_col_spacings(GTK_TABLE(table), 8);
    for (int i = 0; i < window.amount; ++i)
      attach(table, is_form ? form(stage, i) : plain(stage, i), i % columns, i / columns);
    // Four forms ask for 760 by 840 pixels against 380 by 420 for one, so the area grows with
    // amount. Plain windows fix only the width and take the height their widgets need.
    gtk_widget_set_size_request(table, 380 * columns, is_form ? 420 * rows : -1);
    return table;
  }
  if (std::strncmp(name, "buttons", 7) == 0)
    return grid(window.amount, 30, [](const char* label) {
      GtkWidget* button = gtk_button_new_with_label(label);
      // A fixed size keeps the width independent of the number of digits, so "7" and "1000" cost
      // the same area. A full row of 30 is 1440 pixels wide.
      gtk_widget_set_size_request(button, 48, 26);
      return button;
    });
  if (std::strncmp(name, "checks", 6) == 0)
    return grid(window.amount, 30, [](const char* label) {
      GtkWidget* check = gtk_check_button_new_with_label(label);
      gtk_widget_set_size_request(check, 48, 22);
      return check;
    });
  return tree_window(tree);
}

// One function serves two calls: with prepare it only makes sure there is room for count steps,
// and without it it moves one step and checks nothing. A batch should therefore not exceed the
// count it was prepared with.
void scroll_tree(GtkWidget* tree, int rows, int count, bool prepare) {
  GtkAdjustment* adjustment = gtk_tree_view_get_vadjustment(GTK_TREE_VIEW(tree));
  GdkRectangle row{};
  GtkTreePath* first = gtk_tree_path_new_first();
  // Only the height is used, so no column is given. The first row can stand for all of them
  // because the view is in fixed height mode.
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(tree), first, nullptr, &row);
  gtk_tree_path_free(first);
  const double step = rows * static_cast<double>(row.height);
  if (prepare) {
    // The right side is the last position that still fills a page. With rows 20 pixels high, 50
    // steps of 20 rows need 20,000 pixels; if fewer remain, the view returns to the top. Otherwise
    // the later steps would run into the end and bring in fewer new rows, making them look cheaper
    // than they are.
    if (adjustment->value + step * count > adjustment->upper - adjustment->page_size)
      gtk_adjustment_set_value(adjustment, 0.0);
    return;
  }
  gtk_adjustment_set_value(adjustment, adjustment->value + step);
}
