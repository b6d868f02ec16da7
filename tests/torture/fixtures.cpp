// SPDX-License-Identifier: LGPL-2.1-or-later
// The sweep's arguments: real widgets of every kind the engine tells apart,
// realized inside a shown window and unrealized on their own, the children
// GTK itself gives those widgets (the combo box's button, a tree view's
// column header, a scrolled window's viewport, a button's label), foreign
// kinds the engine knows nothing of, the marker settings and the details.
#include <string>

#include "sweep.h"
#include "vernisk/markers.h"

namespace torture {
namespace {

// Callback for gtk_container_forall, where out is the address of the caller's GtkWidget*. It is
// written on a match only, so a container without a toggle button leaves the caller's value alone,
// and a later match would replace an earlier one.
void find_toggle(GtkWidget* child, gpointer out) {
  if (GTK_IS_TOGGLE_BUTTON(child)) *static_cast<GtkWidget**>(out) = child;
}

// The toggle button a combo box keeps as its internal child.
GtkWidget* combo_button(GtkWidget* combo) {
  GtkWidget* found = nullptr;
  // gtk_container_forall also visits internal children, which gtk_container_foreach leaves out;
  // with the latter the button would not be found and NULL would come back.
  gtk_container_forall(GTK_CONTAINER(combo), find_toggle, &found);
  return found;
}

// A new combo box has no active row. Choosing row 0 gives it the text "first" to show in its cell.
GtkWidget* text_combo() {
  GtkWidget* combo = gtk_combo_box_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "first");
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "second");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  return combo;
}

// Unlike text_combo(), this combo has a GtkEntry as its bin child, which is why callers can reach
// the entry with child_of(). Making row 0 active copies "first" into that entry.
GtkWidget* entry_combo() {
  GtkWidget* combo = gtk_combo_box_entry_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "first");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  return combo;
}

// A tree store of a parent row and two children, as tree_view(true) has it.
GtkTreeStore* small_tree_store() {
  // The caller gets the store with the reference of its creation and must hand it on or drop it;
  // view_over() and over() both do so.
  GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
  GtkTreeIter parent, child;
  gtk_tree_store_append(store, &parent, nullptr);
  gtk_tree_store_set(store, &parent, 0, "parent", -1);
  // The parent's iterator stays usable while children are added, because a tree store's iterators
  // persist for as long as their row exists. Both children therefore go under the same row.
  for (const char* text : {"child one", "child two"}) {
    gtk_tree_store_append(store, &child, &parent);
    gtk_tree_store_set(store, &child, 0, text, -1);
  }
  return store;
}

// A tree view of one text column over model (taking it).
GtkWidget* view_over(GtkTreeModel* model) {
  GtkWidget* view = gtk_tree_view_new_with_model(model);
  // The view holds its own reference by now. Dropping the creator's leaves the view as sole owner,
  // so the model goes away with it. A caller that still needs the model must take a reference
  // first.
  g_object_unref(model);
  // Position -1 appends the column. The pair "text", 0 binds the renderer's text property to model
  // column 0, so a model passed here needs a string in that column; the NULL ends the attribute
  // list.
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Name", gtk_cell_renderer_text_new(), "text", 0,
                                              nullptr);
  return view;
}

// A tree view over a tree store with a parent row and two child rows
// (expanded when realized), or over a list store with three rows.
GtkWidget* tree_view(bool tree) {
  GtkTreeModel* model;
  if (tree) {
    model = GTK_TREE_MODEL(small_tree_store());
  } else {
    GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
    GtkTreeIter iter;
    for (const char* text : {"one", "two", "three"}) {
      gtk_list_store_append(store, &iter);
      gtk_list_store_set(store, &iter, 0, text, -1);
    }
    model = GTK_TREE_MODEL(store);
  }
  // Both branches leave exactly one reference in model, and view_over() uses it up, so model must
  // not be unreferenced here.
  GtkWidget* view = view_over(model);
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), TRUE);
  return view;
}

// The filter or sort over a child model, which it then holds alone.
GtkTreeModel* over(GtkTreeModel* (*make)(GtkTreeModel*), GtkTreeModel* child) {
  // make takes a reference of its own on child, so the one passed in can be dropped. Calls may be
  // nested for that reason: the inner over() returns an owned model, which the outer one takes in
  // turn, giving a chain that is freed from the outside in.
  GtkTreeModel* model = make(child);
  g_object_unref(child);
  return model;
}
// Gives gtk_tree_model_filter_new the one-argument shape over() expects. The NULL root makes the
// filter start at the top of the child model instead of at some row below it.
GtkTreeModel* filter_of(GtkTreeModel* child) { return gtk_tree_model_filter_new(child, nullptr); }

// Models a tree view may sit on besides a plain store, none of which the
// engine may take for what it is not.
std::vector<std::pair<std::string, GtkTreeModel*>> other_models() {
  // Each model comes with one reference that the receiver has to take. build_realized() passes
  // them to view_over() once each; using an entry for a second view would drop a reference that no
  // longer belongs to the list.
  return {
      {"empty list store", GTK_TREE_MODEL(gtk_list_store_new(1, G_TYPE_STRING))},
      {"empty tree store", GTK_TREE_MODEL(gtk_tree_store_new(1, G_TYPE_STRING))},
      {"filter of a tree store", over(filter_of, GTK_TREE_MODEL(small_tree_store()))},
      {"sort of a tree store", over(gtk_tree_model_sort_new_with_model, GTK_TREE_MODEL(small_tree_store()))},
      {"sort over a filter of a tree store",
       over(gtk_tree_model_sort_new_with_model, over(filter_of, GTK_TREE_MODEL(small_tree_store())))},
  };
}

// Reads the column's struct field and borrows the button. The view must have a column 0:
// tree_view() inserts one, but a bare gtk_tree_view_new() has none, and the NULL column would be
// dereferenced.
GtkWidget* header_button(GtkWidget* view) { return gtk_tree_view_get_column(GTK_TREE_VIEW(view), 0)->button; }

// The list is made with titles because callers take the title button of column 0 from it. The row
// needs two strings to match the two columns, and the casts only satisfy the old non-const
// signature.
GtkWidget* clist() {
  const gchar* titles[] = {"Name", "Size"};
  GtkWidget* list = gtk_clist_new_with_titles(2, const_cast<gchar**>(titles));
  const gchar* row[] = {"a", "1"};
  gtk_clist_append(GTK_CLIST(list), const_cast<gchar**>(row));
  return list;
}

GtkWidget* scrollbar(bool horizontal) {
  // The range runs from 0 to 100 with a page of 20, so the slider covers a fifth of the trough and
  // its value can reach 80. At value 10 there is trough on both sides of the slider. The scrollbar
  // takes the floating adjustment.
  GtkObject* adjustment = gtk_adjustment_new(10, 0, 100, 1, 10, 20);
  return horizontal ? gtk_hscrollbar_new(GTK_ADJUSTMENT(adjustment)) : gtk_vscrollbar_new(GTK_ADJUSTMENT(adjustment));
}

// Writes both out parameters before returning and hands back the scrolled window, which owns the
// two. The pointers are borrowed and last only as long as that window.
GtkWidget* scrolled_viewport(GtkWidget** viewport, GtkWidget** label) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  *label = gtk_label_new("inside a viewport");
  // A label cannot scroll by itself, so GTK puts a viewport between it and the scrolled window.
  // The bin's child is then that viewport and not the label, which is why the label is kept
  // separately.
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), *label);
  *viewport = gtk_bin_get_child(GTK_BIN(scrolled));
  return scrolled;
}

// The arrow takes the place of a label as the button's only child, so child_of() on the result
// gives the arrow.
GtkWidget* button_with_arrow(bool toggle) {
  GtkWidget* button = toggle ? gtk_toggle_button_new() : gtk_button_new();
  gtk_container_add(GTK_CONTAINER(button), gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_NONE));
  return button;
}

// Returns a borrowed pointer, or NULL when the bin is empty. It sees the bin's one regular child
// only: a combo box's toggle button needs combo_button(), and a frame's label needs its own
// getter.
GtkWidget* child_of(GtkWidget* bin) { return gtk_bin_get_child(GTK_BIN(bin)); }

// Label texts a host may pass: bytes that are no UTF-8, and 100 kB.
std::vector<std::pair<std::string, std::string>> hostile_texts() {
  // The piece added is 48 bytes long, so the loop stops after 2134 rounds at 102432 bytes, the
  // first multiple of 48 that reaches 102400. Its ampersand and tags would count as markup if
  // something parsed the text as such.
  std::string large;
  while (large.size() < 100 * 1024) large += "Lorem ipsum dolor sit amet & <b>consectetur</b> ";
  // The first text breaks UTF-8 in three ways: bytes that can start no sequence, a lead byte
  // followed by a parenthesis instead of a continuation byte, and the three-byte form of U+D800,
  // which UTF-8 does not allow.
  return {{"invalid UTF-8", "bad \xff\xfe bytes \xc3( and \xed\xa0\x80 a surrogate"}, {"100 kB", large}};
}

// Appends named widgets to the fixtures in the order of the calls. That order matters, since the
// planner names a widget by its index: putting one in the middle changes which widget a given case
// index stands for.
class Builder {
 public:
  explicit Builder(Fixtures& fixtures) : fixtures_(fixtures) {}
  // Records the pointer without taking a reference, so something else must keep the widget alive:
  // the host's box, a parent or orphan(). The suffix keeps the names apart, so that an exact
  // search for "button" finds the realized one and not "button (unrealized)".
  void add(const std::string& name, GtkWidget* widget) {
    fixtures_.widgets.push_back({name + (realized_ ? "" : " (unrealized)"), widget});
  }
  void set_realized(bool realized) { realized_ = realized; }

 private:
  Fixtures& fixtures_;
  bool realized_ = true;
};

// Packs widget into the box; returns it.
GtkWidget* pack(GtkWidget* box, GtkWidget* widget) {
  // The box takes over the floating reference of a new widget, which is how widgets made inline in
  // a call get an owner. Returning the widget allows it to be packed and registered in one
  // expression.
  gtk_box_pack_start(GTK_BOX(box), widget, FALSE, FALSE, 0);
  return widget;
}

// An orphan that lives until the process ends.
GtkWidget* orphan(GtkWidget* widget) {
  // Turns the floating reference into a real one that is never dropped. For a child registered
  // from an orphan, the orphan is what keeps it valid, so the outermost widget must be the one
  // passed here.
  g_object_ref_sink(widget);
  return widget;
}

// Builds and registers the widgets before their host is shown; the gtk_widget_show_all() that
// follows in build_fixtures() makes them real. The menu and the popup window lie outside the
// host's tree, so they are realized here by hand.
void build_realized(Builder& add, GtkWidget* box) {
  // The label holds an ampersand and angle brackets, which must come out as plain characters and
  // would fail as markup.
  GtkWidget* button = pack(box, gtk_button_new_with_label("OK & <go>"));
  add.add("button", button);
  add.add("label in button", child_of(button));
  GtkWidget* toggle = pack(box, gtk_toggle_button_new_with_label("Toggle"));
  add.add("toggle button", toggle);
  add.add("label in toggle button", child_of(toggle));
  // The arrow alone is registered. Its button still has to be packed, as the box is what keeps the
  // pair alive and gives them a window.
  add.add("arrow in toggle button", child_of(pack(box, button_with_arrow(true))));
  add.add("arrow in button", child_of(pack(box, button_with_arrow(false))));
  GtkWidget* check = pack(box, gtk_check_button_new_with_label("Check"));
  add.add("check button", check);
  add.add("label in check button", child_of(check));
  GtkWidget* radio = pack(box, gtk_radio_button_new_with_label(nullptr, "Radio"));
  add.add("radio button", radio);
  add.add("label in radio button", child_of(radio));

  GtkWidget* hscroll = pack(box, scrollbar(true));
  gtk_widget_set_size_request(hscroll, 120, 14);
  add.add("hscrollbar", hscroll);
  GtkWidget* vscroll = pack(box, scrollbar(false));
  gtk_widget_set_size_request(vscroll, 12, 90);
  add.add("vscrollbar", vscroll);

  GtkWidget* entry = pack(box, gtk_entry_new());
  gtk_entry_set_text(GTK_ENTRY(entry), "text");
  add.add("entry", entry);
  add.add("spin button", pack(box, gtk_spin_button_new_with_range(0, 10, 1)));

  GtkWidget* combo = pack(box, text_combo());
  add.add("combo box", combo);
  add.add("button in combo box", combo_button(combo));
  GtkWidget* combo_entry = pack(box, entry_combo());
  add.add("combo-box entry", combo_entry);
  add.add("entry in combo-box entry", child_of(combo_entry));
  add.add("button in combo-box entry", combo_button(combo_entry));

  for (bool tree : {true, false}) {
    GtkWidget* scrolled = pack(box, gtk_scrolled_window_new(nullptr, nullptr));
    gtk_widget_set_size_request(scrolled, 160, 90);
    // The view goes straight into the scrolled window, as a tree view scrolls by itself and needs
    // no viewport. The tree store's view is then expanded, so that its two child rows are on show
    // and not just the parent.
    GtkWidget* view = tree_view(tree);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    if (tree) gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
    add.add(tree ? "tree view over a tree store" : "tree view over a list store", view);
    add.add(tree ? "header of a tree-store view" : "header of a list-store view", header_button(view));
  }
  // This view has neither a model nor a column, so code that asks for either gets NULL.
  // header_button() must not be called on it.
  add.add("tree view without model", pack(box, gtk_tree_view_new()));
  // Here view_over() takes the reference that other_models() left in each entry. Expanding an
  // empty store opens nothing, while the filter and sort models show the same parent and children
  // as the store below them.
  for (const auto& model : other_models()) {
    GtkWidget* view = pack(box, view_over(model.second));
    gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
    add.add("tree view over " + model.first, view);
  }
  GtkWidget* list = pack(box, clist());
  add.add("clist", list);
  add.add("button in clist", GTK_CLIST(list)->column[0].button);

  GtkWidget *viewport, *label;
  // viewport and label have no value until this call has run, so their registration has to come
  // after it.
  GtkWidget* scrolled = pack(box, scrolled_viewport(&viewport, &label));
  gtk_widget_set_size_request(scrolled, 120, 60);
  add.add("scrolled window", scrolled);
  add.add("viewport in scrolled window", viewport);
  add.add("label in viewport", label);

  GtkWidget* bar = pack(box, gtk_menu_bar_new());
  GtkWidget* item = gtk_menu_item_new_with_label("File");
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  GtkWidget* menu = gtk_menu_new();
  GtkWidget* entry_item = gtk_menu_item_new_with_label("Open");
  gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry_item);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
  // A menu sits in a toplevel of its own, which showing the host does not reach. Realizing it
  // gives it a window to paint on without popping it up, so no grab is taken.
  gtk_widget_show_all(menu);
  gtk_widget_realize(menu);
  add.add("menu bar", bar);
  add.add("menu item", item);
  add.add("menu", menu);
  add.add("item in menu", entry_item);

  GtkWidget* notebook = pack(box, gtk_notebook_new());
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new("page"), gtk_label_new("tab"));
  add.add("notebook", notebook);
  GtkWidget* frame = pack(box, gtk_frame_new("Frame"));
  add.add("frame", frame);
  // The frame keeps its label apart from its bin child. This frame has no content, so child_of()
  // would return NULL here.
  add.add("label of frame", gtk_frame_get_label_widget(GTK_FRAME(frame)));
  // A label whose parent is a box gives the engine a case to tell from the labels whose parent is
  // a button.
  GtkWidget* hbox = pack(box, gtk_hbox_new(FALSE, 0));
  GtkWidget* plain_label = gtk_label_new("plain");
  gtk_box_pack_start(GTK_BOX(hbox), plain_label, FALSE, FALSE, 0);
  add.add("label in box", plain_label);
  GtkWidget* area = pack(box, gtk_drawing_area_new());
  // A drawing area asks for next to no room by itself, and the box gives it no extra height, so it
  // needs a size of its own.
  gtk_widget_set_size_request(area, 20, 20);
  add.add("drawing area", area);
  add.add("fixed", pack(box, gtk_fixed_new()));

  // Text a host may get wrong or overdo, in buttons (whose markers give
  // their labels a look of their own) and on its own.
  for (const auto& text : hostile_texts()) {
    // The text is set on the button's label afterwards with gtk_label_set_text(), which takes it
    // literally, so the tags in the large text stay characters. The label on its own below gets
    // the same text as a comparison.
    GtkWidget* in_button = pack(box, gtk_button_new_with_label(""));
    gtk_label_set_text(GTK_LABEL(child_of(in_button)), text.second.c_str());
    add.add("label of " + text.first + " in button", child_of(in_button));
    GtkWidget* alone = pack(box, gtk_label_new(nullptr));
    gtk_label_set_text(GTK_LABEL(alone), text.second.c_str());
    add.add("label of " + text.first, alone);
  }
  // Buttons whose child is no label.
  GtkWidget* image_button = pack(box, gtk_button_new());
  gtk_container_add(GTK_CONTAINER(image_button), gtk_image_new_from_stock(GTK_STOCK_OK, GTK_ICON_SIZE_BUTTON));
  add.add("button of an image", image_button);
  GtkWidget* box_button = pack(box, gtk_button_new());
  GtkWidget* inner = gtk_hbox_new(FALSE, 0);
  GtkWidget* inner_label = gtk_label_new("in a box");
  // This label is two levels below the button: its parent is the hbox and only its grandparent is
  // the button. Code that looks just at the direct parent sees no button.
  gtk_box_pack_start(GTK_BOX(inner), inner_label, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(box_button), inner);
  add.add("button of a box", box_button);
  add.add("label in a box in a button", inner_label);
  GtkWidget* entry_button = pack(box, gtk_button_new());
  gtk_container_add(GTK_CONTAINER(entry_button), gtk_entry_new());
  add.add("button of an entry", entry_button);
  add.add("entry in a button", child_of(entry_button));
  // A button without any child: code that takes the bin's child and uses it unchecked meets NULL
  // here.
  add.add("button of nothing", pack(box, gtk_button_new()));

  // A tooltip-like popup window: a container the tooltip painter resizes.
  GtkWidget* tip = gtk_window_new(GTK_WINDOW_POPUP);
  // GTK gives its own tooltip windows this name, so resource rules and engine code that match on
  // it treat this popup as one. It is set before realizing, when the style is attached.
  gtk_widget_set_name(tip, "gtk-tooltip");
  gtk_container_add(GTK_CONTAINER(tip), gtk_label_new("tip"));
  // The popup is realized but never shown, so it has a window to paint on while nothing appears on
  // the screen.
  gtk_widget_realize(tip);
  add.add("popup window", tip);
}

// None of these widgets is put in the host or shown, so they have no window and no allocation from
// a layout. Only the outermost widget of each family goes through orphan(); the children
// registered next to it live through their parent.
void build_unrealized(Builder& add) {
  // Has to come before the first add(), or the names would equal those of the realized widgets and
  // a failing case could not be told from its twin.
  add.set_realized(false);
  GtkWidget* button = orphan(gtk_button_new_with_label("OK"));
  add.add("button", button);
  add.add("label in button", child_of(button));
  add.add("toggle button", orphan(gtk_toggle_button_new_with_label("Toggle")));
  add.add("arrow in toggle button", child_of(orphan(button_with_arrow(true))));
  GtkWidget* check = orphan(gtk_check_button_new_with_label("Check"));
  add.add("check button", check);
  add.add("label in check button", child_of(check));
  add.add("radio button", orphan(gtk_radio_button_new_with_label(nullptr, "Radio")));
  add.add("hscrollbar", orphan(scrollbar(true)));
  add.add("vscrollbar", orphan(scrollbar(false)));
  add.add("entry", orphan(gtk_entry_new()));
  add.add("spin button", orphan(gtk_spin_button_new_with_range(0, 10, 1)));
  GtkWidget* combo = orphan(text_combo());
  add.add("combo box", combo);
  add.add("button in combo box", combo_button(combo));
  GtkWidget* combo_entry = orphan(entry_combo());
  add.add("entry in combo-box entry", child_of(combo_entry));
  // Nothing expands this view, unlike the one in build_realized(), so its two child rows stay
  // folded under the parent.
  GtkWidget* store_view = orphan(tree_view(true));
  add.add("tree view over a tree store", store_view);
  add.add("header of a tree-store view", header_button(store_view));
  add.add("tree view over a list store", orphan(tree_view(false)));
  GtkWidget* list = orphan(clist());
  add.add("clist", list);
  add.add("button in clist", GTK_CLIST(list)->column[0].button);
  GtkWidget *viewport, *label;
  // The call fills viewport while its argument is worked out, so the line that registers the
  // viewport must stay below it.
  add.add("scrolled window", orphan(scrolled_viewport(&viewport, &label)));
  add.add("viewport in scrolled window", viewport);
  add.add("menu item", orphan(gtk_menu_item_new_with_label("Open")));
  add.add("window", orphan(gtk_window_new(GTK_WINDOW_TOPLEVEL)));
  add.add("drawing area", orphan(gtk_drawing_area_new()));
  add.add("fixed", orphan(gtk_fixed_new()));
}

int some_object = 42;  // a real pointer as a marker value

// Makes 129 cases: one without markers, 13 keys times 9 values, 8 marks for the three-state check,
// two pairs and one with each key set. The position in the list is what the planner's marker index
// refers to, so the order is part of what a case index means.
std::vector<MarkerCase> build_markers() {
  std::vector<MarkerCase> markers;
  markers.push_back({"no marker", {}});
  // The values go from absent through small numbers to pointers. GObject keeps no entry for NULL
  // data, so "NULL" reads back like a key that was never set. The negative and large ones are for
  // code that uses a marker as a number or an index.
  const std::pair<const char*, gpointer> values[] = {{"NULL", nullptr},
                                                     {"1", GINT_TO_POINTER(1)},
                                                     {"2", GINT_TO_POINTER(2)},
                                                     {"3", GINT_TO_POINTER(3)},
                                                     {"a pointer", &some_object},
                                                     {"-1", GINT_TO_POINTER(-1)},
                                                     {"1000", GINT_TO_POINTER(1000)},
                                                     {"INT_MAX", GINT_TO_POINTER(G_MAXINT)},
                                                     // Never to be followed: presence is all it may mean.
                                                     {"a wild pointer", reinterpret_cast<gpointer>(0x10)}};
  for (const char* key : marker_keys())
    for (const auto& value : values) markers.push_back({std::string(key) + "=" + value.first, {{key, value.second}}});
  // Markers that only act together, or that compete.
  for (const auto& value : values) {
    // With NULL as the mark this would repeat the case of VERNISK_MULTI_STATE_CHECK=1, which the
    // loop above has already made.
    if (value.second == nullptr) continue;
    markers.push_back(
        {std::string("three-state check, mark ") + value.first,
         {{VERNISK_MULTI_STATE_CHECK, GINT_TO_POINTER(1)}, {VERNISK_MULTI_STATE_CHECK_STATE, value.second}}});
  }
  markers.push_back({"cell line and dashes",
                     {{VERNISK_LIST_VIEW_CELL_LINE, GINT_TO_POINTER(1)}, {VERNISK_DASH, GINT_TO_POINTER(1)}}});
  markers.push_back(
      {"blue pill and green button",
       {{VERNISK_ROUND_BLUE_BUTTON, GINT_TO_POINTER(1)}, {VERNISK_TSR_GREEN_BUTTON, GINT_TO_POINTER(1)}}});
  MarkerCase all{"every marker=1", {}};
  // Puts 13 settings in one case, among them markers that ask for different looks on the same
  // widget, so whichever test the engine makes first decides.
  for (const char* key : marker_keys()) all.settings.push_back({key, GINT_TO_POINTER(1)});
  markers.push_back(all);
  return markers;
}

// The marker sits on the button and not on its label. A label painted from this pair has to look
// at its parent to find it.
GtkWidget* labelled_button(const char* marker) {
  GtkWidget* button = gtk_button_new_with_label("Marked");
  g_object_set_data(G_OBJECT(button), marker, GINT_TO_POINTER(1));
  return button;
}

GtkWidget* expanded_tree_view() {
  GtkWidget* view = tree_view(true);
  // The marker is on the view before it has a parent or a window, so it is already in place when
  // the view is realized.
  g_object_set_data(G_OBJECT(view), VERNISK_DASH, GINT_TO_POINTER(1));
  return view;
}

// One kind of widget that can be made anew for a single call and then destroyed. Plain function
// pointers are enough, since the lambdas in the table capture nothing.
struct LifecycleKind {
  const char* name;
  // Returns a new floating widget, which make_lifecycle() puts in a toplevel. NULL stands for the
  // tooltip window, which is a toplevel itself and cannot go inside another.
  GtkWidget* (*make)();
  // The widget to paint with: the one made, or a child of it.
  bool child;
};

// A row's position is the kind that block E's case indexes count by, so a row added in the middle
// gives the later cases another widget. Only the green button's row paints with the child.
const LifecycleKind kLifecycleKinds[] = {
    {"button", [] { return gtk_button_new_with_label("OK"); }, false},
    {"blue pill button", [] { return labelled_button(VERNISK_ROUND_BLUE_BUTTON); }, false},
    {"label in green button", [] { return labelled_button(VERNISK_TSR_GREEN_BUTTON); }, true},
    {"toggle button", [] { return gtk_toggle_button_new_with_label("Toggle"); }, false},
    {"check button", [] { return gtk_check_button_new_with_label("Check"); }, false},
    {"radio button", [] { return gtk_radio_button_new_with_label(nullptr, "Radio"); }, false},
    {"hscrollbar", [] { return scrollbar(true); }, false},
    {"entry", [] { return gtk_entry_new(); }, false},
    {"spin button", [] { return gtk_spin_button_new_with_range(0, 10, 1); }, false},
    {"combo box", [] { return text_combo(); }, false},
    {"dashed tree view", expanded_tree_view, false},
    {"scrolled window", [] { return gtk_scrolled_window_new(nullptr, nullptr); }, false},
    {"tooltip window", nullptr, false},
};

}  // namespace

size_t lifecycle_kind_count() { return sizeof kLifecycleKinds / sizeof kLifecycleKinds[0]; }

// The index is not checked: it must be below lifecycle_kind_count(), and the same goes for
// make_lifecycle().
const char* lifecycle_kind_name(size_t kind) { return kLifecycleKinds[kind].name; }

// Hands back a toplevel and the widget to paint with, which are one and the same for the tooltip
// window. Destroying the toplevel destroys the widget too, so a caller that still needs the
// widget's memory afterwards must hold a reference of its own.
Lifecycle make_lifecycle(size_t kind) {
  const LifecycleKind& k = kLifecycleKinds[kind];
  Lifecycle life;
  if (k.make == nullptr) {
    life.toplevel = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_widget_set_name(life.toplevel, "gtk-tooltip");
    gtk_container_add(GTK_CONTAINER(life.toplevel), gtk_label_new("tip"));
    life.widget = life.toplevel;
  } else {
    life.toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* made = k.make();
    gtk_container_add(GTK_CONTAINER(life.toplevel), made);
    life.widget = k.child ? child_of(made) : made;
  }
  // Realizing a widget first realizes its ancestors, so the toplevel gets its window from this
  // call as well. The widget must already be in the toplevel by now; nothing is shown.
  gtk_widget_realize(life.widget);
  return life;
}

// The one list of keys for build_markers() and for the interposer that notes marker reads. A key
// missing here is neither set by the sweep nor noticed when the engine reads it. Its order also
// fixes the order of the marker cases.
const std::vector<const char*>& marker_keys() {
  static const std::vector<const char*> keys = {
      VERNISK_ROUND_GREY_BUTTON,
      VERNISK_ROUND_BLUE_BUTTON,
      VERNISK_TSR_GREEN_BUTTON,
      VERNISK_TSR_GREY_BUTTON,
      VERNISK_TSR_ORANGE_BUTTON,
      VERNISK_THIN_SCROLLBAR,
      VERNISK_MULTI_STATE_CHECK,
      VERNISK_MULTI_STATE_CHECK_STATE,
      VERNISK_CHANGE_PAGE_RADIO,
      VERNISK_SCROLLWINDOW_FRAME,
      VERNISK_NO_FOCUS_CHECK_RADIO,
      VERNISK_LIST_VIEW_CELL_LINE,
      VERNISK_DASH,
  };
  return keys;
}

// Gives 168 entries with NULL at index 0. Each known detail takes four places in a row, so
// known[i] lands at 2 + 4 * i: "button", with i = 3, is entry 14. Changing the lists moves the
// case indexes.
const std::vector<const char*>& all_details() {
  // Owns the characters that the pointers in details refer to. It is static and never changed once
  // built; a temporary or a growing vector would leave those pointers dangling.
  static const std::vector<std::string> storage = [] {
    // Every detail some draw method of the engine recognises.
    const char* known[] = {
        "spinbutton",
        "spinbutton_up",
        "spinbutton_down",
        "button",
        "slider",
        "vscrollbar",
        "hscrollbar",
        "trough",
        "entry-progress",
        "menuitem",
        "menu",
        "checkbutton",
        "base",
        "entry_bg",
        "cell_even",
        "cell_odd",
        "cell_even_start",
        "cell_odd_middle",
        "cell_even_ruled_end",
        "tooltip",
        "viewportbin",
        "tab",
        "treeview-middle",
        "treeview",
        "treeview-right",
        "radiobutton",
        "check",
        "frame",
        "scrolled_window",
        "combobox",
        "entry",
        "vscollbar",
        "hscollbar",
        "viewport",
        "notebook",
        "paned",
        "label",
        "arrow",
    };
    std::vector<std::string> out;
    out.push_back("");
    for (const char* detail : known) {
      // Four spellings for each detail: as it is, with a capital, with a trailing space and with
      // "_x" added. They show whether the engine compares whole strings or just beginnings, and
      // whether case counts. "button" gives "Button", "button " and "button_x".
      std::string capital = detail;
      capital[0] = static_cast<char>(g_ascii_toupper(capital[0]));
      out.push_back(detail);
      out.push_back(capital);
      out.push_back(std::string(detail) + " ");
      out.push_back(std::string(detail) + "_x");
    }
    // Details of GTK's own widgets the engine does not take, and oddities.
    for (const char* unknown :
         {"bar", "handlebox", "hruler", "treeview-left", "spinbutton_left", "entry-progress\n", "cell", "trough-upper",
          "stepper", "notebook-tab", "cellcheck", "cellradio", "xcell_odd_y"})
      out.push_back(unknown);
    // 5006 bytes that end in a detail the engine knows, for code that copies into a fixed buffer
    // or looks at the end of the string.
    out.push_back(std::string(5000, 'x') + "button");
    return out;
  }();
  static const std::vector<const char*> details = [] {
    std::vector<const char*> out{nullptr};
    // The loop variable has to be a reference: with a copy, c_str() would point into a string that
    // dies at the end of the round.
    for (const std::string& detail : storage) out.push_back(detail.c_str());
    return out;
  }();
  return details;
}

// The order matters: a window must be shown before its style and GdkWindow are taken, and the host
// is shown after its widgets are packed. Needs gtk_init() to have run.
Fixtures build_fixtures() {
  Fixtures fixtures;
  fixtures.canvas = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(fixtures.canvas), 160, 120);
  gtk_widget_show(fixtures.canvas);
  fixtures.engine = gtk_widget_get_style(fixtures.canvas);
  // Attaching needs a real GdkWindow and may return a style other than the one passed, so the
  // result is what has to be kept. A new GtkStyle draws with GTK's stock functions.
  fixtures.plain = gtk_style_attach(gtk_style_new(), fixtures.canvas->window);
  fixtures.pixmap = gdk_pixmap_new(fixtures.canvas->window, 64, 48, -1);
  fixtures.layout = gtk_widget_create_pango_layout(fixtures.canvas, "Layout & <text>");
  // Targets of other depths: a bitmap, and a window and a pixmap of 32 bits
  // with the styles attached to them.
  fixtures.bitmap = gdk_pixmap_new(nullptr, 64, 48, 1);
  // NULL when the screen has no 32-bit visual. The argb fields are then not set, and make_args()
  // checks argb_canvas before using its window.
  GdkColormap* argb = gdk_screen_get_rgba_colormap(gdk_screen_get_default());
  if (argb != nullptr) {
    fixtures.argb_canvas = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // The colormap must be set before the window is shown, because realizing creates the GdkWindow
    // with the visual it finds then.
    gtk_widget_set_colormap(fixtures.argb_canvas, argb);
    gtk_window_set_default_size(GTK_WINDOW(fixtures.argb_canvas), 160, 120);
    gtk_widget_show(fixtures.argb_canvas);
    fixtures.argb_engine = gtk_widget_get_style(fixtures.argb_canvas);
    fixtures.argb_plain = gtk_style_attach(gtk_style_new(), fixtures.argb_canvas->window);
    fixtures.argb_pixmap = gdk_pixmap_new(fixtures.argb_canvas->window, 64, 48, -1);
  }

  // The NULL widget comes first, at index 0, and bypasses the builder, so its name never gets a
  // suffix.
  fixtures.widgets.push_back({"NULL", nullptr});
  Builder add(fixtures);
  GtkWidget* host = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* box = gtk_vbox_new(FALSE, 0);
  gtk_container_add(GTK_CONTAINER(host), box);
  build_realized(add, box);
  gtk_widget_show_all(host);
  build_unrealized(add);
  // Handling one batch of events can queue further resizes and redraws, so the loop goes round
  // five times. FALSE keeps the iteration from blocking when the queue is empty; the flush sends
  // what was drawn and waits for the server.
  for (int round = 0; round < 5; ++round) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gdk_window_process_all_updates();
    gdk_flush();
  }
  fixtures.markers = build_markers();
  return fixtures;
}

}  // namespace torture
