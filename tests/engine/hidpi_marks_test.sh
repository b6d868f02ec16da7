#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# At GDK_SCALE=2 a GTK 3 check mark is as sharp as at scale 1: the theme
# picks the images the engine painted at scale 2, so the mark's edge,
# counted in pixels between ink and box, grows with the scale only (twice
# the rows), not with a stretched image's blur (about three times that).
# The scale-2 button is kept as OUT_DIR/hidpi-check@2.png.
# usage: hidpi_marks_test.sh HIDPI_MARKS OUT_DIR
set -u
. "$(dirname "$0")/../programs/script_helpers.sh"
need_display
mkdir -p "$2"
one=$(GDK_SCALE=1 "$1" --shot "$2/hidpi-check.png" 2>&1) || fail "$one"
two=$(GDK_SCALE=2 "$1" --shot "$2/hidpi-check@2.png" 2>&1) || fail "$two"
echo "$one"
echo "$two"
count() { echo "$1" | sed -n 's/^scale \([0-9]*\): \([0-9]*\) edge pixels.*/\1 \2/p'; }
set -- $(count "$one") $(count "$two")
[ $# -eq 4 ] || fail "hidpi_marks printed no count"
[ "$1" -eq 1 ] && [ "$3" -eq 2 ] || fail "the runs were at scales $1 and $3, not 1 and 2"
[ "$2" -gt 0 ] || fail "the scale-1 mark has no edge"
# Twice the rows, and a quarter more for the finer antialiasing of slanted
# edges; a stretched scale-1 mark has about six times the edge.
[ "$4" -le $(($2 * 5 / 2)) ] || fail "the scale-2 mark's edge is $4 pixels, against $2 at scale 1: it is blurred"
echo "the scale-2 check mark is as sharp as the scale-1 one"
