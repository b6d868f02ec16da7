// SPDX-License-Identifier: LGPL-2.1-or-later
// bench_redraw: whole-window redraws, as a user feels them, for the engine,
// GtkStyle's stock drawing, Clearlooks and Murrine: of the widget gallery,
// and of windows that grow (windows.cpp: a form at 1, 2 and 4 times the
// area, 10 to 1,000 push buttons or check boxes, a plain window of a form's
// widgets with few labels at 1, 2 and 4 times the area, a tree view of
// 100,000 rows scrolled by 1 or 20 rows a step).
//
//   bench_redraw --run=OUT.json [--window=W] [--rounds=R] [--redraws=K]
//       starts one process per engine showing window W (default: the
//       gallery) on the current display, side by side, and has them redraw
//       in turn: R rounds, each engine K redraws (or scroll steps) a round,
//       in an order that changes every round. Writes every batch to
//       OUT.json, with the X server's CPU time during it (see redraw_table
//       in report.py).
//   bench_redraw --engine=NAME [--window=W] --at=X,Y
//       one window at (X, Y), driven through stdin: a line with a count N
//       redraws the whole window (or scrolls it a step) N times and answers
//       one line of totals; an empty line or end of input ends it.
//   bench_redraw --engine=NAME [--window=W] --callgrind=N
//       under valgrind --tool=callgrind --collect-atstart=no: two redraws to
//       warm up, then N redraws collected and dumped as "W/NAME/N".
//
// One redraw is what an expose of the whole window costs: the window is
// invalidated with its children, GTK repaints it (double-buffered, as it
// always does) and an XSync waits for the X server to have rendered it. A
// scroll step moves the tree view's adjustment, and GTK copies what stays in
// view and paints the rows that come in. The wall time, the process's CPU
// time and the bytes the process writes to its X connection are summed over
// the redraws; the bytes are split by request kind by following the request
// stream (x_traffic.cpp).
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "callgrind_marks.h"
#include "windows.h"
#include "x_traffic.h"

namespace {

struct EngineSetup {
  const char* name;
  const char* style_type;  // the GType every widget's style must have
  const char* engine;      // what the gtkrc's engine line names
};

// The engine's own theme as users get it; the others take the same gtkrc
// (palette and style properties) with only the engine swapped, so that the
// windows have the same widgets, sizes and colours and differ by the engine
// that paints them.
const EngineSetup kEngines[] = {
    {"vernisk", "ThemeStyle", "vernisk"},
    {"stock", "GtkStyle", ""},
    {"clearlooks", "ClearlooksStyle", "clearlooks"},
    {"murrine", "MurrineStyle", "murrine"},
};
constexpr int kEngineCount = sizeof kEngines / sizeof kEngines[0];

const EngineSetup* find_engine(const char* name) {
  for (const EngineSetup& e : kEngines)
    if (std::strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

long long now_ns(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

const char* flag_value(int argc, char** argv, const char* flag) {
  const size_t length = std::strlen(flag);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, length) == 0 && argv[i][length] == '=') return argv[i] + length + 1;
  return nullptr;
}

// ---------------------------------------------------------------- one window

// The styles of every widget shown in the window, checked against the type the
// engine's styles have, so that a fallback to another engine cannot pass.
void check_style(GtkWidget* widget, gpointer data) {
  auto* bad = static_cast<std::pair<const char*, std::string>*>(data);
  const char* type = G_OBJECT_TYPE_NAME(widget->style);
  if (bad->second.empty() && gtk_widget_get_mapped(widget) && std::strcmp(type, bad->first) != 0)
    bad->second = std::string(G_OBJECT_TYPE_NAME(widget)) + " has style " + type;
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), check_style, data);
}

void redraw(GtkWidget* window, GdkDisplay* display) {
  gdk_window_invalidate_rect(window->window, nullptr, TRUE);
  gdk_window_process_updates(window->window, TRUE);
  gdk_display_sync(display);
}

// count redraws of the window, or scroll steps of its tree view.
void steps(const BenchWindow& kind, GtkWidget* window, GtkWidget* tree, GdkDisplay* display, int count) {
  for (int i = 0; i < count; ++i) {
    if (tree == nullptr) {
      redraw(window, display);
      continue;
    }
    scroll_tree(tree, kind.scroll_rows, 1, false);
    gdk_window_process_updates(window->window, TRUE);
    gdk_display_sync(display);
  }
}

int run_window(const EngineSetup& engine, const BenchWindow& kind, int x, int y, int callgrind_redraws) {
  gallery::Stage stage;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), engine.name);
  GtkWidget* tree = nullptr;
  gtk_container_add(GTK_CONTAINER(window), build_bench_window(kind, stage, &tree));
  gtk_window_move(GTK_WINDOW(window), x, y);
  gtk_widget_show_all(window);
  stage.apply();
  gallery::settle(8);

  std::pair<const char*, std::string> bad{engine.style_type, ""};
  check_style(window, &bad);
  if (!bad.second.empty()) {
    std::printf("error %s: %s, expected %s\n", engine.name, bad.second.c_str(), engine.style_type);
    return 1;
  }
  GdkDisplay* display = gdk_display_get_default();
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  if (!x_traffic_watch(xdisplay)) {
    std::printf("error %s: the X connection's writes are not seen\n", engine.name);
    return 1;
  }
  if (callgrind_redraws > 0) {
    if (tree != nullptr) scroll_tree(tree, kind.scroll_rows, callgrind_redraws + 2, true);
    steps(kind, window, tree, display, 2);
    for (int i = 0; i < callgrind_redraws; ++i) {
      CALLGRIND_TOGGLE_COLLECT;
      steps(kind, window, tree, display, 1);
      CALLGRIND_TOGGLE_COLLECT;
    }
    const std::string name = std::string(kind.name) + "/" + engine.name + "/" + std::to_string(callgrind_redraws);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    gtk_widget_destroy(window);
    return 0;
  }
  std::printf("ready %s %dx%d\n", engine.name, window->allocation.width, window->allocation.height);
  std::fflush(stdout);

  char line[64];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    const int count = std::atoi(line);
    if (count <= 0) break;
    if (tree != nullptr) scroll_tree(tree, kind.scroll_rows, count, true);
    gdk_window_process_updates(window->window, TRUE);
    gdk_display_sync(display);
    XTraffic before = x_traffic();
    const unsigned long requests_before = NextRequest(xdisplay);
    const long long wall0 = now_ns(CLOCK_MONOTONIC), cpu0 = now_ns(CLOCK_PROCESS_CPUTIME_ID);
    steps(kind, window, tree, display, count);
    const long long wall = now_ns(CLOCK_MONOTONIC) - wall0, cpu = now_ns(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    const XTraffic after = x_traffic();
    std::printf("%d %lld %lld %llu %lu", count, wall, cpu, after.bytes - before.bytes,
                NextRequest(xdisplay) - requests_before);
    for (int k = 0; k < X_KIND_COUNT; ++k) std::printf(" %llu", after.by_kind[k] - before.by_kind[k]);
    std::printf("\n");
    std::fflush(stdout);
  }
  gtk_widget_destroy(window);
  return 0;
}

// ---------------------------------------------------------------- the driver

struct Child {
  const EngineSetup* engine;
  pid_t pid = -1;
  FILE* to = nullptr;
  FILE* from = nullptr;
};

bool start_child(const char* self, const EngineSetup& engine, const BenchWindow& kind, const std::string& rc, int x,
                 int y, Child* child) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    setenv("GTK2_RC_FILES", rc.c_str(), 1);
    const std::string engine_flag = std::string("--engine=") + engine.name;
    const std::string window_flag = std::string("--window=") + kind.name;
    const std::string at_flag = "--at=" + std::to_string(x) + "," + std::to_string(y);
    execl(self, self, engine_flag.c_str(), window_flag.c_str(), at_flag.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  child->engine = &engine;
  child->pid = pid;
  child->to = fdopen(in[1], "w");
  child->from = fdopen(out[0], "r");
  return child->to != nullptr && child->from != nullptr;
}

bool read_line(Child& child, std::string* line) {
  char buffer[1024];
  if (std::fgets(buffer, sizeof buffer, child.from) == nullptr) return false;
  *line = buffer;
  while (!line->empty() && (line->back() == '\n' || line->back() == '\r')) line->pop_back();
  return true;
}

// The gtkrc for an engine: the theme's, with its engine line naming the
// engine instead.
std::string write_rc(const EngineSetup& engine, const std::string& dir) {
  const std::string path = dir + "/redraw-" + engine.name + ".gtkrc";
  gchar* theme = nullptr;
  if (!g_file_get_contents(VERNISK_THEME_RC, &theme, nullptr, nullptr)) return "";
  std::string text = theme;
  g_free(theme);
  const std::string from = "engine \"vernisk\"", to = std::string("engine \"") + engine.engine + "\"";
  size_t at = text.find(from);
  if (at == std::string::npos) return "";
  text.replace(at, from.size(), to);
  if (!g_file_set_contents(path.c_str(), text.c_str(), -1, nullptr)) return "";
  return path;
}

// The CPU time the X server of the display has used so far, in
// nanoseconds, summed over its threads; -1 when it cannot be read. Xvfb
// writes its process id to the display's lock file.
long long server_cpu_ns() {
  const char* name = std::getenv("DISPLAY");
  const char* colon = name != nullptr ? std::strchr(name, ':') : nullptr;
  if (colon == nullptr) return -1;
  const std::string lock = "/tmp/.X" + std::to_string(std::atoi(colon + 1)) + "-lock";
  gchar* text = nullptr;
  if (!g_file_get_contents(lock.c_str(), &text, nullptr, nullptr)) return -1;
  const long pid = std::atol(g_strstrip(text));
  g_free(text);
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  GDir* dir = pid > 0 ? g_dir_open(tasks.c_str(), 0, nullptr) : nullptr;
  if (dir == nullptr) return -1;
  long long total = 0;
  while (const gchar* task = g_dir_read_name(dir)) {
    // The first field of schedstat: time on the CPU, in nanoseconds.
    const std::string path = tasks + "/" + task + "/schedstat";
    gchar* stat = nullptr;
    if (g_file_get_contents(path.c_str(), &stat, nullptr, nullptr)) total += std::atoll(stat);
    g_free(stat);
  }
  g_dir_close(dir);
  return total;
}

int run_driver(const char* self, const BenchWindow& kind, const char* out_path, int rounds, int redraws) {
  gchar* dir = g_path_get_dirname(out_path);
  const std::string out_dir = dir;
  g_free(dir);
  std::signal(SIGPIPE, SIG_IGN);

  Child children[kEngineCount];
  int failed = 0;
  for (int e = 0; e < kEngineCount; ++e) {
    const std::string rc = write_rc(kEngines[e], out_dir);
    if (rc.empty()) {
      std::fprintf(stderr, "bench_redraw: cannot write the gtkrc for %s from %s\n", kEngines[e].name, VERNISK_THEME_RC);
      return 2;
    }
    // Side by side, two by two: no window covers another.
    if (!start_child(self, kEngines[e], kind, rc, (e % 2) * 1600, (e / 2) * 1060, &children[e])) {
      std::fprintf(stderr, "bench_redraw: cannot start the %s window\n", kEngines[e].name);
      return 2;
    }
  }
  std::vector<std::string> sizes(kEngineCount);
  for (int e = 0; e < kEngineCount; ++e) {
    std::string line;
    if (!read_line(children[e], &line) || line.rfind("ready ", 0) != 0) {
      std::fprintf(stderr, "bench_redraw: the %s window did not start: %s\n", kEngines[e].name, line.c_str());
      ++failed;
    } else {
      sizes[e] = line.substr(line.find_last_of(' ') + 1);
    }
  }

  FILE* out = failed == 0 ? std::fopen(out_path, "w") : nullptr;
  if (failed == 0 && out == nullptr) {
    std::fprintf(stderr, "bench_redraw: cannot write %s\n", out_path);
    failed = 1;
  }
  if (out != nullptr) {
    std::fprintf(out, "{\n  \"window\": \"%s\",\n  \"unit\": \"%s\",\n  \"amount\": %d,\n  \"steps\": %s,\n", kind.name,
                 kind.unit, kind.amount, kind.scroll_rows > 0 ? "true" : "false");
    std::fprintf(out, "  \"redraws_per_batch\": %d,\n  \"kinds\": [", redraws);
    for (int k = 0; k < X_KIND_COUNT; ++k) std::fprintf(out, "%s\"%s\"", k ? ", " : "", x_kind_name(XKind(k)));
    std::fprintf(out, "],\n  \"windows\": {");
    for (int e = 0; e < kEngineCount; ++e)
      std::fprintf(out, "%s\"%s\": \"%s\"", e ? ", " : "", kEngines[e].name, sizes[e].c_str());
    std::fprintf(out, "},\n  \"batches\": [\n");
    // Round 0 warms every window up (fonts, glyph caches, the server's
    // pixmaps) and is not written. The order turns by one engine a round and
    // runs backwards every other round, so that no engine always follows the
    // same one.
    bool first = true;
    for (int round = 0; round <= rounds && failed == 0; ++round) {
      for (int i = 0; i < kEngineCount && failed == 0; ++i) {
        const int step = (round % 2 == 0) ? i : kEngineCount - 1 - i;
        Child& child = children[(step + round) % kEngineCount];
        const long long server0 = server_cpu_ns();
        std::fprintf(child.to, "%d\n", redraws);
        std::fflush(child.to);
        std::string line;
        const bool answered = read_line(child, &line);
        const long long server1 = server_cpu_ns();
        if (!answered) {
          std::fprintf(stderr, "bench_redraw: the %s window stopped\n", child.engine->name);
          failed = 1;
          break;
        }
        if (round == 0) continue;
        std::fprintf(out, "%s    {\"engine\": \"%s\", \"round\": %d, \"values\": [", first ? "" : ",\n",
                     child.engine->name, round);
        first = false;
        // count wall_ns cpu_ns bytes requests kind bytes...
        std::string values = line;
        std::replace(values.begin(), values.end(), ' ', ',');
        std::fprintf(out, "%s], \"server_ns\": %lld}", values.c_str(),
                     server0 >= 0 && server1 >= 0 ? server1 - server0 : -1LL);
      }
    }
    std::fprintf(out, "\n  ]\n}\n");
    std::fclose(out);
  }
  for (Child& child : children) {
    if (child.to != nullptr) {
      std::fputs("\n", child.to);
      std::fclose(child.to);
    }
    if (child.from != nullptr) std::fclose(child.from);
    int status = 0;
    if (child.pid > 0 && waitpid(child.pid, &status, 0) == child.pid &&
        !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failed = 1;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* window_name = flag_value(argc, argv, "--window");
  const BenchWindow* kind = find_bench_window(window_name != nullptr ? window_name : "gallery");
  const char* name = flag_value(argc, argv, "--engine");
  const char* out = flag_value(argc, argv, "--run");
  const EngineSetup* engine = name != nullptr ? find_engine(name) : nullptr;
  if (kind == nullptr || (out == nullptr && engine == nullptr)) {
    std::fprintf(stderr,
                 "usage: bench_redraw --run=OUT.json [--window=W] [--rounds=R] [--redraws=K]\n"
                 "       bench_redraw --engine=vernisk|stock|clearlooks|murrine [--window=W] [--at=X,Y] "
                 "[--callgrind=N]\n"
                 "W: gallery, form1, form2, form4, buttons10, buttons100, buttons1000, checks10, checks100,\n"
                 "   checks1000, plain1, plain2, plain4, tree1, tree20\n");
    return 2;
  }
  if (out != nullptr) {
    const char* rounds = flag_value(argc, argv, "--rounds");
    const char* redraws = flag_value(argc, argv, "--redraws");
    return run_driver(argv[0], *kind, out, rounds ? std::max(1, std::atoi(rounds)) : 15,
                      redraws ? std::max(1, std::atoi(redraws)) : 20);
  }
  int x = 0, y = 0;
  if (const char* at = flag_value(argc, argv, "--at")) std::sscanf(at, "%d,%d", &x, &y);
  const char* callgrind = flag_value(argc, argv, "--callgrind");
  g_setenv("GTK_PATH", VERNISK_GTK_PATH, FALSE);
  gtk_init(&argc, &argv);
  return run_window(*engine, *kind, x, y, callgrind != nullptr ? std::atoi(callgrind) : 0);
}
