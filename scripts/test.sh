#!/bin/sh
# Runs every test under its own Xvfb display, so tests never touch the
# user's desktop and focus behaves the same everywhere.
set -e
build=${1:-build}
cd "$build"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure
