#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The GTK 3 smoke run (smoke_gtk3.sh, with the same arguments) for a GTK 4
# program under the theme's GTK 4 twin, and then one check more: no pixel of
# GTK's default theme (its accents and its background) is left in any
# screenshot of the themed run; the counts of both runs are printed.
# GTK 4 has no modules of GTK_MODULES: the page switcher (PAGE_LIBRARY) is
# preloaded into the program. GTK 4 draws with cairo here, as a screenshot
# of the X window shows GL-drawn contents under Xvfb as black.
# usage: smoke_gtk4.sh SOURCE_DIR WINDOW_SHOT SHOT_CHECK PAGE_LIBRARY OUT_DIR NAME TITLE
#          "PAGE ..." "KEYS|WINDOW" "CHECK ..." [--stays] -- COMMAND...
set -u
. "$(dirname "$0")/script_helpers.sh"
smoke_arguments "$@"
shift "$smoke_taken"
stays_word=""
[ "$stays" -eq 0 ] || stays_word=--stays
# shellcheck disable=SC2086 # $stays_word: no word or one
sh "$source/tests/programs/smoke_gtk3.sh" "$source" "$window_shot" "$shot_check" "" "$out" "$name" "$title" "$pages" \
  "$open" "$checks" $stays_word -- env GSK_RENDERER=cairo GDK_BACKEND=x11 LD_PRELOAD="$page_helper" "$@" || exit 1

shots=$pages
[ -n "${open%%|*}" ] && shots="$shots dialog"
left=""
for shot in $shots; do
  plain=$("$shot_check" "$out/$name-plain-$shot.png" default-colours)
  themed=$("$shot_check" "$out/$name-themed-$shot.png" default-colours)
  echo "$name $shot, under GTK's default theme: ${plain:-none}"
  echo "$name $shot, under the GTK 4 twin: ${themed:-no pixel of GTK's default theme}"
  [ -z "$themed" ] || left="$left $shot"
done
[ -z "$left" ] || fail "the themed screenshots of$left keep colours of GTK's default theme"
echo "$name: no colour of GTK's default theme left under the GTK 4 twin"
