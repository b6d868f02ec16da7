// SPDX-License-Identifier: LGPL-2.1-or-later
// The child: one slot's cases from a given one on, each run against the
// stock style and then the engine's, with what the engine adds to the stock
// drawing's messages, X errors and cairo contexts written to the parent's
// file.
//
// Every case also has limits against the stock call: it may not take more
// than 2 s longer, nor raise the resident peak by more than 64 MiB more;
// a watchdog ends a call that runs on past its limit.
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gtk_test.h"
#include "plan.h"

// After gtest (through gtk_test.h), whose headers Xlib's macros would break.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace torture {
namespace {

void set_markers(GtkWidget* widget, const MarkerCase& marker, bool on) {
  if (widget == nullptr) return;
  for (GtkWidget* target : {widget, widget->parent}) {
    if (target == nullptr) continue;
    for (const MarkerSetting& setting : marker.settings)
      g_object_set_data(G_OBJECT(target), setting.key, on ? setting.value : nullptr);
  }
}

// What one call did.
struct Observed {
  std::vector<std::string> messages;
  int x_error = 0;
  std::size_t contexts_left = 0;
  double seconds = 0;
  long peak_growth_kb = 0;  // how far the resident peak rose above the resident size before
};

// The style of the call's depth: GTK draws a drawable only with a style
// attached at its depth.
GtkStyle* style_for(const Fixtures& f, const Case& c, bool engine) {
  if (c.window == kArgbPixmap || c.window == kArgbWindow) return engine ? f.argb_engine : f.argb_plain;
  return engine ? f.engine : f.plain;
}

// A NULL window goes to the slot itself, past gtk_paint_*'s own check, only
// for the engine's methods that check their window: GtkStyle's stock
// drawing does not survive it (it is never given one), and the methods that
// check nothing hand every call on to it. A bitmap goes to the slot itself
// for both styles: gtk_paint_* would refuse its depth for either.
bool direct_call(const Slot& slot, const CallArgs& args, const Case& c) {
  return (args.window == nullptr && slot.frame_line != 0) || c.window == kBitmap;
}
bool stock_skipped(const Slot& slot, const CallArgs& args) { return args.window == nullptr && slot.frame_line != 0; }

// The limits of one call against the stock drawing of the same call.
struct Limits {
  double seconds = 2.0;
  long peak_kb = 64 * 1024;
};

Limits limits() {
  Limits out;
  // Under valgrind both calls run some thirty times slower and its own
  // bookkeeping sits in the resident size.
  if (RUNNING_ON_VALGRIND) {
    out.seconds *= 30;
    out.peak_kb *= 4;
  }
  return out;
}

// The resident peak, reset to the resident size before each call
// (clear_refs "5"), so that a call's rise shows even where it frees all it
// took before it returns.
int g_clear_refs = -1;
long resident_peak_kb() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
long reset_resident_peak() {
  if (g_clear_refs >= 0 && pwrite(g_clear_refs, "5", 1, 0) != 1) g_clear_refs = -1;
  return resident_peak_kb();
}

double now_seconds() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The watchdog of the engine's calls: a call that runs past its limit is
// ended with its case named (from what the child shares with its parent,
// which the handler can reach).
Shared* g_shared = nullptr;
int g_out_fd = -1;
timer_t g_watchdog{};
bool g_watchdog_made = false;
void watchdog_fired(int);

void arm_watchdog(double seconds) {
  if (!g_watchdog_made) return;
  struct itimerspec alarm {};
  alarm.it_value.tv_sec = time_t(seconds);
  alarm.it_value.tv_nsec = long((seconds - double(time_t(seconds))) * 1e9);
  timer_settime(g_watchdog, 0, &alarm, nullptr);
}

Observed observe(const std::function<void()>& call, bool probe, double watchdog_seconds = 0) {
  Observed seen;
  LogCapture log;
  gdk_error_trap_push();
  track_contexts(true);
  if (probe) probe_markers(true);
  const long resident = reset_resident_peak();
  const double start = now_seconds();
  if (watchdog_seconds > 0) arm_watchdog(watchdog_seconds);
  call();
  // The time includes the X server's share: a call may cost the display
  // more than the process.
  gdk_flush();
  if (watchdog_seconds > 0) arm_watchdog(0);
  seen.seconds = now_seconds() - start;
  seen.peak_growth_kb = resident_peak_kb() - resident;
  probe_markers(false);
  seen.x_error = gdk_error_trap_pop();
  seen.contexts_left = live_contexts();
  track_contexts(false);
  seen.messages = log.take();
  return seen;
}

Observed observe(const Slot& slot, const CallArgs& args, bool direct, bool probe, double watchdog_seconds = 0) {
  return observe([&] { slot.call(args, direct); }, probe, watchdog_seconds);
}

// Block E: a widget made for the call, painted at one moment of its end. The
// target is its toplevel's window, held past its destruction.
struct LifeCall {
  const Slot* slot;
  const Fixtures* fixtures;
  CallArgs args;
  bool done;
};

void paint_now(GtkWidget* widget, gpointer data) {
  LifeCall& call = *static_cast<LifeCall*>(data);
  if (call.done) return;
  call.done = true;
  call.args.widget = widget;
  call.args.layout = GTK_IS_LABEL(widget) ? gtk_label_get_layout(GTK_LABEL(widget)) : call.fixtures->layout;
  call.slot->call(call.args, false);
}

Observed observe_lifecycle(const Slot& slot, const Fixtures& f, const Case& c, const CallArgs& args,
                           const MarkerCase& marker, double watchdog_seconds) {
  const Lifecycle life = make_lifecycle(c.kind);
  GdkWindow* target = GDK_WINDOW(g_object_ref(life.toplevel->window));
  GtkWidget* widget = GTK_WIDGET(g_object_ref(life.widget));
  set_markers(widget, marker, true);
  LifeCall call{&slot, &f, args, false};
  call.args.window = target;
  if (c.moment == 0) g_signal_connect(widget, "destroy", G_CALLBACK(paint_now), &call);
  if (c.moment == 1) g_signal_connect(widget, "unrealize", G_CALLBACK(paint_now), &call);
  if (c.moment == 2) g_signal_connect_after(widget, "unrealize", G_CALLBACK(paint_now), &call);
  const Observed seen = observe(
      [&] {
        gtk_widget_destroy(life.toplevel);
        if (c.moment == 3) paint_now(widget, &call);
      },
      false, watchdog_seconds);
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(paint_now), &call);
  g_object_unref(widget);
  g_object_unref(target);
  return seen;
}

// The engine's own assertion lines: the frames' lines of all its methods
// (the stock drawing of one slot calls others: a slider is drawn as a box),
// the tree-model test's and the label painters'.
std::set<std::string> engine_lines() {
  std::set<std::string> lines = {
      assertion_line("theme_surpport", 33, "NULL != pWidget"),
      assertion_line("theme_paint", 2267, "GTK_IS_STYLE (style)"),
      assertion_line("theme_paint", 2268, "window != NULL"),
      assertion_line("theme_paint", 2298, "GTK_IS_STYLE (style)"),
      assertion_line("theme_paint", 2299, "window != NULL"),
      assertion_line("theme_paint", 2331, "GTK_IS_STYLE (style)"),
  };
  for (const Slot& slot : slots())
    if (slot.frame_line != 0)
      lines.insert(assertion_line("theme_style", slot.frame_line, "NULL != widget && NULL != window"));
  return lines;
}

long g_prints = 0;
void count_print(const gchar*) { ++g_prints; }

void report(FILE* out, Tally& tally, const char* kind, const std::string& description, const std::string& what) {
  if (tally.lines_written++ >= 60) return;
  std::fprintf(out, "%s\t%s\t%s\n", kind, description.c_str(), what.c_str());
  std::fflush(out);
}

// The watchdog's report, from its signal handler: the line the parent reads
// for a limit, then the child ends (the parent goes on after the case).
void watchdog_fired(int) {
  const char* parts[] = {"limit\t", g_shared->description, "\tstill running past the watchdog\n"};
  for (const char* part : parts)
    if (write(g_out_fd, part, std::strlen(part)) < 0) break;
  ++g_shared->tally.limits;
  _exit(4);
}

void start_watchdog(FILE* out) {
  g_out_fd = fileno(out);
  struct sigaction action {};
  action.sa_handler = watchdog_fired;
  sigaction(SIGUSR2, &action, nullptr);
  struct sigevent event {};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGUSR2;
  g_watchdog_made = timer_create(CLOCK_MONOTONIC, &event, &g_watchdog) == 0;
}

// Keeps a runaway call from taking the machine's memory before its limit is
// judged: the child's address space may grow by 2 GiB at most (not under a
// sanitizer or valgrind, which reserve far more for themselves).
void cap_address_space() {
#if defined(__SANITIZE_ADDRESS__)
  return;
#else
  if (RUNNING_ON_VALGRIND) return;
  long pages = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return;
  const bool read = std::fscanf(statm, "%ld", &pages) == 1;
  std::fclose(statm);
  if (!read) return;
  const rlim_t cap = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(2) << 30);
  struct rlimit limit {
    cap, cap
  };
  setrlimit(RLIMIT_AS, &limit);
#endif
}

// The pixels a call leaves on the pixmap, drawn over a ground of magenta,
// which no style paints with: the engine's call, or with methods GtkStyle's
// own drawing in the engine's style, which is what the engine's call draws
// where it hands the call on.
std::vector<guint8> drawn_pixels(const Slot& slot, CallArgs args, GtkStyleClass* methods, const Fixtures& f) {
  GdkDrawable* pixmap = f.pixmap;
  gint width = 0, height = 0;
  gdk_drawable_get_size(pixmap, &width, &height);
  GdkGC* gc = gdk_gc_new(pixmap);
  const GdkColor ground{0, 0xffff, 0, 0xffff};
  gdk_gc_set_rgb_fg_color(gc, &ground);
  gdk_draw_rectangle(pixmap, gc, TRUE, 0, 0, width, height);
  g_object_unref(gc);
  args.window = reinterpret_cast<GdkWindow*>(f.pixmap);
  args.style = f.engine;
  args.methods = methods;
  observe(slot, args, methods != nullptr, false);
  GdkImage* image = gdk_drawable_get_image(pixmap, 0, 0, width, height);
  const guint8* bytes = static_cast<const guint8*>(image->mem);
  std::vector<guint8> pixels(bytes, bytes + size_t(image->bpl) * size_t(image->height));
  g_object_unref(image);
  return pixels;
}

// The (detail, widget) pairs of the slot's known details on which the engine
// reads a marker, and those on which it paints or reads one. A call paints
// where it makes a cairo context on the realized window (the engine's
// drawing, and the stock drawing of the slots that GTK draws with cairo),
// and, for a detail whose drawing the engine decides by the widget (it reads
// a marker for it, or its pixels differ from one widget to another), where
// the engine's call leaves other pixels on a pixmap than GtkStyle's own
// drawing: where it looks at the widget and then draws nothing, as the combo
// box's frame outside a combo box, the stock drawing's bevel is missing. A
// detail the engine leaves out whatever the widget is no pair of these.
Probed probe_pairs(const Slot& slot, const Fixtures& f, Shared* shared) {
  Probed pairs;
  GtkStyleClass* stock_methods = GTK_STYLE_CLASS(g_type_class_peek(GTK_TYPE_STYLE));
  struct Seen {
    size_t widget;
    bool read, drew;
    std::vector<guint8> engine, stock;
  };
  for (const char* known : slot.known_details) {
    const size_t detail = Plan::detail_index(known);
    std::vector<Seen> seen;
    bool by_widget = false;
    for (size_t widget = 0; widget < f.widgets.size(); ++widget) {
      if (f.widgets[widget].widget == nullptr) continue;
      const Case c = Plan::probe(detail, widget);
      std::snprintf(shared->description, sizeof shared->description, "marker probe: %s", describe(slot, f, c).c_str());
      CallArgs args = make_args(slot, f, c);
      args.style = f.engine;
      const std::size_t contexts = contexts_made();
      observe(slot, args, false, true);
      const bool read = marker_was_read(), drew = contexts_made() > contexts;
      if (read) pairs.markers.push_back({detail, widget});
      ++pairs.tried;
      seen.push_back(
          {widget, read, drew, drawn_pixels(slot, args, nullptr, f), drawn_pixels(slot, args, stock_methods, f)});
      by_widget = by_widget || read || seen.back().engine != seen.front().engine;
    }
    for (const Seen& s : seen)
      if (s.read || s.drew || (by_widget && s.engine != s.stock)) pairs.painting.push_back({detail, s.widget});
  }
  return pairs;
}

// The part a case falls in: spread by a multiplicative hash, so that the
// costly cases (a few of block D's hostile variants, which recur with the
// variant list's period) do not all fall in the same part, as they would
// taken every parts-th.
int part_of_case(long n, int parts) {
  return int(((static_cast<unsigned long long>(n) * 0x9E3779B97F4A7C15ull) >> 33) % static_cast<unsigned>(parts));
}

// Calls that misbehave on detail "tab" when the engine's style draws: they
// prove that each check of the sweep catches its fault.

bool engine_style(const CallArgs& a) { return std::strcmp(G_OBJECT_TYPE_NAME(a.style), "ThemeStyle") == 0; }
bool tab_detail(const CallArgs& a) { return a.detail != nullptr && std::strcmp(a.detail, "tab") == 0; }

}  // namespace

long env_long(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atol(value) : fallback;
}

[[noreturn]] void child_main(const Slot& slot, Share share, Shared* shared, FILE* out) {
  alarm(unsigned(env_long("VERNISK_TORTURE_TIMEOUT", 900)));
  shared->index = -1;
  std::snprintf(shared->description, sizeof shared->description, "%s: starting GTK", slot.name);
  // A display that a shared machine's other X servers keep busy may refuse
  // a connection for a moment: try again a few times before giving up.
  bool display_open = false;
  for (int attempt = 0; attempt < 20 && !display_open; ++attempt) {
    display_open = gtk_init_check(nullptr, nullptr);
    if (!display_open) g_usleep(250 * 1000);
  }
  if (!display_open) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(out, "error\tcannot open the X display %s\t\n", display != nullptr ? display : "(DISPLAY unset)");
    std::fflush(out);
    _exit(3);
  }
  g_set_print_handler(count_print);
  std::snprintf(shared->description, sizeof shared->description, "%s: building the fixtures", slot.name);
  // Building and showing the fixtures is GTK's business, not a case: what
  // the widgets log while they first draw (a GtkCList draws its frame with
  // no widget, which the engine's frame check reports) is not the sweep's.
  const Fixtures fixtures = [] {
    LogCapture quiet;
    return build_fixtures();
  }();
  if (!g_type_is_a(G_OBJECT_TYPE(fixtures.engine), g_type_from_name("ThemeStyle"))) {
    std::fprintf(out, "error\tthe engine is not loaded: the canvas has a %s\t\n", G_OBJECT_TYPE_NAME(fixtures.engine));
    std::fflush(out);
    _exit(3);
  }
  if (fixtures.argb_canvas == nullptr) {
    std::fprintf(out, "error\tthe X display has no ARGB visual for the 32-bit targets\t\n");
    std::fflush(out);
    _exit(3);
  }
  g_shared = shared;
  start_watchdog(out);
  g_clear_refs = open("/proc/self/clear_refs", O_WRONLY);
  cap_address_space();
  const Limits limit = limits();
  Tally& tally = shared->tally;
  Probed probed = probe_pairs(slot, fixtures, shared);
  tally.probed = long(probed.tried);
  tally.painting = long(probed.painting.size());
  const Plan plan(slot, fixtures, std::move(probed));
  tally.planned = plan.size();
  tally.pairs = long(plan.pairs());
  const std::set<std::string> own_lines = engine_lines();
  reset_contexts_made();
  const long max_side = env_long("VERNISK_TORTURE_MAX_SIDE", 0);
  const long max_position = env_long("VERNISK_TORTURE_MAX_POSITION", 0);
  for (long index = share.start; index < plan.size(); ++index) {
    if (share.stride > 1 && index % share.stride != 0) continue;
    if (share.parts > 1 && part_of_case(index / share.stride, share.parts) != share.part) continue;
    const Case c = plan.at(index);
    if (max_side > 0 || max_position > 0) {
      const CallArgs a = make_args(slot, fixtures, c);
      if ((max_side > 0 && (a.width > max_side || a.height > max_side)) ||
          (max_position > 0 && (std::labs(long(a.x)) > max_position || std::labs(long(a.y)) > max_position))) {
        ++tally.left_out;
        continue;
      }
    }
    const std::string description = describe(slot, fixtures, c);
    shared->index = index;
    std::snprintf(shared->description, sizeof shared->description, "%s", description.c_str());

    CallArgs args = make_args(slot, fixtures, c);
    const MarkerCase& marker = fixtures.markers[c.marker];
    const bool direct = direct_call(slot, args, c);
    auto run = [&](bool engine_style, double watchdog) {
      args.style = style_for(fixtures, c, engine_style);
      if (c.block == 'E') return observe_lifecycle(slot, fixtures, c, args, marker, watchdog);
      set_markers(args.widget, marker, true);
      const Observed seen = observe(slot, args, direct, false, watchdog);
      set_markers(args.widget, marker, false);
      return seen;
    };
    const Observed stock = stock_skipped(slot, args) ? Observed{} : run(false, 0);
    const Observed engine = run(true, stock.seconds + limit.seconds + 5);
    tally.block_seconds[c.block - 'A'] += stock.seconds + engine.seconds;
    ++tally.cases;
    tally.contexts_seen = long(contexts_made());
    tally.prints = g_prints;

    for (const std::string& message : engine.messages) {
      if (own_lines.count(message) != 0) continue;
      if (std::find(stock.messages.begin(), stock.messages.end(), message) != stock.messages.end()) continue;
      ++tally.messages;
      report(out, tally, "message", description, message);
    }
    if (engine.x_error != 0 && engine.x_error != stock.x_error) {
      ++tally.x_errors;
      report(out, tally, "xerror", description, "X error code " + std::to_string(engine.x_error));
    }
    if (engine.contexts_left > stock.contexts_left) {
      ++tally.contexts;
      report(out, tally, "context", description,
             std::to_string(engine.contexts_left) + " cairo context(s) not destroyed");
    }
    if (engine.seconds - stock.seconds > limit.seconds) {
      ++tally.limits;
      report(out, tally, "limit", description,
             "took " + std::to_string(engine.seconds) + " s against the stock drawing's " +
                 std::to_string(stock.seconds) + " s");
    }
    if (engine.peak_growth_kb - stock.peak_growth_kb > limit.peak_kb) {
      ++tally.limits;
      report(out, tally, "limit", description,
             "raised the resident peak by " + std::to_string(engine.peak_growth_kb) + " kB against the stock " +
                 "drawing's " + std::to_string(stock.peak_growth_kb) + " kB");
    }
    // GTK's events are drained, not dispatched: nothing but the sweep draws.
    if (index % 256 == 0)
      while (GdkEvent* event = gdk_event_get()) gdk_event_free(event);
  }
  std::fflush(out);
  _exit(0);
}

const std::vector<Slot>& selftest_slots() {
  static const std::vector<Slot> table = {
      {"selftest_context",
       0,
       {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a) && a.window != nullptr) gdk_cairo_create(a.window);
       }},
      {"selftest_message",
       0,
       {},
       [](const CallArgs& a, bool) {
         if (tab_detail(a)) {
           // Logged by both styles: the baseline takes it. Only the engine's
           // second message is stray.
           g_message("shared by the stock drawing");
           if (engine_style(a)) g_warning("stray message");
           if (engine_style(a))
             g_log(nullptr, G_LOG_LEVEL_CRITICAL, "file %s: line %d: assertion `%s' failed", "theme_surpport", 33,
                   "NULL != pWidget");
         }
       }},
      // The probe's find: a shadow that the engine, looking at the widget,
      // leaves out on buttons (and hands on elsewhere) is painted on the
      // buttons; one it leaves out on every widget is painted on none.
      {"selftest_probe",
       0,
       {"tab", "tab_x"},
       [](const CallArgs& a, bool) {
         if (a.window == nullptr || a.widget == nullptr || a.detail == nullptr) return;
         // The engine's own call (not GtkStyle's methods in its style).
         const bool engine = engine_style(a) && a.methods == nullptr;
         if (engine && (std::strcmp(a.detail, "tab_x") == 0 || GTK_IS_BUTTON(a.widget))) return;
         if (tab_detail(a) || std::strcmp(a.detail, "tab_x") == 0)
           GTK_STYLE_CLASS(g_type_class_peek(GTK_TYPE_STYLE))
               ->draw_shadow(a.style, a.window, a.state, a.shadow, a.area, a.widget, a.detail, a.x, a.y, a.width,
                             a.height);
       }},
      {"selftest_xerror",
       0,
       {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a)) XFreePixmap(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), 0x7ffffff);
       }},
      {"selftest_crash",
       0,
       {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a) && a.widget == nullptr) raise(SIGSEGV);
       }},
      {"selftest_limits",
       0,
       {},
       [](const CallArgs& a, bool) {
         if (!engine_style(a) || a.widget != nullptr || a.detail == nullptr) return;
         if (std::strcmp(a.detail, "tab") == 0) {
           // Over both limits, then back: 80 MiB touched and freed, 2.3 s.
           const size_t size = 80u << 20;
           volatile char* block = static_cast<volatile char*>(g_malloc(size));
           for (size_t i = 0; i < size; i += 4096) block[i] = 1;
           g_free(const_cast<char*>(block));
           g_usleep(2300 * 1000);
         }
         // Runs on until the watchdog ends it.
         if (std::strcmp(a.detail, "tab_x") == 0) g_usleep(600 * G_USEC_PER_SEC);
       }},
  };
  return table;
}

}  // namespace torture
