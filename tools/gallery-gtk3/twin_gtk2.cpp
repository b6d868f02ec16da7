// SPDX-License-Identifier: LGPL-2.1-or-later
// The twin page in GTK+ 2 (twin-page-gtk2), themed by the build's engine:
// forced widget states, looks as markers, and the parts no real widget
// shows in place painted through gtk_paint_* with the area as the widget,
// which carries the part's markers.
#include "twin_page.h"
#include "vernisk/markers.h"

namespace twin {
namespace {

// States without a case of their own, the plain one included, fall to NORMAL. A GTK+ 2 widget has
// one state at a time, so whether a part is on travels apart from it, as the shadow type.
GtkStateType gtk2_state(State s) {
  switch (s) {
    case State::kPrelight: return GTK_STATE_PRELIGHT;
    case State::kActive: return GTK_STATE_ACTIVE;
    case State::kSelected: return GTK_STATE_SELECTED;
    case State::kInsensitive: return GTK_STATE_INSENSITIVE;
    default: return GTK_STATE_NORMAL;
  }
}

// Trough first, then both steppers, then the slider, as each covers what lies under it. A GtkRange
// has no window of its own to draw in: widget->window is the parent's, so every position starts
// from the allocation's a.x and a.y.
void paint_scrollbar(GtkWidget* widget, GdkRectangle* area, const PaintedPart& part, int width) {
  GtkStyle* style = widget->style;
  GdkWindow* window = widget->window;
  const GtkAllocation& a = widget->allocation;
  const GtkStateType state = gtk2_state(part.state);
  // Hover and press belong to the steppers and the slider; the trough only tells insensitive from
  // the rest.
  const GtkStateType trough_state = state == GTK_STATE_INSENSITIVE ? GTK_STATE_INSENSITIVE : GTK_STATE_ACTIVE;
  gtk_paint_box(style, window, trough_state, GTK_SHADOW_IN, area, widget, "trough", a.x, a.y, width, kBarThickness);
  const GtkShadowType shadow = state == GTK_STATE_ACTIVE ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
  // Offsets from the bar's left end, each stepper inside the trough's border. With a border of 1,
  // a stepper of 14 and a width of 200 they would be 1 and 185.
  const int ends[2] = {kTroughBorder, width - kTroughBorder - kStepper};
  for (int i = 0; i < 2; ++i) {
    const int x = a.x + ends[i], y = a.y + kTroughBorder;
    gtk_paint_box(style, window, state, shadow, area, widget, "hscrollbar", x, y, kStepper, kSliderWidth);
    // The arrow takes half the stepper each way, rounded down, and is centred in it: a stepper 14
    // wide would give an arrow of 7, 3 pixels in.
    const int aw = kStepper / 2, ah = kSliderWidth / 2;
    gtk_paint_arrow(style, window, state, shadow, area, widget, "hscrollbar", i == 0 ? GTK_ARROW_LEFT : GTK_ARROW_RIGHT,
                    TRUE, x + (kStepper - aw) / 2, y + (kSliderWidth - ah) / 2, aw, ah);
  }
  // The GTK 3 page takes its slider from the same bar_layout, so both sliders cover the same
  // stretch for the same width. slider_start counts from the bar's left end, hence the a.x.
  const BarLayout l = bar_layout(width);
  gtk_paint_slider(style, window, state, GTK_SHADOW_OUT, area, widget, "slider", a.x + l.slider_start,
                   a.y + kTroughBorder, l.slider_length, kSliderWidth, GTK_ORIENTATION_HORIZONTAL);
}

// Runs before the widget class's own expose handler, and its result decides whether that one runs
// too. data is the copy of the part that painted_area tied to the signal.
gboolean expose_painted(GtkWidget* widget, GdkEventExpose* event, gpointer data) {
  const PaintedPart& part = *static_cast<PaintedPart*>(data);
  const GtkAllocation& a = widget->allocation;
  const GtkStateType state = gtk2_state(part.state);
  const GtkShadowType shadow = part.on ? GTK_SHADOW_IN : GTK_SHADOW_OUT;
  switch (part.kind) {
    // One call serves all four kinds: the mark is not among its arguments but in the markers
    // painted_area set on the widget.
    case Painted::kCheck:
    case Painted::kCheckSquare:
    case Painted::kCheckTick:
    case Painted::kCheckNone:
      // A drawing area has a window of its own: it starts at the area's
      // origin.
      gtk_paint_check(widget->style, widget->window, state, shadow, &event->area, widget, "checkbutton", 0, 0,
                      kIndicator, kIndicator);
      break;
    case Painted::kRadio:
    case Painted::kPage:
      gtk_paint_option(widget->style, widget->window, state, shadow, &event->area, widget, "radiobutton", 0, 0,
                       kIndicator, kIndicator);
      break;
    case Painted::kScrollbar:
    case Painted::kThinScrollbar:
      paint_scrollbar(widget, &event->area, part, a.width);
      // Nothing of GtkRange's own drawing.
      return TRUE;
    case Painted::kMenu: {
      gtk_paint_box(widget->style, widget->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &event->area, widget, "menu", 0, 0,
                    a.width, a.height);
      // Four rows between 3 pixels at the top and 3 at the bottom. A menu 106 high has rows of 25,
      // and the highlighted second one starts at 28.
      const int row = (a.height - 6) / 4;
      gtk_paint_box(widget->style, widget->window, GTK_STATE_PRELIGHT, GTK_SHADOW_OUT, &event->area, widget, "menuitem",
                    0, 3 + row, a.width, row);
      break;
    }
    case Painted::kTooltip:
      gtk_paint_flat_box(widget->style, widget->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, &event->area, widget,
                         "tooltip", 0, 0, a.width, a.height);
      break;
  }
  // Lets the class handler go on, through which a GtkFixed passes the expose to its child, on top
  // of what was painted here.
  return FALSE;
}

// The number is stored in the pointer itself, so there is nothing to free. A value of 0 reads back
// like a marker never set.
void set_marker(GtkWidget* widget, const char* marker, int value) {
  g_object_set_data(G_OBJECT(widget), marker, GINT_TO_POINTER(value));
}

}  // namespace

namespace toolkit {

const char* const kTitle = "Vernisk twin page (GTK+ 2)";
const char* const kUsage = "";

// Must run before GTK is initialized, which reads both variables. FALSE keeps values the caller
// has already set.
void choose_theme() {
  g_setenv("GTK_PATH", VERNISK_GTK_PATH, FALSE);
  g_setenv("GTK2_RC_FILES", VERNISK_THEME_RC, FALSE);
}

int own_option(int, char**) { return -1; }

bool wears_theme(GtkWidget*) { return true; }

// Replaces the widget's state, where the GTK 3 counterpart adds a flag to those it has.
void set_state(GtkWidget* widget, State state) { gtk_widget_set_state(widget, gtk2_state(state)); }

// Callers name a look both ways; this toolkit takes the marker and ignores the style class.
void mark(GtkWidget* widget, const char* marker, const char*) { set_marker(widget, marker, 1); }

// child is used for a menu or a tooltip only; the other kinds ignore it.
GtkWidget* painted_area(const PaintedPart& part, GtkWidget* child) {
  GtkWidget* area;
  if (part.kind == Painted::kMenu || part.kind == Painted::kTooltip) {
    // A GtkFixed's window covers its whole allocation, border included, as
    // a tooltip window does (the engine gives the tooltip a border); it is
    // painted under its child.
    area = gtk_fixed_new();
    // Has to come before the widget is realized. Without a window of its own, painting at 0, 0
    // would land in the parent's corner.
    gtk_fixed_set_has_window(GTK_FIXED(area), TRUE);
    gtk_widget_set_app_paintable(area, TRUE);
    if (child != nullptr) gtk_fixed_put(GTK_FIXED(area), child, 0, 0);
  } else if (part.kind == Painted::kScrollbar || part.kind == Painted::kThinScrollbar) {
    // The engine paints a scrollbar's parts only for a scrollbar: a real
    // one, whose own drawing the page's replaces.
    area = gtk_hscrollbar_new(nullptr);
  } else {
    area = gtk_drawing_area_new();
  }
  if (part.kind == Painted::kPage) set_marker(area, VERNISK_CHANGE_PAGE_RADIO, 1);
  if (is_three_state(part.kind)) {
    set_marker(area, VERNISK_MULTI_STATE_CHECK, 1);
    set_marker(area, VERNISK_MULTI_STATE_CHECK_STATE,
               part.kind == Painted::kCheckSquare ? VERNISK_CHECK_MARK_SQUARE
               : part.kind == Painted::kCheckTick ? VERNISK_CHECK_MARK_TICK
                                                  : VERNISK_CHECK_MARK_NONE);
  }
  if (part.kind == Painted::kThinScrollbar) set_marker(area, VERNISK_THIN_SCROLLBAR, 1);
  // The handler outlives the caller's part, so it gets a heap copy, handed to free_part when the
  // connection goes.
  g_signal_connect_data(area, "expose-event", G_CALLBACK(expose_painted), new PaintedPart(part), free_part,
                        GConnectFlags(0));
  return area;
}

// The appended text is not made active, so the box shows nothing until an entry is selected.
GtkWidget* text_combo_box(const char* text) {
  GtkWidget* combo = gtk_combo_box_new_text();
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), text);
  return combo;
}

GtkWidget* horizontal_scale() { return gtk_hscale_new_with_range(0, 100, 1); }

// Paints pending exposes now instead of when the main loop is idle, so that pixels read afterwards
// include them.
void process_updates() { gdk_window_process_all_updates(); }

void warp_pointer(int x, int y) { gdk_display_warp_pointer(gdk_display_get_default(), gdk_screen_get_default(), x, y); }

void pointer_position(int* x, int* y) { gdk_display_get_pointer(gdk_display_get_default(), nullptr, x, y, nullptr); }

// Reads the root window, so whatever covers the page there is in the image. The caller owns the
// result.
GdkPixbuf* screen_pixels(int x, int y, int width, int height) {
  return gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(), nullptr, x, y, 0, 0, width, height);
}

}  // namespace toolkit
}  // namespace twin
