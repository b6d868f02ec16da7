// SPDX-License-Identifier: LGPL-2.1-or-later
// Callgrind's client requests where valgrind's header is installed, and
// calls that do nothing where it is not, so the benchmarks build either way.
#ifndef VERNISK_BENCH_CALLGRIND_MARKS_H
#define VERNISK_BENCH_CALLGRIND_MARKS_H

#ifdef VERNISK_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

#endif
