// SPDX-License-Identifier: LGPL-2.1-or-later
// For the dispatch tests, which link the draw methods directly: registers
// the engine's types in a type module of the test's own, as GTK's loader
// would, and makes ThemeStyle objects.
#ifndef VERNISK_TEST_THEME_MODULE_H
#define VERNISK_TEST_THEME_MODULE_H

#include <gtk/gtk.h>

// A new ThemeStyle (g_object_unref it), its class initialised on first use.
GtkStyle* new_theme_style();
// The ThemeStyle class structure with the engine's draw methods.
GtkStyleClass* theme_style_class();
// The same, by the short name the tables of draw calls use.
inline GtkStyleClass* k() { return theme_style_class(); }

#endif
