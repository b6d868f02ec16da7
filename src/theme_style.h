// SPDX-License-Identifier: LGPL-2.1-or-later
// ThemeStyle: the engine's GtkStyle subclass and its draw methods.
#ifndef VERNISK_THEME_STYLE_H
#define VERNISK_THEME_STYLE_H

#include <gtk/gtk.h>

extern GType theme_style_type;
extern GType theme_rc_style_type;
// GtkStyle's class: the stock drawing every unrecognised call goes to.
extern GtkStyleClass* style_parent_class;
extern GtkRcStyleClass* rc_style_parent_class;

void theme_style_class_init(GtkStyleClass* klass);
void theme_rc_style_class_init(GtkRcStyleClass* klass);

// Registers ThemeRcStyle, then ThemeStyle, as dynamic types of module.
void theme_register_types(GTypeModule* module);

#endif  // VERNISK_THEME_STYLE_H
