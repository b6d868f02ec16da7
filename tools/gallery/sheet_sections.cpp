// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet below its grid: the looks that need more room than a
// cell or no state of their own, and the strip of corners and outlines at
// 4x.
#include <algorithm>
#include <cstring>

#include "sheet.h"
#include "vernisk/markers.h"

namespace gallery {

// Appends the sections below the grid to box, top to bottom. On the way it sets frame_, the tree
// pointers, menu_ and tooltip_, which is why it has to run before build_zoom_strip.
void Sheet::build_free_sections(GtkWidget* box) {
  // Labels.
  GtkWidget* labels = gtk_hbox_new(FALSE, 8);
  GtkWidget* long_grey = marked_button("A label far too long for this pill", VERNISK_ROUND_GREY_BUTTON);
  GtkWidget* long_blue = marked_button("Another label too long to fit", VERNISK_ROUND_BLUE_BUTTON);
  for (GtkWidget* pill : {long_grey, long_blue}) {
    // Far narrower than either label, which forces the engine to deal with text that does not fit.
    gtk_widget_set_size_request(pill, 90, 26);
    // Registers the whole pill as a text area, so collect_text reports its full allocation and not
    // just a label inside it.
    text_widget(pill);
    gtk_box_pack_start(GTK_BOX(labels), fixed(pill, 94, 30), FALSE, FALSE, 0);
  }
  const char* keys[] = {nullptr,
                        VERNISK_ROUND_GREY_BUTTON,
                        VERNISK_ROUND_BLUE_BUTTON,
                        VERNISK_TSR_GREEN_BUTTON,
                        VERNISK_TSR_GREY_BUTTON,
                        VERNISK_TSR_ORANGE_BUTTON};
  for (const char* key : keys) {
    GtkWidget* button = marked_button("Save & <close>", key);
    gtk_widget_set_size_request(button, 122, 28);
    // Matches keys that begin with the six characters "_Round". The null test must come first,
    // because strncmp may not be given a null pointer.
    if (key != nullptr && std::strncmp(key, "_Round", 6) == 0) text_widget(button);
    gtk_box_pack_start(GTK_BOX(labels), fixed(button, 126, 30), FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Long labels in small pills; \"&\" and \"<\" in every look"), FALSE, FALSE,
                     0);
  gtk_box_pack_start(GTK_BOX(box), labels, FALSE, FALSE, 0);

  // Focus of check and radio buttons.
  GtkWidget* focus = gtk_hbox_new(FALSE, 8);
  GtkWidget* plain = gtk_check_button_new_with_label("Focused check");
  GtkWidget* plain_radio = gtk_radio_button_new_with_label(nullptr, "Focused radio");
  GtkWidget* no_ring = gtk_check_button_new_with_label("Focused check, no ring");
  GtkWidget* no_ring_radio = gtk_radio_button_new_with_label(nullptr, "Focused radio, no ring");
  GtkWidget* ring_two = gtk_check_button_new_with_label("Marker value 2");
  g_object_set_data(G_OBJECT(no_ring), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(1));
  g_object_set_data(G_OBJECT(no_ring_radio), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(1));
  // Stores 2 where the two buttons before have 1, so the sheet shows how the engine treats each
  // value.
  g_object_set_data(G_OBJECT(ring_two), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(2));
  for (GtkWidget* w : {plain, plain_radio, no_ring, no_ring_radio, ring_two}) {
    stage_.show_focus(w);
    gtk_box_pack_start(GTK_BOX(focus), fixed(w, 180, 24), FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Focus on check and radio buttons"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), focus, FALSE, FALSE, 0);

  // Tree and list views: each focused one in a window of its own.
  GtkWidget* trees = gtk_table_new(2, 5, FALSE);
  // The table is created with two rows, but gtk_table_attach adds rows as needed; eight views,
  // four across, end up using four.
  gtk_table_set_col_spacings(GTK_TABLE(trees), 8);
  // key names a marker to set on the view, or is null for none. focused decides whether the view
  // gets a window of its own.
  struct View {
    const char* title;
    bool tree;
    const char* key;
    bool focused;
    bool sensitive;
    int columns;
  };
  const View views[] = {{"Tree store, dashes, focused", true, VERNISK_DASH, true, true, 3},
                        {"Tree store, dashes", true, VERNISK_DASH, false, true, 3},
                        {"Tree store, insensitive", true, nullptr, false, false, 3},
                        {"One column, focused", true, nullptr, true, true, 1},
                        {"List store, focused", false, nullptr, true, true, 3},
                        {"List store", false, nullptr, false, true, 3},
                        {"List, cell lines, focused", false, VERNISK_LIST_VIEW_CELL_LINE, true, true, 3},
                        {"List, cell lines", false, VERNISK_LIST_VIEW_CELL_LINE, false, true, 3}};
  int column = 0;
  for (const View& v : views) {
    // The last path is the selected row: the second child of the first row in a tree, the second
    // row in a list. locate_row looks for the tree path again at render time.
    GtkWidget* view =
        sample_tree_view(v.tree ? sample_tree_store() : sample_list_store(), v.tree ? "0:1" : "1", -1, -1, v.columns);
    if (v.key != nullptr) g_object_set_data(G_OBJECT(view), v.key, GINT_TO_POINTER(1));
    gtk_widget_set_sensitive(view, v.sensitive);
    GtkWidget* shown = view;
    if (v.focused) {
      // From here shown is the placeholder that goes into the table, while view stays in the
      // satellite window.
      shown = satellite(view, view);
      // Both pointers are needed: the placeholder is in window_, so a crop can be placed from it,
      // and the view is what locate_row measures. A further focused tree with several columns
      // would replace the pair stored here.
      if (v.tree && v.columns > 1) {
        tree_ = shown;
        tree_view_ = view;
      } else if (v.tree) {
        one_column_ = shown;
        one_column_view_ = view;
      }
    }
    // Each view takes a caption row and a row for itself. The view with index 5 gets its caption
    // in row 2 and its body in row 3, both in column 1.
    const int row = (column / 4) * 2;
    gtk_table_attach(GTK_TABLE(trees), fixed(caption(v.title), 236, 22), column % 4, column % 4 + 1, row, row + 1,
                     GTK_FILL, GTK_FILL, 0, 0);
    GtkWidget* cell = fixed(shown, 236, v.tree ? 262 : 124);
    // Overrides the vertical centring of fixed, so views of different height start on one line
    // under their captions.
    gtk_alignment_set(GTK_ALIGNMENT(cell), 0.0f, 0.0f, 0.0f, 0.0f);
    gtk_table_attach(GTK_TABLE(trees), cell, column % 4, column % 4 + 1, row + 1, row + 2, GTK_FILL, GTK_FILL, 0, 0);
    ++column;
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Tree and list views, one row selected"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), trees, FALSE, FALSE, 0);

  // Frames, viewports, notebook.
  GtkWidget* frames = gtk_hbox_new(FALSE, 8);
  struct FrameCase {
    const char* label;
    float xalign;
  };
  // An empty string still gives the frame a label, a null pointer gives it none; the sheet shows
  // both.
  const FrameCase frame_cases[] = {{"Labelled", 0.0f}, {"Centred", 0.5f}, {"", 0.0f}, {nullptr, 0.0f}};
  for (const FrameCase& f : frame_cases) {
    GtkWidget* frame = gtk_frame_new(f.label);
    gtk_frame_set_label_align(GTK_FRAME(frame), f.xalign, 0.5f);
    // Null is tested before the first character is read.
    gtk_container_add(GTK_CONTAINER(frame), caption(f.label == nullptr ? "no label" : f.label[0] ? "frame" : "empty"));
    gtk_widget_set_size_request(frame, 110, 70);
    // Picks the "Labelled" case alone, the one with text and left alignment, for the "frame gap"
    // crop at the frame's top left corner.
    if (f.label != nullptr && f.xalign == 0.0f && f.label[0]) frame_ = frame;
    gtk_box_pack_start(GTK_BOX(frames), fixed(frame, 114, 74), FALSE, FALSE, 0);
  }
  // Counts down, so the marked window stands to the left of the unmarked one.
  for (int marked = 1; marked >= 0; --marked) {
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    // Without scroll bars the whole 110 by 70 area shows the frame and the viewport.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    if (marked) g_object_set_data(G_OBJECT(scrolled), VERNISK_SCROLLWINDOW_FRAME, GINT_TO_POINTER(1));
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), caption(marked ? "marked" : "unmarked"));
    gtk_widget_set_size_request(scrolled, 110, 70);
    gtk_box_pack_start(GTK_BOX(frames), fixed(scrolled, 114, 74), FALSE, FALSE, 0);
  }
  GtkWidget* notebook = gtk_notebook_new();
  for (const char* page : {"One", "Two"}) {
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), caption(page), gtk_label_new(page));
  }
  gtk_widget_set_size_request(notebook, 150, 70);
  gtk_box_pack_start(GTK_BOX(frames), fixed(notebook, 154, 74), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), heading("Frames (label left, centred, empty, none), viewports, notebook"), FALSE,
                     FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), frames, FALSE, FALSE, 0);

  // Menus, tooltip, stock parts.
  GtkWidget* misc = gtk_hbox_new(FALSE, 12);
  GtkWidget* bar = gtk_menu_bar_new();
  for (const char* title : {"File", "Edit", "View"}) {
    GtkWidget* item = gtk_menu_item_new_with_label(title);
    // One item is put in the prelight state, so the bar shows a highlighted title between two
    // normal ones.
    if (std::strcmp(title, "Edit") == 0) stage_.force_state(item, GTK_STATE_PRELIGHT);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  }
  gtk_box_pack_start(GTK_BOX(misc), fixed(bar, 150, 110), FALSE, FALSE, 0);
  menu_ = menu_in_place(150, 110);
  gtk_box_pack_start(GTK_BOX(misc), fixed(menu_, 150, 110), FALSE, FALSE, 0);
  tooltip_ = tooltip_in_place("Tooltip");
  gtk_box_pack_start(GTK_BOX(misc), fixed(tooltip_, 100, 110), FALSE, FALSE, 0);
  GtkWidget* stock = gtk_vbox_new(FALSE, 6);
  GtkWidget* scale = gtk_hscale_new_with_range(0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  // Scale and progress bar are both set to 40 percent, so that the filled and the empty part are
  // visible.
  gtk_range_set_value(GTK_RANGE(scale), 40);
  gtk_widget_set_size_request(scale, 150, -1);
  gtk_box_pack_start(GTK_BOX(stock), scale, FALSE, FALSE, 0);
  GtkWidget* progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.4);
  gtk_widget_set_size_request(progress, 150, 16);
  gtk_box_pack_start(GTK_BOX(stock), progress, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(stock), gtk_hseparator_new(), FALSE, FALSE, 0);
  GtkWidget* paned = gtk_hpaned_new();
  GtkWidget* left = gtk_drawing_area_new();
  GtkWidget* right = gtk_drawing_area_new();
  gtk_widget_set_size_request(left, 60, 24);
  gtk_widget_set_size_request(right, 60, 24);
  // Both panes may grow but not shrink below their request of 60, which keeps the handle near the
  // middle.
  gtk_paned_pack1(GTK_PANED(paned), left, TRUE, FALSE);
  gtk_paned_pack2(GTK_PANED(paned), right, TRUE, FALSE);
  gtk_box_pack_start(GTK_BOX(stock), paned, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(misc), fixed(stock, 160, 110), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), heading("Menu bar, menu, tooltip; scale, progress, separator, pane (stock)"), FALSE,
                     FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), misc, FALSE, FALSE, 0);
}

// Must run last: it copies the source pointers into a table at once, so a member set later would
// be seen as null and its crop left out.
void Sheet::build_zoom_strip(GtkWidget* box) {
  struct Crop {
    GtkWidget* source;
    GdkRectangle rect;
    const char* title;
    std::function<void(GdkRectangle&)> locate;
  };
  // Negative x or y counts from the right or bottom edge. The width of 38 covers two indicator
  // cells and their gap, 17 + 4 + 17; "marks 1, 2" starts at 21 to pass over mark 0. The row crops
  // give just a size, since locate_row sets their position when the sheet is rendered.
  const Crop crops[] = {
      {push_, {0, 0, 14, 14}, "push corner", nullptr},
      {push_focused_, {0, 0, 14, 14}, "focus ring", nullptr},
      {grey_pill_, {0, 0, 18, 28}, "grey pill end", nullptr},
      {blue_pill_, {-18, 0, 18, 28}, "blue pill end", nullptr},
      {green_, {0, 0, 12, 12}, "green corner", nullptr},
      {orange_, {-12, -12, 12, 12}, "orange corner", nullptr},
      {checks_, {0, 0, 38, 17}, "check IN, OUT", nullptr},
      {radios_, {0, 0, 38, 17}, "radio IN, OUT", nullptr},
      {page_radios_, {0, 0, 38, 17}, "page radio", nullptr},
      {marks_, {21, 0, 38, 17}, "marks 1, 2", nullptr},
      {spin_, {-28, 0, 28, 27}, "spin panel", nullptr},
      {combo_, {-32, 0, 32, 28}, "combo button", nullptr},
      {combo_entry_, {0, -12, 12, 12}, "combo entry corner", nullptr},
      {list_combo_, {0, 0, 14, 14}, "combo frame", nullptr},
      {spin_cell_, {0, 0, 20, 26}, "spin arrows", nullptr},
      {entry_, {-14, -14, 14, 14}, "entry corner", nullptr},
      {scrollbar_, {38, 0, 32, 16}, "slider grip", nullptr},
      {scrollbar_, {0, 0, 16, 16}, "stepper arrow", nullptr},
      {vscrollbar_, {0, 30, 16, 32}, "vertical slider", nullptr},
      {thin_scrollbar_, {14, 0, 28, 16}, "thin slider", nullptr},
      {frame_, {0, 0, 14, 18}, "frame gap", nullptr},
      {tree_, {0, 0, 22, 24}, "row start", [this](GdkRectangle& r) { locate_row(tree_view_, r, false); }},
      {tree_, {0, 0, 22, 24}, "row end", [this](GdkRectangle& r) { locate_row(tree_view_, r, true); }},
      {one_column_,
       {0, 0, 22, 24},
       "one column, end",
       [this](GdkRectangle& r) { locate_row(one_column_view_, r, true); }},
      {tooltip_, {-10, -10, 10, 10}, "tooltip corner", nullptr},
      {menu_, {0, 0, 36, 30}, "menu strip", nullptr},
      {menu_, {0, 26, 30, 30}, "menu item end", nullptr},
      {arrows_, {0, 0, 56, 26}, "toggle arrows", nullptr},
  };
  // Rows of crops, each crop a caption over its 4x placeholder.
  GtkWidget* rows = gtk_vbox_new(FALSE, 6);
  GtkWidget* row = nullptr;
  int used = 0;
  for (const Crop& crop : crops) {
    if (crop.source == nullptr) continue;
    zoom(crop.source, crop.rect, crop.locate);
    // Small crops still get room for their caption: 14 pixels enlarge to 56 and are widened to
    // 110, while 38 enlarge to 152 and stay.
    const int width = std::max(crop.rect.width * kZoom, 110);
    // Starts a new row when the next item would pass 1100. Six items of 110 and two of 152, each
    // with a gap of 10, bring used to 1044; the ninth, 152 wide, would reach 1196 and wraps.
    if (row == nullptr || used + width > 1100) {
      row = gtk_hbox_new(FALSE, 10);
      gtk_box_pack_start(GTK_BOX(rows), row, FALSE, FALSE, 0);
      used = 0;
    }
    GtkWidget* item = gtk_vbox_new(FALSE, 2);
    GtkWidget* label = caption(crop.title);
    // Lets a caption wider than its item end in an ellipsis, so it cannot push the columns apart.
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    gtk_widget_set_size_request(label, width, 20);
    gtk_box_pack_start(GTK_BOX(item), label, FALSE, FALSE, 0);
    // back() is the entry that the zoom call above has just added, so nothing may add another in
    // between. The height of 128 fits the tallest crop, 32 pixels; a taller one would be squeezed.
    gtk_box_pack_start(GTK_BOX(item), fixed(zooms_.back().placeholder, width, kZoom * 32), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(row), item, FALSE, FALSE, 0);
    used += width + 10;
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Corners and outlines at 4x"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), rows, FALSE, FALSE, 0);
}

}  // namespace gallery
