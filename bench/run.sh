#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds the benchmarks; redraws the whole gallery window for Vernisk,
# GtkStyle's stock drawing, Clearlooks and Murrine in one interleaved run;
# times every painted part for the four in one run, measures the engine's
# share of the instructions of each call under callgrind, and prints the
# markdown tables of the README (the redraw table first).
#
#   bench/run.sh [BUILD_DIR]          (default: build-bench next to bench/)
#
# Environment: BENCH_REDRAW_ROUNDS (rounds of whole-window redraws, default
# 15; 0 skips them), BENCH_REDRAWS (redraws of every window a round, default
# 20), BENCH_REDRAW_CALLS (redraws of each window under callgrind, default
# 3; skipped with BENCH_CALLS=0), BENCH_REPETITIONS (default 10), BENCH_MIN_TIME (seconds per
# repetition, default 0.05), BENCH_CALLS (calls per part under callgrind,
# default 100; 0 skips callgrind), BENCH_STAT (median or min of the
# repetitions, default median), BENCH_GROWTH (calls per part for the
# resident-size growth check, default 0: skipped), BENCH_OUT (default
# BUILD_DIR/bench-results).
# Needs xvfb-run, valgrind, python3, Google Benchmark and the peers' engines
# (Debian: xvfb valgrind libbenchmark-dev gtk2-engines gtk2-engines-murrine).
set -eu

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:-$SOURCE_DIR/build-bench}
OUT=${BENCH_OUT:-$BUILD_DIR/bench-results}
REPETITIONS=${BENCH_REPETITIONS:-10}
MIN_TIME=${BENCH_MIN_TIME:-0.05}
CALLS=${BENCH_CALLS:-100}
STAT=${BENCH_STAT:-median}
GROWTH=${BENCH_GROWTH:-0}
REDRAW_ROUNDS=${BENCH_REDRAW_ROUNDS:-15}
REDRAWS=${BENCH_REDRAWS:-20}
REDRAW_CALLS=${BENCH_REDRAW_CALLS:-3}

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERNISK_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j2 --target bench_parts bench_redraw >/dev/null
BENCH="$BUILD_DIR/bench/bench_parts"
mkdir -p "$OUT/callgrind"
rm -f "$OUT"/callgrind/callgrind.out* "$OUT/redraw.json"

# One X server for the whole run, so that every step sees the same one; the
# screen holds the four gallery windows side by side.
xvfb-run -a -s "-screen 0 3200x2120x24" sh -c '
  set -e
  if [ "$7" -gt 0 ]; then
    "$9" --run="$2/redraw.json" --rounds="$7" --redraws="$8"
    if [ "$5" -gt 0 ]; then
      # The client instructions of a few redraws of each window, one
      # profile per engine, next to the parts'"'"' profiles.
      for engine in vernisk stock clearlooks murrine; do
        GTK2_RC_FILES="$2/redraw-$engine.gtkrc" valgrind --tool=callgrind --collect-atstart=no \
          --callgrind-out-file="$2/callgrind/callgrind.out.redraw-$engine" \
          "$9" --engine="$engine" --callgrind="${10}" > "$2/callgrind/redraw-$engine.log" 2>&1
      done
    fi
  fi
  "$1" --check > "$2/check.txt" || { cat "$2/check.txt"; echo "bench_parts --check: drawing logged messages" >&2; exit 1; }
  "$1" --sheet="$2" > /dev/null  # <engine>.png: every part as timed, to look at
  # Repetitions of all pairs in random order, so that the load of a shared
  # machine falls on every engine alike.
  "$1" --benchmark_repetitions="$3" --benchmark_min_time="$4" --benchmark_enable_random_interleaving=true \
       --benchmark_out="$2/times.json" --benchmark_out_format=json > "$2/times.txt"
  if [ "$6" -gt 0 ]; then
    "$1" --growth="$6" > "$2/growth.txt" || { cat "$2/growth.txt"; exit 1; }
  fi
  if [ "$5" -gt 0 ]; then
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$2/callgrind/callgrind.out" \
             "$1" --callgrind="$5" > "$2/callgrind/callgrind.log" 2>&1
  fi
' bench "$BENCH" "$OUT" "$REPETITIONS" "$MIN_TIME" "$CALLS" "$GROWTH" "$REDRAW_ROUNDS" "$REDRAWS" \
  "$BUILD_DIR/bench/bench_redraw" "$REDRAW_CALLS"

REDRAW_OPTION=
[ -f "$OUT/redraw.json" ] && REDRAW_OPTION="--redraw=$OUT/redraw.json --redraw-calls=$REDRAW_CALLS"

if [ "$CALLS" -gt 0 ]; then
  python3 "$SOURCE_DIR/bench/report.py" --stat="$STAT" $REDRAW_OPTION "$OUT/times.json" "$OUT/callgrind" "$CALLS" | tee "$OUT/table.md"
else
  python3 "$SOURCE_DIR/bench/report.py" --stat="$STAT" $REDRAW_OPTION "$OUT/times.json" | tee "$OUT/table.md"
fi
