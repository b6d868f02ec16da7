#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# A GTK 4 push button beside the GTK+ 2 one: the twin page's push buttons in
# GTK+ 2 under the engine, and five GTK 4 push buttons in the same places
# and states under the theme's GTK 4 twin (gtk4_parts --buttons), compared
# at each button's body, border, halo and label by twin_compare. The GTK 4
# run must print nothing. Shots and the table stay in OUT_DIR.
# usage: twin_gtk4_test.sh TWIN_PAGE_GTK2 GTK4_PARTS TWIN_COMPARE OUT_DIR SOURCE_DIR
set -u
page2=$1
parts=$2
compare=$3
out=$4
source=$(cd "$5" && pwd)
. "$source/tests/programs/script_helpers.sh"
need_display
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$tmp/themes"
ln -s "$source/themes/Vernisk" "$tmp/themes/Vernisk"
"$page2" --shot "$out/twin-gtk2.png" --points "$tmp/gtk2-all.txt" 2>"$tmp/gtk2.err" || {
  cat "$tmp/gtk2.err" >&2
  fail "the GTK+ 2 page did not draw"
}
grep '^push\.' "$tmp/gtk2-all.txt" >"$tmp/gtk2.txt" || fail "the GTK+ 2 page names no push button point"
XDG_DATA_HOME=$tmp GTK_THEME=Vernisk GSK_RENDERER=cairo NO_AT_BRIDGE=1 \
  "$parts" --buttons "$out/twin-gtk4-buttons.png" "$tmp/gtk4.txt" 2>"$tmp/gtk4.err" || {
  cat "$tmp/gtk4.err" >&2
  fail "the GTK 4 buttons did not draw"
}
if grep -v 'session bus' "$tmp/gtk4.err" | grep . >&2; then
  fail "the GTK 4 buttons under the theme printed messages"
fi
"$compare" "$out/twin-gtk2.png" "$tmp/gtk2.txt" "$out/twin-gtk4-buttons.png" "$tmp/gtk4.txt" \
  >"$out/twin-gtk4-compare.txt"
status=$?
cat "$out/twin-gtk4-compare.txt"
[ "$status" -eq 0 ] || fail "the GTK 4 push button differs from the GTK+ 2 one (the lines marked DIFFERS above)"
echo "twin_gtk4_push_button: the GTK 4 push button matches the GTK+ 2 one in every state"
