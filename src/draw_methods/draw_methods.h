// SPDX-License-Identifier: LGPL-2.1-or-later
// ThemeStyle's class: the seventeen draw methods over GtkStyle's.
#ifndef VERNISK_DRAW_METHODS_DRAW_METHODS_H
#define VERNISK_DRAW_METHODS_DRAW_METHODS_H

#include <gtk/gtk.h>

// GtkStyle's class: the stock drawing every unrecognised call goes to.
extern GtkStyleClass* style_parent_class;

// Registers ThemeStyle as a dynamic type of module (after ThemeRcStyle).
void theme_style_register_type(GTypeModule* module);

#endif  // VERNISK_DRAW_METHODS_DRAW_METHODS_H
