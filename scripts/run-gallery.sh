#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Shows the gallery themed by the engine straight from the build tree; with
# no display it runs under Xvfb and writes a screenshot instead.
set -e
build=${1:-build}
gallery="$build/tools/gallery/gallery"
if [ -n "$DISPLAY" ]; then
  exec "$gallery"
fi
shot="$build/gallery.png"
xvfb-run -a -s "-screen 0 1600x1200x24" "$gallery" --shot "$shot"
echo "Gallery screenshot: $shot"
