// SPDX-License-Identifier: LGPL-2.1-or-later
// Building blocks of the gallery and the reference sheet.
#include <cstdio>
#include <cstring>

#include "gallery.h"

namespace gallery {

// Builds the widgets of a GTK 2 gallery and shows them in states that normally need a live
// pointer, keyboard focus or popup. State reaches the screen by two routes: a Stage queues widgets
// and later pushes states and focus into them, while scrollbars, painted cells, the menu and the
// tooltip get expose handlers that call the gtk_paint functions themselves. Handlers that need
// data own a heap copy, which GLib frees with the signal closure. The rest makes labels, sample
// models and tree views, lets pending events and redraws finish, saves a pixbuf and checks which
// style class is in use.
const GtkStateType kStates[5] = {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE, GTK_STATE_SELECTED,
                                 GTK_STATE_INSENSITIVE};

const char* state_name(GtkStateType state) {
  switch (state) {
    case GTK_STATE_NORMAL: return "NORMAL";
    case GTK_STATE_ACTIVE: return "ACTIVE";
    case GTK_STATE_PRELIGHT: return "PRELIGHT";
    case GTK_STATE_SELECTED: return "SELECTED";
    case GTK_STATE_INSENSITIVE: return "INSENSITIVE";
  }
  return "?";
}

// The escaping printf escapes only the arguments, so the small tags in the format stay markup. The
// label starts as an empty caption to inherit its left alignment, then receives the two-line text.
GtkWidget* state_caption(GtkStateType state) {
  const char* meaning = "";
  switch (state) {
    case GTK_STATE_NORMAL: meaning = "at rest"; break;
    case GTK_STATE_PRELIGHT: meaning = "pointer over it"; break;
    case GTK_STATE_ACTIVE: meaning = "pressed or on"; break;
    case GTK_STATE_SELECTED: meaning = "in a selected row"; break;
    case GTK_STATE_INSENSITIVE: meaning = "disabled"; break;
  }
  gchar* markup = g_markup_printf_escaped("%s\n<small>%s</small>", state_name(state), meaning);
  GtkWidget* label = caption(nullptr);
  gtk_label_set_markup(GTK_LABEL(label), markup);
  g_free(markup);
  return label;
}

void Stage::force_state(GtkWidget* widget, GtkStateType state) {
  // NORMAL is not queued, so such a widget is left exactly as it is. Nothing changes on a widget
  // until apply() walks the queue.
  if (state != GTK_STATE_NORMAL) forced_.push_back({widget, state});
}

void Stage::show_focus(GtkWidget* widget) { focus_.push_back(widget); }

void Stage::grab_focus(GtkWidget* widget) { grab_ = widget; }

// Carries out what the three methods above recorded. Focus drawing needs realized widgets, so call
// it after the window has been realized.
void Stage::apply() {
  if (grab_ != nullptr) gtk_widget_grab_focus(grab_);
  for (const Forced& f : forced_) {
    if (f.state == GTK_STATE_INSENSITIVE) {
      // Disabling goes through the sensitivity flag, which also reaches child widgets. The button
      // flags below are not touched in this case.
      gtk_widget_set_sensitive(f.widget, FALSE);
      continue;
    }
    gtk_widget_set_state(f.widget, f.state);
    // GtkCheckButton draws its indicator from the pointer flags, not from the
    // widget state: give it the flags a pointer over it (and pressed) sets.
    if (GTK_IS_CHECK_BUTTON(f.widget)) {
      GtkButton* button = GTK_BUTTON(f.widget);
      // PRELIGHT gives in_button alone, ACTIVE gives both flags, and SELECTED clears both.
      button->in_button = (f.state == GTK_STATE_PRELIGHT || f.state == GTK_STATE_ACTIVE);
      button->button_down = (f.state == GTK_STATE_ACTIVE);
    }
  }
  for (GtkWidget* widget : focus_) {
    // An unrealized widget has no GdkWindow to put in the event, so it is skipped.
    if (!gtk_widget_get_realized(widget)) continue;
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    // gdk_event_free() drops a reference on the event's window, so the event must hold one of its
    // own; without the ref the widget's window would lose a reference it still needs.
    event->focus_change.window = GDK_WINDOW(g_object_ref(widget->window));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = TRUE;
    // This sets the widget's has-focus flag as well as delivering the event, so several widgets
    // can show focus at once although a window has just one real focus widget.
    gtk_widget_send_focus_change(widget, event);
    gdk_event_free(event);
  }
}

GtkWidget* heading(const char* text) {
  GtkWidget* label = gtk_label_new(nullptr);
  // Escaping lets a text such as "A & B" appear literally instead of breaking the markup.
  gchar* markup = g_markup_printf_escaped("<b>%s</b>", text);
  gtk_label_set_markup(GTK_LABEL(label), markup);
  g_free(markup);
  gtk_misc_set_alignment(GTK_MISC(label), 0.0f, 0.5f);
  return label;
}

GtkWidget* caption(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_misc_set_alignment(GTK_MISC(label), 0.0f, 0.5f);
  return label;
}

GtkWidget* marked_button(const char* label, const char* key) {
  GtkWidget* button = gtk_button_new_with_label(label);
  // The tag is a non-null pointer because g_object_get_data() returns null for a missing key; a
  // null key leaves the button untagged.
  if (key != nullptr) g_object_set_data(G_OBJECT(button), key, GINT_TO_POINTER(1));
  return button;
}

// ---------------------------------------------------------------------------
// Scrollbars in a forced state.

namespace {

// Handler data for one scrollbar, allocated in forced_scrollbar() and deleted by free_look() when
// the closure goes away.
struct ScrollbarLook {
  GtkStateType state;
};

void free_look(gpointer data, GClosure*) { delete static_cast<ScrollbarLook*>(data); }

gboolean expose_forced_scrollbar(GtkWidget* widget, GdkEventExpose* event, gpointer data) {
  const GtkStateType state = static_cast<ScrollbarLook*>(data)->state;
  // These values are overwritten by the widget's style properties just below.
  gint slider_width = 14, trough_border = 1, stepper_size = 14;
  gtk_widget_style_get(widget, "slider-width", &slider_width, "trough-border", &trough_border, "stepper-size",
                       &stepper_size, NULL);
  // A scrollbar draws on its parent's window, so each coordinate below has to be offset by the
  // allocation's origin.
  const GtkAllocation& a = widget->allocation;
  const bool horizontal = GTK_IS_HSCROLLBAR(widget);
  const char* detail = horizontal ? "hscrollbar" : "vscrollbar";
  GtkStyle* style = widget->style;
  GdkWindow* window = widget->window;
  GdkRectangle* area = &event->area;
  // The trough is painted ACTIVE for every state but INSENSITIVE; the forced state shows on the
  // steppers and the slider.
  const GtkStateType trough_state = state == GTK_STATE_INSENSITIVE ? GTK_STATE_INSENSITIVE : GTK_STATE_ACTIVE;
  gtk_paint_box(style, window, trough_state, GTK_SHADOW_IN, area, widget, "trough", a.x, a.y, a.width, a.height);

  // Steppers at both ends, the slider a third of the way along.
  const int length = horizontal ? a.width : a.height;
  const int along0 = trough_border;
  // Worked example for a length of 120 with border 1 and steppers of 14: the second stepper starts
  // at 105, the free run starts at 15 and is 90 long, the slider is 30 long and starts at 15 + 22
  // = 37.
  const int along1 = length - trough_border - stepper_size;
  const int free_start = trough_border + stepper_size;
  const int free_length = length - 2 * free_start;
  // The slider takes a third of the free run but at least 21 pixels: a run of 60 would give 20, so
  // 21 is used.
  const int slider_length = free_length / 3 > 21 ? free_length / 3 : 21;
  const int slider_start = free_start + free_length / 4;
  const GtkShadowType stepper_shadow = state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
  const int steps[2] = {along0, along1};
  for (int i = 0; i < 2; ++i) {
    GdkRectangle r;
    if (horizontal) {
      r = {a.x + steps[i], a.y + trough_border, stepper_size, slider_width};
    } else {
      r = {a.x + trough_border, a.y + steps[i], slider_width, stepper_size};
    }
    gtk_paint_box(style, window, state, stepper_shadow, area, widget, detail, r.x, r.y, r.width, r.height);
    // The arrow is half the stepper's size and centred in it: a 14 by 14 stepper gets a 7 by 7
    // arrow, 3 pixels in from its left and top.
    const int aw = r.width / 2, ah = r.height / 2;
    const GtkArrowType arrow =
        horizontal ? (i == 0 ? GTK_ARROW_LEFT : GTK_ARROW_RIGHT) : (i == 0 ? GTK_ARROW_UP : GTK_ARROW_DOWN);
    gtk_paint_arrow(style, window, state, stepper_shadow, area, widget, detail, arrow, TRUE, r.x + (r.width - aw) / 2,
                    r.y + (r.height - ah) / 2, aw, ah);
  }
  if (horizontal) {
    gtk_paint_slider(style, window, state, GTK_SHADOW_OUT, area, widget, "slider", a.x + slider_start,
                     a.y + trough_border, slider_length, slider_width, GTK_ORIENTATION_HORIZONTAL);
  } else {
    gtk_paint_slider(style, window, state, GTK_SHADOW_OUT, area, widget, "slider", a.x + trough_border,
                     a.y + slider_start, slider_width, slider_length, GTK_ORIENTATION_VERTICAL);
  }
  // TRUE ends the emission, so GtkRange's own expose handler does not paint over this drawing.
  return TRUE;
}

}  // namespace

GtkWidget* forced_scrollbar(GtkOrientation orientation, GtkStateType state, bool thin, int length) {
  // The value is 25 in a range of 0 to 100 with a page of 30. The scrollbar takes over the
  // adjustment's floating reference, so nothing is released here.
  GtkObject* adjustment = gtk_adjustment_new(25, 0, 100, 1, 10, 30);
  GtkWidget* bar = orientation == GTK_ORIENTATION_HORIZONTAL ? gtk_hscrollbar_new(GTK_ADJUSTMENT(adjustment))
                                                             : gtk_vscrollbar_new(GTK_ADJUSTMENT(adjustment));
  if (thin) g_object_set_data(G_OBJECT(bar), "TSR_2_5_SCROLLBAR", GINT_TO_POINTER(1));
  if (orientation == GTK_ORIENTATION_HORIZONTAL) {
    // The length is fixed along the bar, while -1 leaves the thickness to the widget's own
    // request.
    gtk_widget_set_size_request(bar, length, -1);
  } else {
    gtk_widget_set_size_request(bar, -1, length);
  }
  // NORMAL and INSENSITIVE are what GtkRange itself draws; the pointer
  // states are drawn here since GtkRange takes them from the pointer only.
  if (state != GTK_STATE_NORMAL && state != GTK_STATE_INSENSITIVE) {
    // The closure owns the new ScrollbarLook. Without the "after" flag the handler runs ahead of
    // the class handler, which its TRUE result relies on.
    g_signal_connect_data(bar, "expose-event", G_CALLBACK(expose_forced_scrollbar), new ScrollbarLook{state}, free_look,
                          GConnectFlags(0));
  }
  if (state == GTK_STATE_INSENSITIVE) gtk_widget_set_sensitive(bar, FALSE);
  return bar;
}

// ---------------------------------------------------------------------------
// Painted cells.

namespace {

using Calls = std::vector<PaintCall>;

void free_calls(gpointer data, GClosure*) { delete static_cast<Calls*>(data); }

// Coordinates are used as given, with no allocation offset, because a drawing area has its own
// window starting at 0, 0. Focus is the one kind that ignores the shadow.
void paint_one(GtkWidget* widget, GdkEventExpose* event, const PaintCall& s) {
  GtkStyle* style = widget->style;
  GdkWindow* window = widget->window;
  GdkRectangle* area = &event->area;
  switch (s.kind) {
    case PaintKind::Check:
      gtk_paint_check(style, window, s.state, s.shadow, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
    case PaintKind::Option:
      gtk_paint_option(style, window, s.state, s.shadow, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
    case PaintKind::Arrow:
      gtk_paint_arrow(style, window, s.state, s.shadow, area, widget, s.detail, s.arrow, TRUE, s.x, s.y, s.width,
                      s.height);
      break;
    case PaintKind::Box:
      gtk_paint_box(style, window, s.state, s.shadow, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
    case PaintKind::FlatBox:
      gtk_paint_flat_box(style, window, s.state, s.shadow, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
    case PaintKind::Shadow:
      gtk_paint_shadow(style, window, s.state, s.shadow, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
    case PaintKind::Focus:
      gtk_paint_focus(style, window, s.state, area, widget, s.detail, s.x, s.y, s.width, s.height);
      break;
  }
}

gboolean expose_paint_cell(GtkWidget* widget, GdkEventExpose* event, gpointer data) {
  // Calls are painted in vector order, so a later one lies on top of an earlier one where they
  // overlap.
  for (const PaintCall& call : *static_cast<Calls*>(data)) paint_one(widget, event, call);
  return TRUE;
}

}  // namespace

GtkWidget* paint_cell(const PaintCall& call, int cell_width, int cell_height,
                      const std::vector<std::pair<const char*, gpointer>>& markers) {
  return paint_cell_multi({call}, cell_width, cell_height, markers);
}

GtkWidget* paint_cell_multi(const std::vector<PaintCall>& calls, int cell_width, int cell_height,
                            const std::vector<std::pair<const char*, gpointer>>& markers) {
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, cell_width, cell_height);
  // The markers are set on the same widget that paint_one() passes to each gtk_paint function.
  for (const auto& marker : markers) g_object_set_data(G_OBJECT(area), marker.first, marker.second);
  // The handler gets its own copy of the vector, so the caller's may be gone by the time the cell
  // is first drawn.
  g_signal_connect_data(area, "expose-event", G_CALLBACK(expose_paint_cell), new Calls(calls), free_calls,
                        GConnectFlags(0));
  return area;
}

// ---------------------------------------------------------------------------
// Menu and tooltip in place.

namespace {

gboolean expose_menu(GtkWidget* widget, GdkEventExpose* event, gpointer) {
  // The menu frame first, then the highlighted second item, as GtkMenu and
  // GtkMenuItem ask for them on the menu's own window.
  gtk_paint_box(widget->style, widget->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &event->area, widget, "menu", 0, 0, -1,
                -1);
  GtkWidget* items = gtk_bin_get_child(GTK_BIN(widget));
  GList* children = gtk_container_get_children(GTK_CONTAINER(items));
  // Index 1 is the second label; with fewer than two children the result is null and no highlight
  // is drawn. Freeing the list leaves the widgets alone, so the pointer stays usable.
  GtkWidget* highlighted = static_cast<GtkWidget*>(g_list_nth_data(children, 1));
  g_list_free(children);
  if (highlighted != nullptr) {
    const GtkAllocation& h = highlighted->allocation;
    gtk_paint_box(widget->style, widget->window, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &event->area, widget, "menuitem",
                  h.x, h.y, h.width, h.height);
  }
  // FALSE lets the default handler run next and draw the labels on top of the frame and highlight.
  return FALSE;
}

gboolean expose_tooltip(GtkWidget* widget, GdkEventExpose* event, gpointer) {
  gtk_paint_flat_box(widget->style, widget->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &event->area, widget, "tooltip",
                     0, 0, widget->allocation.width, widget->allocation.height);
  return FALSE;
}

}  // namespace

GtkWidget* menu_in_place(int width, int height) {
  GtkWidget* box = gtk_event_box_new();
  // Without this the event box's default handler, running after expose_menu(), would paint its
  // background over the menu frame.
  gtk_widget_set_app_paintable(box, TRUE);
  gtk_widget_set_size_request(box, width, height);
  // Homogeneous packing gives the rows equal heights. At a height of 106 the border of 3 leaves
  // 100, so each of the four rows is 25 high and the highlighted one starts at y = 28.
  GtkWidget* items = gtk_vbox_new(TRUE, 0);
  gtk_container_set_border_width(GTK_CONTAINER(items), 3);
  const char* texts[] = {"Open", "Save as…", "Print", "Quit"};
  for (const char* text : texts) {
    GtkWidget* label = gtk_label_new(text);
    gtk_misc_set_alignment(GTK_MISC(label), 0.0f, 0.5f);
    gtk_misc_set_padding(GTK_MISC(label), 32, 3);
    gtk_box_pack_start(GTK_BOX(items), label, TRUE, TRUE, 0);
  }
  gtk_container_add(GTK_CONTAINER(box), items);
  g_signal_connect(box, "expose-event", G_CALLBACK(expose_menu), nullptr);
  return box;
}

GtkWidget* tooltip_in_place(const char* text) {
  // A GtkFixed with a window of its own: like a tooltip's GtkWindow, its
  // window covers the whole allocation, border included (an event box's
  // window would leave the border out).
  GtkWidget* box = gtk_fixed_new();
  // GTK requires this choice to be made before the widget is realized.
  gtk_fixed_set_has_window(GTK_FIXED(box), TRUE);
  gtk_widget_set_app_paintable(box, TRUE);
  gtk_container_set_border_width(GTK_CONTAINER(box), 4);
  // The border is added to the child's position, so the label sits 4 pixels in from the top left.
  gtk_fixed_put(GTK_FIXED(box), gtk_label_new(text), 0, 0);
  g_signal_connect(box, "expose-event", G_CALLBACK(expose_tooltip), nullptr);
  return box;
}

GtkWidget* list_combo_box(const char* text) {
  static bool parsed = false;
  if (!parsed) {
    // appears-as-list is a style property with no setter on the combo, so it comes from an rc
    // rule, parsed once per process. The pattern needs something before the dot, so it matches
    // only once the combo sits inside a named or typed parent.
    gtk_rc_parse_string(
        "style \"vernisk-gallery-list-combo\" { GtkComboBox::appears-as-list = 1 }\n"
        "widget \"*.vernisk-gallery-list-combo\" style \"vernisk-gallery-list-combo\"\n");
    parsed = true;
  }
  GtkWidget* combo = gtk_combo_box_new_text();
  gtk_widget_set_name(combo, "vernisk-gallery-list-combo");
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), text);
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  return combo;
}

// ---------------------------------------------------------------------------
// Tree and list views.

GtkTreeModel* sample_tree_store() {
  // The caller receives the store's initial reference; sample_tree_view() consumes it. Row paths
  // follow the loops, so "1" is Pictures and "1:0" is beach.png.
  GtkTreeStore* store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
  const char* parents[] = {"Documents", "Pictures", "Music"};
  const char* children[][2] = {{"report.odt", "notes.txt"}, {"beach.png", "cat.jpg"}, {"song.ogg", "live.flac"}};
  for (int p = 0; p < 3; ++p) {
    GtkTreeIter parent;
    gtk_tree_store_append(store, &parent, nullptr);
    gtk_tree_store_set(store, &parent, 0, parents[p], 1, "2 items", 2, "Folder", -1);
    for (int c = 0; c < 2; ++c) {
      GtkTreeIter child;
      gtk_tree_store_append(store, &child, &parent);
      gtk_tree_store_set(store, &child, 0, children[p][c], 1, c == 0 ? "12 kB" : "3 kB", 2, "File", -1);
    }
  }
  return GTK_TREE_MODEL(store);
}

GtkTreeModel* sample_list_store() {
  // All three columns are strings, sizes included, which lets one text renderer setup in
  // sample_tree_view() serve both sample models.
  GtkListStore* store = gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
  const char* rows[][3] = {
      {"Alder", "12", "Tree"}, {"Birch", "7", "Tree"}, {"Clover", "1", "Herb"}, {"Dock", "2", "Herb"}};
  for (const auto& row : rows) {
    GtkTreeIter iter;
    gtk_list_store_append(store, &iter);
    gtk_list_store_set(store, &iter, 0, row[0], 1, row[1], 2, row[2], -1);
  }
  return GTK_TREE_MODEL(store);
}

GtkWidget* sample_tree_view(GtkTreeModel* model, const char* selected_path, int width, int height, int columns) {
  GtkWidget* view = gtk_tree_view_new_with_model(model);
  // The view holds its own reference, so dropping the caller's makes the model die with the view.
  // A caller that wants to go on using the model must take a reference first.
  g_object_unref(model);
  const char* titles[] = {"Name", "Size", "Kind"};
  // The column count is capped at the three titles; 2 shows Name and Size. View column i reads
  // model column i.
  for (int i = 0; i < columns && i < 3; ++i) {
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(titles[i], renderer, "text", i, NULL);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  // Expansion has to come before the selection, since a row under a collapsed parent, such as
  // "1:0", cannot be selected.
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  if (selected_path != nullptr) {
    GtkTreePath* path = gtk_tree_path_new_from_string(selected_path);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), path);
    gtk_tree_path_free(path);
  }
  gtk_widget_set_size_request(view, width, height);
  return view;
}

// ---------------------------------------------------------------------------

void settle(int rounds) {
  // Each round sends requests to the display, handles what is pending, forces queued redraws out
  // and then waits 20 ms for replies, so 5 rounds take at least 100 ms. The loop after the last
  // round handles events that arrived during its sleep; with zero rounds only that loop runs.
  for (int round = 0; round < rounds; ++round) {
    gdk_flush();
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gdk_window_process_all_updates();
    gdk_flush();
    g_usleep(20000);
  }
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

bool write_png(GdkPixbuf* pixbuf, const char* path) {
  GError* error = nullptr;
  // The NULL after the error argument ends the list of save options, which is empty here. On
  // failure the reason goes to stderr and the error is freed before returning false.
  if (!gdk_pixbuf_save(pixbuf, path, "png", &error, NULL)) {
    std::fprintf(stderr, "gallery: cannot write %s: %s\n", path, error != nullptr ? error->message : "?");
    if (error != nullptr) g_error_free(error);
    return false;
  }
  return true;
}

bool engine_loaded(GtkWidget* window) {
  GtkStyle* style = gtk_widget_get_style(window);
  // The check compares the exact type name of the style object, so a subclass with another name
  // would not pass. The "(none)" fallback keeps strcmp() from receiving null.
  const char* type = style != nullptr ? G_OBJECT_TYPE_NAME(style) : "(none)";
  if (std::strcmp(type, "ThemeStyle") == 0) return true;
  std::fprintf(stderr,
               "gallery: the vernisk engine did not load (the window's style is %s, not ThemeStyle).\n"
               "  GTK_PATH=%s\n  GTK2_RC_FILES=%s\n"
               "  GTK_PATH must name the folder holding 2.10.0/engines/libvernisk.so and GTK2_RC_FILES\n"
               "  the theme's gtkrc; run the gallery from the build tree to have both set for you.\n",
               type, g_getenv("GTK_PATH") ? g_getenv("GTK_PATH") : "(unset)",
               g_getenv("GTK2_RC_FILES") ? g_getenv("GTK2_RC_FILES") : "(unset)");
  return false;
}

}  // namespace gallery
