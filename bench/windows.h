// SPDX-License-Identifier: LGPL-2.1-or-later
// The windows bench_redraw redraws: the gallery, and windows that grow, to
// see how a redraw's cost grows with the work in it.
#ifndef VERNISK_BENCH_WINDOWS_H
#define VERNISK_BENCH_WINDOWS_H

#include <gtk/gtk.h>

#include "../tools/gallery/gallery.h"

struct BenchWindow {
  const char* name;
  // What grows (singular), and how much of it the window has: the form's
  // area, the number of buttons, the rows a scroll step brings in.
  const char* unit;
  int amount;
  // Rows a step scrolls the tree view by; 0: a step redraws the whole window.
  int scroll_rows;
};

// Every window, the gallery first; NULL name ends the list.
extern const BenchWindow kBenchWindows[];
const BenchWindow* find_bench_window(const char* name);

// The window's content, its states collected on stage. For a scrolling
// window, *tree is set to its tree view.
GtkWidget* build_bench_window(const BenchWindow& window, gallery::Stage& stage, GtkWidget** tree);

// A scroll step of the tree view by rows rows, back to the top first when
// the end is near (outside the caller's timing: call it with prepare=true
// before a batch of count steps).
void scroll_tree(GtkWidget* tree, int rows, int count, bool prepare);

#endif
