#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs the install build (make install) and keeps a record of every file
# it wrote, as written: under DESTDIR when one is given. Each destination
# (DESTDIR and prefix together) has a record of its own in the build's
# "installs" folder, so a second install elsewhere leaves the first one's
# record alone; make uninstall reads them (scripts/uninstall.sh).
#   DESTDIR=... sh scripts/install.sh [install build dir]
set -eu
build=${1:-build-install}
. "$(dirname "$0")/install_records.sh"

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
destdir=$(absolute_destdir "${DESTDIR:-}")
rm -f "$build/install_manifest.txt"
DESTDIR=$destdir cmake --install "$build"
mkdir -p "$build/installs"
record=$(record_file "$build" "$destdir" "$prefix")
{
  echo "destdir=$destdir"
  echo "prefix=$prefix"
  # CMake lists the paths without DESTDIR and does not end its last line.
  while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] && echo "$destdir$file"
  done <"$build/install_manifest.txt"
} >"$record"
echo "Installed into ${destdir:+DESTDIR=$destdir }PREFIX=$prefix; to remove it: make uninstall PREFIX=$prefix${destdir:+ DESTDIR=$destdir}"
