// SPDX-License-Identifier: LGPL-2.1-or-later
// The benchmark's widgets and painted parts.
//
// Every engine gets the same set of widgets in a toplevel of its own, named
// after the engine; the rc string binds each engine's style to its widgets by
// that name, so that the four engines draw side by side in one process. A
// part is one gtk_paint_* call (or two, where GTK always makes them as a
// pair) with the detail, state and geometry GTK uses for it.
#ifndef VERNISK_BENCH_KIT_H
#define VERNISK_BENCH_KIT_H

#include <gtk/gtk.h>

#include <string>
#include <vector>

enum Engine { ENGINE_VERNISK, ENGINE_STOCK, ENGINE_CLEARLOOKS, ENGINE_MURRINE, ENGINE_COUNT };

// "vernisk", "stock", "clearlooks", "murrine".
const char* engine_name(Engine engine);

struct Kit {
  Engine engine;
  GtkWidget* toplevel;
  GdkPixmap* pixmap;  // same depth as the toplevel, as large as it

  GtkWidget* button;
  GtkWidget* round_grey;
  GtkWidget* round_blue;
  GtkWidget* tsr_green;
  GtkWidget* tsr_grey;
  GtkWidget* tsr_orange;
  GtkWidget* check;
  GtkWidget* check_multi;  // three-state check box showing the filled square
  GtkWidget* radio;
  GtkWidget* radio_page;  // page-indicator radio button
  GtkWidget* combo;
  GtkWidget* combo_button;  // the combo box's own toggle button
  GtkWidget* combo_frame;   // a frame inside the combo box, as its list mode has
  GtkWidget* toggle_arrow;  // a GtkArrow directly inside a toggle button
  GtkWidget* spin;
  GtkWidget* entry;
  GtkWidget* combo_entry;  // the entry of a GtkComboBoxEntry
  GtkWidget* tree;         // over a tree store, focused, first row expanded
  GtkWidget* tree_header;  // the first column's header button
  GtkWidget* vscroll;
  GtkWidget* vscroll_thin;  // carries the thin-scrollbar marker
  GtkWidget* viewport;      // inside a scrolled window asking for its outline
  GtkWidget* frame;         // labelled frame
  GtkWidget* menu;
  GtkWidget* menu_item;
  GtkWidget* tooltip;  // a mapped popup window, painted like GTK's tooltips
};

// Parses the rc string that names the four styles; call after gtk_init and
// before build_kit.
void install_bench_styles();

// Builds, shows and lays out the widgets of one engine. Returns false with a
// message when the engine's style did not attach (module not found).
bool build_kit(Engine engine, Kit* kit, std::string* error);

struct Part {
  const char* name;
  // The rectangle of the drawable that the call paints (for the drawn-pixel
  // check and the contact sheet).
  GdkRectangle (*rect)(const Kit& kit);
  void (*draw)(const Kit& kit, GdkDrawable* target);
  // Draws on the widget's own mapped window instead of the kit's pixmap
  // (the tooltip shapes its window, which a pixmap cannot be).
  GdkDrawable* (*target)(const Kit& kit);
};

const std::vector<Part>& bench_parts();

// The drawable a part draws on for the kit.
GdkDrawable* part_target(const Part& part, const Kit& kit);

#endif
