// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's two types, registered dynamically in GTK's type module.
#ifndef VERNISK_MODULE_MODULE_H
#define VERNISK_MODULE_MODULE_H

#include <gtk/gtk.h>

extern GType theme_style_type;
extern GType theme_rc_style_type;

#define THEME_STYLE(object) G_TYPE_CHECK_INSTANCE_CAST((object), theme_style_type, GtkStyle)
#define THEME_RC_STYLE(object) G_TYPE_CHECK_INSTANCE_CAST((object), theme_rc_style_type, GtkRcStyle)

// Registers ThemeRcStyle, then ThemeStyle, as dynamic types of module.
void theme_register_types(GTypeModule* module);

#endif  // VERNISK_MODULE_MODULE_H
