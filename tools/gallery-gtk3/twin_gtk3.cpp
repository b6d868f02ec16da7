// SPDX-License-Identifier: LGPL-2.1-or-later
// The twin page in GTK 3 (gallery-gtk3), themed by themes/Vernisk/gtk-3.0:
// states as state flags, looks as style classes, and the parts no real
// widget shows in place painted through a style context of the part's CSS
// nodes.
#include <glib/gstdio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "twin_page.h"
#include "vernisk/markers.h"

namespace twin {
namespace {

// A style context for a chain of CSS nodes, each "name.class.class"; the
// last gets the state.
GtkStyleContext* node_context(GtkStyleContext* parent, const char* node, GtkStateFlags state) {
  // The new node goes at the end of a copy, so the parent's own path stays as it was.
  GtkWidgetPath* path =
      parent != nullptr ? gtk_widget_path_copy(gtk_style_context_get_path(parent)) : gtk_widget_path_new();
  gchar** parts = g_strsplit(node, ".", -1);
  // The nodes stand for no widget type; selectors match them by object name and classes. Index -1
  // is the element just appended: "scrollbar.horizontal.bottom" becomes the name scrollbar with
  // the classes horizontal and bottom.
  gtk_widget_path_append_type(path, G_TYPE_NONE);
  gtk_widget_path_iter_set_object_name(path, -1, parts[0]);
  for (int i = 1; parts[i] != nullptr; ++i) gtk_widget_path_iter_add_class(path, -1, parts[i]);
  g_strfreev(parts);
  // The state is set on the path as well as on the context, because a child's path is copied from
  // this one and carries its ancestors' states along.
  gtk_widget_path_iter_set_state(path, -1, state);
  GtkStyleContext* context = gtk_style_context_new();
  gtk_style_context_set_path(context, path);
  // The parent is where inherited properties come from; null makes this the root of a chain. The
  // context holds its own reference to it, and the caller must release the context returned.
  gtk_style_context_set_parent(context, parent);
  gtk_style_context_set_state(context, state);
  gtk_widget_path_unref(path);
  return context;
}

// Unlike GTK+ 2 states, flags combine: a checked part under the pointer is CHECKED | PRELIGHT,
// 2048 + 2 = 2050. A pressed part is ACTIVE, which does not mean checked.
GtkStateFlags flags_of(State s, bool on) {
  int flags = on ? GTK_STATE_FLAG_CHECKED : 0;
  switch (s) {
    case State::kPrelight: flags |= GTK_STATE_FLAG_PRELIGHT; break;
    case State::kActive: flags |= GTK_STATE_FLAG_ACTIVE; break;
    case State::kSelected: flags |= GTK_STATE_FLAG_SELECTED; break;
    case State::kInsensitive: flags |= GTK_STATE_FLAG_INSENSITIVE; break;
    default: break;
  }
  return static_cast<GtkStateFlags>(flags);
}

// The frame goes second so that the background does not cover the border. Neither call applies the
// node's margin: a caller that wants one must shrink the rectangle itself.
void render_box(GtkStyleContext* context, cairo_t* cr, double x, double y, double w, double h) {
  gtk_render_background(context, cr, x, y, w, h);
  gtk_render_frame(context, cr, x, y, w, h);
}

// Builds the node tree of a GTK 3 scrollbar: contents inside the bar, buttons and trough inside
// contents, the slider inside the trough. The theme's selectors match along that chain, so a node
// hung elsewhere would get other rules.
void paint_scrollbar(cairo_t* cr, const PaintedPart& part, int width) {
  const bool thin = part.kind == Painted::kThinScrollbar;
  const GtkStateFlags state = flags_of(part.state, false);
  // Only the buttons and the slider take hover and press; the nodes around them are either
  // insensitive or normal.
  const GtkStateFlags bar_state =
      part.state == State::kInsensitive ? GTK_STATE_FLAG_INSENSITIVE : GTK_STATE_FLAG_NORMAL;
  GtkStyleContext* bar = node_context(
      nullptr, thin ? "scrollbar.horizontal.bottom.vernisk-thin" : "scrollbar.horizontal.bottom", bar_state);
  // contents and trough are never rendered here. They exist as ancestors, for the selectors and
  // inherited values of the nodes below them.
  GtkStyleContext* contents = node_context(bar, "contents", bar_state);
  GtkStyleContext* trough = node_context(contents, "trough", bar_state);
  render_box(bar, cr, 0, 0, width, kBarThickness);
  const BarLayout l = bar_layout(width);
  // A thin bar has no buttons, yet its slider comes from the same layout as a full one's. In GTK+
  // 2 the same paint calls are made for both, and a marker on the widget tells them apart.
  if (!thin) {
    const int ends[2] = {kTroughBorder, width - kTroughBorder - kStepper};
    const char* names[2] = {"button.up", "button.down"};
    for (int i = 0; i < 2; ++i) {
      GtkStyleContext* button = node_context(contents, names[i], state);
      render_box(button, cr, ends[i], kTroughBorder, kStepper, kSliderWidth);
      const double arrow = 8;
      // The angle runs clockwise from an arrow pointing up: 1.5 pi points left, 0.5 pi right. The
      // arrow is centred in the button; one 14 wide would leave 3 pixels on each side of its 8.
      gtk_render_arrow(button, cr, i == 0 ? 1.5 * G_PI : 0.5 * G_PI, ends[i] + (kStepper - arrow) / 2,
                       kTroughBorder + (kSliderWidth - arrow) / 2, arrow);
      g_object_unref(button);
    }
  }
  GtkStyleContext* slider = node_context(trough, "slider", state);
  render_box(slider, cr, l.slider_start, kTroughBorder, l.slider_length, kSliderWidth);
  g_object_unref(slider);
  g_object_unref(trough);
  g_object_unref(contents);
  g_object_unref(bar);
}

// The context's origin is the widget's top left corner, so parts are placed from 0, 0 in a drawing
// area and an event box alike.
gboolean draw_painted(GtkWidget* widget, cairo_t* cr, gpointer data) {
  const PaintedPart& part = *static_cast<PaintedPart*>(data);
  const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
  switch (part.kind) {
    case Painted::kCheck:
    case Painted::kRadio:
    case Painted::kPage:
    case Painted::kCheckSquare:
    case Painted::kCheckTick:
    case Painted::kCheckNone: {
      const bool radio = part.kind == Painted::kRadio || part.kind == Painted::kPage;
      std::string button = radio ? "radiobutton" : "checkbutton";
      // The macros must be string literals, as they are joined to the dots at compile time, and
      // hold no dot themselves, since node_context splits there. A tick gives checkbutton with two
      // classes, three-state and mark; kCheckNone gets the first alone.
      if (part.kind == Painted::kPage) button += "." VERNISK_CLASS_PAGE_INDICATOR;
      if (part.kind == Painted::kCheckSquare) button += "." VERNISK_CLASS_THREE_STATE "." VERNISK_CLASS_MARK_SQUARE;
      if (part.kind == Painted::kCheckTick) button += "." VERNISK_CLASS_THREE_STATE "." VERNISK_CLASS_MARK_TICK;
      if (part.kind == Painted::kCheckNone) button += "." VERNISK_CLASS_THREE_STATE;
      const GtkStateFlags state = flags_of(part.state, part.on);
      GtkStyleContext* outer = node_context(nullptr, button.c_str(), state);
      // Both nodes get the state, so a rule matches whether it puts :checked or :hover on the
      // button or on the indicator.
      GtkStyleContext* indicator = node_context(outer, radio ? "radio" : "check", state);
      render_box(indicator, cr, 0, 0, kIndicator, kIndicator);
      g_object_unref(indicator);
      g_object_unref(outer);
      break;
    }
    case Painted::kScrollbar:
    case Painted::kThinScrollbar: paint_scrollbar(cr, part, width); break;
    case Painted::kMenu: {
      GtkStyleContext* menu = node_context(nullptr, "menu", GTK_STATE_FLAG_NORMAL);
      render_box(menu, cr, 0, 0, width, height);
      GtkStyleContext* item = node_context(menu, "menuitem", GTK_STATE_FLAG_PRELIGHT);
      // The second of four items, as GtkMenu places them: its margins inside
      // the row.
      GtkBorder margin;
      gtk_style_context_get_margin(item, GTK_STATE_FLAG_PRELIGHT, &margin);
      // The rows are counted as in the GTK+ 2 page, so the highlights line up. In a menu 106 high
      // a row is 25 and the second starts at 28; with margins of 2 above and below, the item would
      // be drawn from 30, 21 high.
      const int row = (height - 6) / 4;
      render_box(item, cr, margin.left, 3 + row + margin.top, width - margin.left - margin.right,
                 row - margin.top - margin.bottom);
      g_object_unref(item);
      g_object_unref(menu);
      break;
    }
    case Painted::kTooltip: {
      GtkStyleContext* tip = node_context(nullptr, "tooltip.background", GTK_STATE_FLAG_NORMAL);
      render_box(tip, cr, 0, 0, width, height);
      g_object_unref(tip);
      break;
    }
  }
  // Lets the class's own draw handler run next, which draws an event box's child over the part.
  return FALSE;
}

// Counts over the whole run and is never reset, so check_style_sheet's verdict holds for one sheet
// per run.
int parse_errors = 0;
void on_parsing_error(GtkCssProvider*, GtkCssSection* section, GError* error, gpointer) {
  GFile* file = gtk_css_section_get_file(section);
  gchar* path = file != nullptr ? g_file_get_path(file) : nullptr;
  // GTK counts lines and positions from 0, editors from 1. The path is ? when the section has no
  // file or the file no local path.
  std::fprintf(stderr, "%s:%u:%u: %s\n", path != nullptr ? path : "?", gtk_css_section_get_start_line(section) + 1,
               gtk_css_section_get_start_position(section) + 1, error->message);
  g_free(path);
  ++parse_errors;
}

// Parses a style sheet as GTK 3 does a theme's, imports included; every
// rule GTK cannot take is printed with its place.
int check_style_sheet(const char* path) {
  GtkCssProvider* provider = gtk_css_provider_new();
  // Has to be connected before the load, as the signal is emitted while the sheet is being parsed.
  g_signal_connect(provider, "parsing-error", G_CALLBACK(on_parsing_error), nullptr);
  gtk_css_provider_load_from_path(provider, path, nullptr);
  g_object_unref(provider);
  if (parse_errors == 0) std::printf("%s: every rule parses\n", path);
  // The result serves as an exit status: 0 when every rule parsed, 1 otherwise.
  return parse_errors == 0 ? 0 : 1;
}

// The data folder of the run (see choose_theme), emptied and removed at
// exit: the link to the themes and what GTK writes there.
gchar* data_home = nullptr;
void remove_data_home() {
  if (GDir* dir = g_dir_open(data_home, 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(dir)) {
      gchar* path = g_build_filename(data_home, name, nullptr);
      // Removes the themes entry as a link, leaving the source folder it points to untouched.
      g_unlink(path);
      g_free(path);
    }
    g_dir_close(dir);
  }
  // Comes last, as only an empty folder can be removed.
  g_rmdir(data_home);
  g_free(data_home);
}

}  // namespace

namespace toolkit {

const char* const kTitle = "Vernisk gallery (GTK 3)";
const char* const kUsage = "\n       gallery-gtk3 --check-style-sheet FILE.css";

// GTK 3 finds the theme in $XDG_DATA_HOME/themes. Unless the caller chose a
// data folder, the run gets a temporary one of its own whose themes link to
// the source's (GTK 3 keeps its list of recent files there too).
void choose_theme() {
  // Must come before anything asks GLib for the user's data folder, since GLib remembers its first
  // answer.
  if (g_getenv("XDG_DATA_HOME") == nullptr) {
    data_home = g_dir_make_tmp("vernisk-gallery-gtk3-XXXXXX", nullptr);
    gchar* themes = data_home != nullptr ? g_build_filename(data_home, "themes", nullptr) : nullptr;
    if (themes != nullptr && symlink(VERNISK_THEMES_PARENT "/themes", themes) == 0) {
      g_setenv("XDG_DATA_HOME", data_home, TRUE);
      // Registered only once the folder and its link exist, so remove_data_home never meets a null
      // data_home.
      std::atexit(remove_data_home);
    } else {
      // Without a temporary folder the source tree itself serves.
      g_setenv("XDG_DATA_HOME", VERNISK_THEMES_PARENT, TRUE);
      // The link could not be made, so the folder is still empty and can go at once.
      if (data_home != nullptr) g_rmdir(data_home);
    }
    g_free(themes);
  }
  // A theme named by the caller stays. Either way GTK_THEME is set from here on, and wears_theme
  // relies on that.
  g_setenv("GTK_THEME", "Vernisk", FALSE);
}

// -1 means that no option was taken; otherwise the result is the check's 0 or 1.
int own_option(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check-style-sheet") == 0) return check_style_sheet(argv[2]);
  return -1;
}

// Another theme chosen by name (GTK's default, to put beside the twin) is
// drawn as it is; under the twin a push button's border is the engine's
// grey.
bool wears_theme(GtkWidget* page) {
  // strcmp needs a string here, so choose_theme must have run. Only the exact name is tested: a
  // variant such as Vernisk:dark counts as another theme.
  if (std::strcmp(g_getenv("GTK_THEME"), "Vernisk") != 0) return true;
  // A throwaway button, placed in the page so that it is styled as the page's own widgets are, and
  // destroyed once its colour is read.
  GtkWidget* button = gtk_button_new();
  gtk_container_add(GTK_CONTAINER(page), button);
  GdkRGBA* colour = nullptr;
  gtk_style_context_get(gtk_widget_get_style_context(button), GTK_STATE_FLAG_NORMAL, "border-top-color", &colour, NULL);
  // Channels run from 0 to 1, so red is scaled to 255 and must round to 139; the half-unit margins
  // absorb floating-point error. Green and blue are not compared.
  const bool ours = colour != nullptr && colour->red * 255 > 138.5 && colour->red * 255 < 139.5;
  if (colour != nullptr) gdk_rgba_free(colour);
  gtk_widget_destroy(button);
  if (!ours) {
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, NULL);
    std::fprintf(stderr,
                 "gallery-gtk3: the widgets do not wear the Vernisk theme (GTK_THEME=%s, XDG_DATA_HOME=%s, theme %s);\n"
                 "  GTK 3 looks for themes/Vernisk/gtk-3.0/gtk.css in $XDG_DATA_HOME, ~/.themes and "
                 "/usr/share/themes\n",
                 g_getenv("GTK_THEME") ? g_getenv("GTK_THEME") : "(unset)",
                 g_getenv("XDG_DATA_HOME") ? g_getenv("XDG_DATA_HOME") : "(unset)", name != nullptr ? name : "?");
    g_free(name);
  }
  return ours;
}

// Takes hover, pressed or selected: the last branch gives SELECTED to whatever is not one of the
// first two. FALSE keeps the flags already set, so a checked widget stays checked.
void set_state(GtkWidget* widget, State state) {
  const GtkStateFlags flag = state == State::kPrelight ? GTK_STATE_FLAG_PRELIGHT
                             : state == State::kActive ? GTK_STATE_FLAG_ACTIVE
                                                       : GTK_STATE_FLAG_SELECTED;
  gtk_widget_set_state_flags(widget, flag, FALSE);
}

// The counterpart of the GTK+ 2 marker, whose name is ignored here; the class goes on the widget's
// own node.
void mark(GtkWidget* widget, const char*, const char* style_class) {
  gtk_style_context_add_class(gtk_widget_get_style_context(widget), style_class);
}

// A scrollbar is a plain drawing area here, because its look comes from the nodes built while
// drawing and not from the type of the widget.
GtkWidget* painted_area(const PaintedPart& part, GtkWidget* child) {
  const bool container = part.kind == Painted::kMenu || part.kind == Painted::kTooltip;
  GtkWidget* area = container ? gtk_event_box_new() : gtk_drawing_area_new();
  if (container) {
    // An event box otherwise draws its own background after the handler has run, over the painted
    // part.
    gtk_widget_set_app_paintable(area, TRUE);
    if (child != nullptr) gtk_container_add(GTK_CONTAINER(area), child);
  }
  // The connection owns this copy of the part and hands it to free_part when it ends, so the
  // caller's part need not live on.
  g_signal_connect_data(area, "draw", G_CALLBACK(draw_painted), new PaintedPart(part), free_part, GConnectFlags(0));
  return area;
}

GtkWidget* text_combo_box(const char* text) {
  GtkWidget* combo = gtk_combo_box_text_new();
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), text);
  return combo;
}

GtkWidget* horizontal_scale() { return gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1); }

// Empty, as GTK 3 draws on its frame clock, from the main loop.
void process_updates() {}

void warp_pointer(int x, int y) {
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  gdk_device_warp(gdk_seat_get_pointer(seat), gdk_screen_get_default(), x, y);
}

// Gives root window coordinates, the same ones warp_pointer takes; the null argument leaves out
// the screen.
void pointer_position(int* x, int* y) {
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, x, y);
}

// Takes in all that is on the screen there, other windows too. The caller owns the image, which is
// null if the pixels could not be read.
GdkPixbuf* screen_pixels(int x, int y, int width, int height) {
  return gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, width, height);
}

}  // namespace toolkit
}  // namespace twin
