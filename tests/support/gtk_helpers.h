// SPDX-License-Identifier: LGPL-2.1-or-later
// GTK helpers without GoogleTest, shared by the tests, the screenshot tool of
// the smoke runs and the benchmarks.
#ifndef VERNISK_TEST_GTK_HELPERS_H
#define VERNISK_TEST_GTK_HELPERS_H

#include <gtk/gtk.h>

// Runs the main loop until no events are pending (exposes drawn).
void run_pending_events();

// Whether two pixbufs have the same size, channels and pixels (NULL matches
// nothing).
bool same_pixels(GdkPixbuf* a, GdkPixbuf* b);

#endif
