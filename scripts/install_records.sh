# SPDX-License-Identifier: LGPL-2.1-or-later
# What scripts/install.sh and scripts/uninstall.sh share: where the record
# of one destination lives, and DESTDIR made absolute (CMake would take a
# relative one from the folder it runs in, so the record names the real
# place).

# absolute_destdir DESTDIR: the folder, absolute and without a trailing
# slash; empty for none.
absolute_destdir() {
  case "$1" in
    "") ;;
    /*) printf '%s\n' "$1" | sed 's|/*$||' ;;
    *) printf '%s/%s\n' "$(pwd)" "$1" | sed 's|/*$||' ;;
  esac
}

# record_file BUILD DESTDIR PREFIX: the record of that destination, named
# after it ("/" and "%" written as %2F and %25).
record_file() {
  printf '%s/installs/%s.list\n' "$1" "$(printf '%s|%s' "$2" "$3" | sed 's/%/%25/g; s|/|%2F|g')"
}
