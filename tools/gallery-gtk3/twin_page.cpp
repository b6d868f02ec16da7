// SPDX-License-Identifier: LGPL-2.1-or-later
// The twin page: the parts both toolkits have, in their states, laid out the
// same way in GTK 3 (gallery-gtk3, themed by themes/Vernisk/gtk-3.0) and in
// GTK+ 2 (twin-page-gtk2, themed by the engine), so that the two can be put
// side by side.
//
//   gallery-gtk3                      a window to look at (GTK_THEME=Adwaita:
//                                     the same under GTK's default theme)
//   gallery-gtk3 --shot FILE.png [--points FILE.txt]
//                                     the page written to a PNG; with
//                                     --points, the places where each part's
//                                     body, border and mark are, one
//                                     "NAME X Y" (a pixel) or "NAME X Y W H"
//                                     (the ink of a label) a line
//
// This file is the page both programs build, with twin_page.h's shared
// parts; where the toolkits differ, a part is put in its state through each
// toolkit's own means (forced widget states in GTK+ 2, state flags in
// GTK 3), and parts no real widget can show in a state (scrollbars under the
// pointer, menus and tooltips in place) are painted through the toolkit's
// style: gtk_paint_* in GTK+ 2 (twin_gtk2.cpp), a style context of the
// part's CSS nodes in GTK 3 (twin_gtk3.cpp).
#include "twin_page.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vernisk/markers.h"

namespace twin {

void free_part(gpointer data, GClosure*) { delete static_cast<PaintedPart*>(data); }

namespace {

using namespace toolkit;

// ---- The page's states.
constexpr State kStates[] = {State::kNormal, State::kPrelight, State::kActive, State::kSelected, State::kInsensitive};
const char* state_name(State s) {
  switch (s) {
    case State::kNormal: return "NORMAL";
    case State::kPrelight: return "PRELIGHT";
    case State::kActive: return "ACTIVE";
    case State::kSelected: return "SELECTED";
    case State::kInsensitive: return "INSENSITIVE";
  }
  return "?";
}
// The same, as the page's column heads say it.
const char* state_words(State s) {
  switch (s) {
    case State::kNormal: return "Normal";
    case State::kPrelight: return "Under the pointer";
    case State::kActive: return "Pressed";
    case State::kSelected: return "In a selected row";
    case State::kInsensitive: return "Disabled";
  }
  return "?";
}

// ---- Where the page samples its parts.
struct Point {
  std::string name;
  GtkWidget* widget;
  int x, y, width, height;  // in the widget's allocation; width 0: one pixel
};
std::vector<Point> points;

void sample(GtkWidget* widget, const std::string& name, int x, int y) { points.push_back({name, widget, x, y, 0, 0}); }
void sample_ink(GtkWidget* widget, const std::string& name, int x, int y, int w, int h) {
  points.push_back({name, widget, x, y, w, h});
}

GtkAllocation allocation(GtkWidget* widget) {
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  return a;
}

// ---- The sample points of each sort of part, as data. A place along a
// side is a share of the part's length on that side (or, across, on the
// other) plus some pixels.
struct Along {
  int num, den, add;
  bool across;
  int in(int along, int other) const { return (across ? other : along) * num / den + add; }
};
constexpr Along at(int pixels) { return {0, 1, pixels, false}; }
constexpr Along share(int num, int den, int add = 0) { return {num, den, add, false}; }
constexpr Along across(int num, int den, int add = 0) { return {num, den, add, true}; }
constexpr Along kMiddle = share(1, 2), kLast = share(1, 1, -1);
struct Spot {
  const char* name;
  Along x, y;
};

// A button's body (upper and lower half, away from the label: a pill's
// rounded end is as wide as half its height), its border and halo.
constexpr Spot kButtonSpots[] = {{"body_upper", at(6), share(1, 4)}, {"body_lower", at(6), share(3, 4)},
                                 {"border_top", kMiddle, at(0)},     {"border_bottom", kMiddle, kLast},
                                 {"border_left", at(0), kMiddle},    {"halo", kMiddle, at(1)}};
constexpr Spot kPillSpots[] = {{"body_upper", across(1, 2, 2), share(1, 4)},
                               {"body_lower", across(1, 2, 2), share(3, 4)},
                               {"border_top", kMiddle, at(0)},
                               {"border_bottom", kMiddle, kLast},
                               {"halo", kMiddle, at(1)}};
constexpr Spot kComboSpots[] = {{"body", share(6, 10), kMiddle},
                                {"button", share(1, 1, -4), share(1, 4)},
                                {"border_top", kMiddle, at(0)},
                                {"border_left", at(0), kMiddle}};
constexpr Spot kSpinSpots[] = {{"body", share(1, 3), kMiddle},
                               {"panel", share(1, 1, -4), at(3)},
                               {"border_top", share(1, 3), at(0)},
                               {"border_left", at(0), kMiddle}};
constexpr Spot kEntrySpots[] = {{"body", share(3, 4), kMiddle},
                                {"border_top", share(3, 4), at(0)},
                                {"top_line", share(3, 4), at(1)},
                                {"border_left", at(0), kMiddle}};
// A tool button's body and top border, the progress bar's fill and trough,
// and the labelled frame's outline on its left side and its bottom.
constexpr Spot kToolButtonSpots[] = {
    {"body_upper", at(4), share(1, 4)}, {"body_lower", at(4), share(3, 4)}, {"border_top", kMiddle, at(0)}};
constexpr Spot kProgressSpots[] = {
    {"fill", share(1, 4), kMiddle}, {"trough", share(3, 4), kMiddle}, {"trough_border", share(3, 4), at(0)}};
constexpr Spot kFrameSpots[] = {{"border_left", at(0), kMiddle}, {"border_bottom", kMiddle, kLast}};

// The painted parts, at their sizes.
constexpr int kMenuWidth = 150, kMenuHeight = 94, kMenuRow = (kMenuHeight - 6) / 4;
constexpr int kTooltipWidth = 150, kTooltipHeight = 28;
constexpr Spot kIndicatorSpots[] = {{"mark", at(kIndicator / 2), at(kIndicator / 2)},
                                    {"inner", at(3), at(3)},
                                    {"body", at(1), at(1)},
                                    {"border", at(0), at(kIndicator / 2)}};
constexpr BarLayout kBar = bar_layout(kBarLength);
constexpr int kBarMiddle = kBarThickness / 2, kSliderX = kBar.slider_start + 3;
constexpr Spot kThinScrollbarSpots[] = {{"trough", at(kBar.free_start + 2), at(kBarMiddle)},
                                        {"slider_upper", at(kSliderX), at(kTroughBorder + 3)},
                                        {"slider_lower", at(kSliderX), at(kBarThickness - 4)},
                                        {"slider_border", at(kSliderX), at(kTroughBorder)}};
constexpr Spot kScrollbarSpots[] = {{"trough", at(kBar.free_start + 2), at(kBarMiddle)},
                                    {"slider_upper", at(kSliderX), at(kTroughBorder + 3)},
                                    {"slider_lower", at(kSliderX), at(kBarThickness - 4)},
                                    {"slider_border", at(kSliderX), at(kTroughBorder)},
                                    {"grip", at(kBar.slider_start + kBar.slider_length / 2), at(kBarMiddle)},
                                    {"arrow", at(kTroughBorder + kStepper / 2), at(kBarMiddle)},
                                    {"stepper_body", at(kTroughBorder + 2), at(kTroughBorder + 3)},
                                    {"stepper_border", at(kTroughBorder + kStepper / 2), at(kTroughBorder)}};
constexpr Spot kMenuSpots[] = {{"strip", at(10), at(6)},
                               {"separator", at(27), at(6)},
                               {"body", at(140), at(6)},
                               {"border", at(80), at(0)},
                               {"item_border", at(100), at(3 + kMenuRow + 2)},
                               {"item_body", at(100), at(3 + kMenuRow + kMenuRow / 2)}};
constexpr Spot kTooltipSpots[] = {{"top", at(100), at(4)}, {"bottom", at(100), at(24)}, {"border", at(100), at(0)}};

// The spots of a part, named NAME.SPOT.
template <size_t N>
void sample_spots(GtkWidget* widget, const std::string& name, const Spot (&spots)[N]) {
  const GtkAllocation a = allocation(widget);
  for (const Spot& spot : spots)
    sample(widget, name + "." + spot.name, spot.x.in(a.width, a.height), spot.y.in(a.height, a.width));
}

// Window coordinates of a widget's allocation origin (both toolkits
// translate from the allocation, windowless widgets included).
void origin_in_window(GtkWidget* widget, GtkWidget* window, int* x, int* y) {
  gtk_widget_translate_coordinates(widget, window, 0, 0, x, y);
}

// The name a real widget's sample points are given.
void name_part(GtkWidget* widget, const char* part, State state) {
  g_object_set_data_full(G_OBJECT(widget), "twin-name", g_strdup_printf("%s.%s", part, state_name(state)), g_free);
}

// ---- Forced states.
struct Forced {
  GtkWidget* widget;
  State state;
};
std::vector<Forced> forced;

void force(GtkWidget* widget, State state) {
  if (state != State::kNormal) forced.push_back({widget, state});
}

void apply_states() {
  for (const Forced& f : forced) {
    if (f.state == State::kInsensitive) {
      gtk_widget_set_sensitive(f.widget, FALSE);
      continue;
    }
    set_state(f.widget, f.state);
  }
}

// A part painted through the style, in an area of its own size.
GtkWidget* painted(const PaintedPart& part, int width, int height, GtkWidget* child = nullptr) {
  GtkWidget* area = painted_area(part, child);
  gtk_widget_set_size_request(area, width, height);
  return area;
}

// ---- The page.
GtkWidget* page;  // a GtkFixed
constexpr int kLeft = 130, kColumn = 116, kTop = 34;

void put(GtkWidget* widget, int x, int y) { gtk_fixed_put(GTK_FIXED(page), widget, x, y); }

void caption(const char* text, int x, int y) {
  GtkWidget* label = gtk_label_new(text);
  put(label, x, y);
}

struct Look {
  const char* name;   // of its sample points
  const char* words;  // of its row on the page
  const char* marker;
  const char* style_class;
};
const Look kLooks[] = {
    {"push", "Push button", nullptr, nullptr},
    {"round_grey", "Grey pill", VERNISK_ROUND_GREY_BUTTON, VERNISK_CLASS_ROUND_GREY_BUTTON},
    {"round_blue", "Blue pill", VERNISK_ROUND_BLUE_BUTTON, VERNISK_CLASS_ROUND_BLUE_BUTTON},
    {"tsr_green", "Green button", VERNISK_TSR_GREEN_BUTTON, VERNISK_CLASS_TSR_GREEN_BUTTON},
    {"tsr_grey", "Grey button", VERNISK_TSR_GREY_BUTTON, VERNISK_CLASS_TSR_GREY_BUTTON},
    {"tsr_orange", "Orange button", VERNISK_TSR_ORANGE_BUTTON, VERNISK_CLASS_TSR_ORANGE_BUTTON},
};

// A button's spots and its label's ink.
void sample_button(GtkWidget* button, const std::string& name, bool rounded) {
  if (rounded)
    sample_spots(button, name, kPillSpots);
  else
    sample_spots(button, name, kButtonSpots);
  const GtkAllocation a = allocation(button);
  sample_ink(button, name + ".label", a.width / 2 - 20, 5, 40, a.height - 10);
}

int build_buttons(int y) {
  for (int s = 0; s < 5; ++s) caption(state_words(kStates[s]), kLeft + s * kColumn, y);
  y += 22;
  for (const Look& look : kLooks) {
    caption(look.words, 8, y + 5);
    for (int s = 0; s < 5; ++s) {
      GtkWidget* button = gtk_button_new_with_label("Button");
      if (look.marker != nullptr) mark(button, look.marker, look.style_class);
      gtk_widget_set_size_request(button, 104, 28);
      put(button, kLeft + s * kColumn, y);
      force(button, kStates[s]);
      name_part(button, look.name, kStates[s]);
    }
    y += 36;
  }
  caption("Toggle, on", 8, y + 5);
  for (int s = 0; s < 5; ++s) {
    GtkWidget* toggle = gtk_toggle_button_new_with_label("Toggle");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(toggle), TRUE);
    gtk_widget_set_size_request(toggle, 104, 28);
    put(toggle, kLeft + s * kColumn, y);
    force(toggle, kStates[s]);
    name_part(toggle, "toggle_on", kStates[s]);
  }
  return y + 40;
}

struct PaintedAt {
  GtkWidget* widget;
  std::string name;
  PaintedPart part;
};
std::vector<PaintedAt> painted_parts;

// A part painted through the style, put on the page and remembered for its
// sample points.
GtkWidget* put_painted(const std::string& name, const PaintedPart& part, int width, int height, int x, int y,
                       GtkWidget* child = nullptr) {
  GtkWidget* area = painted(part, width, height, child);
  put(area, x, y);
  painted_parts.push_back({area, name, part});
  return area;
}

// A row of indicators, each state's group in its column.
void put_indicators(const char* const* names, const Painted* kinds, const bool* on, int count, const State* states,
                    int state_count, int column_width, int y) {
  for (int s = 0; s < state_count; ++s) {
    int x = kLeft + s * column_width;
    for (int i = 0; i < count; ++i) {
      // A page dot looks the same insensitive as normal.
      if (kinds[i] == Painted::kPage && states[s] == State::kInsensitive) continue;
      put_painted(std::string(names[i]) + "." + state_name(states[s]), {kinds[i], states[s], on[i]}, kIndicator,
                  kIndicator, x, y + 2);
      x += 22;
    }
  }
}

int build_indicators(int y) {
  const char* names[] = {"check_off", "check_on", "radio_off", "radio_on"};
  const Painted kinds[] = {Painted::kCheck, Painted::kCheck, Painted::kRadio, Painted::kRadio};
  const bool on[] = {false, true, false, true};
  caption("Check, radio", 8, y);
  put_indicators(names, kinds, on, 4, kStates, 5, kColumn, y);
  y += 24;
  // The host's marks and page dots, in the states that have colours of their
  // own.
  const char* marked_names[] = {"mark_none", "mark_square", "mark_tick", "page_off", "page_on"};
  const Painted marked_kinds[] = {Painted::kCheckNone, Painted::kCheckSquare, Painted::kCheckTick, Painted::kPage,
                                  Painted::kPage};
  const bool marked_on[] = {true, false, false, false, true};
  const State marked_states[] = {State::kNormal, State::kPrelight, State::kInsensitive};
  caption("Marks, page dots", 8, y);
  put_indicators(marked_names, marked_kinds, marked_on, 5, marked_states, 3, kColumn * 5 / 3, y);
  y += 24;
  // Real check and radio buttons, to look at.
  caption("Real ones", 8, y);
  int x = kLeft;
  for (int i = 0; i < 4; ++i) {
    GtkWidget* button =
        i < 2 ? gtk_check_button_new_with_label("Check") : gtk_radio_button_new_with_label(nullptr, "Radio");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), i % 2 == 1);
    put(button, x, y);
    x += 90;
  }
  return y + 34;
}

int build_entries(int y) {
  const State states[] = {State::kNormal, State::kInsensitive};
  const char* kinds[] = {"entry", "spin", "combo"};
  const char* words[] = {"Entry", "Spin button", "Combo box"};
  for (int k = 0; k < 3; ++k) {
    caption(words[k], 8, y + 4);
    for (int s = 0; s < 2; ++s) {
      GtkWidget* widget;
      if (k == 0) {
        widget = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(widget), "Text");
      } else if (k == 1) {
        widget = gtk_spin_button_new_with_range(0, 100, 1);
      } else {
        widget = text_combo_box("Choice");
        gtk_combo_box_set_active(GTK_COMBO_BOX(widget), 0);
      }
      // GTK 3 entries are at least 150 pixels wide unless told a width.
      if (k < 2) gtk_entry_set_width_chars(GTK_ENTRY(widget), 4);
      gtk_widget_set_size_request(widget, k == 1 ? 140 : 104, -1);
      put(widget, kLeft + s * 4 * kColumn / 2, y);
      force(widget, states[s]);
      name_part(widget, kinds[k], states[s]);
    }
    y += 34;
  }
  return y + 6;
}

int build_scrollbars(int y) {
  const Painted kinds[] = {Painted::kScrollbar, Painted::kThinScrollbar};
  const char* names[] = {"scrollbar", "thin_scrollbar"};
  const char* words[] = {"Scrollbar", "Thin scrollbar"};
  for (int k = 0; k < 2; ++k) {
    caption(words[k], 8, y);
    for (int s = 0; s < 5; ++s)
      put_painted(std::string(names[k]) + "." + state_name(kStates[s]), {kinds[k], kStates[s], false}, kBarLength,
                  kBarThickness, kLeft + s * kColumn, y + 2);
    y += 28;
  }
  return y + 6;
}

int build_menus_tooltip_frame(int y, GtkWidget** frame_out) {
  caption("Menu, tooltip", 8, y);
  GtkWidget* items = gtk_fixed_new();
  const char* texts[] = {"Open", "Save as", "Print", "Quit"};
  for (int i = 0; i < 4; ++i) gtk_fixed_put(GTK_FIXED(items), gtk_label_new(texts[i]), 34, 3 + i * 22 + 3);
  put_painted("menu", {Painted::kMenu, State::kNormal, false}, kMenuWidth, kMenuHeight, kLeft, y, items);

  GtkWidget* tip_label = gtk_fixed_new();
  gtk_fixed_put(GTK_FIXED(tip_label), gtk_label_new("A tooltip"), 5, 5);
  put_painted("tooltip", {Painted::kTooltip, State::kNormal, false}, kTooltipWidth, kTooltipHeight, kLeft + 180, y,
              tip_label);

  GtkWidget* frame = gtk_frame_new("Labelled frame");
  GtkWidget* inside = gtk_label_new("Frame content");
  gtk_container_add(GTK_CONTAINER(frame), inside);
  gtk_widget_set_size_request(frame, 150, 80);
  put(frame, kLeft + 360, y);
  *frame_out = frame;

  GtkWidget* notebook = gtk_notebook_new();
  const char* pages[] = {"First", "Second", "Third"};
  for (const char* p : pages) gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new(p), gtk_label_new(p));
  gtk_widget_set_size_request(notebook, 170, 80);
  put(notebook, kLeft + 530, y);
  return y + 104;
}

// A toolbar with a toggle tool button that is on and a tool button under
// the pointer, a progress bar half full and a scale.
GtkWidget* tool_toggle;
GtkWidget* tool_lit;
GtkWidget* progress;
GtkWidget* scale;

int build_bars(int y) {
  caption("Toolbar, bars", 8, y + 6);
  GtkWidget* toolbar = gtk_toolbar_new();
  gtk_toolbar_set_style(GTK_TOOLBAR(toolbar), GTK_TOOLBAR_TEXT);
  gtk_toolbar_set_show_arrow(GTK_TOOLBAR(toolbar), FALSE);
  GtkToolItem* bold = gtk_toggle_tool_button_new();
  gtk_tool_button_set_label(GTK_TOOL_BUTTON(bold), "Bold");
  gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(bold), TRUE);
  GtkToolItem* open = gtk_tool_button_new(nullptr, "Open");
  gtk_toolbar_insert(GTK_TOOLBAR(toolbar), bold, -1);
  gtk_toolbar_insert(GTK_TOOLBAR(toolbar), open, -1);
  gtk_widget_set_size_request(toolbar, 2 * kColumn, -1);
  put(toolbar, kLeft, y);
  tool_toggle = gtk_bin_get_child(GTK_BIN(bold));
  tool_lit = gtk_bin_get_child(GTK_BIN(open));
  force(tool_lit, State::kPrelight);

  progress = gtk_progress_bar_new();
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress), 0.5);
  gtk_widget_set_size_request(progress, 160, 20);
  put(progress, kLeft + 3 * kColumn - 20, y + 4);
  scale = horizontal_scale();
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_range_set_value(GTK_RANGE(scale), 40);
  gtk_widget_set_size_request(scale, 160, -1);
  put(scale, kLeft + 4 * kColumn + 40 + 20, y + 2);
  return y + 40;
}

void sample_bars() {
  sample_spots(tool_toggle, "tool_toggle_on", kToolButtonSpots);
  sample_spots(tool_lit, "tool_button.PRELIGHT", kToolButtonSpots);
  sample_spots(progress, "progress", kProgressSpots);
  const GtkAllocation r = allocation(scale);
  int start = 0, end = 0;
  gtk_range_get_slider_range(GTK_RANGE(scale), &start, &end);
  // The trough's body at its far end, and the slider's body beside its grip.
  int trough_y = r.height / 2;
  sample(scale, "scale.trough", r.width - 6, trough_y);
  sample(scale, "scale.slider", start + 4, trough_y - 2);
}

GtkTreeModel* tree_store() {
  GtkTreeStore* store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  const char* parents[] = {"Documents", "Pictures"};
  const char* children[][2] = {{"report.odt", "notes.txt"}, {"beach.png", "cat.jpg"}};
  for (int p = 0; p < 2; ++p) {
    GtkTreeIter parent;
    gtk_tree_store_append(store, &parent, nullptr);
    gtk_tree_store_set(store, &parent, 0, parents[p], 1, "Folder", -1);
    for (int c = 0; c < 2; ++c) {
      GtkTreeIter child;
      gtk_tree_store_append(store, &child, &parent);
      gtk_tree_store_set(store, &child, 0, children[p][c], 1, "File", -1);
    }
  }
  return GTK_TREE_MODEL(store);
}

GtkWidget* focused_view;
GtkWidget* views[3];

int build_trees(int y) {
  const char* titles[] = {"Tree, focused", "Tree, unfocused", "Cell lines"};
  for (int v = 0; v < 3; ++v) {
    caption(titles[v], kLeft + v * 200, y);
    GtkTreeModel* model = tree_store();
    GtkWidget* view = gtk_tree_view_new_with_model(model);
    g_object_unref(model);
    const char* columns[] = {"Name", "Kind"};
    for (int c = 0; c < 2; ++c) {
      GtkTreeViewColumn* column =
          gtk_tree_view_column_new_with_attributes(columns[c], gtk_cell_renderer_text_new(), "text", c, NULL);
      gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    }
    gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
    GtkTreePath* path = gtk_tree_path_new_from_string("0:1");
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
    gtk_tree_path_free(path);
    if (v == 2) mark(view, VERNISK_LIST_VIEW_CELL_LINE, VERNISK_CLASS_CELL_LINES);
    gtk_widget_set_size_request(view, 180, -1);
    put(view, kLeft + v * 200, y + 20);
    views[v] = view;
    if (v == 0) focused_view = view;
  }
  return y + 160;
}

// The sample points of the real widgets and the painted parts, once they
// are laid out.
void sample_all(GtkWidget* frame) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(page));
  for (GList* l = children; l != nullptr; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    const char* name = static_cast<const char*>(g_object_get_data(G_OBJECT(w), "twin-name"));
    if (name == nullptr) continue;
    const std::string n(name);
    if (GTK_IS_BUTTON(w))
      sample_button(w, n, n.rfind("round_", 0) == 0);
    else if (GTK_IS_COMBO_BOX(w))
      sample_spots(w, n, kComboSpots);
    else if (GTK_IS_SPIN_BUTTON(w))
      sample_spots(w, n, kSpinSpots);
    else
      sample_spots(w, n, kEntrySpots);
  }
  g_list_free(children);

  for (const PaintedAt& p : painted_parts) {
    switch (p.part.kind) {
      case Painted::kScrollbar: sample_spots(p.widget, p.name, kScrollbarSpots); break;
      case Painted::kThinScrollbar: sample_spots(p.widget, p.name, kThinScrollbarSpots); break;
      case Painted::kMenu: sample_spots(p.widget, p.name, kMenuSpots); break;
      case Painted::kTooltip: sample_spots(p.widget, p.name, kTooltipSpots); break;
      default: sample_spots(p.widget, p.name, kIndicatorSpots); break;
    }
  }

  sample_bars();

  sample_spots(frame, "frame", kFrameSpots);

  // The selected row (0:1, the second row) of each tree view.
  const char* view_names[] = {"row_focused", "row_unfocused", "row_cell_lines"};
  for (int v = 0; v < 3; ++v) {
    GdkRectangle cell;
    GtkTreePath* path = gtk_tree_path_new_from_string("0:1");
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(views[v]), path,
                                      gtk_tree_view_get_column(GTK_TREE_VIEW(views[v]), 1), &cell);
    gtk_tree_path_free(path);
    int wx = 0, wy = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(views[v]), cell.x, cell.y, &wx, &wy);
    const std::string n = view_names[v];
    sample(views[v], n + ".body_upper", wx + cell.width - 6, wy + cell.height / 4);
    sample(views[v], n + ".body_lower", wx + cell.width - 6, wy + cell.height * 3 / 4);
    sample(views[v], n + ".border_top", wx + cell.width - 6, wy);
    sample(views[v], n + ".border_bottom", wx + cell.width - 6, wy + cell.height - 1);
    // The row's first pixel, where the engine rounds the highlight's end.
    GdkRectangle first;
    path = gtk_tree_path_new_from_string("0:1");
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(views[v]), path,
                                      gtk_tree_view_get_column(GTK_TREE_VIEW(views[v]), 0), &first);
    gtk_tree_path_free(path);
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(views[v]), first.x, first.y, &wx, &wy);
    sample(views[v], n + ".end", wx, wy);
  }
}

void flush() { gdk_display_flush(gdk_display_get_default()); }

void settle(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    flush();
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    process_updates();
    flush();
    g_usleep(20000);
  }
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

bool write_points(GtkWidget* window, const char* path) {
  FILE* out = std::fopen(path, "w");
  if (out == nullptr) {
    std::fprintf(stderr, "twin page: cannot write %s\n", path);
    return false;
  }
  for (const Point& p : points) {
    int x = 0, y = 0;
    origin_in_window(p.widget, window, &x, &y);
    if (p.width == 0)
      std::fprintf(out, "%s %d %d\n", p.name.c_str(), x + p.x, y + p.y);
    else
      std::fprintf(out, "%s %d %d %d %d\n", p.name.c_str(), x + p.x, y + p.y, p.width, p.height);
  }
  std::fclose(out);
  return true;
}

// From the root window, so that the child windows are in the shot as the
// screen shows them.
bool write_shot(GtkWidget* window, const char* path) {
  const GtkAllocation a = allocation(window);
  int ox = 0, oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(window), &ox, &oy);
  GdkPixbuf* pixbuf = screen_pixels(ox, oy, a.width, a.height);
  if (pixbuf == nullptr) {
    std::fprintf(stderr, "twin page: cannot read the window's pixels\n");
    return false;
  }
  GError* error = nullptr;
  const bool ok = gdk_pixbuf_save(pixbuf, path, "png", &error, NULL);
  if (!ok) {
    std::fprintf(stderr, "twin page: cannot write %s: %s\n", path, error->message);
    g_error_free(error);
  }
  g_object_unref(pixbuf);
  return ok;
}

// The same font settings in both toolkits, whatever the desktop says.
void fix_settings() {
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "Liberation Sans 10", "gtk-xft-dpi", 96 * 1024,
               "gtk-xft-antialias", 1, "gtk-xft-hinting", 1, "gtk-xft-hintstyle", "hintslight", "gtk-xft-rgba", "none",
               "gtk-cursor-blink", FALSE, "gtk-enable-animations", FALSE, NULL);
}

}  // namespace
}  // namespace twin

int main(int argc, char** argv) {
  using namespace twin;
  // The theme of the source tree, unless the caller chose one.
  toolkit::choose_theme();
  gtk_init(&argc, &argv);
  if (const int status = toolkit::own_option(argc, argv); status >= 0) return status;
  const char* shot = nullptr;
  const char* points_path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc)
      shot = argv[++i];
    else if (std::strcmp(argv[i], "--points") == 0 && i + 1 < argc)
      points_path = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--shot FILE.png [--points FILE.txt]]%s\n", argv[0], toolkit::kUsage);
      return 2;
    }
  }
  fix_settings();

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), toolkit::kTitle);
  page = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), page);
  int y = 8;
  y = build_buttons(y);
  y = build_indicators(y);
  y = build_entries(y);
  y = build_scrollbars(y);
  GtkWidget* frame = nullptr;
  y = build_menus_tooltip_frame(y, &frame);
  y = build_bars(y);
  y = build_trees(y);
  gtk_widget_set_size_request(page, kLeft + 5 * kColumn + 120, y);
  if (shot == nullptr) g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  if (!toolkit::wears_theme(page)) return 1;
  // For the shot, the pointer rests on the page's empty top-left corner,
  // where it lights up nothing: on a display without a window manager the
  // keyboard focus follows the pointer, and GTK 3 shows a focused tree
  // view's selection only while its window has the focus. It goes back
  // where it was afterwards, for whatever runs next on the display.
  int pointer_x = 0, pointer_y = 0;
  if (shot != nullptr) {
    pointer_position(&pointer_x, &pointer_y);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(window), &x, &y);
    warp_pointer(x + 2, y + 2);
  }
  settle(4);
  gtk_widget_grab_focus(focused_view);
  apply_states();
  settle(8);

  if (shot == nullptr) {
    gtk_main();
    return 0;
  }
  sample_all(frame);
  bool ok = write_shot(window, shot);
  if (ok && points_path != nullptr) ok = write_points(window, points_path);
  gtk_widget_destroy(window);
  warp_pointer(pointer_x, pointer_y);
  flush();
  return ok ? 0 : 1;
}
