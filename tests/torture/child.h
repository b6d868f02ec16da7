// SPDX-License-Identifier: LGPL-2.1-or-later
// The child process that runs one slot's cases, and what it shares with the
// parent that forked it.
#ifndef VERNISK_TEST_TORTURE_CHILD_H
#define VERNISK_TEST_TORTURE_CHILD_H

#include <cstdio>
#include <vector>

#include "sweep.h"

namespace torture {

struct Tally {
  long cases = 0, messages = 0, x_errors = 0, contexts = 0, limits = 0, left_out = 0;
  long contexts_seen = 0, planned = 0, pairs = 0, prints = 0;
  long probed = 0, painting = 0;  // (detail, widget) pairs the probe tried, and found painted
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

// A number from the environment, or fallback when it is unset or empty.
long env_long(const char* name, long fallback);

// Which of the slot's cases a child runs: from start on, every stride-th,
// and of those the ones that fall in part (of parts), spread over the
// parts alike.
struct Share {
  long start, stride;
  int part, parts;
};

// Opens the display, builds the fixtures and runs the slot's cases of the
// share, keeping shared up to date; reports go to out, one line each: kind,
// case, what. Never returns.
[[noreturn]] void child_main(const Slot& slot, Share share, Shared* shared, FILE* out);

// Slots that misbehave on purpose, for the harness's own test.
const std::vector<Slot>& selftest_slots();

}  // namespace torture

#endif  // VERNISK_TEST_TORTURE_CHILD_H
