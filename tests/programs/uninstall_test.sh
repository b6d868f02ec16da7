#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# make install and make uninstall, run as a user and a packager run them in
# a copy of the source, with every prefix under a temporary folder:
#   1. a user's install into a prefix, then a packager's staged install
#      (PREFIX of a "real" prefix, a relative DESTDIR) beside it: each keeps
#      its own record;
#   2. make uninstall DESTDIR=... removes the stage and nothing else: the
#      stage ends empty, and decoy files at the real prefix's paths of the
#      staged files, and the user's install, survive;
#   3. with two installs without DESTDIR, make uninstall names both and
#      removes nothing; PREFIX picks one, and then make uninstall alone
#      removes the other, leaving no file of it; a further make uninstall
#      says there is nothing to remove.
# usage: uninstall_test.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
. "$source/tests/programs/script_helpers.sh"

copy_source "$source" "$tmp/vernisk"
# make in the copy, its output in $tmp/make.log; its status in $status.
run_make() {
  status=0
  (cd "$tmp/vernisk" && make --no-print-directory JOBS="${JOBS:-4}" "$@") >"$tmp/make.log" 2>&1 || status=$?
}
must_make() {
  run_make "$@"
  [ "$status" -eq 0 ] || {
    tail -n 40 "$tmp/make.log" >&2
    fail "make $* failed"
  }
}
files_under() {
  if [ -d "$1" ]; then (cd "$1" && find . -type f -o -type l | sort); fi
}

# 1. The user's install, then the packager's stage.
user="$tmp/home/.local"
must_make install PREFIX="$user"
files_under "$user" >"$tmp/user.files"
grep -qx './share/themes/Vernisk/gtk-2.0/gtkrc' "$tmp/user.files" || {
  cat "$tmp/user.files" >&2
  fail "make install put no theme into $user"
}
real="$tmp/usr"
must_make install PREFIX="$real" DESTDIR=stage
stage="$tmp/vernisk/stage"
files_under "$stage$real" >"$tmp/staged.files"
[ -s "$tmp/staged.files" ] || fail "make install DESTDIR=stage staged nothing under stage$real"
# What a package would own: the staged files at their real paths.
while IFS= read -r file; do
  mkdir -p "$(dirname "$real/$file")"
  echo decoy >"$real/$file"
done <"$tmp/staged.files"

# 2. Uninstalling the stage.
must_make uninstall DESTDIR=stage
if [ -n "$(cd "$stage" && find . -mindepth 1)" ]; then
  (cd "$stage" && find . -mindepth 1) >&2
  fail "make uninstall DESTDIR=stage left the above in the stage"
fi
[ "$(files_under "$real")" = "$(cat "$tmp/staged.files")" ] || fail "make uninstall DESTDIR=stage removed files of the real prefix"
while IFS= read -r file; do
  [ "$(cat "$real/$file")" = decoy ] || fail "make uninstall DESTDIR=stage changed $real/$file"
done <"$tmp/staged.files"
[ "$(files_under "$user")" = "$(cat "$tmp/user.files")" ] || fail "make uninstall DESTDIR=stage removed files of the install in $user"

# 3. Two installs without DESTDIR.
other="$tmp/other"
must_make install PREFIX="$other"
run_make uninstall
[ "$status" -ne 0 ] || fail "make uninstall with two installs did not ask which one"
grep -q "make uninstall PREFIX=$user\$" "$tmp/make.log" && grep -q "make uninstall PREFIX=$other\$" "$tmp/make.log" || {
  cat "$tmp/make.log" >&2
  fail "make uninstall with two installs does not name both"
}
[ "$(files_under "$user")" = "$(cat "$tmp/user.files")" ] && [ -n "$(files_under "$other")" ] ||
  fail "make uninstall with two installs removed files"
must_make uninstall PREFIX="$other"
[ -z "$(files_under "$other")" ] || fail "make uninstall PREFIX=$other left files"
[ "$(files_under "$user")" = "$(cat "$tmp/user.files")" ] || fail "make uninstall PREFIX=$other removed files of $user"
must_make uninstall
[ -z "$(files_under "$user")" ] || {
  files_under "$user" >&2
  fail "make uninstall left files in $user"
}
run_make uninstall
[ "$status" -ne 0 ] && grep -q 'nothing was installed' "$tmp/make.log" ||
  fail "a make uninstall with nothing installed does not say so"
echo "uninstall test passed"
