#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Rewrites docs/reference-sheet.png (and the README's docs/gallery.png and
# docs/desktop.png) from the engine in a build tree, after a change of the
# look that is meant. Always under its own Xvfb screen, so the sheet does not
# depend on the desktop's depth or settings. docs/desktop.png, a GTK+ 2, a
# GTK 3 and a GTK 4 window side by side in the theme's Xfwm4 borders, is the
# window-border test's picture of them.
#   sh tools/gallery/update-sheet.sh [build dir]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target gallery
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tools/gallery/gallery" --sheet "$root/docs/reference-sheet.png"
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tools/gallery/gallery" --shot "$root/docs/gallery.png"
(cd "$build" && xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest -R '^smoke_window_borders_xfwm4$' --output-on-failure)
cp "$build/tests/shots/xfwm4-windows.png" "$root/docs/desktop.png"
echo "Reference sheet: $root/docs/reference-sheet.png"
echo "Gallery screenshot: $root/docs/gallery.png"
echo "The three toolkits in their borders: $root/docs/desktop.png"
