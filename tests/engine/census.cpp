// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine in a host that runs out of memory at any moment of its
// painting: with the allocator of failing_malloc.cpp preloaded, one round of
// direct paint calls (every family of parts, on windows being exposed as GTK
// paints them) is run once for every allocation it makes, each time in a
// process of its own in which that one allocation fails. An allocation
// whose failure ends the process (GLib aborts on a failed g_malloc) is a
// fatal point.
//
// The engine's own drawing may not make a host's painting more fragile than
// a peer engine's: at most 3 % of the points of the parts it draws are
// fatal, and none is in work it can do without (a copy of the expose's clip
// region for every drawing context, a font description parsed where one can
// be made, a Pango layout made or walked for a label of one line, a list of
// attributes built to tell whether a coloured label shows its markup). The
// labels are among those parts: a label's text is drawn from the layout its
// label keeps, or, for the pills, shaped from the font map's cache, and only
// the pill label's lookup of its face in that cache asks GLib for memory;
// so is the tooltip, whose window is cut to its shape in one request to the
// X server that waits for no reply. One part asks GTK for memory on every
// draw because that is what it is: the tree lines, which look the row up in
// the tree view. Its fatal points are counted and shown, not held to the
// share; nor are the points at which cairo itself crashes instead of
// reporting the failure through its status, as it promises to: those are
// cairo's, in every engine that draws with it; nor those at which Xlib,
// unable to queue an event that arrived while the part was drawn, ends the
// connection and GDK the program ("Fatal IO error"): which allocation
// that is depends on when the X server's events come in, not on the part. The whole round, the tree
// lines included, may be no more fragile than Clearlooks' drawing of the
// same round, whose census is taken the same way beside it.
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "vernisk/markers.h"

namespace {

// The round's allocations tried, from its first on: more than a round makes.
constexpr long kPoints = 1500;
// At most this share of the points of the parts the engine draws may be
// fatal; of the whole round's, outside cairo's own crashes, Clearlooks'
// share of the same round, or where Clearlooks is not installed this one
// (its share on Debian 12: 10 to 12 of 139 points from one census to the
// next, none of them in cairo).
constexpr double kFatalShare = 0.03;
constexpr double kRoundShare = 0.079;
constexpr int kChildrenAtOnce = 4;
constexpr const char kFailAtVariable[] = "VERNISK_CENSUS_FAIL_AT";
constexpr const char kCountLine[] = "allocations in the round: ";
constexpr const char kPartLine[] = "painting the round's ";
constexpr const char kPartPointsLine[] = "allocations of the round's ";
// The parts whose drawing asks for memory on every draw by what it is (see
// above).
const std::set<std::string> kAsksOnEveryDraw = {"tree row with tree lines"};
// The parts that draw a label's text.
const std::set<std::string> kLabels = {"push button label", "pill label", "green button label", "check box label"};

// The preloaded allocator's switches.
struct FailingMalloc {
  int* armed = static_cast<int*>(dlsym(RTLD_DEFAULT, "failing_malloc_armed"));
  long* fail_at = static_cast<long*>(dlsym(RTLD_DEFAULT, "failing_malloc_fail_at"));
  long* count = static_cast<long*>(dlsym(RTLD_DEFAULT, "failing_malloc_count"));
  pthread_t* thread = static_cast<pthread_t*>(dlsym(RTLD_DEFAULT, "failing_malloc_thread"));
  bool loaded() const { return armed != nullptr && fail_at != nullptr && count != nullptr && thread != nullptr; }
};

// The widgets of the round, realized in two windows: an ordinary one and a
// tooltip's.
struct Host {
  GtkWidget* window;
  GtkWidget *plain, *pill, *green, *check, *radio, *entry, *spin, *bar, *tree, *item;
  GtkWidget* tooltip;
};

GtkWidget* label_of(GtkWidget* button) { return gtk_bin_get_child(GTK_BIN(button)); }

Host make_host() {
  Host h{};
  h.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(h.window), 300, 260);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(h.window), fixed);
  auto put = [fixed](GtkWidget* widget, int x, int y, int width, int height) {
    gtk_widget_set_size_request(widget, width, height);
    gtk_fixed_put(GTK_FIXED(fixed), widget, x, y);
    return widget;
  };
  h.plain = put(gtk_button_new_with_label("Plain"), 10, 10, 80, 25);
  h.pill = put(gtk_button_new_with_label("Pill"), 100, 10, 80, 25);
  h.green = put(gtk_button_new_with_label("Green"), 190, 10, 80, 25);
  vernisk_button_set_look(h.pill, VERNISK_LOOK_ROUND_BLUE);
  vernisk_button_set_look(h.green, VERNISK_LOOK_GREEN);
  h.check = put(gtk_check_button_new_with_label("Check"), 10, 45, -1, -1);
  h.radio = put(gtk_radio_button_new_with_label(nullptr, "Radio"), 100, 45, -1, -1);
  h.entry = put(gtk_entry_new(), 10, 80, 120, -1);
  h.spin = put(gtk_spin_button_new_with_range(0, 10, 1), 140, 80, 80, -1);
  h.bar = put(gtk_vscrollbar_new(nullptr), 280, 10, 15, 200);
  GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
  GtkTreeIter parent, child;
  gtk_tree_store_insert_with_values(store, &parent, nullptr, -1, 0, "parent", -1);
  gtk_tree_store_insert_with_values(store, &child, &parent, -1, 0, "child", -1);
  h.tree = put(new_tree_view(GTK_TREE_MODEL(store)), 10, 120, 250, 80);
  g_object_set_data(G_OBJECT(h.tree), VERNISK_DASH, GINT_TO_POINTER(1));
  h.item = put(gtk_menu_item_new_with_label("Item"), 10, 210, 120, 24);
  gtk_widget_show_all(h.window);
  gtk_tree_view_expand_all(GTK_TREE_VIEW(h.tree));
  h.tooltip = gtk_window_new(GTK_WINDOW_POPUP);
  gtk_widget_set_name(h.tooltip, "gtk-tooltip");
  gtk_window_set_default_size(GTK_WINDOW(h.tooltip), 120, 30);
  gtk_widget_show(h.tooltip);
  run_pending_events();
  return h;
}

// The parts of the round: each paints one part as GTK asks for it.
using Parts = std::vector<std::pair<const char*, std::function<void()>>>;

Parts round_of(const Host& h) {
  auto box = [](GtkWidget* w, const char* detail, GtkStateType state, GdkRectangle r) {
    gtk_paint_box(w->style, w->window, state, GTK_SHADOW_OUT, &r, w, detail, r.x, r.y, r.width, r.height);
  };
  auto at = [](GtkWidget* w) {
    return GdkRectangle{w->allocation.x, w->allocation.y, w->allocation.width, w->allocation.height};
  };
  auto label = [](GtkWidget* button) {
    GtkWidget* l = label_of(button);
    GdkRectangle r = {l->allocation.x, l->allocation.y, l->allocation.width, l->allocation.height};
    gtk_paint_layout(l->style, l->window, GTK_STATE_NORMAL, FALSE, &r, l, "label", r.x, r.y,
                     gtk_label_get_layout(GTK_LABEL(l)));
  };
  // The first cell of the child row, where the tree lines are.
  GtkTreePath* path = gtk_tree_path_new_from_string("0:0");
  GdkRectangle child_cell;
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(h.tree), path, gtk_tree_view_get_column(GTK_TREE_VIEW(h.tree), 0),
                                    &child_cell);
  gtk_tree_path_free(path);
  return {
      {"push button", [=] { box(h.plain, "button", GTK_STATE_PRELIGHT, at(h.plain)); }},
      {"push button label", [=] { label(h.plain); }},
      {"pill", [=] { box(h.pill, "button", GTK_STATE_NORMAL, at(h.pill)); }},
      {"pill label", [=] { label(h.pill); }},
      {"green button", [=] { box(h.green, "button", GTK_STATE_NORMAL, at(h.green)); }},
      {"green button label", [=] { label(h.green); }},
      {"focus ring",
       [=] {
         GdkRectangle r = at(h.plain);
         gtk_paint_focus(h.plain->style, h.plain->window, GTK_STATE_NORMAL, &r, h.plain, "button", r.x + 3, r.y + 3,
                         r.width - 6, r.height - 6);
       }},
      {"check box",
       [=] {
         GdkRectangle r = {h.check->allocation.x + 2, h.check->allocation.y + 2, 13, 13};
         gtk_paint_check(h.check->style, h.check->window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &r, h.check, "checkbutton",
                         r.x, r.y, r.width, r.height);
       }},
      {"check box label", [=] { label(h.check); }},
      {"radio button",
       [=] {
         GdkRectangle r = {h.radio->allocation.x + 2, h.radio->allocation.y + 2, 13, 13};
         gtk_paint_option(h.radio->style, h.radio->window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &r, h.radio, "radiobutton",
                          r.x, r.y, r.width, r.height);
       }},
      {"entry frame",
       [=] {
         GdkRectangle r = at(h.entry);
         gtk_paint_shadow(h.entry->style, h.entry->window, GTK_STATE_NORMAL, GTK_SHADOW_IN, &r, h.entry, "entry", r.x,
                          r.y, r.width, r.height);
       }},
      {"entry background",
       [=] {
         GdkWindow* text = GTK_ENTRY(h.entry)->text_area;
         gtk_paint_flat_box(h.entry->style, text, GTK_STATE_NORMAL, GTK_SHADOW_NONE, nullptr, h.entry, "entry_bg", 0, 0,
                            -1, -1);
       }},
      {"spin panel",
       [=] {
         const GtkAllocation& a = h.spin->allocation;
         box(h.spin, "spinbutton", GTK_STATE_NORMAL, {a.x + a.width - 19, a.y, 19, a.height});
       }},
      {"scrollbar trough and slider",
       [=] {
         const GtkAllocation& a = h.bar->allocation;
         box(h.bar, "trough", GTK_STATE_ACTIVE, at(h.bar));
         box(h.bar, "slider", GTK_STATE_NORMAL, {a.x, a.y + 40, a.width, 60});
       }},
      {"menu item",
       [=] {
         GdkRectangle r = at(h.item);
         box(h.item, "menuitem", GTK_STATE_PRELIGHT, r);
       }},
      {"tree row with tree lines",
       [=] {
         GdkRectangle r = child_cell;
         gtk_paint_flat_box(h.tree->style, gtk_tree_view_get_bin_window(GTK_TREE_VIEW(h.tree)), GTK_STATE_SELECTED,
                            GTK_SHADOW_NONE, &r, h.tree, "cell_even_start", r.x, r.y, r.width, r.height);
       }},
      {"tooltip",
       [=] {
         gtk_paint_flat_box(h.tooltip->style, h.tooltip->window, GTK_STATE_NORMAL, GTK_SHADOW_OUT, nullptr, h.tooltip,
                            "tooltip", 0, 0, -1, -1);
       }},
  };
}

// One round, each part painted as in an expose of its window; only the
// paint calls count their allocations (armed while they run).
void paint_round(const Parts& parts, const Host& h, int* armed = nullptr, const long* count = nullptr,
                 std::vector<long>* per_part = nullptr) {
  GdkWindow* windows[] = {h.window->window,
                          h.entry->window,
                          GTK_ENTRY(h.entry)->text_area,
                          h.spin->window,
                          gtk_tree_view_get_bin_window(GTK_TREE_VIEW(h.tree)),
                          h.tooltip->window};
  for (GdkWindow* window : windows) {
    const GdkRectangle whole = {0, 0, 300, 260};
    gdk_window_begin_paint_rect(window, &whole);
  }
  if (armed != nullptr) *armed = 1;
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, paint] = parts[i];
    const long before = count != nullptr ? *count : 0;
    // Where the round is, for a fatal point's report: written as it is, as
    // nothing may be allocated here.
    if (armed != nullptr) {
      char line[128];
      const int length = std::snprintf(line, sizeof line, "\n%s%s\n", kPartLine, name);
      (void)!write(2, line, size_t(length));
    }
    paint();
    if (per_part != nullptr) (*per_part)[i] = *count - before;
  }
  if (armed != nullptr) *armed = 0;
  for (auto window = std::rbegin(windows); window != std::rend(windows); ++window) gdk_window_end_paint(*window);
}

// Names the frames of a fatal point on standard error, for the parent's
// report.
void show_frames(int signal_number) {
  void* frames[48];
  const int count = backtrace(frames, 48);
  backtrace_symbols_fd(frames, count, 2);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// The child: the round twice with memory to spare (fonts, glyphs and GDK's
// graphics contexts are made once in a process), then once with the
// allocation numbered fail_at failing; it exits 0 with the number of
// allocations the round made on standard output.
[[noreturn]] void run_child(long fail_at) {
  FailingMalloc allocator;
  if (!allocator.loaded()) _exit(90);
  const Host host = make_host();
  const auto parts = round_of(host);
  paint_round(parts, host);
  paint_round(parts, host);
  gdk_flush();
  // GLib ends a failed g_malloc with a breakpoint trap, or an abort.
  for (int signal_number : {SIGTRAP, SIGABRT, SIGSEGV, SIGBUS}) signal(signal_number, show_frames);
  void* warm[1];
  backtrace(warm, 1);  // loads what it needs while memory is to spare
  alarm(20);
  *allocator.thread = pthread_self();
  *allocator.count = 0;
  *allocator.fail_at = fail_at;
  std::vector<long> per_part(parts.size());
  paint_round(parts, host, allocator.armed, allocator.count, &per_part);
  for (size_t i = 0; i < parts.size(); ++i) std::printf("%s%s: %ld\n", kPartPointsLine, parts[i].first, per_part[i]);
  gdk_flush();
  std::printf("%s%ld\n", kCountLine, *allocator.count);
  std::fflush(stdout);
  _exit(0);
}

struct Child {
  pid_t pid;
  int out;  // its standard output and error, read when it ends
};

// A child of the census, with the styles of rc_files (GTK2_RC_FILES) where
// it is given, else the engine's.
Child start_child(long fail_at, const char* rc_files = nullptr) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_ends[1], 1);
    dup2(pipe_ends[1], 2);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    const std::string value = std::to_string(fail_at);
    setenv(kFailAtVariable, value.c_str(), 1);
    if (rc_files != nullptr) setenv("GTK2_RC_FILES", rc_files, 1);
    const std::string filter = std::string("--gtest_filter=") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    execl("/proc/self/exe", "census-child", filter.c_str(), static_cast<char*>(nullptr));
    _exit(91);
  }
  close(pipe_ends[1]);
  return {pid, pipe_ends[0]};
}

struct Ended {
  bool fatal;
  std::string output;
};

Ended wait_child(const Child& child) {
  std::string output;
  char buffer[4096];
  ssize_t n;
  while ((n = read(child.out, buffer, sizeof buffer)) > 0) output.append(buffer, size_t(n));
  close(child.out);
  int status = 0;
  waitpid(child.pid, &status, 0);
  // How it ended, for the report of a point that left no frames.
  if (WIFSIGNALED(status))
    output += "\n(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    output += "\n(exited with status " + std::to_string(WEXITSTATUS(status)) + ")";
  return {!(WIFEXITED(status) && WEXITSTATUS(status) == 0), output};
}

// The frames of a fatal point's trace that called for the allocation (the
// ones above the allocator and GLib's report of its failure).
std::string where(const std::string& output) {
  std::vector<std::string> frames;
  size_t start = 0;
  while (start < output.size()) {
    const size_t end = output.find('\n', start);
    const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.find(")[0x") != std::string::npos) frames.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  size_t first = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    for (const char* allocator : {"(g_malloc", "(g_malloc0", "(g_realloc", "(g_slice_alloc", "(g_try_"})
      if (frames[i].find(allocator) != std::string::npos) first = i + 1;
  std::string out;
  for (size_t i = first; i < frames.size() && i < first + 8; ++i) out += "\n      " + frames[i];
  return out;
}

// Whether the process ended inside cairo: the innermost frame below the
// signal handler and the C library's abort is cairo's.
bool ended_in_cairo(const std::string& output) {
  size_t start = 0;
  bool handler = false;
  while (start < output.size()) {
    const size_t end = output.find('\n', start);
    const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.find(")[0x") != std::string::npos) {
      if (!handler) {
        handler = true;  // show_frames itself
      } else if (line.find("libc.so") == std::string::npos) {
        return line.find("libcairo.so") != std::string::npos;
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Whether Xlib ended the connection (and GDK the program) because it could
// not allocate, as it does when it cannot queue an event: GDK then prints
// "PROGRAM: Fatal IO error N (...) on X server ..." and exits.
bool ended_by_xlib(const std::string& output) {
  return output.find(": Fatal IO error ") != std::string::npos &&
         output.find("(exited with status") != std::string::npos;
}

// Whether the point's end is a library's own, counted apart (see above).
bool ended_in_library(const std::string& output) { return ended_in_cairo(output) || ended_by_xlib(output); }

// One census of the round: how many allocations it makes, and the output
// of each child whose allocation's failure ended it.
struct Census {
  std::string error;    // empty when the census was taken
  std::string counted;  // the output of the round with memory to spare
  long points = 0;
  std::map<long, std::string> fatal;
};

Census take_census(const char* rc_files = nullptr) {
  Census census;
  // The round with memory to spare: how many allocations it makes.
  const Ended counted = wait_child(start_child(0, rc_files));
  census.counted = counted.output;
  const size_t count_at = counted.output.find(kCountLine);
  if (counted.fatal || count_at == std::string::npos) {
    census.error = "the round with memory to spare failed:\n" + counted.output;
    return census;
  }
  census.points = std::atol(counted.output.c_str() + count_at + std::strlen(kCountLine));
  if (census.points <= 0 || census.points > kPoints) {
    census.error =
        "the round makes " + std::to_string(census.points) + " allocations, not 1 to " + std::to_string(kPoints);
    return census;
  }
  std::map<long, Child> running;
  for (long next = 1; next <= census.points || !running.empty();) {
    while (next <= census.points && running.size() < size_t(kChildrenAtOnce)) {
      running.emplace(next, start_child(next, rc_files));
      ++next;
    }
    auto first = running.begin();
    const Ended ended = wait_child(first->second);
    if (ended.fatal) census.fatal[first->first] = ended.output;
    running.erase(first);
  }
  return census;
}

// Clearlooks' theme, where GTK's folders have it and its engine.
std::string peer_theme() {
  gchar* theme_dir = gtk_rc_get_theme_dir();
  gchar* module_dir = gtk_rc_get_module_dir();
  const std::string rc = std::string(theme_dir) + "/Clearlooks/gtk-2.0/gtkrc";
  const std::string module = std::string(module_dir) + "/libclearlooks.so";
  g_free(theme_dir);
  g_free(module_dir);
  return g_file_test(rc.c_str(), G_FILE_TEST_EXISTS) && g_file_test(module.c_str(), G_FILE_TEST_EXISTS) ? rc : "";
}

TEST(AllocationCensus, FewOfTheRoundsAllocationsAreFatalWhenTheyFail) {
  if (const char* fail_at = std::getenv(kFailAtVariable)) run_child(std::atol(fail_at));
  ASSERT_TRUE(FailingMalloc().loaded()) << "failing_malloc is not preloaded (LD_PRELOAD)";

  const Census census = take_census();
  ASSERT_EQ(census.error, "");
  const long points = census.points;
  const std::map<long, std::string>& fatal = census.fatal;
  const std::string& counted_output = census.counted;
  std::printf("[ figures  ] allocation census: %zu fatal of %ld allocation points (%.1f %%)\n", fatal.size(), points,
              100.0 * double(fatal.size()) / double(points));

  // The points of each part, from the counting round.
  std::map<std::string, long> part_points;
  for (size_t at = counted_output.find(kPartPointsLine); at != std::string::npos;
       at = counted_output.find(kPartPointsLine, at + 1)) {
    const size_t name = at + std::strlen(kPartPointsLine), colon = counted_output.find(": ", name);
    part_points[counted_output.substr(name, colon - name)] = std::atol(counted_output.c_str() + colon + 2);
  }
  struct Tally {
    long points = 0;
    int fatal = 0, in_library = 0;
  };
  std::map<std::string, Tally> by_part;
  for (const auto& [part, n] : part_points) by_part[part].points = n;
  std::string report, avoidable;
  for (const auto& [k, output] : fatal) {
    const size_t at = output.rfind(kPartLine);
    const std::string part =
        at == std::string::npos
            ? "?"
            : output.substr(at + std::strlen(kPartLine), output.find('\n', at) - at - std::strlen(kPartLine));
    Tally& tally = by_part[part];
    const bool cairo = ended_in_cairo(output), xlib = ended_by_xlib(output);
    (cairo || xlib ? tally.in_library : tally.fatal) += 1;
    const size_t ending = output.rfind("\n(");
    const std::string line = "\n  allocation " + std::to_string(k) + " (" + part +
                             (cairo  ? ", in cairo"
                              : xlib ? ", Xlib ended the connection"
                                     : "") +
                             "):" + where(output) +
                             (ending == std::string::npos ? "" : "\n      " + output.substr(ending + 1));
    report += line;
    // Work the engine can do without: a copy of the expose's clip, region
    // operations anywhere but in the tooltip's shape, the pill label's face
    // parsed from a text, a layout made, or walked line by line, for a label
    // of one line in one face, the markup a coloured label shows already
    // built again to compare it, and the tooltip's shape asked of the X
    // server.
    const auto in = [&output](const char* function) { return output.find(function) != std::string::npos; };
    if (in("gdk_drawable_get_clip_region") || (part != "tooltip" && in("(gdk_region_")) ||
        (part == "pill label" && in("pango_font_description_from_string")) ||
        (kLabels.count(part) != 0 &&
         (in("(pango_layout_new") || in("(pango_cairo_create_layout") || in("(pango_renderer_draw_layout"))) ||
        (part == "green button label" &&
         (in("(pango_attr_list_new") || in("pango_font_description_from_string") || in("(pango_attr_font_desc_new"))) ||
        (part == "tooltip" && in("(XShapeGetRectangles")))
      avoidable += line;
  }
  long held_points = 0;
  int held_fatal = 0;
  for (const auto& [part, tally] : by_part) {
    std::printf("[ figures  ]   %s: %d fatal (and %d in cairo or Xlib) of %ld points%s\n", part.c_str(), tally.fatal,
                tally.in_library, tally.points, kAsksOnEveryDraw.count(part) != 0 ? ", asking on every draw" : "");
    if (kAsksOnEveryDraw.count(part) != 0) continue;
    held_points += tally.points;
    held_fatal += tally.fatal;
  }
  std::printf("[ figures  ] the parts the engine draws: %d fatal of %ld points (%.1f %%)\n", held_fatal, held_points,
              100.0 * double(held_fatal) / double(held_points));
  EXPECT_LE(double(held_fatal), kFatalShare * double(held_points)) << report;
  // The whole round, beside Clearlooks' drawing of the same round where it
  // is installed. How many of the points at which cairo crashes inside
  // itself are fatal changes from one census to the next (four to seven of
  // the engine's scrollbar trough), as does whether Xlib has an event to
  // queue: the share held leaves them out on both sides, and the whole
  // figures are shown.
  const auto outside_cairo = [](const Census& c) {
    long n = 0;
    for (const auto& [k, output] : c.fatal) n += ended_in_library(output) ? 0 : 1;
    return n;
  };
  double round_share = kRoundShare;
  const std::string peer = peer_theme();
  if (!peer.empty()) {
    const Census clearlooks = take_census(peer.c_str());
    ASSERT_EQ(clearlooks.error, "");
    const long held = outside_cairo(clearlooks);
    round_share = double(held) / double(clearlooks.points);
    std::printf(
        "[ figures  ] Clearlooks' census of the round: %zu fatal of %ld allocation points (%.1f %%), %ld of them "
        "outside cairo and Xlib (%.1f %%)\n",
        clearlooks.fatal.size(), clearlooks.points, 100.0 * double(clearlooks.fatal.size()) / double(clearlooks.points),
        held, 100.0 * round_share);
  } else {
    std::printf(
        "[ figures  ] no Clearlooks to take the census of: the round is held to %.1f %% outside cairo and Xlib\n",
        100.0 * kRoundShare);
  }
  const long held = outside_cairo(census);
  std::printf("[ figures  ] the whole round outside cairo and Xlib: %ld fatal of %ld points (%.1f %%)\n", held, points,
              100.0 * double(held) / double(points));
  EXPECT_LE(double(held), round_share * double(points)) << "the whole round:" << report;
  EXPECT_EQ(avoidable, "") << "fatal points in work the engine can do without";
}

}  // namespace
