// SPDX-License-Identifier: LGPL-2.1-or-later
// The number of antialiased composites sent to the X server so far (see
// aa_count.cpp).
#ifndef VERNISK_BENCH_AA_COUNT_H
#define VERNISK_BENCH_AA_COUNT_H

extern long aa_operations;
// The trapezoids (and triangles, strip points) those composites carried.
extern long aa_primitives;

#endif
