// SPDX-License-Identifier: LGPL-2.1-or-later
// Dynamic registration of the engine's two types in GTK's type module.
#include "module/module.h"

#include "draw_methods/draw_methods.h"
#include "module/rc_style.h"

GType theme_rc_style_type = 0;
GType theme_style_type = 0;

namespace {

void class_finalize_noop(gpointer, gpointer) {}
void instance_init_noop(GTypeInstance*, gpointer) {}
void rc_style_class_init(gpointer klass, gpointer) { theme_rc_style_class_init(GTK_RC_STYLE_CLASS(klass)); }
void style_class_init(gpointer klass, gpointer) { theme_style_class_init(GTK_STYLE_CLASS(klass)); }

}  // namespace

void theme_register_types(GTypeModule* module) {
  // Neither type adds fields: the class and instance sizes are GTK's own.
  const GTypeInfo rc_style_info = {
      sizeof(GtkRcStyleClass),  // class_size
      nullptr,                  // base_init
      nullptr,                  // base_finalize
      rc_style_class_init,      // class_init
      class_finalize_noop,      // class_finalize
      nullptr,                  // class_data
      sizeof(GtkRcStyle),       // instance_size
      0,                        // n_preallocs
      instance_init_noop,       // instance_init
      nullptr,                  // value_table
  };
  const GTypeInfo style_info = {
      sizeof(GtkStyleClass),  // class_size
      nullptr,                // base_init
      nullptr,                // base_finalize
      style_class_init,       // class_init
      class_finalize_noop,    // class_finalize
      nullptr,                // class_data
      sizeof(GtkStyle),       // instance_size
      0,                      // n_preallocs
      instance_init_noop,     // instance_init
      nullptr,                // value_table
  };
  theme_rc_style_type =
      g_type_module_register_type(module, GTK_TYPE_RC_STYLE, "ThemeRcStyle", &rc_style_info, GTypeFlags(0));
  theme_style_type = g_type_module_register_type(module, GTK_TYPE_STYLE, "ThemeStyle", &style_info, GTypeFlags(0));
}
