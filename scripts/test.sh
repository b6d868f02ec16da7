#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs every test under its own Xvfb display, so tests never touch the
# user's desktop and focus behaves the same everywhere. Three passes:
#   1. the whole suite in the build that make built;
#   2. the suite again in an AddressSanitizer and UndefinedBehavior-
#      Sanitizer build (VERNISK_SANITIZE=ON) in build-asan;
#   3. a representative subset of the torture sweep under valgrind's
#      memcheck, failing on any byte definitely or indirectly lost in a stack
#      that passes through libvernisk (tests/memcheck.supp takes out the font
#      machinery's one-off start-up allocations, each entry commented).
# Set VERNISK_TEST_PASSES to a subset of "suite asan memcheck" to run fewer.
set -e
build=${1:-build}
asan_build=${ASAN_BUILD:-build-asan}
jobs=${JOBS:-$(nproc)}
passes=${VERNISK_TEST_PASSES:-suite asan memcheck}
root=$(pwd)
case "$build" in /*) ;; *) build="$root/$build" ;; esac
case "$asan_build" in /*) ;; *) asan_build="$root/$asan_build" ;; esac

in_xvfb() {
  xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
}

has_pass() {
  case " $passes " in *" $1 "*) return 0 ;; esac
  return 1
}

if has_pass suite; then
  echo "== the test suite in $build"
  (cd "$build" && in_xvfb ctest --output-on-failure)
fi

if has_pass asan; then
  echo "== the test suite with AddressSanitizer and UBSan in $asan_build"
  cmake -S "$root" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERNISK_SANITIZE=ON -DVERNISK_BENCH=OFF
  cmake --build "$asan_build" -j "$jobs"
  # Leaks are memcheck's business below: GTK and fontconfig keep much at
  # exit that LeakSanitizer would report. (The build leaves out the tests
  # that load the engine into third-party programs, which do not carry the
  # sanitizer runtime.)
  (cd "$asan_build" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    in_xvfb ctest --output-on-failure)
fi

if has_pass memcheck; then
  echo "== memcheck of the torture sweep (every ${VERNISK_MEMCHECK_STRIDE:-20}th case of the painting slots)"
  out="$build/memcheck"
  rm -rf "$out"
  mkdir -p "$out"
  # The slots in which the engine paints; the others only hand calls on to
  # GtkStyle's stock drawing.
  slots=box,flat_box,check,option,shadow,shadow_gap,focus,slider,layout,arrow
  filter=$(echo "$slots" | sed 's/\([a-z_]*\)/Slots\/*\/\1/g; s/,/:/g')
  GTK2_RC_FILES="$root/themes/Vernisk/gtk-2.0/gtkrc" GTK_PATH="$build/gtk-2.0" G_SLICE=always-malloc \
  VERNISK_TORTURE_STRIDE=${VERNISK_MEMCHECK_STRIDE:-20} VERNISK_TORTURE_SLOTS=$slots VERNISK_TORTURE_TIMEOUT=1200 \
  VERNISK_TORTURE_JOBS=$jobs \
    in_xvfb valgrind -q --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
      --num-callers=40 --xml=yes --xml-file="$out/memcheck.%p.xml" \
      --suppressions="$root/tests/memcheck.supp" \
      "$build/tests/test_torture" --gtest_filter="$filter"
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
fi
