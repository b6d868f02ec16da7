#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs a representative subset of the torture sweep under valgrind's
# memcheck and fails on any byte definitely or indirectly lost in a stack
# that passes through libvernisk, and on any memory error there
# (memcheck.supp takes out the font machinery's one-off start-up
# allocations, each entry commented). The sweep's environment (GTK_PATH,
# GTK2_RC_FILES) comes from ctest. VERNISK_MEMCHECK_STRIDE (default 20)
# runs every n-th case; VERNISK_TORTURE_JOBS (default JOBS, else the number
# of processors) children run at once.
# Needs an X display (ctest runs under xvfb-run).
# usage: memcheck.sh VALGRIND TEST_TORTURE SUPPRESSIONS OUT_DIR
set -eu
valgrind=$1
torture=$2
suppressions=$3
out=$4
stride=${VERNISK_MEMCHECK_STRIDE:-20}
rm -rf "$out"
mkdir -p "$out"

# The slots in which the engine paints; the others only hand calls on to
# GtkStyle's stock drawing.
slots=box,flat_box,check,option,shadow,shadow_gap,focus,slider,layout,arrow
# A slot the sweep runs in parts is selected with its parts' tests too.
filter=$(echo "$slots" | sed 's/\([a-z_]*\)/Slots\/*\/\1:Slots\/*\/\1_part*/g; s/,/:/g')
echo "memcheck of the torture sweep: every ${stride}th case of the slots $slots"
# Sides up to 100000: under valgrind a circle of INT_MAX pixels takes
# seconds, on the code paths a side of 100000 takes too.
G_SLICE=always-malloc VERNISK_TORTURE_STRIDE=$stride VERNISK_TORTURE_SLOTS=$slots VERNISK_TORTURE_TIMEOUT=1200 \
VERNISK_TORTURE_MAX_SIDE=100000 \
VERNISK_TORTURE_JOBS=${VERNISK_TORTURE_JOBS:-${JOBS:-$(nproc)}} \
  "$valgrind" -q --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --num-callers=40 --xml=yes --xml-file="$out/memcheck.%p.xml" --suppressions="$suppressions" \
    "$torture" --gtest_filter="$filter"

# Each process (the sweep forks one per slot) wrote its own report. Loss
# records and memory errors count when a frame of their stack lies in
# libvernisk.
awk '
  /<error>/ { inside = 1; kind = ""; bytes = 0; through = 0; what = ""; next }
  inside && /<kind>/ { kind = $0; gsub(/.*<kind>|<\/kind>.*/, "", kind) }
  inside && /<text>/ && what == "" { what = $0; gsub(/.*<text>|<\/text>.*/, "", what) }
  inside && /<leakedbytes>/ { bytes = $0; gsub(/.*<leakedbytes>|<\/leakedbytes>.*/, "", bytes) }
  inside && /<obj>.*libvernisk/ && through == 0 { through = 1 }
  inside && /<fn>/ && through == 1 { fn = $0; gsub(/.*<fn>|<\/fn>.*/, "", fn); through = 2; where = fn }
  inside && /<\/error>/ {
    if (through) {
      if (kind ~ /^Leak_(Definitely|Indirectly)Lost$/) { lost += bytes; records++ }
      else if (kind !~ /^Leak_/) errors++
      if (kind !~ /^Leak_/ || kind ~ /^Leak_(Definitely|Indirectly)Lost$/) print "  " kind ": " what " (in " where ")"
    }
    inside = 0
  }
  END {
    printf "memcheck: %d bytes definitely or indirectly lost in %d records through libvernisk, %d memory errors there\n",
      lost, records, errors
    exit (lost > 0 || errors > 0) ? 1 : 0
  }' "$out"/memcheck.*.xml
