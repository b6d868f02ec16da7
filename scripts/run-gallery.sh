#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Shows the gallery themed by the engine straight from the build tree; with
# no display it runs under Xvfb and writes a screenshot instead. With
# "gtk3", the GTK 3 gallery themed by the theme's gtk-3.0 twin.
# usage: run-gallery.sh [BUILD_DIR [gtk3]]
set -e
build=${1:-build}
case "${2:-}" in
  "") gallery="$build/tools/gallery/gallery" shot="$build/gallery.png" ;;
  gtk3)
    gallery="$build/tools/gallery-gtk3/gallery-gtk3" shot="$build/gallery-gtk3.png"
    if [ ! -x "$gallery" ]; then
      echo "The GTK 3 gallery was not built: GTK 3's headers are missing (sudo apt-get install libgtk-3-dev)." >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: run-gallery.sh [BUILD_DIR [gtk3]]" >&2
    exit 2
    ;;
esac
if [ -n "$DISPLAY" ]; then
  exec "$gallery"
fi
xvfb-run -a -s "-screen 0 1600x1200x24" "$gallery" --shot "$shot"
echo "Gallery screenshot: $shot"
