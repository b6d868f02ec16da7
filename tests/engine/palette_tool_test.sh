#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# vernisk-palette TOOL SOURCE_TREE: on a copy of the theme's files, a colour
# edited by hand in either file the tool writes makes its check fail, naming
# the file and the command that mends it; the tool then rewrites exactly
# what it owns (the gtkrc outside its marker lines stays as it was); and a
# gtkrc that has lost its markers is refused and left untouched.
set -u
tool=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "palette_tool: $*"
  exit 1
}

rc=themes/Vernisk/gtk-2.0/gtkrc
css=themes/Vernisk/gtk-3.0/palette.css
mkdir -p "$work/themes/Vernisk/gtk-2.0" "$work/themes/Vernisk/gtk-3.0"
cp "$source/$rc" "$work/$rc"
cp "$source/$css" "$work/$css"
# The GTK 4 twin's palette and the window borders' themerc files, which it
# writes too.
for themerc in gtk-4.0/palette.css xfwm4/themerc openbox-3/themerc; do
  mkdir -p "$work/themes/Vernisk/${themerc%/*}"
  cp "$source/themes/Vernisk/$themerc" "$work/themes/Vernisk/$themerc"
done
"$tool" --check "$work" || fail "the source tree's own files do not pass the check"

sed -i 's/^\(@define-color window_bg \).*/\1rgb(1, 2, 3);/' "$work/$css"
sed -i '0,/^  bg\[NORMAL\] *= /s/^\(  bg\[NORMAL\] *= \).*/\1"#010203"/' "$work/$rc"
cmp -s "$source/$css" "$work/$css" && fail "the edit of $css did not take"
cmp -s "$source/$rc" "$work/$rc" && fail "the edit of $rc did not take"
if "$tool" --check "$work" 2>"$work/check.txt"; then fail "the check passed over two stale files"; fi
for path in $rc $css; do
  grep -F "$path" "$work/check.txt" | grep -qF '"make palette"' ||
    fail "the check does not name $path and the command to run; it said: $(cat "$work/check.txt")"
done

"$tool" "$work" >/dev/null || fail "rewriting the files failed"
cmp "$source/$css" "$work/$css" || fail "$css rewritten is not the source tree's"
cmp "$source/$rc" "$work/$rc" || fail "$rc rewritten is not the source tree's"

grep -v -e '---- Written by "make palette"' "$source/$rc" >"$work/$rc"
if "$tool" "$work" gtkrc 2>"$work/markers.txt"; then fail "a gtkrc without its begin marker was rewritten"; fi
grep -v -e '---- Written by "make palette"' "$source/$rc" | cmp -s - "$work/$rc" ||
  fail "a gtkrc without its begin marker was changed"
grep -qF "$rc" "$work/markers.txt" || fail "the refusal does not name the file: $(cat "$work/markers.txt")"
echo "palette_tool: the check names stale files and the command; the tool rewrites only what it owns"
