// SPDX-License-Identifier: LGPL-2.1-or-later
// The reference sheet: every part the engine paints, in every state it has
// colours for, every marker and every shadow type of the indicators, at 1x,
// and a strip of corners and outlines at 4x.
//
// It is rendered in an offscreen window with fixed sizes everywhere, so the
// same machine gives the same pixels on every run. Widgets that must be their
// window's focus widget (gtk_widget_is_focus) get an offscreen window of their
// own whose pixels are copied into a placeholder of the same size.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gallery.h"
#include "vernisk/markers.h"

namespace gallery {

namespace {

constexpr int kCaptionWidth = 190;
constexpr int kCellWidth = 116;
constexpr int kZoom = 4;

class Sheet {
 public:
  Sheet();
  ~Sheet();
  GdkPixbuf* render();                        // new reference, or NULL
  std::vector<GdkRectangle> text_regions();   // after render

 private:
  // Layout helpers.
  GtkWidget* fixed(GtkWidget* child, int width, int height, float xalign = 0.0f);
  void state_row(const char* title, int height, const std::function<GtkWidget*(GtkStateType)>& make);
  void grid_heading(const char* title);
  GtkWidget* satellite(GtkWidget* child, GtkWidget* focus);
  void zoom(GtkWidget* source, GdkRectangle rect, std::function<void(GdkRectangle&)> locate);
  void grid_note(const char* text);
  void locate_row(GtkWidget* tree_view, GdkRectangle& rect, bool end);
  void text_widget(GtkWidget* widget) { whole_text_.push_back(widget); }

  void build_grid();
  void build_free_sections(GtkWidget* box);
  void build_zoom_strip(GtkWidget* box);

  void collect_text(GtkWidget* widget, GtkWidget* toplevel, int dx, int dy, std::vector<GdkRectangle>& out);

  Stage stage_;
  GtkWidget* window_ = nullptr;
  GtkWidget* grid_ = nullptr;
  int grid_row_ = 0;

  struct Satellite {
    GtkWidget* window;
    GtkWidget* placeholder;
  };
  std::vector<Satellite> satellites_;
  // A crop of the source's allocation; negative x or y count from its right
  // or bottom edge; locate, when set, moves the crop at render time.
  struct Zoom {
    GtkWidget* source;
    GdkRectangle rect;
    GtkWidget* placeholder;
    std::function<void(GdkRectangle&)> locate;
  };
  std::vector<Zoom> zooms_;
  std::vector<GtkWidget*> whole_text_;
  std::vector<GdkRectangle> zoom_text_;
  // Widgets the zoom strip picks its crops from.
  GtkWidget* push_ = nullptr;
  GtkWidget* push_focused_ = nullptr;
  GtkWidget* grey_pill_ = nullptr;
  GtkWidget* blue_pill_ = nullptr;
  GtkWidget* green_ = nullptr;
  GtkWidget* orange_ = nullptr;
  GtkWidget* checks_ = nullptr;
  GtkWidget* radios_ = nullptr;
  GtkWidget* page_radios_ = nullptr;
  GtkWidget* marks_ = nullptr;
  GtkWidget* spin_ = nullptr;
  GtkWidget* scrollbar_ = nullptr;
  GtkWidget* thin_scrollbar_ = nullptr;
  GtkWidget* combo_ = nullptr;
  GtkWidget* combo_entry_ = nullptr;
  GtkWidget* list_combo_ = nullptr;
  GtkWidget* spin_cell_ = nullptr;
  GtkWidget* vscrollbar_ = nullptr;
  GtkWidget* entry_ = nullptr;
  GtkWidget* frame_ = nullptr;
  GtkWidget* tree_ = nullptr;
  GtkWidget* tree_view_ = nullptr;
  GtkWidget* one_column_ = nullptr;
  GtkWidget* one_column_view_ = nullptr;
  GtkWidget* tooltip_ = nullptr;
  GtkWidget* menu_ = nullptr;
  GtkWidget* arrows_ = nullptr;
};

Sheet::Sheet() {
  window_ = gtk_offscreen_window_new();
  GtkWidget* box = gtk_vbox_new(FALSE, 10);
  gtk_container_set_border_width(GTK_CONTAINER(box), 12);
  gtk_box_pack_start(GTK_BOX(box), heading("Vernisk reference sheet"), FALSE, FALSE, 0);

  grid_ = gtk_table_new(1, 6, FALSE);
  gtk_table_set_row_spacings(GTK_TABLE(grid_), 4);
  gtk_table_set_col_spacings(GTK_TABLE(grid_), 6);
  build_grid();
  gtk_box_pack_start(GTK_BOX(box), grid_, FALSE, FALSE, 0);
  build_free_sections(box);
  build_zoom_strip(box);
  gtk_container_add(GTK_CONTAINER(window_), box);
}

Sheet::~Sheet() {
  for (Satellite& s : satellites_) gtk_widget_destroy(s.window);
  gtk_widget_destroy(window_);
}

GtkWidget* Sheet::fixed(GtkWidget* child, int width, int height, float xalign) {
  GtkWidget* align = gtk_alignment_new(xalign, 0.5f, 0.0f, 0.0f);
  gtk_container_add(GTK_CONTAINER(align), child);
  gtk_widget_set_size_request(align, width, height);
  return align;
}

void Sheet::grid_heading(const char* title) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  gtk_table_attach(GTK_TABLE(grid_), fixed(heading(title), kCaptionWidth, 26), 0, 1, grid_row_, grid_row_ + 1,
                   GTK_FILL, GTK_FILL, 0, 0);
  for (int s = 0; s < 5; ++s) {
    gtk_table_attach(GTK_TABLE(grid_), fixed(caption(state_name(kStates[s])), kCellWidth, 26), s + 1, s + 2,
                     grid_row_, grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  }
  ++grid_row_;
}

void Sheet::state_row(const char* title, int height, const std::function<GtkWidget*(GtkStateType)>& make) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  gtk_table_attach(GTK_TABLE(grid_), fixed(caption(title), kCaptionWidth, height), 0, 1, grid_row_, grid_row_ + 1,
                   GTK_FILL, GTK_FILL, 0, 0);
  for (int s = 0; s < 5; ++s) {
    gtk_table_attach(GTK_TABLE(grid_), fixed(make(kStates[s]), kCellWidth, height), s + 1, s + 2, grid_row_,
                     grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  }
  ++grid_row_;
}

GtkWidget* Sheet::satellite(GtkWidget* child, GtkWidget* focus) {
  GtkWidget* window = gtk_offscreen_window_new();
  gtk_container_add(GTK_CONTAINER(window), child);
  gtk_widget_show_all(window);
  if (focus != nullptr) gtk_widget_grab_focus(focus);
  GtkRequisition size;
  gtk_widget_size_request(window, &size);
  GtkWidget* placeholder = gtk_drawing_area_new();
  gtk_widget_set_size_request(placeholder, size.width, size.height);
  satellites_.push_back({window, placeholder});
  return placeholder;
}

void Sheet::zoom(GtkWidget* source, GdkRectangle rect, std::function<void(GdkRectangle&)> locate) {
  GtkWidget* placeholder = gtk_drawing_area_new();
  gtk_widget_set_size_request(placeholder, rect.width * kZoom, rect.height * kZoom);
  zooms_.push_back({source, rect, placeholder, std::move(locate)});
}

void Sheet::grid_note(const char* text) {
  gtk_table_resize(GTK_TABLE(grid_), grid_row_ + 1, 6);
  gtk_table_attach(GTK_TABLE(grid_), fixed(caption(text), kCaptionWidth + 5 * kCellWidth + 30, 20), 0, 6, grid_row_,
                   grid_row_ + 1, GTK_FILL, GTK_FILL, 0, 0);
  ++grid_row_;
}

// The selected child row's first or last pixels in the focused tree view
// (which sits at its satellite window's origin, as at its placeholder's).
void Sheet::locate_row(GtkWidget* tree_view, GdkRectangle& rect, bool end) {
  if (tree_view == nullptr) return;
  GtkTreeView* view = GTK_TREE_VIEW(tree_view);
  GtkTreePath* path = gtk_tree_path_new_from_string("0:1");
  GList* columns = gtk_tree_view_get_columns(view);
  GtkTreeViewColumn* column = GTK_TREE_VIEW_COLUMN(end ? g_list_last(columns)->data : columns->data);
  g_list_free(columns);
  GdkRectangle bg;
  gtk_tree_view_get_background_area(view, path, column, &bg);
  gtk_tree_path_free(path);
  gint x = 0, y = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, bg.x, bg.y, &x, &y);
  rect.x = end ? x + bg.width - rect.width + 1 : x - 1;
  rect.y = y + (bg.height - rect.height) / 2;
}

// ---------------------------------------------------------------------------

GtkWidget* indicator_strip(PaintKind kind, const char* detail, GtkStateType state,
                           const std::vector<GtkShadowType>& shadows,
                           const std::vector<std::vector<std::pair<const char*, gpointer>>>& markers) {
  GtkWidget* box = gtk_hbox_new(FALSE, 4);
  const size_t count = std::max(shadows.size(), markers.size());
  for (size_t i = 0; i < count; ++i) {
    PaintCall call{kind, detail, state, shadows[std::min(i, shadows.size() - 1)]};
    call.x = 2;
    call.y = 2;
    gtk_box_pack_start(GTK_BOX(box),
                       paint_cell(call, 17, 17, markers.empty() ? std::vector<std::pair<const char*, gpointer>>{}
                                                                : markers[std::min(i, markers.size() - 1)]),
                       FALSE, FALSE, 0);
  }
  return box;
}

const std::vector<GtkShadowType> kShadows = {GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN,
                                             GTK_SHADOW_ETCHED_OUT, GTK_SHADOW_NONE};

void Sheet::build_grid() {
  struct Look {
    const char* title;
    const char* key;
    GtkWidget** keep;
  };
  const Look looks[] = {{"Push button", nullptr, &push_},
                        {"Grey pill", VERNISK_ROUND_GREY_BUTTON, &grey_pill_},
                        {"Blue pill", VERNISK_ROUND_BLUE_BUTTON, &blue_pill_},
                        {"Green button", VERNISK_TSR_GREEN_BUTTON, &green_},
                        {"Grey button", VERNISK_TSR_GREY_BUTTON, nullptr},
                        {"Orange button", VERNISK_TSR_ORANGE_BUTTON, &orange_}};

  grid_heading("Buttons");
  for (const Look& look : looks) {
    state_row(look.title, 32, [&](GtkStateType state) {
      GtkWidget* button = marked_button(look.title, look.key);
      gtk_widget_set_size_request(button, 108, 28);
      stage_.force_state(button, state);
      if (look.keep != nullptr && state == GTK_STATE_NORMAL) *look.keep = button;
      return button;
    });
  }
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
  for (const Look& look : looks) {
    state_row(look.title, 32, [&](GtkStateType state) {
      GtkWidget* button = marked_button(look.title, look.key);
      gtk_widget_set_size_request(button, 108, 28);
      stage_.force_state(button, state);
      stage_.show_focus(button);
      if (look.key == nullptr && state == GTK_STATE_NORMAL) push_focused_ = button;
      return button;
    });
  }

  grid_heading("Indicators");
  grid_note("Left to right: shadow IN, OUT, ETCHED_IN, ETCHED_OUT, NONE; marks 0 to 3 under shadow IN");
  state_row("Check box", 22, [&](GtkStateType state) {
    GtkWidget* strip = indicator_strip(PaintKind::Check, "checkbutton", state, kShadows, {});
    if (state == GTK_STATE_PRELIGHT) checks_ = strip;
    return strip;
  });
  state_row("Three-state, marks 0-3", 22, [&](GtkStateType state) {
    std::vector<std::vector<std::pair<const char*, gpointer>>> markers;
    for (int mark = 0; mark < 4; ++mark) {
      markers.push_back({{VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(1)},
                         {VERNISK_MULTI_STATE_CHECK_STATE, GINT_TO_POINTER(mark)}});
    }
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
  const Toggle toggles[] = {{"Check button, off", false, false, false},
                            {"Check button, on", false, true, false},
                            {"Check button, mixed", false, false, true},
                            {"Radio button, on", true, true, false}};
  for (const Toggle& t : toggles) {
    state_row(t.title, 22, [&](GtkStateType state) {
      GtkWidget* button = t.radio ? gtk_radio_button_new_with_label(nullptr, "Label")
                                  : gtk_check_button_new_with_label("Label");
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), t.active);
      gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(button), t.inconsistent);
      stage_.force_state(button, state);
      return button;
    });
  }

  grid_heading("Entries");
  state_row("Entry", 30, [&](GtkStateType state) {
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(entry), "Text");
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
    GtkWidget* cell = paint_cell_multi(
        {{PaintKind::Box, "spinbutton", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 0, 0, 19, 26},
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

  grid_heading("Scrollbars");
  state_row("Horizontal", 20, [&](GtkStateType state) {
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
    if (state == GTK_STATE_ACTIVE) vscrollbar_ = bar;
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), forced_scrollbar(GTK_ORIENTATION_VERTICAL, state, true, 92), FALSE, FALSE, 0);
    return box;
  });

  grid_heading("Menu and rows");
  state_row("Menu item (menuitem box)", 26, [&](GtkStateType state) {
    return paint_cell_multi({{PaintKind::Box, "menuitem", state, GTK_SHADOW_OUT, GTK_ARROW_NONE, 2, 2, 104, 20}},
                            108, 24);
  });
  state_row("Entry background (entry_bg)", 26, [&](GtkStateType state) {
    return paint_cell_multi(
        {{PaintKind::FlatBox, "entry_bg", state, GTK_SHADOW_NONE, GTK_ARROW_NONE, 2, 2, 104, 20}}, 108, 24);
  });
}

// ---------------------------------------------------------------------------

void Sheet::build_free_sections(GtkWidget* box) {
  // Labels.
  GtkWidget* labels = gtk_hbox_new(FALSE, 8);
  GtkWidget* long_grey = marked_button("A label far too long for this pill", VERNISK_ROUND_GREY_BUTTON);
  GtkWidget* long_blue = marked_button("Another label too long to fit", VERNISK_ROUND_BLUE_BUTTON);
  for (GtkWidget* pill : {long_grey, long_blue}) {
    gtk_widget_set_size_request(pill, 90, 26);
    text_widget(pill);
    gtk_box_pack_start(GTK_BOX(labels), fixed(pill, 94, 30), FALSE, FALSE, 0);
  }
  const char* keys[] = {nullptr, VERNISK_ROUND_GREY_BUTTON, VERNISK_ROUND_BLUE_BUTTON, VERNISK_TSR_GREEN_BUTTON,
                        VERNISK_TSR_GREY_BUTTON, VERNISK_TSR_ORANGE_BUTTON};
  for (const char* key : keys) {
    GtkWidget* button = marked_button("Save & <close>", key);
    gtk_widget_set_size_request(button, 122, 28);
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
  g_object_set_data(G_OBJECT(ring_two), VERNISK_NO_FOCUS_CHECK_RADIO, GINT_TO_POINTER(2));
  for (GtkWidget* w : {plain, plain_radio, no_ring, no_ring_radio, ring_two}) {
    stage_.show_focus(w);
    gtk_box_pack_start(GTK_BOX(focus), fixed(w, 180, 24), FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Focus on check and radio buttons"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), focus, FALSE, FALSE, 0);

  // Tree and list views: each focused one in a window of its own.
  GtkWidget* trees = gtk_table_new(2, 5, FALSE);
  gtk_table_set_col_spacings(GTK_TABLE(trees), 8);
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
    GtkWidget* view =
        sample_tree_view(v.tree ? sample_tree_store() : sample_list_store(), v.tree ? "0:1" : "1", -1, -1, v.columns);
    if (v.key != nullptr) g_object_set_data(G_OBJECT(view), v.key, GINT_TO_POINTER(1));
    gtk_widget_set_sensitive(view, v.sensitive);
    GtkWidget* shown = view;
    if (v.focused) {
      shown = satellite(view, view);
      if (v.tree && v.columns > 1) {
        tree_ = shown;
        tree_view_ = view;
      } else if (v.tree) {
        one_column_ = shown;
        one_column_view_ = view;
      }
    }
    const int row = (column / 4) * 2;
    gtk_table_attach(GTK_TABLE(trees), fixed(caption(v.title), 236, 22), column % 4, column % 4 + 1, row, row + 1,
                     GTK_FILL, GTK_FILL, 0, 0);
    GtkWidget* cell = fixed(shown, 236, v.tree ? 262 : 124);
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
  const FrameCase frame_cases[] = {{"Labelled", 0.0f}, {"Centred", 0.5f}, {"", 0.0f}, {nullptr, 0.0f}};
  for (const FrameCase& f : frame_cases) {
    GtkWidget* frame = gtk_frame_new(f.label);
    gtk_frame_set_label_align(GTK_FRAME(frame), f.xalign, 0.5f);
    gtk_container_add(GTK_CONTAINER(frame), caption(f.label == nullptr ? "no label" : f.label[0] ? "frame" : "empty"));
    gtk_widget_set_size_request(frame, 110, 70);
    if (f.label != nullptr && f.xalign == 0.0f && f.label[0]) frame_ = frame;
    gtk_box_pack_start(GTK_BOX(frames), fixed(frame, 114, 74), FALSE, FALSE, 0);
  }
  for (int marked = 1; marked >= 0; --marked) {
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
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
  gtk_paned_pack1(GTK_PANED(paned), left, TRUE, FALSE);
  gtk_paned_pack2(GTK_PANED(paned), right, TRUE, FALSE);
  gtk_box_pack_start(GTK_BOX(stock), paned, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(misc), fixed(stock, 160, 110), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), heading("Menu bar, menu, tooltip; scale, progress, separator, pane (stock)"),
                     FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), misc, FALSE, FALSE, 0);
}

// ---------------------------------------------------------------------------

void Sheet::build_zoom_strip(GtkWidget* box) {
  struct Crop {
    GtkWidget* source;
    GdkRectangle rect;
    const char* title;
    std::function<void(GdkRectangle&)> locate;
  };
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
      {one_column_, {0, 0, 22, 24}, "one column, end", [this](GdkRectangle& r) { locate_row(one_column_view_, r, true); }},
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
    const int width = std::max(crop.rect.width * kZoom, 110);
    if (row == nullptr || used + width > 1100) {
      row = gtk_hbox_new(FALSE, 10);
      gtk_box_pack_start(GTK_BOX(rows), row, FALSE, FALSE, 0);
      used = 0;
    }
    GtkWidget* item = gtk_vbox_new(FALSE, 2);
    GtkWidget* label = caption(crop.title);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    gtk_widget_set_size_request(label, width, 20);
    gtk_box_pack_start(GTK_BOX(item), label, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(item), fixed(zooms_.back().placeholder, width, kZoom * 32), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(row), item, FALSE, FALSE, 0);
    used += width + 10;
  }
  gtk_box_pack_start(GTK_BOX(box), heading("Corners and outlines at 4x"), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), rows, FALSE, FALSE, 0);
}

// ---------------------------------------------------------------------------

// The widget's top-left corner in the toplevel's coordinates.
bool origin_in(GtkWidget* widget, GtkWidget* toplevel, int* x, int* y) {
  return gtk_widget_translate_coordinates(widget, toplevel, 0, 0, x, y);
}

GdkPixbuf* Sheet::render() {
  gtk_widget_show_all(window_);
  if (!engine_loaded(window_)) return nullptr;
  stage_.apply();
  settle(8);
  GdkPixbuf* sheet = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(window_));
  if (sheet == nullptr) return nullptr;
  for (Satellite& s : satellites_) {
    GdkPixbuf* pixels = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(s.window));
    int x = 0, y = 0;
    if (pixels != nullptr && origin_in(s.placeholder, window_, &x, &y)) {
      const int w = std::min(gdk_pixbuf_get_width(pixels), s.placeholder->allocation.width);
      const int h = std::min(gdk_pixbuf_get_height(pixels), s.placeholder->allocation.height);
      gdk_pixbuf_copy_area(pixels, 0, 0, w, h, sheet, x, y);
    }
    if (pixels != nullptr) g_object_unref(pixels);
  }
  // The 4x crops come from the finished 1x sheet, satellites included.
  std::vector<GdkRectangle> text = text_regions();
  zoom_text_.clear();
  for (Zoom& z : zooms_) {
    int sx = 0, sy = 0, dx = 0, dy = 0;
    if (!origin_in(z.source, window_, &sx, &sy) || !origin_in(z.placeholder, window_, &dx, &dy)) continue;
    GdkRectangle crop = z.rect;
    if (crop.x < 0) crop.x += z.source->allocation.width;
    if (crop.y < 0) crop.y += z.source->allocation.height;
    if (z.locate) z.locate(crop);
    GdkRectangle src = {sx + crop.x, sy + crop.y, crop.width, crop.height};
    gdk_pixbuf_scale(sheet, sheet, dx, dy, src.width * kZoom, src.height * kZoom, dx - src.x * double(kZoom),
                     dy - src.y * double(kZoom), kZoom, kZoom, GDK_INTERP_NEAREST);
    for (const GdkRectangle& t : text) {
      GdkRectangle hit;
      if (!gdk_rectangle_intersect(&t, &src, &hit)) continue;
      zoom_text_.push_back({dx + (hit.x - src.x) * kZoom, dy + (hit.y - src.y) * kZoom, hit.width * kZoom,
                            hit.height * kZoom});
    }
  }
  return sheet;
}

void Sheet::collect_text(GtkWidget* widget, GtkWidget* toplevel, int dx, int dy, std::vector<GdkRectangle>& out) {
  if (!gtk_widget_get_visible(widget)) return;
  int x = 0, y = 0;
  if (!origin_in(widget, toplevel, &x, &y)) return;
  x += dx;
  y += dy;
  const GtkAllocation& a = widget->allocation;
  if (GTK_IS_LABEL(widget) || GTK_IS_CELL_VIEW(widget) ||
      std::find(whole_text_.begin(), whole_text_.end(), widget) != whole_text_.end()) {
    out.push_back({x, y, a.width, a.height});
  }
  if (GTK_IS_ENTRY(widget)) {
    GdkWindow* text = gtk_entry_get_text_window(GTK_ENTRY(widget));
    if (text != nullptr) {
      gint tx = 0, ty = 0, tw = 0, th = 0;
      gdk_window_get_position(text, &tx, &ty);
      gdk_drawable_get_size(text, &tw, &th);
      out.push_back({x + tx, y + ty, tw, th});
    }
  }
  if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeView* view = GTK_TREE_VIEW(widget);
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    GList* columns = gtk_tree_view_get_columns(view);
    struct Walk {
      GtkTreeView* view;
      GList* columns;
      int x, y;
      std::vector<GdkRectangle>* out;
    } walk{view, columns, x, y, &out};
    gtk_tree_model_foreach(
        model,
        [](GtkTreeModel*, GtkTreePath* path, GtkTreeIter*, gpointer data) -> gboolean {
          Walk* w = static_cast<Walk*>(data);
          for (GList* c = w->columns; c != nullptr; c = c->next) {
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(w->view, path, GTK_TREE_VIEW_COLUMN(c->data), &cell);
            gint wx = 0, wy = 0;
            gtk_tree_view_convert_bin_window_to_widget_coords(w->view, cell.x, cell.y, &wx, &wy);
            w->out->push_back({w->x + wx, w->y + wy, cell.width, cell.height});
          }
          return FALSE;
        },
        &walk);
    g_list_free(columns);
  }
  if (GTK_IS_CONTAINER(widget)) {
    struct Child {
      Sheet* sheet;
      GtkWidget* toplevel;
      int dx, dy;
      std::vector<GdkRectangle>* out;
    } child{this, toplevel, dx, dy, &out};
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* w, gpointer data) {
          Child* c = static_cast<Child*>(data);
          c->sheet->collect_text(w, c->toplevel, c->dx, c->dy, *c->out);
        },
        &child);
  }
}

std::vector<GdkRectangle> Sheet::text_regions() {
  std::vector<GdkRectangle> out;
  collect_text(gtk_bin_get_child(GTK_BIN(window_)), window_, 0, 0, out);
  for (Satellite& s : satellites_) {
    int x = 0, y = 0;
    if (!origin_in(s.placeholder, window_, &x, &y)) continue;
    collect_text(gtk_bin_get_child(GTK_BIN(s.window)), s.window, x, y, out);
  }
  out.insert(out.end(), zoom_text_.begin(), zoom_text_.end());
  return out;
}

}  // namespace

bool render_sheet(const char* path, const char* regions_path) {
  Sheet sheet;
  GdkPixbuf* pixels = sheet.render();
  if (pixels == nullptr) {
    std::fprintf(stderr, "gallery: cannot render the sheet\n");
    return false;
  }
  bool ok = write_png(pixels, path);
  if (ok && regions_path != nullptr) {
    FILE* out = std::fopen(regions_path, "w");
    if (out == nullptr) {
      std::fprintf(stderr, "gallery: cannot write %s\n", regions_path);
      ok = false;
    } else {
      for (const GdkRectangle& r : sheet.text_regions()) std::fprintf(out, "%d %d %d %d\n", r.x, r.y, r.width, r.height);
      ok = std::fclose(out) == 0;
    }
  }
  g_object_unref(pixels);
  return ok;
}

}  // namespace gallery
