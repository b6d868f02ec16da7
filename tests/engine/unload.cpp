// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine across a theme switch: a switch to a theme without the engine
// hands every widget back to GtkStyle and lets the module go as far as GLib
// lets any type module go, and a switch back draws exactly what was drawn
// before.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "gtk_test.h"

namespace {

bool is_mapped(const std::string& path) {
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) == nullptr) return false;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(real) != std::string::npos) return true;
  return false;
}

// ---- Does this GLib ever unload a type module? Since GLib keeps the class of
// a dynamic type once it is made, no theme engine (the peers' included) is
// unloaded by a theme switch there; the probe tells which GLib this is.

struct ProbeModule {
  GTypeModule parent;
};
struct ProbeModuleClass {
  GTypeModuleClass parent;
};
int g_probe_unloads = 0;

G_DEFINE_TYPE(ProbeModule, probe_module, G_TYPE_TYPE_MODULE)

gboolean probe_module_load(GTypeModule*) { return TRUE; }
void probe_module_unload(GTypeModule*) { ++g_probe_unloads; }
void probe_module_class_init(ProbeModuleClass* klass) {
  G_TYPE_MODULE_CLASS(klass)->load = probe_module_load;
  G_TYPE_MODULE_CLASS(klass)->unload = probe_module_unload;
}
void probe_module_init(ProbeModule*) {}

bool glib_unloads_unused_type_modules() {
  static const bool unloads = [] {
    GTypeModule* module = G_TYPE_MODULE(g_object_new(probe_module_get_type(), nullptr));
    g_type_module_use(module);
    const GTypeInfo info = {sizeof(GObjectClass), nullptr, nullptr, nullptr, nullptr, nullptr,
                            sizeof(GObject),      0,       nullptr, nullptr};
    const GType type = g_type_module_register_type(module, G_TYPE_OBJECT, "VerniskUnloadProbe", &info, GTypeFlags(0));
    GObject* object = G_OBJECT(g_object_new(type, nullptr));
    g_type_module_unuse(module);
    g_object_unref(object);  // the last user of the module's only class
    return g_probe_unloads > 0;
  }();
  return unloads;
}

// ---- Theme switching as a settings dialog does it: other default rc files,
// then a forced reparse.

void use_rc_files(gchar** files) {
  gtk_rc_set_default_files(files);
  gtk_rc_reparse_all_for_settings(gtk_settings_get_default(), TRUE);
  run_pending_events();
}

// The window as it is drawn now.
GdkPixbuf* shot(GtkWidget* window) {
  gdk_window_invalidate_rect(window->window, nullptr, TRUE);
  gdk_window_process_updates(window->window, TRUE);
  run_pending_events();
  return gdk_pixbuf_get_from_drawable(nullptr, window->window, nullptr, 0, 0, 0, 0, window->allocation.width,
                                      window->allocation.height);
}

TEST(EngineUnload, ASwitchAwayAndBackDrawsTheSamePixels) {
  gchar** theme_files = g_strdupv(gtk_rc_get_default_files());
  gchar* plain_rc = nullptr;
  const int fd = g_file_open_tmp("vernisk-plain-XXXXXX.gtkrc", &plain_rc, nullptr);
  ASSERT_GE(fd, 0);
  close(fd);
  gchar* plain_files[] = {plain_rc, nullptr};

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 220, 150);
  GtkWidget* box = gtk_vbox_new(FALSE, 4);
  gtk_container_add(GTK_CONTAINER(window), box);
  GtkWidget* button = gtk_button_new_with_label("Button");
  gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
  GtkWidget* check = gtk_check_button_new_with_label("Check");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), TRUE);
  gtk_box_pack_start(GTK_BOX(box), check, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_hscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(20, 0, 100, 1, 10, 30))), FALSE,
                     FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), gtk_frame_new("Frame"), TRUE, TRUE, 0);
  gtk_widget_show_all(window);
  run_pending_events();
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(button->style), "ThemeStyle");
  ASSERT_TRUE(is_mapped(VERNISK_MODULE_PATH));
  GdkPixbuf* before = shot(window);

  use_rc_files(plain_files);
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(button->style), "GtkStyle");
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(window->style), "GtkStyle");
  GdkPixbuf* stock = shot(window);
  EXPECT_FALSE(same_pixels(before, stock)) << "the switch did not change the look";
  // Without users the module goes, where GLib lets its type modules go;
  // where it keeps their classes, it stays mapped, unused, like any engine.
  EXPECT_EQ(is_mapped(VERNISK_MODULE_PATH), !glib_unloads_unused_type_modules());

  use_rc_files(theme_files);
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(button->style), "ThemeStyle");
  GdkPixbuf* after = shot(window);
  EXPECT_TRUE(same_pixels(before, after));
  if (!same_pixels(before, after)) {
    gdk_pixbuf_save(before, "unload-before.png", "png", nullptr, nullptr);
    gdk_pixbuf_save(after, "unload-after.png", "png", nullptr, nullptr);
  }

  g_object_unref(before);
  g_object_unref(stock);
  g_object_unref(after);
  gtk_widget_destroy(window);
  g_strfreev(theme_files);
  unlink(plain_rc);
  g_free(plain_rc);
}

// Nothing in the module pins it once closed (no unique symbols, no
// NODELETE): a separate copy of it leaves the process with its last close.
TEST(EngineUnload, TheModuleLeavesTheProcessWhenClosed) {
  gchar* copy = nullptr;
  const int fd = g_file_open_tmp("libvernisk-copy-XXXXXX.so", &copy, nullptr);
  ASSERT_GE(fd, 0);
  close(fd);
  gchar* contents = nullptr;
  gsize length = 0;
  ASSERT_TRUE(g_file_get_contents(VERNISK_MODULE_PATH, &contents, &length, nullptr));
  ASSERT_TRUE(g_file_set_contents(copy, contents, gssize(length), nullptr));
  g_free(contents);

  void* module = dlopen(copy, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  EXPECT_TRUE(is_mapped(copy));
  auto check_init = reinterpret_cast<const gchar* (*)(void*)>(dlsym(module, "g_module_check_init"));
  ASSERT_NE(check_init, nullptr);
  EXPECT_EQ(check_init(nullptr), nullptr);
  EXPECT_EQ(dlclose(module), 0);
  EXPECT_FALSE(is_mapped(copy));
  unlink(copy);
  g_free(copy);
}

}  // namespace
