// SPDX-License-Identifier: LGPL-2.1-or-later
// The four entry points GTK's theme-engine loader looks up. Everything else
// in the module is hidden (-fvisibility=hidden and exports.map).
#include <gmodule.h>
#include <gtk/gtk.h>

#include "draw_methods/draw_methods.h"
#include "module/rc_style.h"
#include "module/types.h"

extern "C" {

G_MODULE_EXPORT const gchar* g_module_check_init(GModule* module);
G_MODULE_EXPORT void theme_init(GTypeModule* module);
G_MODULE_EXPORT void theme_exit(void);
G_MODULE_EXPORT GtkRcStyle* theme_create_rc_style(void);

const gchar* g_module_check_init(GModule* /*module*/) { return gtk_check_version(2, 14, 0); }

void theme_init(GTypeModule* module) {
  theme_rc_style_register_type(module);
  theme_style_register_type(module);
}

void theme_exit(void) {}

GtkRcStyle* theme_create_rc_style(void) { return GTK_RC_STYLE(g_object_new(theme_rc_style_type, nullptr)); }

}  // extern "C"
