// SPDX-License-Identifier: LGPL-2.1-or-later
// The case planner: the wheels of argument values, the cases of one slot and
// the draw call and description of each.
#include "plan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace torture {
namespace {

// Cases hold positions in these tables, not the values. Reordering or inserting entries changes
// what an index stands for; Plan::probe relies on entry 6 being 24 and on entry 0 of kPositions
// being 4.
const gint kSizes[] = {-1, 0, 1, 2, 3, 4, 24, 32767, -9};
const gint kPositions[] = {4, -40, 30000};
const gint kGapX[] = {0, 6, -5, 40000};
const gint kGapWidth[] = {0, 10, -1, 32767};
// Each name table below runs parallel to its value table, since describe uses the same wheel index
// to print the name that make_args uses to pick the value.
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
// Orientations, expander styles and edges have no name table; describe prints the bare wheel
// index, so edge=2 means NORTH_EAST.
const GtkOrientation kOrientations[] = {GTK_ORIENTATION_HORIZONTAL, GTK_ORIENTATION_VERTICAL};
const GtkExpanderStyle kExpanders[] = {GTK_EXPANDER_COLLAPSED, GTK_EXPANDER_SEMI_COLLAPSED, GTK_EXPANDER_SEMI_EXPANDED,
                                       GTK_EXPANDER_EXPANDED};
const GdkWindowEdge kEdges[] = {GDK_WINDOW_EDGE_NORTH_WEST, GDK_WINDOW_EDGE_NORTH,     GDK_WINDOW_EDGE_NORTH_EAST,
                                GDK_WINDOW_EDGE_WEST,       GDK_WINDOW_EDGE_EAST,      GDK_WINDOW_EDGE_SOUTH_WEST,
                                GDK_WINDOW_EDGE_SOUTH,      GDK_WINDOW_EDGE_SOUTH_EAST};
// Taking the array by reference makes a decayed pointer a compile error instead of a wrong count.
template <typename T, size_t N>
constexpr size_t count_of(const T (&)[N]) {
  return N;
}

// The order has to match both the targets table in make_args and the values of Target, because
// block D stores a Target straight into the case's window index.
const char* const kWindowNames[] = {"NULL", "realized window", "pixmap", "bitmap", "ARGB pixmap", "ARGB window"};
// Wheel value 0 stands for NULL, so value n picks kAreas[n - 1] while the names below are indexed
// by n itself. The wheel's size is a literal 3 in kTurnedWheels and has to grow with this table.
GdkRectangle kAreas[] = {{0, 0, 50, 30}, {0, 0, 0, 0}};  // and NULL
const char* const kAreaNames[] = {"NULL", "50x30", "empty"};

// Block D's hostile variants: each a geometry, an area and a target.
struct Hostile {
  std::string name;
  gint x, y, width, height;
  // Points into kHostileAreas, or is nullptr for a call without a clip area; make_args passes it
  // on as it is.
  GdkRectangle* area;
  Target window;                 // kNoWindow: the realized window or the pixmap, turned
  const char* marker = nullptr;  // the marker case by name; nullptr: turned
};

// The middle of the first child row of the fixtures' expanded tree views
// (rows some 16 to 30 pixels high): a cell that far above and below it is
// looked up as that child row.
constexpr gint kChildRowMiddle = 30;
// With the cell's y at 30 - 5000000 = -4999970 and this height, it ends at 5000030, which puts its
// middle on the child row.
constexpr gint kTallRow = 10000000;

GdkRectangle kHostileAreas[] = {
    {1000, 1000, 10, 10},                      // misses the rectangle
    {G_MAXINT - 5, 0, 100, 100},               // x + width overflows
    {0, G_MAXINT - 5, 100, 100},               // y + height overflows
    {G_MININT, G_MININT, G_MAXINT, G_MAXINT},  // everything, from the far corner
};
const char* const kHostileAreaNames[] = {"missing", "x+width overflowing", "y+height overflowing", "INT_MIN+INT_MAX"};

// Built once, on the first call, and then shared. The position in the list is what a block D case
// stores and the length sets that block's size, so adding a variant renumbers the cases of D and
// E. As it stands there are 15 size, 16 position, 8 area, 1 tree and 6 target variants, 46 in all.
const std::vector<Hostile>& hostile_variants() {
  static const std::vector<Hostile> variants = [] {
    std::vector<Hostile> out;
    // The smallest size here is one more than 32767, the largest in kSizes, so these sides start
    // where the ordinary wheel stops.
    const std::pair<const char*, gint> sizes[] = {
        {"32768", 32768}, {"40000", 40000}, {"100000", 100000}, {"INT_MAX/2", G_MAXINT / 2}, {"INT_MAX", G_MAXINT}};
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
      // The far edge is what differs here: INT_MIN + INT_MAX is still -1, while from INT_MAX - 1
      // or INT_MAX the sum no longer fits a gint.
      out.push_back({std::string("at ") + at.first + " sized INT_MAX", at.second, at.second, G_MAXINT, G_MAXINT,
                     nullptr, kNoWindow});
    }
    // Each area is tried twice, with a modest rectangle and with one as large as a gint allows, so
    // that the clip meets both ordinary and extreme sides.
    for (size_t i = 0; i < count_of(kHostileAreas); ++i) {
      out.push_back({std::string("area ") + kHostileAreaNames[i], 4, 4, 24, 24, &kHostileAreas[i], kNoWindow});
      out.push_back({std::string("INT_MAX sides, area ") + kHostileAreaNames[i], 0, 0, G_MAXINT, G_MAXINT,
                     &kHostileAreas[i], kNoWindow});
    }
    // A cell ten million pixels high about a child row of a tree with
    // tree lines: what it draws must cost no more than what can be seen.
    out.push_back({"tall child row with tree lines", 4, kChildRowMiddle - kTallRow / 2, 24, kTallRow, nullptr,
                   kNoWindow, "DRAW_DASH=1"});
    // These variants name their own target, which Plan::at then uses in place of the turned choice
    // between window and pixmap.
    for (Target target : {kBitmap, kArgbPixmap, kArgbWindow}) {
      out.push_back({std::string("24x24 on ") + kWindowNames[target], 4, 4, 24, 24, nullptr, target});
      out.push_back(
          {std::string("INT_MAX sides on ") + kWindowNames[target], 0, 0, G_MAXINT, G_MAXINT, nullptr, target});
    }
    return out;
  }();
  return variants;
}

// Block E's moments of a widget's end.
const char* const kMoments[] = {"in its destroy handler", "in its unrealize handler", "after its unrealize handler",
                                "after its toplevel was destroyed"};

// The wheels every case turns by its pseudo-random step, in the order they
// turn: the order fixes which case an index stands for.
struct TurnedWheel {
  // A pointer to member lets one loop in Plan::at fill all these fields, whatever their names.
  size_t Case::*index;
  size_t size;
};
// Each row uses up one step of the Turner. Changing a size alters that wheel's value alone, but a
// row added or removed shifts the wheels after it and also the marker and window that Plan::at
// draws once the loop is done.
const TurnedWheel kTurnedWheels[] = {
    {&Case::state, count_of(kStates)},
    {&Case::shadow, count_of(kShadows)},
    {&Case::width, count_of(kSizes)},
    {&Case::height, count_of(kSizes)},
    {&Case::x, count_of(kPositions)},
    {&Case::y, count_of(kPositions)},
    {&Case::arrow, count_of(kArrows)},
    {&Case::fill, 2},
    {&Case::side, count_of(kSides)},
    {&Case::gap_x, count_of(kGapX)},
    {&Case::gap_width, count_of(kGapWidth)},
    {&Case::orientation, count_of(kOrientations)},
    {&Case::expander, count_of(kExpanders)},
    {&Case::edge, count_of(kEdges)},
    {&Case::use_text, 2},
    {&Case::area, 3},
};

// Unsigned arithmetic wraps, which the mixing relies on. Each step can be undone, so two different
// inputs give two different results.
std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// A sequence fixed by slot name and case index alone, so a case can be rebuilt without running the
// ones before it. std::hash is the library's own, so another standard library may turn other
// values for the same index.
class Turner {
 public:
  Turner(const char* slot, long index) : state_(std::hash<std::string>()(slot) ^ (std::uint64_t(index) << 20)) {}
  size_t next(size_t size) {
    state_ = splitmix(state_);
    // The size must not be zero, which means the fixtures need at least one widget and one marker
    // wherever those are drawn. A size of 3 gives 0, 1 or 2.
    return state_ % size;
  }

 private:
  std::uint64_t state_;
};

// Makes a detail fit a one-line report: a newline becomes a backslash and an n, and text over 40
// bytes is cut to its first 12 with the full length added, so 5000 bytes end in "...(5000 bytes)".
// NULL is printed without quotes, which tells it from the string "NULL".
std::string quoted(const char* detail) {
  if (detail == nullptr) return "NULL";
  std::string text(detail);
  if (text.size() > 40) text = text.substr(0, 12) + "...(" + std::to_string(text.size()) + " bytes)";
  std::string out = "\"";
  for (char ch : text) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
  return out + "\"";
}

}  // namespace

// The block sizes are worked out last because they depend on the lists settled before them,
// fallbacks included. They decide which block an index falls in, so the same probe results are
// needed to get the same cases again.
Plan::Plan(const Slot& slot, const Fixtures& fixtures, Probed probed)
    : slot_(slot), fixtures_(fixtures), pairs_(std::move(probed.markers)), painting_(std::move(probed.painting)) {
  for (const char* known : slot.known_details) known_.push_back(detail_index(known));
  // Where the engine paints nothing the hostile corners still go to the
  // stock drawing, through a plain button.
  std::vector<size_t> details = known_;
  // The fallback goes into the local copy only. known_ stays empty, so block C then has no cases
  // while D and E still have a detail to work with.
  if (details.empty()) details.push_back(detail_index("button"));
  if (painting_.empty())
    for (size_t detail : details) painting_.push_back({detail, first_button(fixtures)});
  lifecycle_details_ = details;
  // Each block is a full cross product, its size the product of its lists. Two known details, for
  // example, give block C 2 * 9 * 9 = 162 cases.
  a_ = long(fixtures.widgets.size() * all_details().size());
  b_ = long(pairs_.size() * fixtures.markers.size());
  c_ = long(known_.size() * count_of(kSizes) * count_of(kSizes));
  d_ = long(painting_.size() * hostile_variants().size());
  e_ = long(lifecycle_details_.size() * lifecycle_kind_count() * count_of(kMoments));
}

// Blocks A to E lie end to end, and the index less the sizes of the earlier blocks is split by
// division and remainder into a position in each list. The index must be at least 0 and below the
// sum of the five sizes; nothing here checks it, and a larger one would run past
// lifecycle_details_.
Case Plan::at(long index) const {
  Case c{};
  c.index = index;
  Turner turn(slot_.name, index);
  const size_t n_details = all_details().size();
  const size_t n_markers = fixtures_.markers.size();
  // All wheels turn before the block is chosen, so a block can then overwrite the fields it sweeps
  // in order, as C does with width and height.
  for (const TurnedWheel& wheel : kTurnedWheels) c.*wheel.index = turn.next(wheel.size);
  if (index < a_) {
    c.block = 'A';
    // The detail runs fastest: with 100 details, index 250 is widget 2 with detail 50.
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
    // Gives 1 or 2, the realized window or the pixmap; unlike block A, this one leaves out the
    // NULL window.
    c.window = 1 + turn.next(2);
  } else if (index < a_ + b_ + c_) {
    c.block = 'C';
    const size_t k = size_t(index - a_ - b_);
    const size_t per_detail = count_of(kSizes) * count_of(kSizes);
    c.detail = known_[k / per_detail];
    // For k = 100 the detail is known_[1], the remainder 19 gives width entry 2, and 100 % 9 gives
    // height entry 1: a width of 1 and a height of 0.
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
    // A pinned marker replaces the drawn one after the draw has been made, so the window drawn
    // next is the same either way.
    if (const char* marker = hostile_variants()[c.hostile].marker) c.marker = marker_index(fixtures_, marker);
    const Target target = hostile_variants()[c.hostile].window;
    c.window = target != kNoWindow ? target : 1 + turn.next(2);
  } else {
    c.block = 'E';
    const size_t k = size_t(index - a_ - b_ - c_ - d_);
    const size_t per_detail = lifecycle_kind_count() * count_of(kMoments);
    c.detail = lifecycle_details_[k / per_detail];
    // The moment runs fastest, then the kind, then the detail; k = 6 is moment 2 of kind 1.
    c.kind = (k % per_detail) / count_of(kMoments);
    c.moment = k % count_of(kMoments);
    c.widget = 0;  // made afresh for each call
    c.marker = turn.next(n_markers);
    c.window = kWindow;
  }
  return c;
}

size_t Plan::first_button(const Fixtures& f) {
  for (size_t i = 0; i < f.widgets.size(); ++i)
    if (f.widgets[i].name == "button") return i;
  std::abort();
}

// Looks the marker up by name, so the fixtures' list may be reordered freely; a name that is gone
// stops the child instead of quietly testing something else.
size_t Plan::marker_index(const Fixtures& f, const char* name) {
  for (size_t i = 0; i < f.markers.size(); ++i)
    if (f.markers[i].name == name) return i;
  std::fprintf(stderr, "torture: marker case missing from the sweep's list: %s\n", name);
  std::abort();
}

// The search starts at 1, so entry 0 is never matched, and every later entry must be a real string
// because strcmp cannot take NULL. Of two equal entries the first wins.
size_t Plan::detail_index(const char* detail) {
  const auto& details = all_details();
  for (size_t i = 1; i < details.size(); ++i)
    if (std::strcmp(details[i], detail) == 0) return i;
  // A slot's known detail that the list lacks is the sweep's own mistake;
  // the child stops on it, and the parent reports where.
  std::fprintf(stderr, "torture: detail missing from the sweep's list: %s\n", detail);
  std::abort();
}

// A plain call for trying one detail on one widget. Index -1 keeps it apart from planned cases,
// and the fields left at zero mean state NORMAL, position 4,4, no area and the first marker. With
// no block letter set, make_args takes the ordinary tables.
Case Plan::probe(size_t detail, size_t widget) {
  Case c{};
  c.index = -1;
  c.widget = widget;
  c.detail = detail;
  c.window = 1;            // the realized window
  c.width = c.height = 6;  // 24
  c.shadow = 1;            // IN
  c.arrow = 1;             // DOWN
  return c;
}

// Position and size are taken from make_args, so the text shows them after the slot's limits have
// been applied, not as the wheels or the variant gave them.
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
      << ", shadow=" << kShadowNames[c.shadow] << ", x=" << a.x << ", y=" << a.y << ", width=" << a.width
      << ", height=" << a.height << ", arrow=" << kArrowNames[c.arrow] << ", fill=" << c.fill
      << ", gap=" << kSideNames[c.side] << " " << kGapX[c.gap_x] << "+" << kGapWidth[c.gap_width]
      << ", orientation=" << c.orientation << ", expander=" << c.expander << ", edge=" << c.edge
      << ", use_text=" << c.use_text;
  // In block D the area comes from the variant and the turned one is ignored, so printing it would
  // mislead.
  if (c.block != 'D') out << ", area=" << kAreaNames[c.area];
  return out.str();
}

// Values are settled in order: the wheels first, then block D's geometry, then the slot's limits,
// which therefore bind the hostile variants too. The pointers in the result are borrowed from the
// fixtures and the tables above, so the fixtures must outlive the call.
CallArgs make_args(const Slot& slot, const Fixtures& f, const Case& c) {
  CallArgs a{};
  // gtk_paint_* takes any drawable of the style's depth as its window.
  const GdkWindow* targets[] = {nullptr,
                                f.canvas->window,
                                reinterpret_cast<GdkWindow*>(f.pixmap),
                                reinterpret_cast<GdkWindow*>(f.bitmap),
                                reinterpret_cast<GdkWindow*>(f.argb_pixmap),
                                f.argb_canvas != nullptr ? f.argb_canvas->window : nullptr};
  // The last entry is NULL when the fixtures have no ARGB canvas, so a case meant for the ARGB
  // window then gets no window, though describe still names it.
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
  // Keeps one side long and cuts the other to 24. The order matters when both are huge:
  // 100000x100000 becomes 100000x24 here, and the next test then no longer applies. 4096x4096
  // passes both untouched.
  if (slot.stock_is_quadratic && a.width > 4096 && a.height > 24) a.height = 24;
  if (slot.stock_is_quadratic && a.height > 4096 && a.width > 24) a.width = 24;
  // Zero means no limit. Sides are capped from above only, so -1 and -9 still get through, while
  // positions are held on both sides: with a limit of 1000, INT_MIN becomes -1000. The limit must
  // be positive, as std::clamp needs its lower bound not to exceed the upper.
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
  // A label brings its own layout, which it keeps owning; other widgets, and a NULL widget, share
  // the fixtures' layout.
  a.layout = a.widget != nullptr && GTK_IS_LABEL(a.widget) ? gtk_label_get_layout(GTK_LABEL(a.widget)) : f.layout;
  return a;
}

}  // namespace torture
