// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit.h"

#include <vernisk/markers.h>

#include <cstdio>

#include "gtk_helpers.h"

namespace {

// Builds one engine's widgets and confirms that the engine's style really reached them.
// install_bench_styles parses the rc string, whose patterns match the window names that build_kit
// forms from this array; build_kit then creates, shows and realizes the widgets, runs the pending
// events, and only after that reads windows and styles. Both arrays here are indexed by Engine, so
// their order must follow the enum, and these names must stay equal to the ones spelled in the rc
// patterns.
const char* const kEngineNames[ENGINE_COUNT] = {"vernisk", "stock", "clearlooks", "murrine"};

// The GType each engine's styles must have, to be sure the call reaches the
// engine and not a fallback.
const char* const kStyleTypes[ENGINE_COUNT] = {"ThemeStyle", "GtkStyle", "ClearlooksStyle", "MurrineStyle"};

// Names are matched anywhere in the widget path, so that menus and popups
// (toplevels of their own) are bound by their own names too.
const char kBenchRc[] =
    "style \"bench-vernisk\" { engine \"vernisk\" { } }\n"
    "style \"bench-stock\" { }\n"
    "style \"bench-clearlooks\" { engine \"clearlooks\" { } }\n"
    "style \"bench-murrine\" { engine \"murrine\" { } }\n"
    "widget \"*bench-vernisk*\" style \"bench-vernisk\"\n"
    "widget \"*bench-stock*\" style \"bench-stock\"\n"
    "widget \"*bench-clearlooks*\" style \"bench-clearlooks\"\n"
    "widget \"*bench-murrine*\" style \"bench-murrine\"\n";

// Stores a small integer as object data, with nothing allocated and so no destroy function. A
// value of 0 would become a null pointer, which GObject treats as removing the key.
void mark(GtkWidget* widget, const char* key, int value = 1) {
  g_object_set_data(G_OBJECT(widget), key, GINT_TO_POINTER(value));
}

// GtkFixed gives a child the size it requests, so the explicit request makes width and height the
// widget's allocation, from which the parts later take their geometry.
GtkWidget* put(GtkWidget* fixed, GtkWidget* widget, int x, int y, int width, int height) {
  gtk_widget_set_size_request(widget, width, height);
  gtk_fixed_put(GTK_FIXED(fixed), widget, x, y);
  return widget;
}

// Callback for gtk_container_forall. The pointer behind out stays untouched when no toggle button
// is met, and holds the last one when there are several.
void find_toggle_button(GtkWidget* child, gpointer out) {
  if (GTK_IS_TOGGLE_BUTTON(child)) *static_cast<GtkWidget**>(out) = child;
}

// Goes from parent to children. gtk_container_forall also visits internal children, such as a tree
// view's header buttons, which gtk_container_foreach would leave out. The unused second parameter
// gives the function the callback signature it needs to pass itself on.
void realize_all(GtkWidget* widget, gpointer) {
  gtk_widget_realize(widget);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), realize_all, nullptr);
}

}  // namespace

const char* engine_name(Engine engine) { return kEngineNames[engine]; }

void install_bench_styles() { gtk_rc_parse_string(kBenchRc); }

bool build_kit(Engine engine, Kit* kit, std::string* error) {
  const std::string prefix = std::string("bench-") + kEngineNames[engine];
  *kit = Kit{};
  kit->engine = engine;

  kit->toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(kit->toplevel, prefix.c_str());
  gtk_window_set_default_size(GTK_WINDOW(kit->toplevel), 640, 440);
  gtk_window_move(GTK_WINDOW(kit->toplevel), 0, 0);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(kit->toplevel), fixed);

  kit->button = put(fixed, gtk_button_new_with_label("Button"), 10, 10, 80, 26);
  kit->round_grey = put(fixed, gtk_button_new_with_label("Round grey"), 100, 10, 100, 26);
  mark(kit->round_grey, VERNISK_ROUND_GREY_BUTTON);
  kit->round_blue = put(fixed, gtk_button_new_with_label("Round blue"), 210, 10, 100, 26);
  mark(kit->round_blue, VERNISK_ROUND_BLUE_BUTTON);
  kit->tsr_green = put(fixed, gtk_button_new_with_label("Green"), 320, 10, 90, 26);
  mark(kit->tsr_green, VERNISK_TSR_GREEN_BUTTON);
  kit->tsr_grey = put(fixed, gtk_button_new_with_label("Grey"), 420, 10, 90, 26);
  mark(kit->tsr_grey, VERNISK_TSR_GREY_BUTTON);
  kit->tsr_orange = put(fixed, gtk_button_new_with_label("Orange"), 520, 10, 90, 26);
  mark(kit->tsr_orange, VERNISK_TSR_ORANGE_BUTTON);

  kit->check = put(fixed, gtk_check_button_new_with_label("Check"), 10, 50, 120, 20);
  kit->check_multi = put(fixed, gtk_check_button_new_with_label("Three-state"), 140, 50, 120, 20);
  mark(kit->check_multi, VERNISK_MULTI_STATE_CHECK, 1);
  mark(kit->check_multi, VERNISK_MULTI_STATE_CHECK_STATE, 1);
  kit->radio = put(fixed, gtk_radio_button_new_with_label(nullptr, "Radio"), 270, 50, 120, 20);
  kit->radio_page = put(fixed, gtk_radio_button_new(nullptr), 400, 50, 20, 20);
  mark(kit->radio_page, VERNISK_CHANGE_PAGE_RADIO);

  kit->combo = put(fixed, gtk_combo_box_new_text(), 10, 80, 140, 28);
  gtk_combo_box_append_text(GTK_COMBO_BOX(kit->combo), "Item");
  gtk_combo_box_set_active(GTK_COMBO_BOX(kit->combo), 0);
  gtk_container_forall(GTK_CONTAINER(kit->combo), find_toggle_button, &kit->combo_button);
  // In list mode a combo box holds a frame of its own (GTK parents it with
  // gtk_widget_set_parent); the benchmark does the same.
  kit->combo_frame = gtk_frame_new(nullptr);
  // Parented by hand, the frame is not among the children the combo box reports, so realize_all
  // does not reach it and it is realized separately below.
  gtk_widget_set_parent(kit->combo_frame, kit->combo);

  GtkWidget* toggle = put(fixed, gtk_toggle_button_new(), 160, 80, 30, 28);
  kit->toggle_arrow = gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_NONE);
  gtk_container_add(GTK_CONTAINER(toggle), kit->toggle_arrow);

  kit->spin = put(fixed, gtk_spin_button_new_with_range(0, 100, 1), 200, 80, 80, 26);
  kit->entry = put(fixed, gtk_entry_new(), 290, 80, 150, 26);
  gtk_entry_set_text(GTK_ENTRY(kit->entry), "Entry");
  GtkWidget* combo_entry = put(fixed, gtk_combo_box_entry_new_text(), 450, 80, 150, 28);
  kit->combo_entry = gtk_bin_get_child(GTK_BIN(combo_entry));

  GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
  GtkTreeIter parent, child;
  gtk_tree_store_append(store, &parent, nullptr);
  gtk_tree_store_set(store, &parent, 0, "Parent row", -1);
  gtk_tree_store_append(store, &child, &parent);
  gtk_tree_store_set(store, &child, 0, "Child row", -1);
  kit->tree = put(fixed, gtk_tree_view_new_with_model(GTK_TREE_MODEL(store)), 10, 120, 300, 120);
  g_object_unref(store);
  GtkTreeViewColumn* column =
      gtk_tree_view_column_new_with_attributes("Name", gtk_cell_renderer_text_new(), "text", 0, nullptr);
  gtk_tree_view_append_column(GTK_TREE_VIEW(kit->tree), column);
  gtk_tree_view_expand_all(GTK_TREE_VIEW(kit->tree));

  GtkObject* adjustment = gtk_adjustment_new(0, 0, 100, 1, 10, 20);
  kit->vscroll = put(fixed, gtk_vscrollbar_new(GTK_ADJUSTMENT(adjustment)), 320, 120, 15, 200);
  adjustment = gtk_adjustment_new(0, 0, 100, 1, 10, 20);
  kit->vscroll_thin = put(fixed, gtk_vscrollbar_new(GTK_ADJUSTMENT(adjustment)), 345, 120, 15, 200);
  mark(kit->vscroll_thin, VERNISK_THIN_SCROLLBAR);

  GtkWidget* scrolled = put(fixed, gtk_scrolled_window_new(nullptr, nullptr), 370, 120, 150, 100);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
  gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scrolled), gtk_label_new("Viewport"));
  // The scrolled window's child is the GtkViewport that add_with_viewport wrapped around the
  // label, not the label itself. The outline mark goes on the scrolled window.
  kit->viewport = gtk_bin_get_child(GTK_BIN(scrolled));
  mark(scrolled, VERNISK_SCROLLWINDOW_FRAME);

  kit->frame = put(fixed, gtk_frame_new("Frame"), 10, 330, 200, 80);

  kit->menu = gtk_menu_new();
  gtk_widget_set_name(kit->menu, (prefix + "-menu").c_str());
  kit->menu_item = gtk_menu_item_new_with_label("Menu item");
  gtk_menu_shell_append(GTK_MENU_SHELL(kit->menu), kit->menu_item);
  gtk_widget_show_all(kit->menu);

  kit->tooltip = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_widget_set_name(kit->tooltip, (prefix + "-tooltip").c_str());
  gtk_widget_set_app_paintable(kit->tooltip, TRUE);
  gtk_container_add(GTK_CONTAINER(kit->tooltip), gtk_label_new("A tooltip"));
  gtk_window_set_default_size(GTK_WINDOW(kit->tooltip), 200, 30);
  // To the right of the 640 pixel wide toplevels and one below the other: y is 20, 80, 140 and 200
  // for the four engines, so popups of the requested height of 30 do not cover each other.
  gtk_window_move(GTK_WINDOW(kit->tooltip), 700, 20 + 60 * engine);

  gtk_widget_show_all(kit->toplevel);
  gtk_widget_show_all(kit->tooltip);
  gtk_widget_grab_focus(kit->tree);
  // Realizing attaches a widget's style to its window; a style that is not attached has a depth of
  // -1, which the check at the end rejects.
  realize_all(kit->toplevel, nullptr);
  realize_all(kit->menu, nullptr);
  gtk_widget_realize(kit->combo_frame);
  run_pending_events();

  kit->tree_header = gtk_tree_view_get_column(GTK_TREE_VIEW(kit->tree), 0)->button;
  // Needs the toplevel's window, hence after realizing; depth -1 takes over that window's depth.
  // The widgets end at 520 + 90 = 610 across and 330 + 80 = 410 down, so they fit into 640 x 440.
  kit->pixmap = gdk_pixmap_new(kit->toplevel->window, 640, 440, -1);

  // The menu item and the tooltip stand for the windows outside the toplevel, the combo frame for
  // the widget parented by hand. When an engine's module cannot be loaded GTK falls back to its
  // own style, so the type name would read GtkStyle instead of ThemeStyle.
  GtkWidget* checked[] = {kit->button, kit->menu_item, kit->tooltip, kit->combo_frame, kit->tree};
  for (GtkWidget* widget : checked) {
    const char* type = G_OBJECT_TYPE_NAME(widget->style);
    if (g_strcmp0(type, kStyleTypes[engine]) != 0 || widget->style->depth < 0) {
      char message[256];
      std::snprintf(message, sizeof message, "%s: %s has style %s (attached: %s), expected %s", kEngineNames[engine],
                    G_OBJECT_TYPE_NAME(widget), type, widget->style->depth < 0 ? "no" : "yes", kStyleTypes[engine]);
      *error = message;
      return false;
    }
  }
  return true;
}
