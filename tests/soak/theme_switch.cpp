// SPDX-License-Identifier: LGPL-2.1-or-later
// A user who switches themes back and forth: one process, a window of real
// widgets (marked ones among them), switched 500 times between the Vernisk
// theme and a theme without the engine and redrawn after every switch. GTK
// unloads the module when no style uses it and loads it again on the way
// back, so each switch also tries the module's load and unload. Nothing may
// be logged, and the resident size may grow no more than in a control run
// that switches as often between two themes without the engine.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

constexpr int kSwitches = 500;
constexpr int kWarmUp = 20;  // switches before the resident size is taken: one-off allocations
constexpr long kMarginKb = 512;

long resident_kb() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string write_rc(const char* name, const char* text) {
  const std::string path = std::string(g_get_tmp_dir()) + "/vernisk-soak-" + std::to_string(getpid()) + "-" + name;
  std::ofstream(path) << text;
  return path;
}

void mark(GtkWidget* widget, const char* key, int value = 1) {
  g_object_set_data(G_OBJECT(widget), key, GINT_TO_POINTER(value));
}

GtkWidget* widget_window() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* box = gtk_vbox_new(FALSE, 2);
  gtk_container_add(GTK_CONTAINER(window), box);
  auto pack = [box](GtkWidget* widget) {
    gtk_box_pack_start(GTK_BOX(box), widget, FALSE, FALSE, 0);
    return widget;
  };
  pack(gtk_button_new_with_label("Plain"));
  mark(pack(gtk_button_new_with_label("Blue pill")), VERNISK_ROUND_BLUE_BUTTON);
  mark(pack(gtk_button_new_with_label("Green")), VERNISK_TSR_GREEN_BUTTON);
  GtkWidget* check = pack(gtk_check_button_new_with_label("Three states"));
  mark(check, VERNISK_MULTI_STATE_CHECK);
  mark(check, VERNISK_MULTI_STATE_CHECK_STATE, 2);
  pack(gtk_radio_button_new_with_label(nullptr, "Radio"));
  GtkWidget* entry = pack(gtk_entry_new());
  gtk_entry_set_text(GTK_ENTRY(entry), "text");
  GtkWidget* combo = pack(gtk_combo_box_new_text());
  gtk_combo_box_append_text(GTK_COMBO_BOX(combo), "first");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
  GtkWidget* bar = pack(gtk_hscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(10, 0, 100, 1, 10, 20))));
  mark(bar, VERNISK_THIN_SCROLLBAR);
  GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
  GtkTreeIter parent, child;
  gtk_tree_store_append(store, &parent, nullptr);
  gtk_tree_store_set(store, &parent, 0, "parent", -1);
  gtk_tree_store_append(store, &child, &parent);
  gtk_tree_store_set(store, &child, 0, "child", -1);
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Name", gtk_cell_renderer_text_new(), "text", 0,
                                              nullptr);
  mark(view, VERNISK_DASH);
  mark(view, VERNISK_LIST_VIEW_CELL_LINE);
  GtkWidget* scrolled = pack(gtk_scrolled_window_new(nullptr, nullptr));
  gtk_widget_set_size_request(scrolled, 160, 80);
  mark(scrolled, VERNISK_SCROLLWINDOW_FRAME);
  gtk_container_add(GTK_CONTAINER(scrolled), view);
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  GtkWidget* notebook = pack(gtk_notebook_new());
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_label_new("page"), gtk_label_new("tab"));
  gtk_widget_show_all(window);
  return window;
}

void redraw(GtkWidget* window) {
  gtk_widget_queue_draw(window);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
}

void use_theme(const std::string& rc, GtkWidget* window) {
  gchar* files[] = {const_cast<gchar*>(rc.c_str()), nullptr};
  gtk_rc_set_default_files(files);
  gtk_rc_reparse_all_for_settings(gtk_settings_get_default(), TRUE);
  redraw(window);
}

struct SoakRun {
  long growth_kb;
  std::vector<std::string> messages;
  std::string first_style, second_style;
};

// Switches between the two themes, kSwitches times each way, and measures
// the resident growth after the warm-up.
SoakRun soak(const std::string& first, const std::string& second) {
  GtkWidget* window = widget_window();
  redraw(window);
  SoakRun run{};
  LogCapture log;
  long start = 0;
  for (int i = 0; i < kWarmUp + kSwitches; ++i) {
    if (i == kWarmUp) start = resident_kb();
    use_theme(first, window);
    if (i == 0) run.first_style = G_OBJECT_TYPE_NAME(gtk_widget_get_style(window));
    use_theme(second, window);
    if (i == 0) run.second_style = G_OBJECT_TYPE_NAME(gtk_widget_get_style(window));
  }
  run.growth_kb = resident_kb() - start;
  run.messages = log.take();
  gtk_widget_destroy(window);
  redraw(window);
  return run;
}

TEST(ThemeSwitchSoak, FiveHundredSwitchesLogNothingAndGrowNoMoreThanBetweenPlainThemes) {
  const std::string plain = write_rc("plain.gtkrc",
                                     "style \"soak-plain\" { bg[NORMAL] = \"#d8d8d8\" fg[NORMAL] = \"#202020\" }\n"
                                     "class \"GtkWidget\" style \"soak-plain\"\n");
  const std::string other = write_rc("other.gtkrc",
                                     "style \"soak-other\" { bg[NORMAL] = \"#c0c8d8\" fg[NORMAL] = \"#000000\" }\n"
                                     "class \"GtkWidget\" style \"soak-other\"\n");
  const std::string vernisk = VERNISK_SOURCE_DIR "/themes/Vernisk/gtk-2.0/gtkrc";

  // The control first: it also pays GTK's own one-off costs of switching.
  const SoakRun control = soak(plain, other);
  const SoakRun engine = soak(vernisk, plain);
  std::printf(
      "[ figures  ] %d switches each way: resident growth %ld kB with the engine, %ld kB between plain themes\n",
      kSwitches, engine.growth_kb, control.growth_kb);
  std::remove(plain.c_str());
  std::remove(other.c_str());

  // The switch really took the engine in and out.
  EXPECT_EQ(engine.first_style, "ThemeStyle");
  EXPECT_EQ(engine.second_style, "GtkStyle");
  EXPECT_EQ(control.first_style, "GtkStyle");
  std::string lines;
  for (const std::string& line : engine.messages) lines += "\n  " + line;
  EXPECT_TRUE(engine.messages.empty()) << engine.messages.size() << " messages:" << lines;
  EXPECT_TRUE(control.messages.empty());
#if !defined(__SANITIZE_ADDRESS__)
  // (AddressSanitizer holds freed memory back in its quarantine, which
  // makes resident growth a measure of allocation, not of leaks.)
  EXPECT_LE(engine.growth_kb, control.growth_kb + kMarginKb);
#endif
}

}  // namespace
