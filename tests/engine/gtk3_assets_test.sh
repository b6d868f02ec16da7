#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The GTK 3 twin's indicator images are what the engine paints today: drawn
# afresh by make_gtk3_assets, they equal the committed ones file for file
# (a change of the engine's indicators is followed by "make gtk3-assets").
# usage: gtk3_assets_test.sh MAKE_GTK3_ASSETS ASSETS_DIR
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
"$1" "$tmp" || { echo "FAIL: make_gtk3_assets did not draw the images" >&2; exit 1; }
status=0
for image in "$tmp"/*.png; do
  committed="$2/$(basename "$image")"
  if ! cmp -s "$image" "$committed"; then
    echo "FAIL: $committed is not what the engine paints; run make gtk3-assets" >&2
    status=1
  fi
done
for committed in "$2"/*.png; do
  [ -e "$tmp/$(basename "$committed")" ] || { echo "FAIL: $committed is not drawn any more" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "the $(ls "$tmp" | wc -l) indicator images are the engine's"
exit "$status"
