// SPDX-License-Identifier: LGPL-2.1-or-later
// The sweep's case planner: which calls a slot's sweep makes, as indexes into
// wheels of argument values, and the draw call and description of each.
#ifndef VERNISK_TEST_TORTURE_PLAN_H
#define VERNISK_TEST_TORTURE_PLAN_H

#include <cstddef>
#include <string>
#include <vector>

#include "sweep.h"

namespace torture {

// The targets a case draws on.
enum Target : size_t { kNoWindow, kWindow, kPixmap, kBitmap, kArgbPixmap, kArgbWindow };

// One case: an index into every wheel.
struct Case {
  long index;
  char block;
  size_t widget, window, detail, marker;
  size_t state, shadow, width, height, x, y, arrow, fill, side, gap_x, gap_width, orientation, expander, edge, use_text,
      area;
  size_t hostile;       // block D: the variant
  size_t kind, moment;  // block E: the widget made and when it is painted
};

// A known detail and a widget the engine does something with for it.
struct Pair {
  size_t detail, widget;
};

// What the probe found for a slot: where the engine reads markers (block B)
// and where it paints or reads them (block D).
struct Probed {
  std::vector<Pair> markers, painting;
  size_t tried = 0;
};

// The case list of one slot, in blocks (an odometer over the wheels named
// first; the other wheels turn by a fixed pseudo-random step per case):
//   A  widget x detail, every widget and every detail;
//   B  (detail, widget) x marker, for each detail the slot knows and each
//      widget on which the engine reads a marker for it (found by a probe);
//   C  known detail x width x height;
//   D  (detail, widget) x hostile geometry or target, for each detail the
//      slot knows and each widget on which the engine paints or reads a
//      marker for it: sizes past X's 16 bits and near the int range,
//      positions near INT_MIN and INT_MAX, areas that miss the rectangle or
//      overflow, a tree cell ten million pixels high about a child row
//      with tree lines, and targets of depth 1 and 32;
//   E  known detail x widget kind x moment of its destruction: painted from
//      its "destroy" and "unrealize" handlers and after its toplevel is gone.
class Plan {
 public:
  Plan(const Slot& slot, const Fixtures& fixtures, Probed probed);
  long size() const { return a_ + b_ + c_ + d_ + e_; }
  size_t pairs() const { return pairs_.size(); }
  Case at(long index) const;
  // The first plain button among the fixtures.
  static size_t first_button(const Fixtures& f);
  // The place of the marker case of that name in the fixtures' list.
  static size_t marker_index(const Fixtures& f, const char* name);
  // The place of a known detail in all_details().
  static size_t detail_index(const char* detail);

  // The call that probes what the engine does for this detail on this
  // widget: the realized window, 24 by 24.
  static Case probe(size_t detail, size_t widget);

 private:
  const Slot& slot_;
  const Fixtures& fixtures_;
  std::vector<Pair> pairs_, painting_;
  std::vector<size_t> known_, lifecycle_details_;
  long a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0;
};

// The case in words, for the report.
std::string describe(const Slot& slot, const Fixtures& f, const Case& c);
// The draw call of the case (the caller sets the style).
CallArgs make_args(const Slot& slot, const Fixtures& f, const Case& c);

}  // namespace torture

#endif  // VERNISK_TEST_TORTURE_PLAN_H
