#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# Follows the README's install by hand and its selection of the theme (the
# commands of its "manual-install" and "select-user" blocks, run as they
# stand, each one checked) in a fresh HOME, from a copy of the source, and
# then checks what a user gets in a new session with no variable set:
#   1. the example host builds through pkg-config in the same shell;
#   2. a GTK+ 2 program finds the engine and the theme through the links in
#      HOME alone, and its widgets are the engine's;
#   3. the installed vernisk-gallery says its version and writes a
#      screenshot;
#   4. choosing another installed theme (Clearlooks) afterwards still loads
#      that theme's engine;
#   5. the README's "manual-uninstall" lines, run as they stand, leave no
#      installed file, link or theme line (GTK+ 2's in both spellings,
#      GTK 3's) behind, and a GTK+ 2 program then
#      neither loads the engine nor misses it.
# Needs an X display (ctest runs under xvfb-run) and Clearlooks
# (gtk2-engines). usage: readme_install_test.sh SOURCE_DIR VERSION
set -eu
. "$(dirname "$0")/script_helpers.sh"
begin_source_test "$@"

readme_block manual-install "$tmp/install.sh"
grep -q 'make install' "$tmp/install.sh" || fail "the README's manual-install block has no make install"
readme_block select-user "$tmp/select.sh"
readme_block manual-uninstall "$tmp/uninstall.sh"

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

# Runs README steps as a shell in the clone runs them, each one checked.
steps() {
  log="$tmp/$1.log"
  shift
  (cd "$tmp/vernisk" && session sh -eux "$@") >"$log" 2>&1 || {
    tail -n 60 "$log" >&2
    fail "the README's steps in $* fail"
  }
}

# 1. The steps, then the example host in the same shell.
cat "$tmp/install.sh" "$tmp/select.sh" >"$tmp/session.sh"
echo "make -C '$tmp/host'" >>"$tmp/session.sh"
steps install "$tmp/session.sh"

# Runs a program in a new session, with its messages and the loader's
# record of the files it opened in $tmp/run.err; its exit status in $status.
run() {
  status=0
  session LD_DEBUG=files "$@" >"$tmp/run.out" 2>"$tmp/run.err" || status=$?
}
loaded() { loaded_module "$1" "$tmp/run.err"; }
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
engine=$(readlink -f "$(loaded libvernisk)")
case "$engine" in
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
# 5. The uninstall, after the theme is chosen again as the README says,
# and once more as LXAppearance writes it (no spaces around "=").
steps select "$tmp/select.sh"
echo 'gtk-theme-name="Vernisk"' >>"$home/.gtkrc-2.0"
settings="$home/.config/gtk-3.0/settings.ini"
grep -qx 'gtk-theme-name=Vernisk' "$settings" || fail "the README's selection does not name the theme in $settings"
# make install's record of what it wrote (its first two lines name the
# destination).
manifest=$(sed '1,2d' "$tmp/vernisk/build-install/installs/"*.list)
[ -n "$manifest" ] || fail "make install kept no record of what it installed"
steps uninstall "$tmp/uninstall.sh"
for file in $manifest; do
  [ ! -e "$file" ] || fail "$file is left after the README's uninstall"
done
for link in .gtk-2.0/2.10.0/engines/libvernisk.so .themes/Vernisk; do
  [ ! -e "$home/$link" ] && [ ! -L "$home/$link" ] || fail "~/$link is left after the README's uninstall"
done
[ -z "$(find "$home/.local" -path '*ernisk*')" ] || {
  find "$home/.local" >&2
  fail "folders of the install are left in ~/.local"
}
for rc in "$home/.gtkrc-2.0" "$settings"; do
  if grep -n 'Vernisk' "$rc" >&2; then
    fail "$rc still names Vernisk after the README's uninstall"
  fi
done
grep -qx 'gtk-theme-name = "Clearlooks"' "$home/.gtkrc-2.0" || fail "the uninstall lost the gtkrc's other lines"
run "$tmp/host/marker-host" --shot "$tmp/after.png"
[ "$status" -eq 3 ] || fail "after the uninstall the host exited with $status, not 3"
[ -z "$(loaded libvernisk)" ] || fail "after the uninstall GTK still loads $(loaded libvernisk)"
no_warnings "the example host after the uninstall"
echo "README install test passed: engine from $engine"
