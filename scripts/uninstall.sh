#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Removes what make install put in place: every file that the install build's
# manifest lists, then each folder of those files that is left empty, up to
# the top folders of the prefix (bin, lib, share, include), which stay.
#   sh scripts/uninstall.sh [install build dir]
set -eu
build=${1:-build-install}
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] || {
  echo "uninstall: no $manifest: nothing was installed from this build folder" >&2
  exit 1
}
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root="${DESTDIR:-}$prefix"
# The manifest does not end its last line.
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  rm -f "$file"
  echo "Removed: $file"
  dir=$(dirname "$file")
  while [ "$(dirname "$dir")" != "$root" ] && [ "$dir" != "$root" ] && [ "${dir#"$root"/}" != "$dir" ]; do
    rmdir "$dir" 2>/dev/null || break
    dir=$(dirname "$dir")
  done
done <"$manifest"
rm -f "$manifest"
