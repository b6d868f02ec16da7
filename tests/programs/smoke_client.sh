#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs a real GTK+ 2 program twice on the X display, once themed by the
# engine from the build tree and once with GTK's plain look. Each run waits
# for the program's main window to map (first answering, with KEYS, any
# --dismiss window TITLE that shows before it, such as a warning the program
# gives only in some settings) and saves a screenshot; then, for
# each --open step, types KEYS into the main window, waits for the window
# TITLE that they open, types WINDOW_KEYS into it (selecting a row, say),
# saves a screenshot of it and closes it; finally it closes the main window
# and waits for the program to quit. Fails when the themed run crashes or
# hangs, when anything it logs names the engine, when it logs a GLib warning
# or critical that the plain run does not, or when the themed screenshot of
# a step shows one of the faults its CHECKS name (see shot_check).
# Needs an X display (ctest runs under xvfb-run).
# usage: smoke_client.sh BUILD_DIR SOURCE_DIR WINDOW_SHOT OUT_DIR NAME TITLE
#          [--home-file "FILE|PATH"]... [--dismiss "KEYS|TITLE"]...
#          [--open "KEYS|TITLE[|WINDOW_KEYS[|CHECKS]]"]... [--shot-check SHOT_CHECK]
#          [--theme-by-name] -- COMMAND...
# --home-file copies FILE to PATH in the fresh home directory of each run;
# --shot-check is the checker the CHECKS need; --theme-by-name starts the
# themed run in GTK's own look too, for a program that picks the theme by its
# name while it runs (found in the home's .themes, with the engine on
# GTK_PATH).
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
window_shot=$3
out=$4
name=$5
title=$6
shift 6
opens=""
dismisses=""
home_files=""
shot_check=""
themed_rc_files=":$source/themes/Vernisk/gtk-2.0/gtkrc"
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = "--theme-by-name" ]; then
    themed_rc_files=""
    shift
    continue
  fi
  [ $# -ge 2 ] || { echo "smoke_client.sh: $1 needs a value" >&2; exit 2; }
  case "$1" in
    --open) opens="$opens$2
" ;;
    --dismiss) dismisses="$dismisses$2
" ;;
    --home-file) home_files="$home_files$2
" ;;
    --shot-check) shot_check=$2 ;;
    *) echo "smoke_client.sh: bad argument $1" >&2; exit 2 ;;
  esac
  shift 2
done
[ $# -gt 1 ] && shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

fail_context=$name
. "$source/tests/programs/script_helpers.sh"
need_display
command -v "$1" >/dev/null 2>&1 || fail "$1 is not installed (scripts/deps.sh installs it)"
mkdir -p "$out"
# No blinking text cursor, so that a window's pixels settle for its screenshot.
echo 'gtk-cursor-blink = 0' >"$tmp/settings.gtkrc"

# run LABEL GTKRC GTK_PATH COMMAND...: leaves the program's stderr in
# $tmp/LABEL.err and the loader's trace in $tmp/ld-LABEL.*.
run() {
  label=$1 rc=$2 gtk_path=$3
  shift 3
  # The same fresh home for both runs, so that messages naming paths in it
  # compare equal.
  rm -rf "$tmp/home"
  mkdir -p "$tmp/home/.local/share" "$tmp/home/.config"
  while IFS='|' read -r file path; do
    [ -n "$file" ] || continue
    mkdir -p "$(dirname "$tmp/home/$path")"
    cp "$file" "$tmp/home/$path"
  done <<EOF
$home_files
EOF
  env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" LC_ALL=C \
    GTK2_RC_FILES="$rc" GTK_PATH="$gtk_path" LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/ld-$label" \
    "$@" >"$tmp/$label.out" 2>"$tmp/$label.err" &
  pid=$!
  while IFS='|' read -r keys window; do
    [ -n "$keys" ] || continue
    "$window_shot" --timeout 10 --keys "$keys" "$window" >/dev/null 2>&1 || true
  done <<EOF
$dismisses
EOF
  if ! "$window_shot" --timeout 60 "$title" "$out/$name-$label.png" >/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    cat "$tmp/$label.err" >&2
    fail "$label run: the window \"$title\" did not map"
  fi
  while IFS='|' read -r keys window window_keys checks; do
    [ -n "$window" ] || continue
    slug=$(echo "$window" | tr 'A-Z ' 'a-z-' | tr -cd 'a-z0-9-')
    if ! "$window_shot" --keys "$keys" "$title" ||
      { [ -n "$window_keys" ] && ! "$window_shot" --timeout 20 --keys "$window_keys" "$window"; } ||
      ! "$window_shot" --timeout 20 --close "$window" "$out/$name-$label-$slug.png" >/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      cat "$tmp/$label.err" >&2
      fail "$label run: \"$keys\" did not open the window \"$window\""
    fi
  done <<EOF
$opens
EOF
  "$window_shot" --close "$title"
  await_exit "$pid" "$label run" "$tmp/$label.err"
}

# GLib's warnings and criticals, without the process id, time stamp and
# addresses that differ from run to run.
messages() {
  grep -E '(WARNING|CRITICAL|ERROR) \*\*' "$tmp/$1.err" |
    sed -E 's/\([^():]*:[0-9]+\): //; s/\*\*: [0-9:.]+: /**: /; s/0x[0-9a-fA-F]+/0x_/g' | sort -u
}

program="$*"
run plain "$tmp/settings.gtkrc" "" "$@"
run themed "$tmp/settings.gtkrc$themed_rc_files" "$build/gtk-2.0" "$@"

grep -q "libvernisk\.so" "$tmp"/ld-themed.* 2>/dev/null || fail "the themed run did not load the engine"
if grep -n -i -E 'vernisk|ThemeStyle|ThemeRcStyle|theme_style|theme_paint|theme_surpport' "$tmp/themed.err" >&2; then
  fail "the themed run logged lines that name the engine"
fi
messages plain >"$tmp/plain.msg"
messages themed >"$tmp/themed.msg"
comm -13 "$tmp/plain.msg" "$tmp/themed.msg" >"$tmp/new.msg"
if [ -s "$tmp/new.msg" ]; then
  cat "$tmp/new.msg" >&2
  fail "the themed run logged GLib messages that the plain run does not"
fi
# What the themed screenshots must not show (the plain look is GTK's own),
# every screenshot looked at before the run fails.
faulty=""
while IFS='|' read -r keys window window_keys checks; do
  [ -n "$checks" ] || continue
  [ -n "$shot_check" ] || fail "--open \"$window\" has checks but no --shot-check"
  slug=$(echo "$window" | tr 'A-Z ' 'a-z-' | tr -cd 'a-z0-9-')
  # shellcheck disable=SC2086 # one word per check
  if ! "$shot_check" "$out/$name-themed-$slug.png" $checks >&2; then
    echo "  in $out/$name-themed-$slug.png" >&2
    faulty="$faulty \"$window\""
  fi
done <<EOF
$opens
EOF
[ -z "$faulty" ] || fail "the themed screenshots of$faulty show the faults above"
echo "$name: $program ran clean under the theme; screenshots $out/$name-themed.png and $out/$name-plain.png"
