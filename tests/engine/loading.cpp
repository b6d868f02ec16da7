// SPDX-License-Identifier: LGPL-2.1-or-later
// The real module, loaded by GTK's own theme-engine loader from the build
// tree (GTK_PATH and the theme's gtkrc are set by the test environment).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "gtk_test.h"

namespace {

// The suite runs the module from the build tree also when started by hand,
// outside ctest: GTK reads these at gtk_init, after static initialisation.
const bool kEnvironment = [] {
  setenv("GTK_PATH", VERNISK_GTK_PATH, 1);
  setenv("GTK2_RC_FILES", VERNISK_SOURCE_DIR "/themes/Vernisk/gtk-2.0/gtkrc", 1);
  return true;
}();

bool module_is_mapped() {
  char real[PATH_MAX];
  if (realpath(VERNISK_MODULE_PATH, real) == nullptr) return false;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(real) != std::string::npos) return true;
  return false;
}

// GScanner reports rc syntax errors straight on stderr: parse with stderr
// sent to a file and return what was written there and logged.
std::string parse_rc(const char* rc) {
  gtk_settings_get_default();  // strings are parsed at once only into existing settings
  fflush(stderr);
  FILE* capture = tmpfile();
  const int saved = dup(2);
  dup2(fileno(capture), 2);
  LogCapture log;
  gtk_rc_parse_string(rc);
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string out;
  rewind(capture);
  char buffer[512];
  while (fgets(buffer, sizeof buffer, capture) != nullptr) out += buffer;
  fclose(capture);
  for (const std::string& m : log.messages()) out += m + "\n";
  return out;
}

TEST(EngineLoading, GtkLoadsTheModuleFromTheBuildTreeAndStylesWidgets) {
  gtk_settings_get_default();  // reads the gtkrc, which loads the engine
  EXPECT_TRUE(module_is_mapped());
  const GType rc_type = g_type_from_name("ThemeRcStyle");
  const GType style_type = g_type_from_name("ThemeStyle");
  ASSERT_NE(rc_type, 0u);
  ASSERT_NE(style_type, 0u);
  EXPECT_EQ(g_type_parent(rc_type), GTK_TYPE_RC_STYLE);
  EXPECT_EQ(g_type_parent(style_type), GTK_TYPE_STYLE);

  GtkWidget* window = new_window();
  GtkWidget* button = gtk_button_new_with_label("x");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(gtk_widget_get_style(button)), "ThemeStyle");
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(gtk_widget_get_style(window)), "ThemeStyle");
  gtk_widget_destroy(window);
}

TEST(EngineLoading, TheEngineBlockTakesOnlyAnEmptyBody) {
  EXPECT_EQ(parse_rc("style \"ok\" { engine \"vernisk\" { } }\n"), "");
  EXPECT_EQ(parse_rc("style \"ok2\" { engine \"vernisk\" {} }\n"), "");
  const std::string error = parse_rc("style \"bad\" { engine \"vernisk\" { shade = 1.0 } }\n");
  EXPECT_NE(error.find("expected character '}'"), std::string::npos) << error;
  EXPECT_NE(error.find("shade"), std::string::npos) << error;
}

TEST(EngineLoading, MergingKeepsWhatPlainRcStylesSet) {
  // A plain style and an engine style on the same widget merge into one
  // ThemeStyle that keeps the plain style's colours.
  EXPECT_EQ(parse_rc("style \"merge-plain\" { bg[NORMAL] = \"#102030\" }\n"
                     "style \"merge-engine\" { engine \"vernisk\" { } }\n"
                     "widget \"*.merged\" style \"merge-plain\"\n"
                     "widget \"*.merged\" style \"merge-engine\"\n"),
            "");
  GtkWidget* window = new_window();
  GtkWidget* button = gtk_button_new();
  gtk_widget_set_name(button, "merged");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  GtkStyle* style = gtk_widget_get_style(button);
  EXPECT_STREQ(G_OBJECT_TYPE_NAME(style), "ThemeStyle");
  EXPECT_EQ(style->bg[GTK_STATE_NORMAL].red >> 8, 0x10);
  EXPECT_EQ(style->bg[GTK_STATE_NORMAL].green >> 8, 0x20);
  EXPECT_EQ(style->bg[GTK_STATE_NORMAL].blue >> 8, 0x30);
  gtk_widget_destroy(window);
}

TEST(EngineLoading, AcceptsTheRunningGtk) {
  void* module = dlopen(VERNISK_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr);
  void* check = dlsym(module, "g_module_check_init");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(reinterpret_cast<const gchar* (*)(void*)>(check)(nullptr), nullptr);
  dlclose(module);
}

TEST(EngineLoading, ExportsExactlyTheFourEntryPoints) {
  const std::string command =
      std::string("nm -D --defined-only '") + VERNISK_MODULE_PATH + "' | awk '{print $3}' | sort";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  EXPECT_EQ(out, "g_module_check_init\ntheme_create_rc_style\ntheme_exit\ntheme_init\n");
}

}  // namespace
