#!/bin/sh
# SPDX-License-Identifier: LGPL-2.1-or-later
# package_test.sh's steps step, run as root in a mount namespace of its own
# (unshare -m): with throw-away overlays on /usr, /etc and /var, it follows
# the README's package steps as they stand (as root, so without sudo) and
# checks what a user then gets:
#   1. the apt install of the engine and the gallery (and not vernisk-dev),
#      from the packages that the build line, left out here, made in
#      package_test.sh's build step, which stand in TMP;
#   2. the theme chosen in ~/.gtkrc-2.0 alone, then in /etc/gtk-2.0/gtkrc
#      alone: GTK loads the engine from its own folder and the example
#      host's widgets are the engine's, with no warning; a theme named in
#      the user's ~/.gtkrc-2.0 wins over the system-wide one;
#   3. vernisk-gallery, as installed, writes a screenshot;
#   4. the uninstall lines, right after the install lines with nothing
#      installed in between, remove the packages, their files and the theme
#      lines (and nothing else of the files they edit), and the host then
#      neither loads the engine nor warns;
#   5. the packages again, then vernisk-dev by the README's line: the
#      example host builds from its installed copy with nothing but
#      pkg-config's own search path; the README's line for vernisk-dev alone
#      removes it and keeps the engine, and the uninstall lines then remove
#      the rest.
# usage: package_system.sh SOURCE_DIR TMP MODULE BUILD_LINE (MODULE:
#   ./usr/lib/.../libvernisk.so; BUILD_LINE: the pattern of the README's
#   build line)
set -eu
source=$1
tmp=$2
module=${3#.}
build_line=$4
. "$source/tests/programs/script_helpers.sh"

for dir in usr etc var; do
  mkdir -p "$tmp/overlay/$dir/up" "$tmp/overlay/$dir/work"
  mount -t overlay overlay -o "lowerdir=/$dir,upperdir=$tmp/overlay/$dir/up,workdir=$tmp/overlay/$dir/work" "/$dir"
done
# The throw-away system does not index the manual pages again on every
# install and removal (man-db's trigger, which the machine's own index of
# thousands of pages makes slow); nothing here reads the index.
rm -f /var/lib/man-db/auto-update

readme_block package-install "$tmp/install.sh.readme"
grep -v "$build_line" "$tmp/install.sh.readme" >"$tmp/install.sh"
readme_block select-user "$tmp/select-user.sh"
readme_block select-system "$tmp/select-system.sh"
readme_block package-uninstall "$tmp/uninstall.sh"
readme_block system-uninstall "$tmp/system-uninstall.sh"
readme_block dev-install "$tmp/dev-install.sh"
readme_block dev-uninstall "$tmp/dev-uninstall.sh"
# The install block's last line, which installs the packages it built.
grep '^cd \.\. && sudo apt install ' "$tmp/install.sh" | sed 's/^cd \.\. && //' >"$tmp/packages-install.sh"
[ -s "$tmp/packages-install.sh" ] || fail "the README's package steps end in no apt install line"

# As root the README's lines run without sudo; the build keeps to the
# machine's share.
cat >"$tmp/prelude.sh" <<EOF
sudo() { "\$@"; }
nproc() { echo ${JOBS:-4}; }
EOF
# apt answers its own questions here, and keeps what the machine has
# installed at its versions (the lines name packages the set-up installed).
printf '%s\n' 'APT::Get::Assume-Yes "true";' 'APT::Get::Upgrade "false";' >"$tmp/apt.conf"
home="$tmp/system-home"
mkdir "$home"
# steps NAME DIR FILE: runs README steps in DIR as a user's shell does, each
# one checked.
steps() {
  log="$tmp/$1.log"
  cat "$tmp/prelude.sh" "$3" >"$tmp/steps.sh"
  (cd "$2" && env HOME="$home" APT_CONFIG="$tmp/apt.conf" DEBIAN_FRONTEND=noninteractive sh -eux "$tmp/steps.sh") >"$log" 2>&1 || {
    tail -n 60 "$log" >&2
    fail "the README's $1 steps fail"
  }
}
installed() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

# The example host, which exits 3 when its widgets' style is not the
# engine's: built from the source's kit, as vernisk-dev comes only later.
mkdir "$tmp/system-host"
cc -I"$source/include" $(pkg-config --cflags gtk+-2.0) -o "$tmp/system-host/marker-host" \
  "$source/examples/marker-host.c" $(pkg-config --libs gtk+-2.0) >"$tmp/host-make.log" 2>&1 || {
  cat "$tmp/host-make.log" >&2
  fail "the example host does not build"
}

# 1. The packages. The packages' lines run in the folder above the clone,
# where the package steps end.
steps install "$tmp/vernisk" "$tmp/install.sh"
for package in gtk2-engines-vernisk vernisk-gallery; do
  installed "$package" || fail "the README's package steps do not install $package"
done
if installed vernisk-dev; then fail "the README's package steps install vernisk-dev as well"; fi

# 2. The theme, chosen for the user and for the system. The host exits 3
# when its widgets' style is not the engine's.
host() {
  status=0
  env -i HOME="$home" PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" LC_ALL=C.UTF-8 LD_DEBUG=files \
    "$tmp/system-host/marker-host" --shot "$tmp/system-host.png" >"$tmp/run.out" 2>"$tmp/run.err" || status=$?
  loaded=$(sed -n 's/.*file=\([^ ]*lib[a-z]*\.so\) .*dynamically loaded.*/\1/p' "$tmp/run.err" | grep '/engines/' |
    head -n 1)
  if grep -E '(WARNING|CRITICAL) \*\*' "$tmp/run.err" >&2; then
    fail "the example host logged warnings ($1)"
  fi
}
themed() {
  host "$1"
  [ "$status" -eq 0 ] && [ "$loaded" = "$module" ] ||
    fail "with $1 the host exited with $status and GTK loaded the engine '$loaded', not $module"
}
steps select-user "$tmp" "$tmp/select-user.sh"
themed "the theme in ~/.gtkrc-2.0"
mv "$home/.gtkrc-2.0" "$tmp/user.gtkrc"
steps select-system "$tmp" "$tmp/select-system.sh"
themed "the theme in /etc/gtk-2.0/gtkrc"
echo 'gtk-theme-name = "Clearlooks"' >"$home/.gtkrc-2.0"
host "Clearlooks in ~/.gtkrc-2.0 and Vernisk in /etc/gtk-2.0/gtkrc"
[ "$status" -eq 3 ] && [ "${loaded##*/}" = libclearlooks.so ] ||
  fail "the theme in ~/.gtkrc-2.0 does not win over /etc/gtk-2.0/gtkrc (exit $status, engine '$loaded')"

# 3. The gallery as installed.
env HOME="$home" vernisk-gallery --shot "$tmp/system-gallery.png" >"$tmp/run.out" 2>&1 || {
  cat "$tmp/run.out" >&2
  fail "the installed vernisk-gallery --shot failed"
}
[ -s "$tmp/system-gallery.png" ] || fail "the installed vernisk-gallery wrote no screenshot"

# 4. The uninstall, with the theme lines in place beside other lines.
{
  echo 'gtk-toolbar-style = GTK_TOOLBAR_ICONS'
  cat "$tmp/user.gtkrc"
} >"$home/.gtkrc-2.0"
settings="$home/.config/gtk-3.0/settings.ini"
grep -qx 'gtk-theme-name=Vernisk' "$settings" || fail "the README's selection does not name the theme in $settings"
echo 'gtk-enable-animations=false' >>"$settings"
uninstalled() {
  steps uninstall "$tmp" "$tmp/uninstall.sh"
  steps system-uninstall "$tmp" "$tmp/system-uninstall.sh"
  for package in gtk2-engines-vernisk vernisk-gallery vernisk-dev; do
    if installed "$package"; then fail "$package is still installed after the README's uninstall"; fi
  done
  for file in "$module" /usr/share/themes/Vernisk /usr/bin/vernisk-gallery /usr/include/vernisk \
    /usr/share/doc/vernisk-dev; do
    [ ! -e "$file" ] || fail "$file is left after the README's uninstall"
  done
  for rc in "$home/.gtkrc-2.0" /etc/gtk-2.0/gtkrc "$settings"; do
    if grep -n Vernisk "$rc" >&2; then fail "$rc still names Vernisk after the README's uninstall"; fi
  done
  grep -qx 'gtk-toolbar-style = GTK_TOOLBAR_ICONS' "$home/.gtkrc-2.0" ||
    fail "the README's uninstall lost the other lines of ~/.gtkrc-2.0"
  grep -qx 'gtk-enable-animations=false' "$settings" || fail "the README's uninstall lost the other lines of $settings"
  host "everything uninstalled"
  [ "$status" -eq 3 ] && [ -z "$loaded" ] ||
    fail "after the uninstall the host exited with $status and GTK loaded '$loaded'"
}
uninstalled

# 5. vernisk-dev, after the packages again and the theme chosen as
# LXAppearance writes it (no spaces around "=").
steps packages-install "$tmp" "$tmp/packages-install.sh"
steps dev-install "$tmp" "$tmp/dev-install.sh"
installed vernisk-dev || fail "the README's line does not install vernisk-dev"
cp -r /usr/share/doc/vernisk-dev/examples "$tmp/dev-host"
make -s -C "$tmp/dev-host" >"$tmp/host-make.log" 2>&1 || {
  cat "$tmp/host-make.log" >&2
  fail "the example host does not build against the installed vernisk-dev"
}
steps dev-uninstall "$tmp" "$tmp/dev-uninstall.sh"
if installed vernisk-dev; then fail "the README's line for vernisk-dev does not remove it"; fi
for package in gtk2-engines-vernisk vernisk-gallery; do
  installed "$package" || fail "the README's line for vernisk-dev removes $package too"
done
steps dev-install "$tmp" "$tmp/dev-install.sh"
echo 'gtk-theme-name="Vernisk"' >>"$home/.gtkrc-2.0"
echo 'gtk-theme-name=Vernisk' >>"$settings"
uninstalled
echo "The README's package steps, run as root in a throw-away system: passed"
