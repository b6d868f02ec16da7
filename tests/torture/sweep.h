// SPDX-License-Identifier: LGPL-2.1-or-later
// The torture sweep: every GtkStyle draw slot called through gtk_paint_* with
// the real engine loaded by GTK, over an odometer of arguments (widgets,
// windows, details, markers, geometry and every enum), each call checked for
// crashes, stray log messages, undestroyed cairo contexts and X errors.
#ifndef VERNISK_TEST_TORTURE_SWEEP_H
#define VERNISK_TEST_TORTURE_SWEEP_H

#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

namespace torture {

// ---------------------------------------------------------------- fixtures

struct NamedWidget {
  std::string name;
  GtkWidget* widget;  // nullptr for the NULL case
};

// A marker configuration: keys set to values on the widget and on its parent
// (labels and viewports are marked through their parent). An empty list is
// "no marker".
struct MarkerSetting {
  const char* key;
  gpointer value;
};
struct MarkerCase {
  std::string name;
  std::vector<MarkerSetting> settings;
};

struct Fixtures {
  GtkWidget* canvas = nullptr;       // realized toplevel: the "realized window" target
  GdkPixmap* pixmap = nullptr;       // same depth as the canvas
  GtkStyle* engine = nullptr;        // the canvas's own style: the engine's ThemeStyle
  GtkStyle* plain = nullptr;         // a stock GtkStyle attached like it: the baseline
  PangoLayout* layout = nullptr;     // for layout calls on widgets that are not labels
  GdkPixmap* bitmap = nullptr;       // depth 1: no style of GTK's has its depth
  GtkWidget* argb_canvas = nullptr;  // realized toplevel of 32 bits (NULL without an ARGB visual)
  GdkPixmap* argb_pixmap = nullptr;  // of the same depth
  GtkStyle* argb_engine = nullptr;   // the engine's style attached to it
  GtkStyle* argb_plain = nullptr;    // a stock GtkStyle attached to it
  std::vector<NamedWidget> widgets;
  std::vector<MarkerCase> markers;
};

// Builds every fixture (after gtk_init). Widgets live until the process ends.
Fixtures build_fixtures();

// A widget made afresh for one call, realized in a toplevel of its own
// (which it is itself for the tooltip window), to be painted while it is
// destroyed.
struct Lifecycle {
  GtkWidget* toplevel;
  GtkWidget* widget;
};
size_t lifecycle_kind_count();
const char* lifecycle_kind_name(size_t kind);
Lifecycle make_lifecycle(size_t kind);

// Every detail string of the sweep: NULL, "", every detail the engine knows
// in its exact spelling and with a capital letter, a trailing space and a
// suffix, and unknown ones.
const std::vector<const char*>& all_details();

// The marker keys the engine reads.
const std::vector<const char*>& marker_keys();

// ------------------------------------------------------------------ slots

// The arguments of one draw call, for every slot (each uses what it has).
struct CallArgs {
  GtkStyle* style;
  GdkWindow* window;
  GtkStateType state;
  GtkShadowType shadow;
  GdkRectangle* area;
  GtkWidget* widget;
  const char* detail;
  gint x, y, width, height;
  GtkArrowType arrow;
  gboolean fill;
  GtkPositionType gap_side;
  gint gap_x, gap_width;
  GtkOrientation orientation;
  GtkExpanderStyle expander;
  GdkWindowEdge edge;
  gboolean use_text;
  PangoLayout* layout;
  // The class whose slot a direct call takes; NULL: the style's own.
  GtkStyleClass* methods;
};

struct Slot {
  const char* name;
  // The line of the engine method's widget-and-window check; 0 when the
  // method checks neither (or the slot keeps the stock drawing).
  int frame_line;
  // The details this slot's engine method recognises: the full marker wheel
  // is turned for them wherever the engine reads a marker.
  std::vector<const char*> known_details;
  // Calls the slot through gtk_paint_*; when direct, through the style
  // class's slot itself (gtk_paint_* refuses a NULL window before any
  // engine sees it).
  void (*call)(const CallArgs& args, bool direct);
  // GtkStyle's own drawing of this slot costs width x height (the handle's
  // dots): the sweep keeps one side of such a call small.
  bool stock_is_quadratic = false;
  // GtkStyle's own drawing of this slot draws a line every few pixels along
  // a side (the grip), and never ends where x + width overflows: when
  // non-zero the sweep keeps both sides and both coordinates within it.
  gint stock_side_limit = 0;
};

const std::vector<Slot>& slots();
const Slot* find_slot(const std::string& name);

// ------------------------------------------------------------ interposers

// Cairo contexts made by gdk_cairo_create and not yet destroyed, counted
// while tracking is on.
void track_contexts(bool on);
std::size_t live_contexts();
// gdk_cairo_create calls counted while tracking was on, since the last reset.
void reset_contexts_made();
std::size_t contexts_made();
// Whether the engine read any marker key through g_object_get_data while
// probing was on.
void probe_markers(bool on);
bool marker_was_read();

}  // namespace torture

#endif  // VERNISK_TEST_TORTURE_SWEEP_H
