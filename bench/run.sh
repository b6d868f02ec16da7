#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds the benchmarks; redraws the whole gallery window for Vernisk,
# GtkStyle's stock drawing, Clearlooks and Murrine in one interleaved run,
# then, the same way, windows that grow (a form at 1, 2 and 4 times the
# area, 10 to 1,000 push buttons and check boxes, a plain window of a form's
# widgets with few labels at 1, 2 and 4 times the area, a tree view of
# 100,000 rows scrolled 1 and 20 rows a step); times every painted part for
# the four in one run, measures the engine's share of the instructions of
# each call under callgrind, and prints the markdown tables (the redraw
# tables first).
#
#   bench/run.sh [BUILD_DIR]          (default: build-bench next to bench/)
#
# Environment: BENCH_REDRAW_ROUNDS (rounds of whole-window redraws, default
# 15; 0 skips them), BENCH_REDRAWS (redraws of every window a round, default
# 20), BENCH_REDRAW_CALLS (redraws of each window under callgrind, default
# 3, and 50 scroll steps of the tree views; skipped with BENCH_CALLS=0),
# BENCH_WINDOW_ROUNDS (rounds of the growing windows, default 5; 0 skips
# them), BENCH_WINDOW_REDRAWS (redraws of each a round, default 10),
# BENCH_TREE_STEPS (scroll steps of each tree view a round, default 200:
# 1,000 over the five rounds), BENCH_SERVER_CALLS (redraws of the gallery
# under an X server of its own run under callgrind, one engine at a time,
# default 3; 0 skips them), BENCH_REPETITIONS (default 10), BENCH_MIN_TIME (seconds per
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
WINDOW_ROUNDS=${BENCH_WINDOW_ROUNDS:-5}
WINDOW_REDRAWS=${BENCH_WINDOW_REDRAWS:-10}
TREE_STEPS=${BENCH_TREE_STEPS:-200}
SERVER_CALLS=${BENCH_SERVER_CALLS:-3}
WINDOWS="form1 form2 form4 buttons10 buttons100 buttons1000 checks10 checks100 checks1000 plain1 plain2 plain4 tree1 tree20"

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERNISK_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j2 --target bench_parts bench_redraw >/dev/null
BENCH="$BUILD_DIR/bench/bench_parts"
mkdir -p "$OUT/callgrind"
rm -f "$OUT"/callgrind/callgrind.out* "$OUT"/callgrind/server.* "$OUT/redraw.json" "$OUT"/window-*.json

# One X server for the whole run, so that every step sees the same one; the
# screen holds the four gallery windows side by side.
xvfb-run -a -s "-screen 0 3200x2120x24" sh -c '
  set -e
  out=$2 calls=$5 redraw=$9 redraw_calls=${10}
  # The client instructions of a few redraws (or scroll steps) of a window,
  # one profile per engine, next to the parts'"'"' profiles; the four run
  # side by side, as in the timed run.
  profile_window() {
    [ "$calls" -gt 0 ] || return 0
    count=$redraw_calls
    case $1 in tree*) count=50 ;; esac
    slot=0
    for engine in vernisk stock clearlooks murrine; do
      GTK2_RC_FILES="$out/redraw-$engine.gtkrc" valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$out/callgrind/callgrind.out.$1-$engine" \
        "$redraw" --engine="$engine" --window="$1" --at=$((slot % 2 * 1600)),$((slot / 2 * 1060)) \
        --callgrind="$count" > "$out/callgrind/$1-$engine.log" 2>&1 &
      slot=$((slot + 1))
    done
    wait
  }
  if [ "$7" -gt 0 ]; then
    "$redraw" --run="$out/redraw.json" --rounds="$7" --redraws="$8"
    profile_window gallery
  fi
  if [ "${11}" -gt 0 ]; then
    for window in ${14}; do
      redraws=${12}
      case $window in tree*) redraws=${13} ;; esac
      "$redraw" --run="$out/window-$window.json" --window="$window" --rounds="${11}" --redraws="$redraws"
      profile_window "$window"
    done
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
  "$BUILD_DIR/bench/bench_redraw" "$REDRAW_CALLS" "$WINDOW_ROUNDS" "$WINDOW_REDRAWS" "$TREE_STEPS" "$WINDOWS"

# The X server's instructions for a redraw of the gallery: for each engine,
# an Xvfb of its own under callgrind (it ends with its last client), once for
# the window warmed up only and once for SERVER_CALLS redraws after that; the
# report takes the difference. The four engines run side by side.
if [ "$SERVER_CALLS" -gt 0 ] && [ "$REDRAW_ROUNDS" -gt 0 ]; then
  for engine in vernisk stock clearlooks murrine; do
    for count in 0 "$SERVER_CALLS"; do
      profile="$OUT/callgrind/server.gallery-$engine-$count"
      rm -f "$profile.display"
      valgrind --tool=callgrind --callgrind-out-file="$profile" \
        Xvfb -displayfd 3 -screen 0 1600x1100x24 -nolisten tcp -terminate 3>"$profile.display" 2>/dev/null &
      server=$!
      while [ ! -s "$profile.display" ] && kill -0 "$server" 2>/dev/null; do sleep 0.2; done
      redraws="2"
      [ "$count" -gt 0 ] && redraws="2
$count"
      printf '%s\n\n' "$redraws" | DISPLAY=":$(cat "$profile.display")" GTK2_RC_FILES="$OUT/redraw-$engine.gtkrc" \
        "$BUILD_DIR/bench/bench_redraw" --engine="$engine" --at=0,0 > "$profile.log" 2>&1 || true
      wait "$server" || true
      rm -f "$profile.display"
    done &
  done
  wait
fi

REDRAW_OPTION="--windows=$OUT --server=$OUT/callgrind"
[ -f "$OUT/redraw.json" ] && REDRAW_OPTION="$REDRAW_OPTION --redraw=$OUT/redraw.json"

if [ "$CALLS" -gt 0 ]; then
  python3 "$SOURCE_DIR/bench/report.py" --stat="$STAT" $REDRAW_OPTION "$OUT/times.json" "$OUT/callgrind" "$CALLS" | tee "$OUT/table.md"
else
  python3 "$SOURCE_DIR/bench/report.py" --stat="$STAT" $REDRAW_OPTION "$OUT/times.json" | tee "$OUT/table.md"
fi
