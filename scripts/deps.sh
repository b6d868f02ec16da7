#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs what Vernisk needs on Debian 12 with apt-get when run as root,
# otherwise it names the one command to run:
#   deps.sh         what building, testing and benchmarking need (make test,
#                   make bench)
#   deps.sh run     what building and showing the gallery needs (make run):
#                   the build's packages, the look's fonts, and Xvfb when
#                   there is no display to show it on
#   deps.sh run-gtk3
#                   the same and GTK 3's headers, for the GTK 3 gallery
#                   (make run-gtk3)
#   deps.sh build   what building and installing needs (make install)
set -e

# What building and installing the engine and the gallery needs.
BUILD_PACKAGES="build-essential cmake pkg-config libgtk2.0-dev"
# And for showing the gallery: Liberation fonts, so that the look's "Arial"
# resolves; with no display, Xvfb and the xauth that xvfb-run uses.
RUN_PACKAGES="$BUILD_PACKAGES fonts-liberation"
if [ -z "${DISPLAY:-}" ]; then
  RUN_PACKAGES="$RUN_PACKAGES xvfb xauth"
fi
# And for the tests: the same fonts, and Xvfb, as every test runs on a
# display of its own; GTK 3's headers for the GTK 3 gallery and
# gtk3-widget-factory (gtk-3-examples) as a real GTK 3 client of the theme's
# twin; GTK 4's headers, gtk4-widget-factory and gtk4-demo (gtk-4-examples)
# for the GTK 4 twin's; gettext's msgfmt for the catalogue test; the peer
# engines for the benchmarks; gtk-demo, HexChat and GIMP as real clients for
# the smoke runs; valgrind for the memcheck pass and callgrind; python3 for
# the bench report; dpkg-dev, debhelper and lintian to build and check the
# Debian packages; clang-format for the source format check; Xfwm4 and
# Openbox to frame windows in the theme's borders (Xfwm4 also as the window
# manager that tells GTK 3 which window has the focus, for the GTK 3 parts
# test), with the session bus Xfwm4's settings need, xdotool to point at a
# title button and press it, and ImageMagick for the screenshots.
PACKAGES="
  $BUILD_PACKAGES
  libgtest-dev libbenchmark-dev
  libgtk-3-dev gtk-3-examples libgtk-4-dev gtk-4-examples
  xvfb xauth x11-utils
  fonts-liberation gettext
  gtk2-engines gtk2-engines-murrine gtk2.0-examples hexchat gimp
  valgrind binutils python3
  dpkg-dev debhelper lintian
  clang-format
  xfwm4 openbox dbus-daemon xdotool imagemagick
"
case "${1:-}" in
  "") ;;
  run) PACKAGES=$RUN_PACKAGES ;;
  run-gtk3) PACKAGES="$RUN_PACKAGES libgtk-3-dev" ;;
  build) PACKAGES=$BUILD_PACKAGES ;;
  *)
    echo "usage: deps.sh [run | run-gtk3 | build]" >&2
    exit 2
    ;;
esac

missing=""
for package in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $package" ;;
  esac
done

[ -z "$missing" ] && exit 0

# apt-get, waiting for another package manager (an unattended upgrade, a
# second make run) to finish instead of failing on its lock: dpkg's lock
# through apt's own timeout, the package lists' lock (which that timeout does
# not cover) by trying again.
LOCK_WAIT=600
apt_get() {
  err=$(mktemp)
  waited=0
  while :; do
    status=0
    apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT "$@" 2>"$err" || status=$?
    if [ "$status" -ne 0 ] && grep -q 'Could not get lock' "$err" && [ "$waited" -lt "$LOCK_WAIT" ]; then
      [ "$waited" -eq 0 ] && echo "Waiting for another package manager to finish..."
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return "$status"
  done
}

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -qq
  # shellcheck disable=SC2086
  apt_get install -y -qq --no-install-recommends $missing
else
  echo "Vernisk needs these Debian packages:$missing" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y$missing" >&2
  exit 1
fi
