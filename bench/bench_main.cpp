// SPDX-License-Identifier: LGPL-2.1-or-later
// bench_parts: the time of each painted part, for the engine, GtkStyle's
// stock drawing, Clearlooks and Murrine, in one process on one X display.
//
//   bench_parts [benchmark flags]   time every part/engine pair (Google
//                                   Benchmark; each iteration ends with
//                                   gdk_flush, so the X server's rendering
//                                   is inside the time)
//   bench_parts --check             print which engine paints which part, the
//                                   antialiased composites of each call
//                                   and the trapezoids they carry
//                                   (aa=composites/trapezoids) and the log messages the calls
//                                   produce
//   bench_parts --sheet=DIR         write DIR/<engine>.png, every part drawn
//   bench_parts --callgrind=N       under valgrind --tool=callgrind
//                                   --collect-atstart=no: collect N calls of
//                                   every part/engine pair and dump each pair
//                                   as "part/engine"
//   bench_parts --growth=N          draw every pair N times and print the
//                                   growth of the resident size (exit 1
//                                   when an engine part grew > 64 KiB)
//   --only=TEXT                     with the four modes above: only parts
//                                   whose name contains TEXT
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aa_count.h"
#include "callgrind_marks.h"
#include "gtk_helpers.h"
#include "kit.h"

namespace {

Kit kits[ENGINE_COUNT];
// What the check pass found, per part and engine.
std::vector<std::array<bool, ENGINE_COUNT>> drawn;
std::vector<std::array<long, ENGINE_COUNT>> aa_ops;    // antialiased composites of one call
std::vector<std::array<long, ENGINE_COUNT>> aa_prims;  // the trapezoids they carried
std::vector<std::array<std::vector<std::string>, ENGINE_COUNT>> logs;

// Every GLib message is counted (and, in the check pass, kept): the engine
// must not log during ordinary drawing.
long log_count = 0;
std::vector<std::string>* log_sink = nullptr;

void count_log(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  if ((level & G_LOG_LEVEL_MASK) == G_LOG_LEVEL_DEBUG || (level & G_LOG_LEVEL_MASK) == G_LOG_LEVEL_INFO) return;
  ++log_count;
  if (log_sink != nullptr) log_sink->push_back(std::string(domain != nullptr ? domain : "-") + ": " + message);
}

void set_environment() {
  // The build's module first, the system's engines (the peers) after it.
  const char* old_path = g_getenv("GTK_PATH");
  std::string path = VERNISK_GTK_PATH;
  if (old_path != nullptr && *old_path != '\0') path += std::string(":") + old_path;
  g_setenv("GTK_PATH", path.c_str(), TRUE);
  // No user or system theme: only the benchmark's rc string.
  g_setenv("GTK2_RC_FILES", VERNISK_BENCH_EMPTY_RC, TRUE);
}

GdkRectangle clip_to(const GdkRectangle& r, GdkDrawable* drawable) {
  gint width = 0, height = 0;
  gdk_drawable_get_size(drawable, &width, &height);
  GdkRectangle whole{0, 0, width, height}, out{0, 0, 0, 0};
  gdk_rectangle_intersect(&r, &whole, &out);
  return out;
}

void fill(GdkDrawable* drawable, const GdkRectangle& r, unsigned colour) {
  cairo_t* cr = gdk_cairo_create(drawable);
  cairo_set_source_rgb(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0, (colour & 0xff) / 255.0);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill(cr);
  cairo_destroy(cr);
}

GdkPixbuf* grab(GdkDrawable* drawable, const GdkRectangle& r) {
  return gdk_pixbuf_get_from_drawable(nullptr, drawable, gdk_drawable_get_colormap(drawable), r.x, r.y, 0, 0, r.width,
                                      r.height);
}

bool selected(const Part& part, const char* only) { return only == nullptr || std::strstr(part.name, only) != nullptr; }

// Draws every part once per engine on a magenta background: whether any
// pixel changed, and what was logged.
void check_pass() {
  const std::vector<Part>& parts = bench_parts();
  drawn.assign(parts.size(), {});
  aa_ops.assign(parts.size(), {});
  aa_prims.assign(parts.size(), {});
  logs.assign(parts.size(), {});
  for (size_t p = 0; p < parts.size(); ++p) {
    for (int e = 0; e < ENGINE_COUNT; ++e) {
      GdkDrawable* target = part_target(parts[p], kits[e]);
      const GdkRectangle r = clip_to(parts[p].rect(kits[e]), target);
      fill(target, r, 0xff00ff);
      gdk_flush();
      GdkPixbuf* before = grab(target, r);
      log_sink = &logs[p][e];
      const long aa_before = aa_operations, prims_before = aa_primitives;
      parts[p].draw(kits[e], target);
      aa_ops[p][e] = aa_operations - aa_before;
      aa_prims[p][e] = aa_primitives - prims_before;
      gdk_flush();
      log_sink = nullptr;
      GdkPixbuf* after = grab(target, r);
      drawn[p][e] = before != nullptr && after != nullptr && !same_pixels(before, after);
      if (before != nullptr) g_object_unref(before);
      if (after != nullptr) g_object_unref(after);
    }
  }
}

int print_check(const char* only) {
  const std::vector<Part>& parts = bench_parts();
  int messages = 0;
  std::printf("%-20s", "part");
  for (int e = 0; e < ENGINE_COUNT; ++e) std::printf(" %-17s", engine_name(Engine(e)));
  std::printf("\n");
  for (size_t p = 0; p < parts.size(); ++p) {
    if (!selected(parts[p], only)) continue;
    std::printf("%-20s", parts[p].name);
    for (int e = 0; e < ENGINE_COUNT; ++e) {
      char cell[48];
      std::snprintf(cell, sizeof cell, "%s aa=%ld/%ld", drawn[p][e] ? "drawn" : "-", aa_ops[p][e], aa_prims[p][e]);
      std::printf(" %-17s", cell);
    }
    std::printf("\n");
    for (int e = 0; e < ENGINE_COUNT; ++e)
      for (const std::string& line : logs[p][e]) {
        std::printf("    %s logged: %s\n", engine_name(Engine(e)), line.c_str());
        ++messages;
      }
  }
  std::printf("%d log message(s)\n", messages);
  return messages == 0 ? 0 : 1;
}

// One PNG per engine: every part on the window background, shelf-packed,
// doubled in size, with its name above it.
void write_sheets(const std::string& dir, const char* only) {
  const std::vector<Part>& parts = bench_parts();
  const int scale = 2, width = 1400, caption = 14, gap = 10;
  for (int e = 0; e < ENGINE_COUNT; ++e) {
    struct Placed {
      size_t part;
      GdkPixbuf* pixbuf;
      int x, y;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, shelf = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
      if (!selected(parts[p], only)) continue;
      GdkDrawable* target = part_target(parts[p], kits[e]);
      const GdkRectangle r = clip_to(parts[p].rect(kits[e]), target);
      fill(target, r, 0xededed);
      parts[p].draw(kits[e], target);
      gdk_flush();
      GdkPixbuf* pixbuf = grab(target, r);
      if (pixbuf == nullptr) continue;
      const int w = std::max(r.width * scale, 150), h = r.height * scale + caption;
      if (x + w > width - gap) {
        x = gap;
        y += shelf + gap;
        shelf = 0;
      }
      placed.push_back({p, pixbuf, x, y});
      x += w + gap;
      shelf = std::max(shelf, h);
    }
    const int height = y + shelf + gap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_size(cr, 11);
    for (const Placed& item : placed) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, item.x, item.y + 11);
      cairo_show_text(cr, parts[item.part].name);
      cairo_save(cr);
      cairo_translate(cr, item.x, item.y + caption);
      cairo_scale(cr, scale, scale);
      gdk_cairo_set_source_pixbuf(cr, item.pixbuf, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
      g_object_unref(item.pixbuf);
    }
    cairo_destroy(cr);
    const std::string file = dir + "/" + engine_name(Engine(e)) + ".png";
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    std::printf("%s\n", file.c_str());
  }
}

// Under callgrind: collect exactly `calls` draw calls of each pair (the
// gdk_flush between them is left out) and dump them as one profile.
void callgrind_pass(int calls, const char* only) {
  const std::vector<Part>& parts = bench_parts();
  for (const Part& part : parts) {
    if (!selected(part, only)) continue;
    for (int e = 0; e < ENGINE_COUNT; ++e) {
      GdkDrawable* target = part_target(part, kits[e]);
      for (int i = 0; i < 3; ++i) part.draw(kits[e], target);
      gdk_flush();
      for (int i = 0; i < calls; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        part.draw(kits[e], target);
        CALLGRIND_TOGGLE_COLLECT;
        gdk_flush();
      }
      const std::string name = std::string(part.name) + "/" + engine_name(Engine(e));
      CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
  }
}

long resident_kib() {
  long kib = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    std::fclose(status);
  }
  return kib;
}

// Draws every pair `calls` times and prints how much the resident size grew:
// drawing must not keep memory, so a steady growth names a leaking part.
int growth_pass(int calls, const char* only) {
  const std::vector<Part>& parts = bench_parts();
  int growing = 0;
  for (const Part& part : parts) {
    if (!selected(part, only)) continue;
    std::printf("%-20s", part.name);
    for (int e = 0; e < ENGINE_COUNT; ++e) {
      GdkDrawable* target = part_target(part, kits[e]);
      for (int i = 0; i < calls / 10; ++i) part.draw(kits[e], target);  // let caches settle
      gdk_flush();
      const long before = resident_kib();
      for (int i = 0; i < calls; ++i) {
        part.draw(kits[e], target);
        if (i % 64 == 0) gdk_flush();
      }
      gdk_flush();
      const long grown = resident_kib() - before;
      if (e == ENGINE_VERNISK && grown > 64) ++growing;
      std::printf(" %s %+ld KiB", engine_name(Engine(e)), grown);
    }
    std::printf("\n");
  }
  std::printf("%d part(s) of the engine grew by more than 64 KiB over %d calls\n", growing, calls);
  return growing == 0 ? 0 : 1;
}

void register_benchmarks() {
  const std::vector<Part>& parts = bench_parts();
  // The round trip that ends every iteration, with nothing drawn: the report
  // takes it off every part's time.
  benchmark::RegisterBenchmark("flush_only/none",
                               [](benchmark::State& state) {
                                 for (auto _ : state) gdk_flush();
                               })
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  for (size_t p = 0; p < parts.size(); ++p) {
    // The engines of one part run one after another, so that a change in the
    // machine's load falls on all of them alike.
    for (int e = 0; e < ENGINE_COUNT; ++e) {
      const std::string name = std::string(parts[p].name) + "/" + engine_name(Engine(e));
      benchmark::RegisterBenchmark(name.c_str(),
                                   [p, e](benchmark::State& state) {
                                     const Part& part = bench_parts()[p];
                                     GdkDrawable* target = part_target(part, kits[e]);
                                     const long logs_before = log_count;
                                     for (auto _ : state) {
                                       part.draw(kits[e], target);
                                       gdk_flush();
                                     }
                                     state.counters["drawn"] = drawn[p][e] ? 1 : 0;
                                     state.counters["aa_ops"] = double(aa_ops[p][e]);
                                     state.counters["logs"] = double(log_count - logs_before);
                                   })
          ->UseRealTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

const char* flag_value(int argc, char** argv, const char* flag) {
  const size_t length = std::strlen(flag);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, length) == 0 && argv[i][length] == '=') return argv[i] + length + 1;
  return nullptr;
}

bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  set_environment();
  gtk_init(&argc, &argv);
  g_log_set_default_handler(count_log, nullptr);
  install_bench_styles();
  for (int e = 0; e < ENGINE_COUNT; ++e) {
    std::string error;
    if (!build_kit(Engine(e), &kits[e], &error)) {
      std::fprintf(stderr, "bench_parts: %s\n", error.c_str());
      return 2;
    }
  }
  check_pass();

  const char* only = flag_value(argc, argv, "--only");
  if (has_flag(argc, argv, "--check")) return print_check(only);
  if (const char* dir = flag_value(argc, argv, "--sheet")) {
    write_sheets(dir, only);
    return 0;
  }
  if (const char* calls = flag_value(argc, argv, "--growth")) return growth_pass(std::atoi(calls), only);
  if (const char* calls = flag_value(argc, argv, "--callgrind")) {
    callgrind_pass(std::atoi(calls), only);
    return 0;
  }

  register_benchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
