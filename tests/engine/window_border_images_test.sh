#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The window borders' images are what the engine paints today: drawn afresh
# by make_window_borders, Xfwm4's PNGs and Openbox's XBMs equal the
# committed ones file for file (a change of the look is followed by
# "make window-borders").
# usage: window_border_images_test.sh MAKE_WINDOW_BORDERS THEME_DIR
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
"$1" "$tmp" || { echo "FAIL: make_window_borders did not draw the images" >&2; exit 1; }
status=0
count=0
for sub in xfwm4/*.png openbox-3/*.xbm; do
  for image in "$tmp"/$sub; do
    count=$((count + 1))
    committed="$2/${image#"$tmp"/}"
    cmp -s "$image" "$committed" ||
      { echo "FAIL: $committed is not what the engine paints; run make window-borders" >&2; status=1; }
  done
  for committed in "$2"/$sub; do
    [ -e "$tmp/${committed#"$2"/}" ] || { echo "FAIL: $committed is not drawn any more" >&2; status=1; }
  done
done
[ "$status" -eq 0 ] && echo "the $count window-border images are the engine's"
exit "$status"
