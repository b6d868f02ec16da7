// SPDX-License-Identifier: LGPL-2.1-or-later
#include "module/types.h"

// Holds the two type ids, zero until registration assigns them, and the registration step that
// fills a GTypeInfo from the parent's own sizes.
GType theme_rc_style_type = 0;
GType theme_style_type = 0;

namespace {

// Both hooks are empty because the types add no fields; GObject still runs the parents' instance
// initialisers.
void class_finalize_noop(gpointer, gpointer) {}
void instance_init_noop(GTypeInstance*, gpointer) {}

}  // namespace

GType register_theme_type(GTypeModule* module, GType parent, const gchar* name, GClassInitFunc class_init) {
  GTypeQuery query;
  // GType refuses a subtype whose class or instance is smaller than its parent's, so both sizes
  // are read from the parent at run time.
  g_type_query(parent, &query);
  const GTypeInfo info = {
      static_cast<guint16>(query.class_size),     // class_size
      nullptr,                                    // base_init
      nullptr,                                    // base_finalize
      class_init,                                 // class_init
      class_finalize_noop,                        // class_finalize
      nullptr,                                    // class_data
      static_cast<guint16>(query.instance_size),  // instance_size
      0,                                          // n_preallocs
      instance_init_noop,                         // instance_init
      nullptr,                                    // value_table
  };
  // The module keeps its own copy of info, so a local is enough.
  return g_type_module_register_type(module, parent, name, &info, GTypeFlags(0));
}
