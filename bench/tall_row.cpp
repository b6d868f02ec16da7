// SPDX-License-Identifier: LGPL-2.1-or-later
// What one tree cell with tree lines costs at heights far beyond any window:
// a host paints the cell of a child row that many pixels high about the row
// (as a host that gives its cells sizes of its own may), once per height, and
// this prints the time of the call (the X server's share included) and
// how far it raised the resident peak. The torture sweep holds a cell ten
// million pixels high to its bounds; this gives the figures.
//
//   bench_tall_row [HEIGHT...]   default: 1000000 10000000 100000000
//
// The engine is the build's (GTK_PATH and GTK2_RC_FILES as the tests set
// them, unless the environment says otherwise).
#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double now_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long resident_peak_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Resets the resident peak to the resident size (clear_refs "5").
void reset_resident_peak() {
  const int fd = open("/proc/self/clear_refs", O_WRONLY);
  if (fd < 0) return;
  if (write(fd, "5", 1) != 1) std::perror("clear_refs");
  close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("GTK_PATH", VERNISK_GTK_PATH, 0);
  setenv("GTK2_RC_FILES", VERNISK_THEME_RC, 0);
  gtk_init(&argc, &argv);
  std::vector<long> heights;
  for (int i = 1; i < argc; ++i) heights.push_back(std::atol(argv[i]));
  if (heights.empty()) heights = {1000000, 10000000, 100000000};

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
  GtkTreeIter parent, child;
  gtk_tree_store_insert_with_values(store, &parent, nullptr, -1, 0, "parent", -1);
  gtk_tree_store_insert_with_values(store, &child, &parent, -1, 0, "child", -1);
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Name", gtk_cell_renderer_text_new(), "text", 0,
                                              nullptr);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
  gtk_widget_show_all(window);
  gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
  while (gtk_events_pending()) gtk_main_iteration();
  g_object_set_data(G_OBJECT(view), "DRAW_DASH", GINT_TO_POINTER(1));

  GtkTreePath* path = gtk_tree_path_new_from_string("0:0");
  GdkRectangle cell;
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(view), path, gtk_tree_view_get_column(GTK_TREE_VIEW(view), 0), &cell);
  gtk_tree_path_free(path);
  const long middle = cell.y + cell.height / 2;
  GdkWindow* bin = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(view));
  std::printf("engine style: %s\n", G_OBJECT_TYPE_NAME(view->style));
  for (long height : heights) {
    reset_resident_peak();
    const long before = resident_peak_kb();
    const double start = now_seconds();
    gtk_paint_flat_box(view->style, bin, GTK_STATE_NORMAL, GTK_SHADOW_NONE, nullptr, view, "cell_even", cell.x,
                       int(middle - height / 2), cell.width, int(height));
    gdk_flush();
    std::printf("%ld px: %.4f s, resident peak +%ld kB\n", height, now_seconds() - start, resident_peak_kb() - before);
  }
  return 0;
}
