#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Removes what make install wrote into one destination, from that install's
# record (scripts/install.sh): every file it lists, as it was written (under
# DESTDIR when the install had one), then each folder of those files that is
# left empty. Without DESTDIR the top folders of the prefix (bin, lib, share,
# include) stay; with DESTDIR every folder up to DESTDIR itself goes, so a
# stage ends empty. Nothing outside the destination is touched.
#   [DESTDIR=...] [PREFIX=...] sh scripts/uninstall.sh [install build dir]
# The destination is the install's with the same DESTDIR (none when it is
# not set), and the same PREFIX when one is given; without PREFIX there must
# be exactly one such install, or it names them and stops.
set -eu
build=${1:-build-install}
. "$(dirname "$0")/install_records.sh"

destdir=$(absolute_destdir "${DESTDIR:-}")
where=${destdir:+ with DESTDIR=$destdir}
if [ -n "${PREFIX:-}" ]; then
  record=$(record_file "$build" "$destdir" "$PREFIX")
  [ -f "$record" ] || {
    echo "uninstall: nothing was installed from $build into PREFIX=$PREFIX$where" >&2
    exit 1
  }
else
  record=""
  count=0
  for candidate in "$build"/installs/*.list; do
    [ -f "$candidate" ] && [ "$(sed -n '1s/^destdir=//p' "$candidate")" = "$destdir" ] || continue
    record=$candidate
    count=$((count + 1))
  done
  if [ "$count" -eq 0 ]; then
    echo "uninstall: nothing was installed from $build$where (make install records what it installs)" >&2
    exit 1
  fi
  if [ "$count" -gt 1 ]; then
    echo "uninstall: $build installed into more than one prefix$where; name the one to remove:" >&2
    for candidate in "$build"/installs/*.list; do
      [ "$(sed -n '1s/^destdir=//p' "$candidate")" = "$destdir" ] || continue
      echo "  make uninstall PREFIX=$(sed -n '2s/^prefix=//p' "$candidate")${destdir:+ DESTDIR=$destdir}" >&2
    done
    exit 1
  fi
fi

prefix=$(sed -n '2s/^prefix=//p' "$record")
# Folders at this level stay: the prefix's own top folders, or DESTDIR.
if [ -n "$destdir" ]; then
  keep_below=$destdir
else
  keep_below=$prefix
fi
sed '1,2d' "$record" | while IFS= read -r file; do
  case "$file" in
    "$keep_below"/*) ;;
    *)
      echo "uninstall: $file lies outside $keep_below; left alone" >&2
      continue
      ;;
  esac
  rm -f "$file"
  echo "Removed: $file"
  dir=$(dirname "$file")
  while [ "$dir" != "$keep_below" ] && { [ -n "$destdir" ] || [ "$(dirname "$dir")" != "$keep_below" ]; }; do
    rmdir "$dir" 2>/dev/null || break
    dir=$(dirname "$dir")
  done
done
rm -f "$record"
rmdir "$build/installs" 2>/dev/null || true
