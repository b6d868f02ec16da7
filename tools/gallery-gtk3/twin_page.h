// SPDX-License-Identifier: LGPL-2.1-or-later
// The twin page's shared description: its states, the parts it paints
// through the style and their sizes, which both toolkits' pages use alike
// (twin_page.cpp lays the page out), and what each toolkit does its own way
// (twin_gtk2.cpp and twin_gtk3.cpp): putting a widget in a state, marking a
// look, painting a part through the style, the pointer and the screen.
#ifndef VERNISK_TOOLS_TWIN_PAGE_H
#define VERNISK_TOOLS_TWIN_PAGE_H

#include <gtk/gtk.h>

#include <algorithm>

namespace twin {

// The page's states, in the GTK+ 2 gallery's order.
enum class State { kNormal, kPrelight, kActive, kSelected, kInsensitive };

// The parts painted through the style.
enum class Painted {
  kCheck,
  kRadio,
  kPage,
  kCheckSquare,
  kCheckTick,
  kCheckNone,
  kScrollbar,
  kThinScrollbar,
  kMenu,
  kTooltip
};
struct PaintedPart {
  Painted kind;
  State state;
  bool on;
};
inline bool is_three_state(Painted kind) {
  return kind == Painted::kCheckSquare || kind == Painted::kCheckTick || kind == Painted::kCheckNone;
}

constexpr int kIndicator = 13;
// GtkRange's sizes in GTK+ 2, which the GTK 3 theme gives its scrollbars.
constexpr int kSliderWidth = 14, kTroughBorder = 1, kStepper = 14;
constexpr int kBarLength = 104, kBarThickness = kSliderWidth + 2 * kTroughBorder;

// Where the slider of a painted scrollbar lies along it: a third of the free
// length long, a quarter of the way along.
struct BarLayout {
  int free_start, slider_start, slider_length;
};
constexpr BarLayout bar_layout(int length) {
  const int free_start = kTroughBorder + kStepper;
  const int free_length = length - 2 * free_start;
  return {free_start, free_start + free_length / 4, std::max(free_length / 3, 21)};
}

// The GDestroyNotify of a painted area's copy of its part.
void free_part(gpointer data, GClosure*);

// ---- What each toolkit's file does its own way.
namespace toolkit {
// The window's title, and the usage line of the toolkit's own options ("" if
// none).
extern const char* const kTitle;
extern const char* const kUsage;
// Before gtk_init: the theme, unless the caller chose one.
void choose_theme();
// After gtk_init: a run that a toolkit's own option asks for, with its exit
// status; -1 where there is none.
int own_option(int argc, char** argv);
// Whether the page's widgets wear the theme (or another theme the caller
// chose); says why not on stderr. page is the page's container.
bool wears_theme(GtkWidget* page);
// A state other than normal or insensitive (GTK's own means of each).
void set_state(GtkWidget* widget, State state);
// A marked look: a marker in GTK+ 2, a style class in GTK 3.
void mark(GtkWidget* widget, const char* marker, const char* style_class);
// A widget the part is painted on through the style; the menu and the
// tooltip are containers with child inside.
GtkWidget* painted_area(const PaintedPart& part, GtkWidget* child);
// A combo box of one text choice, and a horizontal scale from 0 to 100.
GtkWidget* text_combo_box(const char* text);
GtkWidget* horizontal_scale();
// What a round of settling does beyond the main loop's events.
void process_updates();
// The pointer on the screen, and the screen's pixels.
void warp_pointer(int x, int y);
void pointer_position(int* x, int* y);
GdkPixbuf* screen_pixels(int x, int y, int width, int height);
}  // namespace toolkit

}  // namespace twin

#endif  // VERNISK_TOOLS_TWIN_PAGE_H
