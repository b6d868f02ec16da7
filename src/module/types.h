// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's two types, ThemeRcStyle and ThemeStyle: their ids, their
// checked casts and the one helper that registers either in GTK's type
// module. Below both classes: the RC style's and the style's files include
// this, never each other.
#ifndef VERNISK_MODULE_TYPES_H
#define VERNISK_MODULE_TYPES_H

#include <gtk/gtk.h>

extern GType theme_style_type;
extern GType theme_rc_style_type;

#define THEME_STYLE(object) G_TYPE_CHECK_INSTANCE_CAST((object), theme_style_type, GtkStyle)
#define THEME_RC_STYLE(object) G_TYPE_CHECK_INSTANCE_CAST((object), theme_rc_style_type, GtkRcStyle)

// Registers name as a dynamic subtype of parent in module, with parent's
// class and instance sizes (neither type adds fields) and class_init as its
// class initialiser.
GType register_theme_type(GTypeModule* module, GType parent, const gchar* name, GClassInitFunc class_init);

#endif  // VERNISK_MODULE_TYPES_H
