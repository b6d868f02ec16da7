// SPDX-License-Identifier: LGPL-2.1-or-later
// ThemeRcStyle's class: the engine block's parser, merge and style factory.
#ifndef VERNISK_MODULE_RC_STYLE_H
#define VERNISK_MODULE_RC_STYLE_H

#include <gtk/gtk.h>

extern GtkRcStyleClass* rc_style_parent_class;

// Registers ThemeRcStyle as a dynamic type of module.
void theme_rc_style_register_type(GTypeModule* module);

#endif  // VERNISK_MODULE_RC_STYLE_H
