// SPDX-License-Identifier: LGPL-2.1-or-later
// The sweep itself. Each draw slot's cases run in a child process of their
// own (the parent never opens the display), so that a crash names its slot
// and its case; after a crash the slot goes on in a new child from the next
// case. Every case is run twice: first against a stock GtkStyle, which gives
// the messages, X errors and cairo contexts that GTK's own drawing has for
// that very call, then against the engine's style. The engine's call passes
// when it adds nothing to that baseline but the engine's own assertion lines.
//
// Cases, per slot, in three blocks (an odometer over the wheels named first;
// the other wheels turn by a fixed pseudo-random step per case):
//   A  widget x detail, every widget and every detail;
//   B  (detail, widget) x marker, for each detail the slot knows and each
//      widget on which the engine reads a marker for it (found by a probe);
//   C  known detail x width x height;
//   D  (detail, widget) x hostile geometry or target, for each detail the
//      slot knows and each widget on which the engine paints or reads a
//      marker for it: sizes past X's 16 bits and near the int range,
//      positions near INT_MIN and INT_MAX, areas that miss the rectangle or
//      overflow, and targets of depth 1 and 32;
//   E  known detail x widget kind x moment of its destruction: painted from
//      its "destroy" and "unrealize" handlers and after its toplevel is gone.
// Every case also has limits against the stock call: it may not take more
// than 2 s longer, nor raise the resident peak by more than 64 MiB more;
// a watchdog ends a call that runs on past its limit.
//
// Environment: VERNISK_TORTURE_JOBS (children at once, default 2),
// VERNISK_TORTURE_STRIDE (run every n-th case only: the memcheck subset),
// VERNISK_TORTURE_SLOTS (comma-separated slot names), VERNISK_TORTURE_TIMEOUT
// (seconds per child, default 900), VERNISK_TORTURE_MAX_SIDE (leave out the
// cases with a wider or higher rectangle: under valgrind a circle of
// INT_MAX pixels takes seconds, on the same code paths as one of 100000),
// VERNISK_TORTURE_MAX_POSITION (leave out the cases with x or y farther
// from 0).
#include <gtest/gtest.h>
#include <gdk/gdkx.h>

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include "gtk_test.h"
#include "torture_sweep.h"

// ------------------------------------------------------------ interposers
//
// The test executable exports these (ENABLE_EXPORTS, and default visibility
// against the build's -fvisibility=hidden), so the module's and GTK's calls
// reach them first; they hand on to the real functions.
#define TORTURE_EXPORT __attribute__((visibility("default")))

namespace {
std::unordered_set<cairo_t*> g_live_contexts;
bool g_tracking = false;
std::size_t g_contexts_seen = 0;
bool g_probing = false;
bool g_marker_read = false;

template <typename Fn>
Fn next_symbol(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

bool is_marker_key(const gchar* key) {
  for (const char* marker : torture::marker_keys())
    if (std::strcmp(marker, key) == 0) return true;
  return false;
}
}  // namespace

extern "C" {

TORTURE_EXPORT cairo_t* gdk_cairo_create(GdkDrawable* drawable) {
  static auto real = next_symbol<cairo_t* (*)(GdkDrawable*)>("gdk_cairo_create");
  cairo_t* cr = real(drawable);
  if (g_tracking && cr != nullptr && cairo_get_reference_count(cr) > 0) {
    g_live_contexts.insert(cr);
    ++g_contexts_seen;
  }
  return cr;
}

TORTURE_EXPORT void cairo_destroy(cairo_t* cr) {
  static auto real = next_symbol<void (*)(cairo_t*)>("cairo_destroy");
  if (cr != nullptr && cairo_get_reference_count(cr) == 1) g_live_contexts.erase(cr);
  real(cr);
}

TORTURE_EXPORT gpointer g_object_get_data(GObject* object, const gchar* key) {
  static auto real = next_symbol<gpointer (*)(GObject*, const gchar*)>("g_object_get_data");
  if (g_probing && key != nullptr && is_marker_key(key)) g_marker_read = true;
  return real(object, key);
}

}  // extern "C"

namespace torture {

void track_contexts(bool on) {
  g_tracking = on;
  if (on) g_live_contexts.clear();
}
std::size_t live_contexts() { return g_live_contexts.size(); }
void probe_markers(bool on) {
  g_probing = on;
  if (on) g_marker_read = false;
}
bool marker_was_read() { return g_marker_read; }

}  // namespace torture

namespace {

using namespace torture;

// ------------------------------------------------------------------ wheels

const gint kSizes[] = {-1, 0, 1, 2, 3, 4, 24, 32767, -9};
const gint kPositions[] = {4, -40, 30000};
const gint kGapX[] = {0, 6, -5, 40000};
const gint kGapWidth[] = {0, 10, -1, 32767};
const GtkStateType kStates[] = {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT, GTK_STATE_SELECTED,
                                GTK_STATE_INSENSITIVE};
const char* const kStateNames[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED", "INSENSITIVE"};
const GtkShadowType kShadows[] = {GTK_SHADOW_NONE, GTK_SHADOW_IN, GTK_SHADOW_OUT, GTK_SHADOW_ETCHED_IN,
                                  GTK_SHADOW_ETCHED_OUT};
const char* const kShadowNames[] = {"NONE", "IN", "OUT", "ETCHED_IN", "ETCHED_OUT"};
const GtkArrowType kArrows[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT, GTK_ARROW_NONE};
const char* const kArrowNames[] = {"UP", "DOWN", "LEFT", "RIGHT", "NONE"};
const GtkPositionType kSides[] = {GTK_POS_LEFT, GTK_POS_RIGHT, GTK_POS_TOP, GTK_POS_BOTTOM};
const char* const kSideNames[] = {"LEFT", "RIGHT", "TOP", "BOTTOM"};
const GtkOrientation kOrientations[] = {GTK_ORIENTATION_HORIZONTAL, GTK_ORIENTATION_VERTICAL};
const GtkExpanderStyle kExpanders[] = {GTK_EXPANDER_COLLAPSED, GTK_EXPANDER_SEMI_COLLAPSED,
                                       GTK_EXPANDER_SEMI_EXPANDED, GTK_EXPANDER_EXPANDED};
const GdkWindowEdge kEdges[] = {GDK_WINDOW_EDGE_NORTH_WEST, GDK_WINDOW_EDGE_NORTH, GDK_WINDOW_EDGE_NORTH_EAST,
                                GDK_WINDOW_EDGE_WEST,       GDK_WINDOW_EDGE_EAST,  GDK_WINDOW_EDGE_SOUTH_WEST,
                                GDK_WINDOW_EDGE_SOUTH,      GDK_WINDOW_EDGE_SOUTH_EAST};
template <typename T, size_t N>
constexpr size_t count_of(const T (&)[N]) {
  return N;
}

enum Target : size_t { kNoWindow, kWindow, kPixmap, kBitmap, kArgbPixmap, kArgbWindow };
const char* const kWindowNames[] = {"NULL", "realized window", "pixmap", "bitmap", "ARGB pixmap", "ARGB window"};
GdkRectangle kAreas[] = {{0, 0, 50, 30}, {0, 0, 0, 0}};  // and NULL
const char* const kAreaNames[] = {"NULL", "50x30", "empty"};

// Block D's hostile variants: each a geometry, an area and a target.
struct Hostile {
  std::string name;
  gint x, y, width, height;
  GdkRectangle* area;
  Target window;  // kNoWindow: the realized window or the pixmap, turned
};

GdkRectangle kHostileAreas[] = {
    {1000, 1000, 10, 10},                          // misses the rectangle
    {G_MAXINT - 5, 0, 100, 100},                   // x + width overflows
    {0, G_MAXINT - 5, 100, 100},                   // y + height overflows
    {G_MININT, G_MININT, G_MAXINT, G_MAXINT},      // everything, from the far corner
};
const char* const kHostileAreaNames[] = {"missing", "x+width overflowing", "y+height overflowing", "INT_MIN+INT_MAX"};

const std::vector<Hostile>& hostile_variants() {
  static const std::vector<Hostile> variants = [] {
    std::vector<Hostile> out;
    const std::pair<const char*, gint> sizes[] = {{"32768", 32768},
                                                  {"40000", 40000},
                                                  {"100000", 100000},
                                                  {"INT_MAX/2", G_MAXINT / 2},
                                                  {"INT_MAX", G_MAXINT}};
    for (const auto& size : sizes) {
      out.push_back({std::string("width ") + size.first, 0, 0, size.second, 24, nullptr, kNoWindow});
      out.push_back({std::string("height ") + size.first, 0, 0, 24, size.second, nullptr, kNoWindow});
      out.push_back({std::string("both sides ") + size.first, 0, 0, size.second, size.second, nullptr, kNoWindow});
    }
    const std::pair<const char*, gint> far[] = {
        {"INT_MIN", G_MININT}, {"INT_MIN+1", G_MININT + 1}, {"INT_MAX-1", G_MAXINT - 1}, {"INT_MAX", G_MAXINT}};
    for (const auto& at : far) {
      out.push_back({std::string("x ") + at.first, at.second, 4, 24, 24, nullptr, kNoWindow});
      out.push_back({std::string("y ") + at.first, 4, at.second, 24, 24, nullptr, kNoWindow});
      out.push_back({std::string("x and y ") + at.first, at.second, at.second, 24, 24, nullptr, kNoWindow});
      out.push_back({std::string("at ") + at.first + " sized INT_MAX", at.second, at.second, G_MAXINT, G_MAXINT,
                     nullptr, kNoWindow});
    }
    for (size_t i = 0; i < count_of(kHostileAreas); ++i) {
      out.push_back({std::string("area ") + kHostileAreaNames[i], 4, 4, 24, 24, &kHostileAreas[i], kNoWindow});
      out.push_back({std::string("INT_MAX sides, area ") + kHostileAreaNames[i], 0, 0, G_MAXINT, G_MAXINT,
                     &kHostileAreas[i], kNoWindow});
    }
    for (Target target : {kBitmap, kArgbPixmap, kArgbWindow}) {
      out.push_back({std::string("24x24 on ") + kWindowNames[target], 4, 4, 24, 24, nullptr, target});
      out.push_back({std::string("INT_MAX sides on ") + kWindowNames[target], 0, 0, G_MAXINT, G_MAXINT, nullptr,
                     target});
    }
    return out;
  }();
  return variants;
}

// Block E's moments of a widget's end.
const char* const kMoments[] = {"in its destroy handler", "in its unrealize handler", "after its unrealize handler",
                                "after its toplevel was destroyed"};

// One case: an index into every wheel.
struct Case {
  long index;
  char block;
  size_t widget, window, detail, marker;
  size_t state, shadow, width, height, x, y, arrow, fill, side, gap_x, gap_width, orientation, expander, edge,
      use_text, area;
  size_t hostile;           // block D: the variant
  size_t kind, moment;      // block E: the widget made and when it is painted
};

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

class Turner {
 public:
  Turner(const char* slot, long index) : state_(std::hash<std::string>()(slot) ^ (std::uint64_t(index) << 20)) {}
  size_t next(size_t size) {
    state_ = splitmix(state_);
    return state_ % size;
  }

 private:
  std::uint64_t state_;
};

struct Pair {
  size_t detail, widget;
};

// What the probe found for a slot: where the engine reads markers (block B)
// and where it paints or reads them (block D).
struct Probed {
  std::vector<Pair> markers, painting;
};

// The case list of one slot.
class Plan {
 public:
  Plan(const Slot& slot, const Fixtures& fixtures, Probed probed)
      : slot_(slot), fixtures_(fixtures), pairs_(std::move(probed.markers)), painting_(std::move(probed.painting)) {
    for (const char* known : slot.known_details) known_.push_back(detail_index(known));
    // Where the engine paints nothing the hostile corners still go to the
    // stock drawing, through a plain button.
    std::vector<size_t> details = known_;
    if (details.empty()) details.push_back(detail_index("button"));
    if (painting_.empty())
      for (size_t detail : details) painting_.push_back({detail, first_button(fixtures)});
    lifecycle_details_ = details;
    a_ = long(fixtures.widgets.size() * all_details().size());
    b_ = long(pairs_.size() * fixtures.markers.size());
    c_ = long(known_.size() * count_of(kSizes) * count_of(kSizes));
    d_ = long(painting_.size() * hostile_variants().size());
    e_ = long(lifecycle_details_.size() * lifecycle_kind_count() * count_of(kMoments));
  }
  long size() const { return a_ + b_ + c_ + d_ + e_; }
  size_t pairs() const { return pairs_.size(); }

  Case at(long index) const {
    Case c{};
    c.index = index;
    Turner turn(slot_.name, index);
    const size_t n_details = all_details().size();
    const size_t n_markers = fixtures_.markers.size();
    c.state = turn.next(count_of(kStates));
    c.shadow = turn.next(count_of(kShadows));
    c.width = turn.next(count_of(kSizes));
    c.height = turn.next(count_of(kSizes));
    c.x = turn.next(count_of(kPositions));
    c.y = turn.next(count_of(kPositions));
    c.arrow = turn.next(count_of(kArrows));
    c.fill = turn.next(2);
    c.side = turn.next(count_of(kSides));
    c.gap_x = turn.next(count_of(kGapX));
    c.gap_width = turn.next(count_of(kGapWidth));
    c.orientation = turn.next(count_of(kOrientations));
    c.expander = turn.next(count_of(kExpanders));
    c.edge = turn.next(count_of(kEdges));
    c.use_text = turn.next(2);
    c.area = turn.next(3);
    if (index < a_) {
      c.block = 'A';
      c.widget = size_t(index) / n_details;
      c.detail = size_t(index) % n_details;
      c.window = turn.next(3);
      c.marker = turn.next(n_markers);
    } else if (index < a_ + b_) {
      c.block = 'B';
      const size_t j = size_t(index - a_);
      c.widget = pairs_[j / n_markers].widget;
      c.detail = pairs_[j / n_markers].detail;
      c.marker = j % n_markers;
      c.window = 1 + turn.next(2);
    } else if (index < a_ + b_ + c_) {
      c.block = 'C';
      const size_t k = size_t(index - a_ - b_);
      const size_t per_detail = count_of(kSizes) * count_of(kSizes);
      c.detail = known_[k / per_detail];
      c.width = (k % per_detail) / count_of(kSizes);
      c.height = k % count_of(kSizes);
      c.widget = turn.next(fixtures_.widgets.size());
      c.marker = turn.next(n_markers);
      c.window = 1 + turn.next(2);
    } else if (index < a_ + b_ + c_ + d_) {
      c.block = 'D';
      const size_t k = size_t(index - a_ - b_ - c_);
      const size_t n_variants = hostile_variants().size();
      c.widget = painting_[k / n_variants].widget;
      c.detail = painting_[k / n_variants].detail;
      c.hostile = k % n_variants;
      c.marker = turn.next(n_markers);
      const Target target = hostile_variants()[c.hostile].window;
      c.window = target != kNoWindow ? target : 1 + turn.next(2);
    } else {
      c.block = 'E';
      const size_t k = size_t(index - a_ - b_ - c_ - d_);
      const size_t per_detail = lifecycle_kind_count() * count_of(kMoments);
      c.detail = lifecycle_details_[k / per_detail];
      c.kind = (k % per_detail) / count_of(kMoments);
      c.moment = k % count_of(kMoments);
      c.widget = 0;  // made afresh for each call
      c.marker = turn.next(n_markers);
      c.window = kWindow;
    }
    return c;
  }

  static size_t first_button(const Fixtures& f) {
    for (size_t i = 0; i < f.widgets.size(); ++i)
      if (f.widgets[i].name == "button") return i;
    std::abort();
  }

  static size_t detail_index(const char* detail) {
    const auto& details = all_details();
    for (size_t i = 1; i < details.size(); ++i)
      if (std::strcmp(details[i], detail) == 0) return i;
    // A slot's known detail that the list lacks is the sweep's own mistake;
    // the child stops on it, and the parent reports where.
    std::fprintf(stderr, "torture: detail missing from the sweep's list: %s\n", detail);
    std::abort();
  }

 private:
  const Slot& slot_;
  const Fixtures& fixtures_;
  std::vector<Pair> pairs_, painting_;
  std::vector<size_t> known_, lifecycle_details_;
  long a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0;
};

std::string quoted(const char* detail) {
  if (detail == nullptr) return "NULL";
  std::string text(detail);
  if (text.size() > 40) text = text.substr(0, 12) + "...(" + std::to_string(text.size()) + " bytes)";
  std::string out = "\"";
  for (char ch : text) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
  return out + "\"";
}

CallArgs make_args(const Slot& slot, const Fixtures& f, const Case& c);

std::string describe(const Slot& slot, const Fixtures& f, const Case& c) {
  const CallArgs a = make_args(slot, f, c);
  std::ostringstream out;
  out << slot.name << " case " << c.index << " (" << c.block << "): widget=";
  if (c.block == 'E')
    out << "a fresh " << lifecycle_kind_name(c.kind) << " " << kMoments[c.moment];
  else
    out << f.widgets[c.widget].name;
  if (c.block == 'D') out << ", hostile=" << hostile_variants()[c.hostile].name;
  out << ", window=" << kWindowNames[c.window] << ", detail=" << quoted(all_details()[c.detail])
      << ", marker=" << f.markers[c.marker].name << ", state=" << kStateNames[c.state]
      << ", shadow=" << kShadowNames[c.shadow] << ", x=" << a.x << ", y=" << a.y
      << ", width=" << a.width << ", height=" << a.height << ", arrow=" << kArrowNames[c.arrow]
      << ", fill=" << c.fill << ", gap=" << kSideNames[c.side] << " " << kGapX[c.gap_x] << "+"
      << kGapWidth[c.gap_width] << ", orientation=" << c.orientation << ", expander=" << c.expander
      << ", edge=" << c.edge << ", use_text=" << c.use_text;
  if (c.block != 'D') out << ", area=" << kAreaNames[c.area];
  return out.str();
}

CallArgs make_args(const Slot& slot, const Fixtures& f, const Case& c) {
  CallArgs a{};
  // gtk_paint_* takes any drawable of the style's depth as its window.
  const GdkWindow* targets[] = {nullptr,
                                f.canvas->window,
                                reinterpret_cast<GdkWindow*>(f.pixmap),
                                reinterpret_cast<GdkWindow*>(f.bitmap),
                                reinterpret_cast<GdkWindow*>(f.argb_pixmap),
                                f.argb_canvas != nullptr ? f.argb_canvas->window : nullptr};
  a.window = const_cast<GdkWindow*>(targets[c.window]);
  a.state = kStates[c.state];
  a.shadow = kShadows[c.shadow];
  a.area = c.area == 0 ? nullptr : &kAreas[c.area - 1];
  a.widget = f.widgets[c.widget].widget;
  a.detail = all_details()[c.detail];
  a.x = kPositions[c.x];
  a.y = kPositions[c.y];
  a.width = kSizes[c.width];
  a.height = kSizes[c.height];
  if (c.block == 'D') {
    const Hostile& hostile = hostile_variants()[c.hostile];
    a.x = hostile.x;
    a.y = hostile.y;
    a.width = hostile.width;
    a.height = hostile.height;
    a.area = hostile.area;
  }
  if (slot.stock_is_quadratic && a.width > 4096 && a.height > 24) a.height = 24;
  if (slot.stock_is_quadratic && a.height > 4096 && a.width > 24) a.width = 24;
  if (slot.stock_side_limit != 0) {
    const gint limit = slot.stock_side_limit;
    a.width = std::min(a.width, limit);
    a.height = std::min(a.height, limit);
    a.x = std::clamp(a.x, -limit, limit);
    a.y = std::clamp(a.y, -limit, limit);
  }
  a.arrow = kArrows[c.arrow];
  a.fill = gboolean(c.fill);
  a.gap_side = kSides[c.side];
  a.gap_x = kGapX[c.gap_x];
  a.gap_width = kGapWidth[c.gap_width];
  a.orientation = kOrientations[c.orientation];
  a.expander = kExpanders[c.expander];
  a.edge = kEdges[c.edge];
  a.use_text = gboolean(c.use_text);
  a.layout = a.widget != nullptr && GTK_IS_LABEL(a.widget) ? gtk_label_get_layout(GTK_LABEL(a.widget)) : f.layout;
  return a;
}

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
struct Shared;
Shared* g_shared = nullptr;
int g_out_fd = -1;
timer_t g_watchdog{};
bool g_watchdog_made = false;
void watchdog_fired(int);

void arm_watchdog(double seconds) {
  if (!g_watchdog_made) return;
  struct itimerspec spec {};
  spec.it_value.tv_sec = time_t(seconds);
  spec.it_value.tv_nsec = long((seconds - double(time_t(seconds))) * 1e9);
  timer_settime(g_watchdog, 0, &spec, nullptr);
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

// ------------------------------------------------------------- the child

struct Tally {
  long cases = 0, messages = 0, x_errors = 0, contexts = 0, limits = 0, left_out = 0;
  long contexts_seen = 0, planned = 0, pairs = 0, prints = 0;
  long lines_written = 0;
  double block_seconds[5] = {};  // A to E, both calls of each case
};

// What a child shares with its parent while it runs: the case it is in and
// its figures so far, which a crash does not lose.
struct Shared {
  long index;
  Tally tally;
  char description[1024];
};

long g_prints = 0;
void count_print(const gchar*) { ++g_prints; }

long env_long(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atol(value) : fallback;
}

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
  struct rlimit limit {cap, cap};
  setrlimit(RLIMIT_AS, &limit);
#endif
}

// The (detail, widget) pairs of the slot's known details on which the engine
// reads a marker, and those on which it paints or reads one.
Probed probe_pairs(const Slot& slot, const Fixtures& f, Shared* shared) {
  Probed pairs;
  for (const char* known : slot.known_details) {
    const size_t detail = Plan::detail_index(known);
    for (size_t widget = 0; widget < f.widgets.size(); ++widget) {
      if (f.widgets[widget].widget == nullptr) continue;
      Case c{};
      c.index = -1;
      c.widget = widget;
      c.detail = detail;
      c.window = 1;
      c.width = c.height = 6;  // 24
      c.shadow = 1;
      c.arrow = 1;
      std::snprintf(shared->description, sizeof shared->description, "marker probe: %s",
                    describe(slot, f, c).c_str());
      CallArgs args = make_args(slot, f, c);
      args.style = f.engine;
      const std::size_t contexts = g_contexts_seen;
      observe(slot, args, false, true);
      if (marker_was_read()) pairs.markers.push_back({detail, widget});
      if (marker_was_read() || g_contexts_seen > contexts) pairs.painting.push_back({detail, widget});
    }
  }
  return pairs;
}

[[noreturn]] void child_main(const Slot& slot, long start, long stride, Shared* shared, FILE* out) {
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
  const Plan plan(slot, fixtures, probe_pairs(slot, fixtures, shared));
  tally.planned = plan.size();
  tally.pairs = long(plan.pairs());
  const std::set<std::string> own_lines = engine_lines();
  g_contexts_seen = 0;
  const long max_side = env_long("VERNISK_TORTURE_MAX_SIDE", 0);
  const long max_position = env_long("VERNISK_TORTURE_MAX_POSITION", 0);
  for (long index = start; index < plan.size(); ++index) {
    if (stride > 1 && index % stride != 0) continue;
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
    tally.contexts_seen = long(g_contexts_seen);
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

// ------------------------------------------------------------ self-test slots
//
// Calls that misbehave on detail "tab" when the engine's style draws: they
// prove that each check of the sweep catches its fault.

bool engine_style(const CallArgs& a) { return std::strcmp(G_OBJECT_TYPE_NAME(a.style), "ThemeStyle") == 0; }
bool tab_detail(const CallArgs& a) { return a.detail != nullptr && std::strcmp(a.detail, "tab") == 0; }

const std::vector<Slot>& selftest_slots() {
  static const std::vector<Slot> table = {
      {"selftest_context", 0, {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a) && a.window != nullptr) gdk_cairo_create(a.window);
       }},
      {"selftest_message", 0, {},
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
      {"selftest_xerror", 0, {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a)) XFreePixmap(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), 0x7ffffff);
       }},
      {"selftest_crash", 0, {},
       [](const CallArgs& a, bool) {
         if (engine_style(a) && tab_detail(a) && a.widget == nullptr) raise(SIGSEGV);
       }},
      {"selftest_limits", 0, {},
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

}  // namespace

namespace {

// ------------------------------------------------------------- the parent

struct Job {
  const Slot* slot = nullptr;
  long stride = 1;
  long start = 0;
  bool started = false, done = false;
  pid_t pid = -1;
  Shared* shared = nullptr;
  FILE* out = nullptr;
  Tally total;
  int restarts = 0;
  std::vector<std::string> crashes;
  std::map<std::string, std::vector<std::string>> lines;  // by kind
};

std::string signal_text(int status) {
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

class Pool {
 public:
  static Pool& get() {
    static Pool pool;
    return pool;
  }

  // Runs children until the named slot's job is done; other queued jobs run
  // beside it.
  Job& finish(const std::string& name) {
    Job* job = find(name);
    while (!job->done) {
      while (running_ < max_) {
        Job* next = !job->started ? job : next_queued();
        if (next == nullptr) break;
        start(*next);
      }
      int status = 0;
      const pid_t pid = waitpid(-1, &status, 0);
      if (pid < 0) break;
      for (Job& j : jobs_)
        if (j.pid == pid) reap(j, status);
    }
    return *job;
  }

  std::vector<const Job*> finished() const {
    std::vector<const Job*> out;
    for (const Job& job : jobs_)
      if (job.done && std::strncmp(job.slot->name, "selftest", 8) != 0) out.push_back(&job);
    return out;
  }

 private:
  Pool() {
    max_ = int(std::max(1L, env_long("VERNISK_TORTURE_JOBS", 2)));
    const long stride = std::max(1L, env_long("VERNISK_TORTURE_STRIDE", 1));
    for (const Slot& slot : slots()) add(slot, stride);
    for (const Slot& slot : selftest_slots()) add(slot, 1);
  }

  void add(const Slot& slot, long stride) {
    Job job;
    job.slot = &slot;
    job.stride = stride;
    jobs_.push_back(job);
  }

  Job* find(const std::string& name) {
    for (Job& job : jobs_)
      if (name == job.slot->name) return &job;
    std::abort();
  }
  Job* next_queued() {
    for (Job& job : jobs_)
      if (!job.started && is_selected(job.slot->name) && will_be_asked_for(job.slot->name)) return &job;
    return nullptr;
  }

  // Whether gtest will run the sweep test of this slot (a --gtest_filter run
  // starts no other children beside the ones it asks for).
  static bool will_be_asked_for(const std::string& slot) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const std::string suffix = "/" + slot;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
      const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
      if (std::string(suite.name()) != "Slots/TortureSweep") continue;
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const std::string name = suite.GetTestInfo(j)->name();
        if (suite.GetTestInfo(j)->should_run() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
          return true;
      }
    }
    return false;
  }

  void start(Job& job) {
    job.started = true;
    if (job.shared == nullptr) {
      job.shared = static_cast<Shared*>(
          mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
      job.out = std::tmpfile();
    }
    *job.shared = Shared{};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) child_main(*job.slot, job.start, job.stride, job.shared, job.out);
    job.pid = pid;
    ++running_;
  }

  void reap(Job& job, int status) {
    --running_;
    job.pid = -1;
    const Tally& tally = job.shared->tally;
    job.total.cases += tally.cases;
    job.total.messages += tally.messages;
    job.total.x_errors += tally.x_errors;
    job.total.contexts += tally.contexts;
    job.total.limits += tally.limits;
    job.total.left_out += tally.left_out;
    job.total.contexts_seen += tally.contexts_seen;
    for (int b = 0; b < 5; ++b) job.total.block_seconds[b] += tally.block_seconds[b];
    job.total.prints += tally.prints;
    job.total.planned = tally.planned;
    job.total.pairs = tally.pairs;
    collect_lines(job);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      job.done = true;
      return;
    }
    // The watchdog ended a call that ran past its limit; its line is in.
    const bool watchdog = WIFEXITED(status) && WEXITSTATUS(status) == 4;
    if (!watchdog) job.crashes.push_back(signal_text(status) + " in " + job.shared->description);
    // Go on after the case that crashed, unless the child never got to the
    // cases or has crashed too often.
    if (job.shared->index >= 0 && job.crashes.size() < 10 && ++job.restarts < 20) {
      job.start = job.shared->index + 1;
      start(job);
    } else {
      job.done = true;
    }
  }

  void collect_lines(Job& job) {
    std::fflush(job.out);
    std::rewind(job.out);
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, job.out) != nullptr) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      const size_t tab = line.find('\t');
      job.lines[line.substr(0, tab)].push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    // The file is reused by the next child of the same job.
    if (ftruncate(fileno(job.out), 0) != 0) std::perror("ftruncate");
    std::rewind(job.out);
  }

  std::vector<Job> jobs_;
  int running_ = 0;
  int max_ = 2;

 public:
  // Children started beside the tests that gtest ran are not needed once
  // it is done (a --gtest_filter run): stop them.
  void stop_children() {
    for (Job& job : jobs_)
      if (job.pid > 0) {
        kill(job.pid, SIGKILL);
        waitpid(job.pid, nullptr, 0);
        job.pid = -1;
      }
  }

  static bool is_selected(const std::string& name) {
    const char* only = std::getenv("VERNISK_TORTURE_SLOTS");
    if (only == nullptr || *only == '\0' || name.rfind("selftest", 0) == 0) return true;
    const std::string list = std::string(",") + only + ",";
    return list.find("," + name + ",") != std::string::npos;
  }
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

std::vector<std::string> slot_names() {
  std::vector<std::string> names;
  for (const Slot& slot : slots()) names.push_back(slot.name);
  return names;
}

class TortureSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(TortureSweep, NoCrashNoStrayMessageNoContextLeftNoXError) {
  if (!Pool::is_selected(GetParam())) GTEST_SKIP() << "not in VERNISK_TORTURE_SLOTS";
  Job& job = Pool::get().finish(GetParam());
  auto& lines = job.lines;
  ASSERT_TRUE(lines["error"].empty()) << joined(lines["error"]);
  EXPECT_TRUE(job.crashes.empty()) << job.crashes.size() << " crash(es):" << joined(job.crashes);
  EXPECT_EQ(job.total.messages, 0) << "messages the stock drawing does not print:" << joined(lines["message"]);
  EXPECT_EQ(job.total.x_errors, 0) << joined(lines["xerror"]);
  EXPECT_EQ(job.total.contexts, 0) << joined(lines["context"]);
  EXPECT_EQ(job.total.limits, 0) << "cases over their limits against the stock drawing:" << joined(lines["limit"]);
  EXPECT_GT(job.total.cases, 0);
  std::printf("[ figures  ] %s: %ld cases of %ld planned (stride %ld), %zu crashes, %ld stray messages, %ld X errors, "
              "%ld contexts left, %ld over a limit, %ld gdk_cairo_create calls, %ld marker-reading pairs\n",
              job.slot->name, job.total.cases, job.total.planned, job.stride, job.crashes.size(), job.total.messages,
              job.total.x_errors, job.total.contexts, job.total.limits, job.total.contexts_seen, job.total.pairs);
  const double* seconds = job.total.block_seconds;
  std::printf("[ figures  ] %s: seconds in the calls of blocks A-E: %.1f %.1f %.1f %.1f %.1f\n", job.slot->name,
              seconds[0], seconds[1], seconds[2], seconds[3], seconds[4]);
}

INSTANTIATE_TEST_SUITE_P(Slots, TortureSweep, ::testing::ValuesIn(slot_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Each check of the sweep fires on the fault it is there for, names the
// case, and lets through what the stock drawing shares and the engine's own
// assertion lines.
TEST(TortureHarness, EachCheckCatchesItsFault) {
  Pool& pool = Pool::get();
  Job& context = pool.finish("selftest_context");
  EXPECT_GT(context.total.contexts, 0);
  EXPECT_EQ(context.total.messages + context.total.x_errors, 0) << joined(context.lines["message"]);
  ASSERT_FALSE(context.lines["context"].empty());
  EXPECT_NE(context.lines["context"][0].find("detail=\"tab\""), std::string::npos) << context.lines["context"][0];

  Job& message = pool.finish("selftest_message");
  EXPECT_GT(message.total.messages, 0);
  for (const std::string& line : message.lines["message"])
    EXPECT_NE(line.find("WARNING -: stray message"), std::string::npos) << line;

  Job& xerror = pool.finish("selftest_xerror");
  EXPECT_GT(xerror.total.x_errors, 0);
  EXPECT_EQ(xerror.total.messages + xerror.total.contexts, 0);

  Job& crash = pool.finish("selftest_crash");
  ASSERT_EQ(crash.crashes.size(), 1u) << joined(crash.crashes);
  EXPECT_NE(crash.crashes[0].find("selftest_crash case"), std::string::npos) << crash.crashes[0];
  EXPECT_NE(crash.crashes[0].find("widget=NULL"), std::string::npos) << crash.crashes[0];
  // The sweep went on after the crash to the end of the slot.
  EXPECT_EQ(crash.total.cases + crash.total.left_out + 1, crash.total.planned);

  Job& limits = pool.finish("selftest_limits");
  EXPECT_TRUE(limits.crashes.empty()) << joined(limits.crashes);
  const auto& over = limits.lines["limit"];
  ASSERT_EQ(over.size(), 3u) << joined(over);
  EXPECT_NE(over[0].find("detail=\"tab\""), std::string::npos) << over[0];
  // The slow case sleeps 2.3 s; a loaded machine only adds to that.
  const size_t took = over[0].find("took ");
  ASSERT_NE(took, std::string::npos) << over[0];
  EXPECT_GE(std::stod(over[0].substr(took + 5)), 2.29) << over[0];
  EXPECT_NE(over[1].find("raised the resident peak by"), std::string::npos) << over[1];
  EXPECT_NE(over[2].find("detail=\"tab_x\""), std::string::npos) << over[2];
  EXPECT_NE(over[2].find("still running past the watchdog"), std::string::npos) << over[2];
  EXPECT_EQ(limits.total.limits, 3);
  EXPECT_EQ(limits.total.cases + limits.total.left_out + 1, limits.total.planned);
}

// The figures of the whole run, printed once at the end.
class Figures : public ::testing::Environment {
 public:
  void TearDown() override {
    Tally sum;
    size_t crashes = 0;
    const auto jobs = Pool::get().finished();
    for (const Job* job : jobs) {
      sum.cases += job->total.cases;
      sum.messages += job->total.messages;
      sum.x_errors += job->total.x_errors;
      sum.contexts += job->total.contexts;
      sum.limits += job->total.limits;
      sum.contexts_seen += job->total.contexts_seen;
      sum.prints += job->total.prints;
      crashes += job->crashes.size();
    }
    Pool::get().stop_children();
    if (jobs.empty()) return;
    std::printf("torture sweep: %ld cases over %zu slots, %zu crashes, %ld stray messages, %ld X errors, %ld cairo "
                "contexts left (%ld created), %ld over a limit, %ld entry-progress lines\n",
                sum.cases, jobs.size(), crashes, sum.messages, sum.x_errors, sum.contexts, sum.contexts_seen,
                sum.limits, sum.prints);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Started by hand, outside ctest, the sweep still loads the module from
  // the build tree with the theme's gtkrc.
  setenv("GTK_PATH", VERNISK_GTK_PATH, 0);
  setenv("GTK2_RC_FILES", VERNISK_SOURCE_DIR "/themes/Vernisk/gtk-2.0/gtkrc", 0);
  setenv("G_SLICE", "always-malloc", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new Figures);
  return RUN_ALL_TESTS();
}
