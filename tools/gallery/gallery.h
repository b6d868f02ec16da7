// SPDX-License-Identifier: LGPL-2.1-or-later
// The widget gallery: every widget the engine themes, in forced states.
//
// Shared between the interactive gallery, its screenshot and the reference
// sheet: widgets shown in a state GTK would only give them under the pointer
// or the keyboard, and parts painted straight through gtk_paint_* where no
// real widget can be put in the wanted state.
#ifndef VERNISK_GALLERY_H
#define VERNISK_GALLERY_H

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace gallery {

// The five states in the order the gallery shows them.
extern const GtkStateType kStates[5];
const char* state_name(GtkStateType state);
// A column heading for a state: its name in GTK and, below it, what a user
// does or sees to bring a widget into it.
GtkWidget* state_caption(GtkStateType state);

// Remembers what to do to widgets once they are realized: forced states and
// keyboard focus can only be given to a shown widget.
class Stage {
 public:
  // Shows the widget in the state: INSENSITIVE through its sensitivity,
  // the others through gtk_widget_set_state (check and radio buttons also get
  // the pointer flags their indicator is drawn from).
  void force_state(GtkWidget* widget, GtkStateType state);
  // Gives the widget the keyboard focus flag without taking the window's
  // focus widget from the one that grab_focus chose.
  void show_focus(GtkWidget* widget);
  // Makes the widget its window's focus widget (gtk_widget_is_focus).
  void grab_focus(GtkWidget* widget);
  // Applies everything; call after gtk_widget_show_all and realize.
  void apply();

  // A widget with a tooltip, for showing a real tooltip window.
  GtkWidget* tooltip_target = nullptr;

 private:
  struct Forced {
    GtkWidget* widget;
    GtkStateType state;
  };
  std::vector<Forced> forced_;
  std::vector<GtkWidget*> focus_;
  GtkWidget* grab_ = nullptr;
};

// A bold heading label.
GtkWidget* heading(const char* text);
// A small label, left aligned.
GtkWidget* caption(const char* text);

// A button labelled text, carrying the object data key (NULL for none).
GtkWidget* marked_button(const char* label, const char* key);

// A scrollbar whose expose paints trough, steppers and slider in one state
// through the style, laid out the way GtkRange lays out its parts. thin
// sets the thin-scrollbar marker.
GtkWidget* forced_scrollbar(GtkOrientation orientation, GtkStateType state, bool thin, int length);

// What a painted cell draws.
enum class PaintKind { Check, Option, Arrow, Box, FlatBox, Shadow, Focus };
struct PaintCall {
  PaintKind kind;
  const char* detail;
  GtkStateType state;
  GtkShadowType shadow;
  GtkArrowType arrow = GTK_ARROW_DOWN;
  int x = 0, y = 0, width = 13, height = 13;
};
// A fixed-size drawing area that paints one part through gtk_paint_* with
// itself as the widget. The markers are set on the area (key, value pairs).
GtkWidget* paint_cell(const PaintCall& call, int cell_width, int cell_height,
                      const std::vector<std::pair<const char*, gpointer>>& markers = {});
// The same with several parts painted in order.
GtkWidget* paint_cell_multi(const std::vector<PaintCall>& calls, int cell_width, int cell_height,
                            const std::vector<std::pair<const char*, gpointer>>& markers = {});

// A menu background with its icon strip and a highlighted item, drawn in place
// (a real menu lives in a popup window of its own).
GtkWidget* menu_in_place(int width, int height);

// A tooltip drawn in place: a windowed container painted with the tooltip
// detail, which the engine shapes and pads like a tooltip window.
GtkWidget* tooltip_in_place(const char* text);

// A text combo box showing text, in the list look (the appears-as-list
// style property, set for it through a gtkrc rule as a host would): its
// text sits in a frame of its own beside the button.
GtkWidget* list_combo_box(const char* text);

// A tree store of three parents with children, a list store of four rows.
GtkTreeModel* sample_tree_store();
GtkTreeModel* sample_list_store();
// A tree view over the model with its first columns (at most three), headers
// shown, all rows expanded and the given path selected (NULL: nothing).
GtkWidget* sample_tree_view(GtkTreeModel* model, const char* selected_path, int width, int height, int columns = 3);

// The content of the gallery window; stage collects its states.
GtkWidget* build_gallery(Stage& stage, bool with_real_popups);

// Renders the reference sheet to a PNG at path; with regions_path, also
// writes the rectangles where the sheet shows text, one "x y width height"
// line each. False (after a message) when it cannot.
bool render_sheet(const char* path, const char* regions_path);

// Writes the pixbuf as a PNG; false (after a message) when it cannot.
bool write_png(GdkPixbuf* pixbuf, const char* path);

// Runs the main loop until every expose is drawn.
void settle(int rounds = 5);

// Checks that the engine styles the window; prints the reason when not.
bool engine_loaded(GtkWidget* window);

}  // namespace gallery

#endif
