#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The twin page in GTK+ 2 under the engine and in GTK 3 under the theme's
# gtk-3.0 twin, each written with the places of its parts; then the two
# compared point by point (twin_compare). The GTK 3 page must print nothing
# (GTK prints its theme's parsing errors and its warnings). Then the GTK 3
# page again with the theme copied without its images (assets/), as a
# careless copy of the folder leaves it: every check box, radio button and
# page dot must still show whether it is on. The screenshots (and the GTK 3
# page under GTK's default theme, to look at beside them) and the
# comparisons' tables stay in OUT_DIR.
# usage: twin_test.sh TWIN_PAGE_GTK2 GALLERY_GTK3 TWIN_COMPARE OUT_DIR THEME_DIR
set -u
page2=$1
page3=$2
compare=$3
out=$4
theme=$5
. "$(dirname "$0")/script_helpers.sh"
need_display
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
"$page2" --shot "$out/twin-gtk2.png" --points "$tmp/gtk2.txt" 2>"$tmp/gtk2.err" || {
  cat "$tmp/gtk2.err" >&2
  fail "the GTK+ 2 page did not draw"
}
"$page3" --shot "$out/twin-gtk3.png" --points "$tmp/gtk3.txt" 2>"$tmp/gtk3.err" || {
  cat "$tmp/gtk3.err" >&2
  fail "the GTK 3 page did not draw"
}
if [ -s "$tmp/gtk3.err" ]; then
  cat "$tmp/gtk3.err" >&2
  fail "the GTK 3 page under the theme printed messages"
fi
"$compare" "$out/twin-gtk2.png" "$tmp/gtk2.txt" "$out/twin-gtk3.png" "$tmp/gtk3.txt" >"$out/twin-compare.txt"
status=$?
cat "$out/twin-compare.txt"
[ "$status" -eq 0 ] || fail "the GTK 3 page differs from the GTK+ 2 one (see the lines marked DIFFERS above)"
# The GTK 3 page under GTK's default theme, to look at beside the two.
GTK_THEME=Adwaita "$page3" --shot "$out/twin-gtk3-default.png" 2>/dev/null ||
  fail "the GTK 3 page did not draw under GTK's default theme"

mkdir -p "$tmp/themes"
cp -R "$theme" "$tmp/themes/Vernisk"
rm -rf "$tmp/themes/Vernisk/gtk-3.0/assets"
XDG_DATA_HOME="$tmp" GTK_THEME=Vernisk "$page3" --shot "$out/twin-gtk3-no-assets.png" --points "$tmp/no-assets.txt" \
  2>"$tmp/no-assets.err" || {
  cat "$tmp/no-assets.err" >&2
  fail "the GTK 3 page did not draw with the theme's images removed"
}
if [ -s "$tmp/no-assets.err" ]; then
  cat "$tmp/no-assets.err" >&2
  fail "the GTK 3 page with the theme's images removed printed messages"
fi
"$compare" --states "$out/twin-gtk3-no-assets.png" "$tmp/no-assets.txt" >"$out/twin-no-assets.txt"
status=$?
cat "$out/twin-no-assets.txt"
[ "$status" -eq 0 ] || fail "without the theme's images, indicators do not show their state (see SHOWS NO STATE above)"
echo "twin_side_by_side: $out/twin-gtk2.png and $out/twin-gtk3.png match; without its images the twin still shows every indicator's state"

