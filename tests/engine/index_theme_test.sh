#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# The theme's index.theme is what desktop settings dialogs read to list and
# describe a theme: a key file whose [Desktop Entry] is of the metatheme
# type with a name and a comment, and whose [X-GNOME-Metatheme] names a
# GTK theme that is this folder's, with both toolkits' files in it.
# usage: index_theme_test.sh THEME_DIR
set -u
dir=$1
index=$dir/index.theme
. "$(dirname "$0")/../programs/script_helpers.sh"
[ -f "$index" ] || fail "no $index"
# The value of KEY in [GROUP], the last one if it is given twice.
value() {
  awk -v group="[$1]" -v key="$2" '
    /^\[/ { in_group = ($0 == group); next }
    in_group && index($0, key "=") == 1 { v = substr($0, length(key) + 2) }
    END { print v }' "$index"
}
# Every line is a group, a comment, blank, or KEY=VALUE.
bad=$(grep -nvE '^(\[[^]]+\]|#.*|[A-Za-z0-9-]+(\[[^]]+\])?=.*|)$' "$index") && fail "lines that are no key file's: $bad"
[ "$(value 'Desktop Entry' Type)" = X-GNOME-Metatheme ] || fail "its Type is not X-GNOME-Metatheme"
for key in Name Comment Encoding; do
  [ -n "$(value 'Desktop Entry' "$key")" ] || fail "[Desktop Entry] has no $key"
done
gtk=$(value X-GNOME-Metatheme GtkTheme)
[ "$gtk" = "$(basename "$(cd "$dir" && pwd)")" ] || fail "GtkTheme is '$gtk', not this folder's theme"
for file in gtk-2.0/gtkrc gtk-3.0/gtk.css; do
  [ -f "$dir/$file" ] || fail "the GTK theme it names has no $file"
done
metacity=$(value X-GNOME-Metatheme MetacityTheme)
[ -z "$metacity" ] || [ -d "$dir/metacity-1" ] || fail "it names a Metacity theme the folder has not"
echo "index.theme names $(value 'Desktop Entry' Name) and its GTK theme $gtk"
