// SPDX-License-Identifier: LGPL-2.1-or-later
#include "theme_module.h"

#include "draw_methods/draw_methods.h"
#include "module/rc_style.h"
#include "module/types.h"

namespace {

// Registers the engine's two types through a type module made here, then hands out style objects
// and their class. Both public functions go through register_once(), so callers need no setup
// call. The load and unload hooks have nothing to do because the draw methods are linked in, but
// load must return TRUE or g_type_module_use() fails.
gboolean load(GTypeModule*) { return TRUE; }
void unload(GTypeModule*) {}
void test_module_class_init(gpointer klass, gpointer) {
  G_TYPE_MODULE_CLASS(klass)->load = load;
  G_TYPE_MODULE_CLASS(klass)->unload = unload;
}

void register_once() {
  // GType refuses a second registration under the same name, so later calls stop at this flag.
  static bool done = false;
  if (done) return;
  done = true;
  static const GTypeInfo info = {sizeof(GTypeModuleClass),
                                 nullptr,
                                 nullptr,
                                 test_module_class_init,
                                 nullptr,
                                 nullptr,
                                 sizeof(GTypeModule),
                                 0,
                                 nullptr,
                                 nullptr};
  GType type = g_type_register_static(G_TYPE_TYPE_MODULE, "VerniskTestModule", &info, GTypeFlags(0));
  GTypeModule* module = G_TYPE_MODULE(g_object_new(type, nullptr));
  g_type_module_use(module);
  theme_rc_style_register_type(module);
  theme_style_register_type(module);
  // Keep the class alive for the whole run, as a loaded engine's is.
  g_type_class_ref(theme_style_type);
  g_type_class_ref(theme_rc_style_type);
}

}  // namespace

GtkStyle* new_theme_style() {
  register_once();
  return GTK_STYLE(g_object_new(theme_style_type, nullptr));
}

GtkStyleClass* theme_style_class() {
  GtkStyle* style = new_theme_style();
  // The pointer stays valid after the unref below because register_once() holds a class reference.
  GtkStyleClass* klass = GTK_STYLE_GET_CLASS(style);
  g_object_unref(style);
  return klass;
}
