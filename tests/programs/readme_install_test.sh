#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Follows the README's manual install (the commands between its
# "<!-- manual-install -->" markers, run as they stand, each one checked) in
# a fresh HOME, from a copy of the source, and then checks what a user gets
# in a new session with no variable set:
#   1. the example host builds through pkg-config in the same shell;
#   2. a GTK+ 2 program finds the engine and the theme through the links in
#      HOME alone, and its widgets are the engine's;
#   3. the installed vernisk-gallery says its version and writes a
#      screenshot;
#   4. choosing another installed theme (Clearlooks) afterwards still loads
#      that theme's engine.
# Needs an X display (ctest runs under xvfb-run) and Clearlooks
# (gtk2-engines). usage: readme_install_test.sh SOURCE_DIR VERSION
set -eu
source=$(cd "$1" && pwd)
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
. "$source/tests/programs/script_helpers.sh"
need_display

sed -n '/^<!-- manual-install -->$/,/^<!-- \/manual-install -->$/p' "$source/README.md" |
  sed '1,2d; $d' | sed '$d' >"$tmp/steps.sh"
[ "$(sed -n '/^<!-- manual-install -->$/{n;p;}' "$source/README.md")" = '```sh' ] &&
  [ "$(sed -n '/^<!-- \/manual-install -->$/{x;p;};h' "$source/README.md")" = '```' ] ||
  fail "the README's manual-install markers do not enclose one sh block"
grep -q 'make install' "$tmp/steps.sh" || fail "the README's manual-install block has no make install"
echo "The README's steps:"
cat "$tmp/steps.sh"

copy_source "$source" "$tmp/vernisk"
home="$tmp/home"
mkdir "$home"
cp -r "$source/examples" "$tmp/host"
# A user's session: HOME, the search path and the display, nothing else
# (JOBS only keeps the build to the machine's share).
session() {
  env -i HOME="$home" PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" LC_ALL=C.UTF-8 \
    JOBS="${JOBS:-4}" "$@"
}

# 1. The steps, then the example host in the same shell.
{
  echo 'set -eux'
  cat "$tmp/steps.sh"
  echo "make -C '$tmp/host'"
} >"$tmp/session.sh"
(cd "$tmp/vernisk" && session sh "$tmp/session.sh") >"$tmp/steps.log" 2>&1 || {
  tail -n 60 "$tmp/steps.log" >&2
  fail "the README's manual-install steps fail"
}

# Runs a program in a new session, with its messages and the loader's
# record of the files it opened in $tmp/run.err; its exit status in $status.
run() {
  status=0
  session LD_DEBUG=files "$@" >"$tmp/run.out" 2>"$tmp/run.err" || status=$?
}
loaded() {
  sed -n "s/.*file=\([^ ]*$1\.so\) .*dynamically loaded.*/\1/p" "$tmp/run.err" | head -n 1
}
no_warnings() {
  if grep -E '(WARNING|CRITICAL) \*\*' "$tmp/run.err" >&2; then
    fail "$1 logged warnings"
  fi
}

# 2. The host in a new session: the engine through ~/.gtk-2.0, the theme
# through ~/.themes and ~/.gtkrc-2.0. It exits 3 when its widgets are not
# the engine's.
run "$tmp/host/marker-host" --shot "$tmp/host.png"
[ "$status" -eq 0 ] || {
  grep -v '^ *[0-9]*:' "$tmp/run.err" >&2
  fail "the example host exited with $status after the README's install"
}
engine=$(loaded libvernisk)
case "$(readlink -f "$engine")" in
  "$home"/.local/*) ;;
  *) fail "GTK loaded the engine from '$engine', not from the install in HOME" ;;
esac
no_warnings "the example host"

# 3. The installed gallery.
gallery="$home/.local/bin/vernisk-gallery"
[ "$(session "$gallery" --version)" = "vernisk-gallery (Vernisk) $version" ] || fail "vernisk-gallery --version"
run "$gallery" --shot "$tmp/gallery.png"
[ "$status" -eq 0 ] && [ -s "$tmp/gallery.png" ] || {
  grep -v '^ *[0-9]*:' "$tmp/run.err" >&2
  fail "vernisk-gallery --shot failed with $status"
}
no_warnings "vernisk-gallery"
if [ -n "${VERNISK_SHOT_DIR:-}" ]; then
  mkdir -p "$VERNISK_SHOT_DIR"
  cp "$tmp/host.png" "$VERNISK_SHOT_DIR/readme-install-host.png"
fi

# 4. Another theme, chosen afterwards, is still found (the host then says
# that the engine is not drawing, exit 3).
echo 'gtk-theme-name = "Clearlooks"' >"$home/.gtkrc-2.0"
run "$tmp/host/marker-host" --shot "$tmp/clearlooks.png"
[ "$status" -eq 3 ] || fail "under Clearlooks the host exited with $status, not 3"
[ -n "$(loaded libclearlooks)" ] || {
  grep -v '^ *[0-9]*:' "$tmp/run.err" >&2
  fail "choosing Clearlooks after the README's install does not load Clearlooks"
}
echo "README install test passed: engine from $(readlink -f "$engine")"
