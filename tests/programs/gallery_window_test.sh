#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The gallery's window, as make run opens it where there is a display, on
# screens of their own (Xvfb):
#   1. on a screen with room for the whole gallery, the window shows all of
#      it: it is at least as large as the gallery's own screenshot (--shot),
#      which holds every widget;
#   2. on a small screen, the window fits on the screen (and scrolls).
# usage: gallery_window_test.sh GALLERY WINDOW_SHOT OUT_DIR
set -eu
gallery=$1
window_shot=$2
out=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$source/tests/programs/script_helpers.sh"
mkdir -p "$out"

# png_size FILE: "WIDTH HEIGHT" from the PNG's header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
# on_screen SIZE NAME: the gallery's window on a screen of SIZE, in
# $out/gallery-window-NAME.png, and its --shot there.
on_screen() {
  xvfb-run -a -s "-screen 0 ${1}x24 -noreset" sh -c '
    "$1" --shot "$3/gallery-window-$4-shot.png" || exit 1
    "$1" & pid=$!
    "$2" --timeout 30 --close "Vernisk gallery" "$3/gallery-window-$4.png" >/dev/null || { kill $pid; exit 1; }
    wait $pid' on_screen "$gallery" "$window_shot" "$out" "$2" || fail "the gallery's window on a $1 screen"
}

# 1. Room for everything.
on_screen 1920x1200 large
set -- $(png_size "$out/gallery-window-large-shot.png") $(png_size "$out/gallery-window-large.png")
[ "$3" -ge "$1" ] && [ "$4" -ge "$2" ] ||
  fail "on a 1920x1200 screen the gallery opens at $3x$4, smaller than the gallery's $1x$2: part of it is cut"

# 2. A small screen.
on_screen 1024x768 small
set -- $(png_size "$out/gallery-window-small.png")
[ "$1" -le 1024 ] && [ "$2" -le 768 ] || fail "on a 1024x768 screen the gallery opens at $1x$2, larger than the screen"
echo "gallery window test passed"
